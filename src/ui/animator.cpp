#include "ui/animator.h"

#include "ui/clock.h"

#include <QRandomGenerator>
#include <algorithm>

namespace mp::ui {

void Animator::start(Item* item, Motion motion)
{
    stop(item);
    const qint64 startsAt = clock.elapsed() + qRound(motion.delay * 1000);
    const qint64 endsAt = startsAt + qRound(motion.seconds * 1000);
    running.push_back({item, std::move(motion), startsAt, endsAt});
    requestFrame();
}

void Animator::stop(const Item* item)
{
    running.remove_if([item](const Running& each) { return each.item == item; });
}

bool Animator::isMoving(const Item* item) const
{
    return std::ranges::any_of(running, [item](const Running& each) { return each.item == item; });
}

std::optional<std::pair<QPointF, double>> Animator::destination(const Item* item) const
{
    const auto each = std::ranges::find_if(running, [item](const Running& each) { return each.item == item; });
    if (each == running.end())
        return std::nullopt;
    const Motion& motion = each->motion;
    return std::pair{QPointF(motion.x.value_or(item->x()), motion.y.value_or(item->y())),
                     motion.alpha.value_or(item->alpha())};
}

void Animator::requestFrame()
{
    if (!std::exchange(frameRequested, true))
        clock.after(frameLength, this, [this] { frame(); });
}

void Animator::frame()
{
    frameRequested = false;
    const qint64 now = clock.elapsed();
    stop(nullptr); // items that have been destroyed

    for (Running& each : running) {
        if (now < each.startsAt)
            continue;
        if (!std::exchange(each.begun, true)) {
            each.fromPosition = each.item->pos();
            each.fromAlpha = each.item->alpha();
        }
        const Motion& motion = each.motion;
        const double share =
            now >= each.endsAt
                ? 1
                : motion.easing.valueForProgress(1.0 * (now - each.startsAt) / (each.endsAt - each.startsAt));
        if (motion.x)
            each.item->setX(std::lerp(each.fromPosition.x(), *motion.x, share));
        if (motion.y)
            each.item->setY(std::lerp(each.fromPosition.y(), *motion.y, share));
        if (motion.alpha)
            each.item->setAlpha(std::lerp(each.fromAlpha, *motion.alpha, share));
    }

    // One at a time, since a completion may start or stop any other motion.
    const auto hasEnded = [now](const Running& each) { return each.begun && now >= each.endsAt; };
    bool anyEnded = false;
    for (auto ended = std::ranges::find_if(running, hasEnded); ended != running.end();
         ended = std::ranges::find_if(running, hasEnded)) {
        const auto done = ended->item ? std::move(ended->motion.done) : nullptr;
        running.erase(ended);
        anyEnded = true;
        if (done)
            done();
    }
    if (!running.empty())
        requestFrame();
    if (const Action listener = onMotionEnded; anyEnded && listener)
        listener();
}

void Animator::shake(Item* item, int duration, int frequency, double distance)
{
    const int moves = duration / frequency;
    const auto found = std::ranges::find_if(shakes, [item](const Shake& each) { return each.item == item; });
    if (found != shakes.end())
        found->movesLeft = moves;
    else
        jitter(shakes.insert(shakes.end(), {item, item->pos(), moves}), frequency, distance);
}

void Animator::jitter(std::list<Shake>::iterator shake, int frequency, double distance)
{
    clock.after(frequency, this, [=, this] {
        const auto offset = [&] { return distance * (QRandomGenerator::global()->generateDouble() - 0.5); };
        const bool last = --shake->movesLeft <= 0 || !shake->item;
        if (shake->item)
            shake->item->setPos(last ? shake->home : shake->home + QPointF(offset(), offset()));
        if (last)
            shakes.erase(shake);
        else
            jitter(shake, frequency, distance);
    });
}

} // namespace mp::ui
