/*
 * Draws one card and turns pointer drags and presses into changes of it. The handlers don't place
 * the item themselves: they change the card, then call moved(), and the new position comes back
 * through setSlot. A slot without a press leaves the item disarmed.
 */
#include "ui/card_item.h"

#include "sheet/cards.h"
#include "ui/paint.h"

#include <QCursor>
#include <QGraphicsSceneEvent>
#include <algorithm>

namespace mp::ui {

CardItem::CardItem(Item* sheet, const QString& name, Action moved) : Pressable(sheet, name, {}), moved(std::move(moved))
{
}

void CardItem::setSlot(const Slot& slot)
{
    card = slot.card;
    placed = slot.placed;
    setPos(slot.area.x, slot.area.y);
    resize({slot.area.width, slot.area.height});
    if (!slot.press) {
        unsetCursor();
        return disarm();
    }
    setCursor(Qt::OpenHandCursor);
    // placed is read before the press because moved() can change it through setSlot. The handler
    // runs only when it goes from false to true.
    arm([this, press = slot.press] {
        const bool wasPlaced = placed;
        press();
        moved();
        if (const Action handler = onPlaced; handler && placed && !wasPlaced)
            handler();
    });
}

void CardItem::draw(QPainter& painter)
{
    drawBlock(painter, card->face);
    if (isHovered() || isHeld())
        drawRounded(painter, rect(), card->radius, Qt::transparent, Ink::Accent, 2);
    if (showsFocus())
        drawFocusRing(painter, rect(), card->radius);
}

void CardItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (isArmed())
        raise();
    Pressable::mousePressEvent(event);
}

void CardItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // A card that left the sheet could not be picked up again.
    const auto* sheet = static_cast<Item*>(parentItem());
    // Half the card's size is taken off, so its middle follows the pointer. With a sheet 300 wide,
    // a card 100 wide at x 150 and the pointer at 280, the corner 230 is clamped to 200 and the
    // drag is 50.
    const QPointF corner = sheet->mapFromScene(event->scenePos()) - rect().center();
    card->drag({std::clamp(corner.x(), 0.0, sheet->width() - width()) - x(),
                std::clamp(corner.y(), 0.0, sheet->height() - height()) - y()});
    moved();
}

void CardItem::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    // Losing the focus ends the hold without a click, which only the keyboard gives a card.
    clearFocus();
    card->drop();
    moved();
}

} // namespace mp::ui
