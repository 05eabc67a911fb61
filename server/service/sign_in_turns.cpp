#include "service/sign_in_turns.h"

#include <algorithm>

namespace mp::server {

qint64 SignInTurns::waitAfter(int tries) const
{
    if (tries < rules.freeTries)
        return 0;
    return std::min<qint64>(qint64(rules.firstWait) << std::min(tries - rules.freeTries, 20), rules.longestWait);
}

void SignInTurns::forgetOld(qint64 now)
{
    // Each wrong try costs a password check, which bounds how many ids can be tried in the time that they are kept.
    if (tries.size() < 10'000)
        return;
    tries.removeIf(
        [&](const auto& entry) { return entry.value().underWay == 0 && now - entry.value().last > rules.forgetAfter; });
}

std::optional<int> SignInTurns::take(const QString& userId)
{
    const qint64 now = clock.elapsed();
    forgetOld(now);
    Tries& these = tries[userId];
    if (these.underWay == 0 && now - these.last > rules.forgetAfter)
        these = {};
    const qint64 start = std::max(now, these.next);
    if (start - now > rules.longestWait)
        return std::nullopt;
    // Tries under way are counted as wrong, so that many at once are spaced out as well.
    ++these.underWay;
    these.next = start + waitAfter(these.wrong + these.underWay);
    return int(start - now);
}

void SignInTurns::end(const QString& userId, bool isRight)
{
    Tries& these = tries[userId];
    these.underWay = std::max(these.underWay - 1, 0);
    these.last = clock.elapsed();
    if (isRight) {
        these.wrong = 0;
        these.next = these.last;
    } else {
        ++these.wrong;
    }
}

} // namespace mp::server
