#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>

namespace mp::ui {

inline constexpr int frameLength = 16; // in milliseconds

// The date, and everything that happens after a delay. A test makes one that stands still until it is advanced.
class Clock
{
public:
    Clock();
    explicit Clock(QDateTime standingAt);

    QDateTime now() const;
    qint64 elapsed() const; // in milliseconds

    // Runs the action once, unless its owner has gone by then. Actions due together run in the order given.
    void after(int milliseconds, QObject* owner, std::function<void()> action);

    // For a standing clock.
    void advance(qint64 milliseconds);

private:
    void runDue(qint64 until);

    struct Pending {
        QPointer<QObject> owner;
        std::function<void()> action;
    };
    std::multimap<qint64, Pending> pending;
    QDateTime start; // valid for a standing clock
    qint64 advanced = 0;
    QElapsedTimer running;
    QTimer wake;
};

} // namespace mp::ui
