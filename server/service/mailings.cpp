#include "service/mailings.h"

#include <numeric>

namespace mp::server {

bool Mailings::mayRemind(int userId, const QDateTime& now) const
{
    const auto last = lastReminders.constFind(userId);
    return last == lastReminders.cend() || last->secsTo(now) >= rules.remindEvery || last->secsTo(now) < 0;
}

void Mailings::reminded(int userId, const QDateTime& now)
{
    // What is no longer needed to tell goes, so that the table stays as small as the accounts reminded lately.
    lastReminders.removeIf([&](const auto& entry) { return entry.value().secsTo(now) >= rules.remindEvery; });
    lastReminders.insert(userId, now);
}

bool Mailings::send(int userId, qsizetype bytes, const QDateTime& now)
{
    std::deque<Sent>& lately = sent[userId];
    while (!lately.empty() && lately.front().at.secsTo(now) >= 3600)
        lately.pop_front();
    const qint64 attached = std::accumulate(lately.begin(), lately.end(), qint64(0),
                                            [](qint64 sum, const Sent& mail) { return sum + mail.bytes; });
    if (qsizetype(lately.size()) >= rules.perUserHour || attached + bytes > rules.bytesPerUserHour)
        return false;
    lately.push_back({now, bytes});
    return true;
}

} // namespace mp::server
