#pragma once

#include "ui/button.h"

namespace mp::ui {

// A card of a sheet. It is dragged within its parent, or pressed from the keyboard.
class CardItem : public Pressable
{
public:
    // The action lays the sheet out again, which gives the card its new slot.
    CardItem(Item* sheet, const QString& name, Action moved);

    void setSlot(const Slot& slot);
    bool isPlaced() const override { return placed; }
    // After Space has sent the card from its home.
    Action onPlaced;

private:
    void draw(QPainter& painter) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

    std::shared_ptr<const Card> card;
    Action moved;
    bool placed = false;
};

} // namespace mp::ui
