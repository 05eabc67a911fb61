#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QString>
#include <optional>

namespace mp::server {

// Spaces out the sign-in tries for one user id once a few have been wrong: each further try waits, longer each time up
// to a ceiling, so that guessing a password takes years. A right password, once its wait is over, still signs in, and
// then the wrong ones are forgotten; so are those of an id that nobody has tried for a while.
class SignInTurns
{
public:
    struct Rules {
        int freeTries;   // wrong ones, before any wait
        int firstWait;   // milliseconds; each wait after it is twice the one before
        int longestWait; // well within the time that a client waits for its reply
        int forgetAfter;
    };
    static constexpr Rules usual{5, 1'000, 16'000, 15 * 60'000};

    explicit SignInTurns(Rules rules = usual) : rules(rules) { clock.start(); }

    // The milliseconds until the password of this try may be checked; none when it would wait longer than the
    // longest wait, and is then refused unchecked. Each turn given must be ended.
    std::optional<int> take(const QString& userId);
    void end(const QString& userId, bool isRight);

    const Rules rules;

private:
    struct Tries {
        int wrong = 0;
        int underWay = 0;
        qint64 next = 0; // the time from which the next try may be checked
        qint64 last = 0;
    };

    // The wait after the nth try.
    qint64 waitAfter(int tries) const;
    void forgetOld(qint64 now);

    QHash<QString, Tries> tries;
    QElapsedTimer clock;
};

} // namespace mp::server
