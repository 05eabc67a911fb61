#pragma once

#include <QDateTime>
#include <QHash>
#include <deque>

namespace mp::server {

// Bounds the mail that users can have the server write, so that nobody can fill the disk or an inbox with it. Each
// bound is far above what a school's own use reaches.
class Mailings
{
public:
    struct Rules {
        int perUserHour;         // mails that one user can send in an hour
        qint64 bytesPerUserHour; // and what they attach to them
        int remindEvery;         // seconds between two "forgotten password" mails to one account
    };
    static constexpr Rules usual{30, 100 << 20, 5 * 60};

    explicit Mailings(Rules rules = usual) : rules(rules) {}

    // Whether a "forgotten password" mail may go to the account now, and then that it has gone.
    bool mayRemind(int userId, const QDateTime& now) const;
    void reminded(int userId, const QDateTime& now);
    // Whether the user may send a mail with so many bytes attached now; then it is counted.
    bool send(int userId, qsizetype bytes, const QDateTime& now);

    const Rules rules;

private:
    struct Sent {
        QDateTime at;
        qsizetype bytes;
    };

    QHash<int, QDateTime> lastReminders;
    QHash<int, std::deque<Sent>> sent; // by user, within the last hour
};

} // namespace mp::server
