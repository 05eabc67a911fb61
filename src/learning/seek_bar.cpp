/*
 * Draws a video's progress and turns a press, a drag or an arrow key into a request for another
 * place. The request goes out through the seek callback and changes nothing here; the knob moves
 * when setPosition reports the new place.
 */
#include "learning/seek_bar.h"

#include "ui/paint.h"

#include <QGraphicsSceneEvent>
#include <QKeyEvent>

namespace mp {

using namespace ui;

namespace {

constexpr double timesWidth = 116;
constexpr double knobRadius = 8;
constexpr qint64 keyStep = 5000;

QString minutesAndSeconds(qint64 milliseconds)
{
    // 125000 milliseconds give 2 minutes and 125 % 60 = 5 seconds, padded to "2:05".
    return QString("%1:%2").arg(milliseconds / 60'000).arg(milliseconds / 1000 % 60, 2, 10, QChar('0'));
}

} // namespace

SeekBar::SeekBar(Item* parent, std::function<void(qint64)> seek)
    : Pressable(parent, "seekbar", {}), seek(std::move(seek))
{
    // The press handler is empty because the place depends on the pointer, which the mouse events
    // pass to seekTo.
    arm([] {});
}

void SeekBar::setPosition(qint64 position, qint64 duration)
{
    played = std::min(position, duration);
    length = duration;
    update();
}

QString SeekBar::text() const
{
    return minutesAndSeconds(played) + " / " + minutesAndSeconds(length);
}

QRectF SeekBar::track() const
{
    // The ends are inset by the knob's radius, so that the knob stays inside at either end, and
    // the room on the right is left for the times.
    return {knobRadius, height() / 2 - 3, width() - timesWidth - 2 * knobRadius, 6};
}

void SeekBar::seekTo(QPointF pointer)
{
    // At a width of 332 the track runs from 8 for 200; a pointer at 58 is a quarter along, or
    // 15000 of 60000. A drag beyond either end is held to that end.
    seek(qRound64(length * std::clamp((pointer.x() - track().left()) / track().width(), 0.0, 1.0)));
}

void SeekBar::draw(QPainter& painter)
{
    QRectF done = track();
    // Before a length is known the bar is empty, which also avoids dividing by zero.
    done.setWidth(length > 0 ? done.width() * played / length : 0);
    drawRounded(painter, track(), 3, theme::colour(Ink::Rule));
    drawRounded(painter, done, 3, theme::colour(Ink::Accent));
    const double radius = knobRadius + (isHovered() ? 1 : 0);
    const QRectF knob(done.right() - radius, height() / 2 - radius, 2 * radius, 2 * radius);
    drawRounded(painter, knob, radius, theme::colour(Ink::Accent));
    if (showsFocus())
        drawFocusRing(painter, knob, radius + 2);
    drawText(painter, rect(), text(), theme::note, Qt::AlignRight | Qt::AlignVCenter);
}

void SeekBar::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press on the times is no request, so it is passed on.
    if (event->pos().x() > width() - timesWidth)
        return event->ignore();
    Pressable::mousePressEvent(event);
    seekTo(event->pos());
}

void SeekBar::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    seekTo(event->pos());
}

void SeekBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        seek(played + (event->key() == Qt::Key_Left ? -keyStep : keyStep));
    else
        event->ignore();
}

} // namespace mp
