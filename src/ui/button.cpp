#include "ui/button.h"

#include "ui/canvas.h"
#include "ui/paint.h"
#include "ui/scroll_pane.h"

#include <QGraphicsSceneEvent>
#include <QKeyEvent>

namespace mp::ui {
namespace {

// Less than the step of Item::raise, so that the order of the others stays.
constexpr double ringLift = 0.5;

struct Colours {
    QColor fill;
    QColor hoverFill;
    Ink edge;
    Ink words;
};

Colours coloursOf(Button::Look look, bool lit)
{
    using theme::colour;
    const auto solid = [](Ink ink) { return Colours{colour(ink), colour(ink).darker(122), Ink::None, Ink::Paper}; };
    const auto veil = [](int alpha) { return QColor(255, 255, 255, alpha); };
    const Colours litMenu{colour(Ink::Paper), colour(Ink::Tint), Ink::None, Ink::Banner};
    switch (look) {
    case Button::Primary: return solid(Ink::Accent);
    case Button::Danger: return solid(Ink::Red);
    case Button::Secondary:
        return lit ? solid(Ink::Accent) : Colours{colour(Ink::Paper), colour(Ink::Tint), Ink::Rule, Ink::Text};
    case Button::Link: return {Qt::transparent, colour(Ink::Tint), Ink::None, Ink::Accent};
    case Button::Menu: return lit ? litMenu : Colours{veil(30), veil(56), Ink::None, Ink::Paper};
    case Button::MenuLink: return lit ? litMenu : Colours{Qt::transparent, veil(40), Ink::None, Ink::Paper};
    }
    return {};
}

} // namespace

Pressable::Pressable(Item* parent, const QString& name, const QRectF& area) : Item(parent, name, area)
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

void Pressable::arm(Action handler)
{
    onClick = std::move(handler);
    setFlag(ItemIsFocusable, isArmed());
    setAcceptHoverEvents(isArmed());
    hovered = hovered && isArmed();
    update();
}

void Pressable::setOffered(bool on)
{
    offered = on;
    setAlpha(on ? 1 : 0.5);
    arm(onClick);
}

void Pressable::press()
{
    if (canvas().isReachable(this))
        click();
}

void Pressable::pressedByEscape()
{
    onEscape = [this] { click(); };
}

void Pressable::takeFocus()
{
    if (!focusTarget())
        return;
    if (!hasFocus())
        return setFocus(Qt::TabFocusReason);
    // Already focused, as by the pointer or the program: the ring shows from now on.
    focusedByKey = true;
    if (!std::exchange(lifted, true))
        setZValue(zValue() + ringLift);
    update();
}

bool Pressable::isHovered() const
{
    return hovered && canvas().isReachable(this);
}

void Pressable::setHeld(bool on)
{
    if (std::exchange(held, on) == on)
        return;
    update();
    if (const Action handler = on ? onPress : onRelease)
        handler();
}

void Pressable::click()
{
    // A copy, since the handler may arm another.
    if (const Action handler = onClick; isArmed() && !canvas().isBlocked(this))
        handler();
}

void Pressable::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (!isArmed())
        return Item::mousePressEvent(event);
    if (ignoresSecondClick && canvas().isSecondClick())
        return;
    focusedByKey = false;
    if (ScrollPane* pane = ScrollPane::around(this))
        pane->beginDrag(event->scenePos());
    setHeld(true);
}

void Pressable::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (ScrollPane* pane = ScrollPane::around(this))
        pane->dragTo(event->scenePos());
}

void Pressable::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    ScrollPane* pane = ScrollPane::around(this);
    const bool dragged = pane && pane->endDrag();
    const bool wasHeld = held;
    setHeld(false);
    if (wasHeld && !dragged && rect().contains(event->pos()))
        click();
}

void Pressable::hoverEnterEvent(QGraphicsSceneHoverEvent*)
{
    hovered = true;
    update();
}

void Pressable::hoverLeaveEvent(QGraphicsSceneHoverEvent*)
{
    hovered = false;
    update();
}

void Pressable::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (event->key() == Qt::Key_Space)
        setHeld(true);
    else if (enter && showsFocus() && !event->isAutoRepeat())
        click();
    else
        event->ignore();
}

void Pressable::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Space || event->isAutoRepeat() || !held)
        return event->ignore();
    setHeld(false);
    click();
}

void Pressable::focusInEvent(QFocusEvent* event)
{
    focusedByKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    // The ring stands outside the control, over the gap to its neighbours, which must not cover it.
    if (std::exchange(lifted, focusedByKey) != focusedByKey)
        setZValue(zValue() + ringLift);
    update();
}

void Pressable::focusOutEvent(QFocusEvent*)
{
    setHeld(false);
    if (std::exchange(lifted, false))
        setZValue(zValue() - ringLift);
    update();
}

QVariant Pressable::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // A disabled item is not told when the pointer leaves it.
    if (change == ItemEnabledHasChanged)
        hovered = false;
    return Item::itemChange(change, value);
}

Button::Button(Item* parent, const QString& name, const QRectF& area, QString text, Look look, Action handler)
    : Pressable(parent, name, area), words(std::move(text)), look(look)
{
    arm(std::move(handler));
}

void Button::setText(QString text)
{
    words = std::move(text);
    update();
}

void Button::setLit(bool on)
{
    lit = on;
    update();
}

void Button::draw(QPainter& painter)
{
    const Colours colours = coloursOf(look, lit);
    const bool isLink = look == Link || look == MenuLink;
    drawRounded(painter, rect(), theme::controlRadius,
                isHovered() || isHeld() || showsFocus() ? colours.hoverFill : colours.fill, colours.edge, 1.2);
    if (showsFocus())
        drawFocusRing(painter, ringInside ? rect().adjusted(9, 9, -9, -9) : rect(), theme::controlRadius);
    const int size = height() < 30 ? 14 : 16;
    drawText(painter, rect().adjusted(4, 0, -4, 0), words,
             {size, isLink ? QFont::Medium : QFont::DemiBold, colours.words}, Qt::AlignCenter);
}

// Escape presses it, as it closes a dialog, since every screen with a way back is left by that key.
Button* backButton(Item* parent, QPointF at, Action handler)
{
    auto* back = new Button(parent, "backtomenu", {at, QSizeF(90, theme::controlHeight)}, "‹  Back", Button::Secondary,
                            std::move(handler));
    back->pressedByEscape();
    return back;
}

} // namespace mp::ui
