/*
 * Keeps delayed actions sorted by due time and runs those that have come due. A running clock is
 * woken by a single-shot timer set for the earliest; a standing one moves only through advance().
 */
#include "ui/clock.h"

namespace mp::ui {

Clock::Clock()
{
    running.start();
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake, &QTimer::timeout, [this] {
        runDue(elapsed());
        if (!pending.empty())
            wake.start(static_cast<int>(std::max<qint64>(0, pending.begin()->first - elapsed())));
    });
}

Clock::Clock(QDateTime standingAt) : start(std::move(standingAt)) {}

QDateTime Clock::now() const
{
    return start.isValid() ? start.addMSecs(advanced) : QDateTime::currentDateTime();
}

qint64 Clock::elapsed() const
{
    return start.isValid() ? advanced : running.elapsed();
}

void Clock::after(int milliseconds, QObject* owner, std::function<void()> action)
{
    const auto added = pending.emplace(elapsed() + milliseconds, Pending{owner, std::move(action)});
    // Only a new earliest action needs the timer set again.
    if (!start.isValid() && added == pending.begin())
        wake.start(milliseconds);
}

void Clock::advance(qint64 milliseconds)
{
    const qint64 until = advanced + milliseconds;
    runDue(until);
    advanced = until;
}

void Clock::runDue(qint64 until)
{
    while (!pending.empty() && pending.begin()->first <= until) {
        // Taken out before it runs, so the action may call after(). On advance(100) from 0, an
        // action due at 30 that asks for 50 more gets 80, within the same call.
        auto due = pending.extract(pending.begin());
        advanced = due.key();
        if (due.mapped().owner)
            due.mapped().action();
    }
}

} // namespace mp::ui
