#pragma once

#include "ui/button.h"

namespace mp {

// How far a video has played. A press, a drag or an arrow key asks for another place.
class SeekBar : public ui::Pressable
{
public:
    SeekBar(Item* parent, std::function<void(qint64)> seek);

    // In milliseconds, as is the place asked for.
    void setPosition(qint64 position, qint64 duration);
    QString text() const override;

private:
    QRectF track() const;
    void seekTo(QPointF pointer);

    void draw(QPainter& painter) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    std::function<void(qint64)> seek;
    qint64 played = 0;
    qint64 length = 0;
};

} // namespace mp
