#pragma once

#include "ui/item.h"

namespace mp::ui {

// Anything that is clicked, or pressed with Space. It takes input only while it is armed.
class Pressable : public Item
{
public:
    Pressable(Item* parent, const QString& name, const QRectF& area);

    // There is one handler: arming again replaces it.
    void arm(Action handler);
    void disarm() { arm({}); }
    bool isArmed() const { return offered && onClick; }

    // A control that is not offered keeps its handler, but is drawn at half strength and takes no input.
    void setOffered(bool on);

    // Does what a click would, if the control is armed and within reach.
    void press();
    // Escape presses it, while it is armed and within reach: a close or cancel button.
    void pressedByEscape();
    // Gives it the keyboard, with its ring shown, as Tab would.
    void takeFocus();

    // For an action that must not happen twice: the second click of a double click does nothing.
    bool ignoresSecondClick = false;
    // For a control that fills an edge of the window, where a ring outside it would not be seen.
    bool ringInside = false;

    // For a control that acts while it is held. Any release ends the hold, wherever the pointer is.
    Action onPress;
    Action onRelease;

    QGraphicsItem* focusTarget() override { return isArmed() ? this : nullptr; }
    // Only focus that came by the keyboard is shown.
    bool showsFocus() const { return hasFocus() && focusedByKey; }

protected:
    bool isHovered() const;
    bool isHeld() const { return held; }

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void setHeld(bool on);
    void click();

    Action onClick;
    bool offered = true;
    bool held = false;
    bool hovered = false;
    bool focusedByKey = false;
    bool lifted = false; // above its siblings, for its focus ring
};

class Button : public Pressable
{
public:
    // Menu and MenuLink stand on the dark bar.
    enum Look { Primary, Secondary, Danger, Link, Menu, MenuLink };

    Button(Item* parent, const QString& name, const QRectF& area, QString text, Look look = Primary,
           Action handler = {});

    QString text() const override { return words; }
    void setText(QString text);
    // Lit marks the menu in use, or a choice that is switched on.
    bool isLit() const { return lit; }
    void setLit(bool on);

protected:
    void draw(QPainter& painter) override;

private:
    QString words;
    Look look;
    bool lit = false;
};

// The "‹ Back" button of a screen, named backtomenu.
Button* backButton(Item* parent, QPointF at, Action handler = {});

} // namespace mp::ui
