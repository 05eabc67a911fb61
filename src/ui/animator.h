#pragma once

#include "ui/item.h"

#include <QPointer>
#include <list>

namespace mp::ui {

class Clock;

// Runs the motions and shakes of one canvas. It asks the clock for a frame only while something moves.
class Animator : public QObject
{
public:
    explicit Animator(Clock& clock) : clock(clock) {}

    void start(Item* item, Motion motion);
    void stop(const Item* item);
    bool isMoving(const Item* item) const;
    // Where the item's motion leaves it, and at what alpha; nothing when it is not moving.
    std::optional<std::pair<QPointF, double>> destination(const Item* item) const;
    bool isIdle() const { return running.empty() && shakes.empty(); }
    void shake(Item* item, int duration, int frequency, double distance);
    // Runs whenever a motion has ended, after its completion.
    Action onMotionEnded;

private:
    struct Running {
        QPointer<Item> item;
        Motion motion;
        qint64 startsAt;
        qint64 endsAt;
        bool begun = false;
        QPointF fromPosition = {};
        double fromAlpha = 0;
    };
    struct Shake {
        QPointer<Item> item;
        QPointF home;
        int movesLeft;
    };

    void requestFrame();
    void frame();
    void jitter(std::list<Shake>::iterator shake, int frequency, double distance);

    Clock& clock;
    std::list<Running> running; // in start order
    std::list<Shake> shakes;
    bool frameRequested = false;
};

} // namespace mp::ui
