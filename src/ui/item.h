#pragma once

#include "ui/theme.h"

#include <QEasingCurve>
#include <QGraphicsObject>
#include <functional>
#include <optional>

namespace mp::ui {

class Canvas;

using Action = std::function<void()>;

// Where a hidden screen waits.
inline constexpr double parkedY = 2000;
// Controls whose middles differ by less than this stand on one line, for Tab and for the arrow keys.
inline constexpr double lineTolerance = 14;

// A slide or a fade, as in animate({.x = 0, .done = ...}).
struct Motion {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    double seconds = 0.5;
    double delay = 0;
    QEasingCurve easing = QEasingCurve::InOutQuad;
    Action done;
};

QEasingCurve elastic(QEasingCurve::Type type, double amplitude = 0.8, double period = 0.9);

// Anything placed on the canvas, owned by its parent. A plain Item draws nothing and groups its children.
class Item : public QGraphicsObject
{
public:
    Item(Item* parent, const QString& name, const QRectF& area = {});

    Canvas& canvas() const;
    double width() const { return extent.width(); }
    double height() const { return extent.height(); }
    QRectF rect() const { return {{}, extent}; }
    void resize(QSizeF size);

    // Unlike Qt's opacity, an alpha of 0 leaves armed controls catching clicks.
    double alpha() const { return ownAlpha; }
    void setAlpha(double alpha);
    // A mouse target keeps clicks from what lies under it.
    bool isMouseTarget() const { return mouseTarget; }
    void setMouseTarget(bool on) { mouseTarget = on; }
    // To the top of its parent's stacking order, short of the items that float.
    void raise();
    // From now on only another floating item can be raised over this one. For what a late reply must not cover.
    void floatOnTop() { setZValue(floatingLevel); }
    // Raises the item, and makes it modal if something modal would otherwise lie under it, out of reach.
    void surface();

    // Ends any running motion of this item, without its completion, and starts this one.
    void animate(Motion motion);
    void stopAnimation();
    bool isAnimating() const;
    // Each ends any running motion first.
    void place(double x, double y);
    void park() { place(0, parkedY); }
    void shake(int duration = 250, int frequency = 10, double distance = 5);

    // Takes the item off the canvas now and destroys it later, so it is safe inside the item's own handler.
    void discard();

    std::vector<Item*> children() const;
    // The controls inside this item, in reading order: by columns where they stand in columns, and by lines within.
    virtual std::vector<Item*> tabStops();
    // Siblings of one key group are a single Tab stop, and the arrow keys move among them: the options of a choice,
    // the rows of a list, the days of a month. An item with no group name stands alone.
    const QString& keyGroup() const { return groupName; }
    void setKeyGroup(QString name) { groupName = std::move(name); }
    // The item's controls come after all the others of its parent, as the links of a footer do.
    bool tabsLast = false;
    // The item's controls lead the Tab order, as a menu bar's do, but the first Tab on a screen passes over them to
    // its content. Shift and Tab from the content reaches them.
    bool heading = false;
    // The item's controls come before all the others of its parent, as those of a panel that floats over a screen.
    bool tabsFirst = false;
    // While the item is on show, Tab and Shift and Tab go round its own controls alone, as in a player over a screen.
    bool holdsTab = false;
    // The item is a bar of buttons that each bring something in below them, as a screen's steps. A button of it
    // pressed by a key gives the keyboard to what it brings, where that has controls of its own.
    bool bringsContent = false;
    // Gives the keyboard to the first of the item's controls, with its ring shown, as Tab would. False if it has none.
    bool focusFirstStop();
    // Hears an arrow key that would take the keyboard past either end of a key group among the item's children, with
    // the member that has it, as the days of a month go on into the next.
    std::function<void(const Item& member, int key)> onPastGroupEnd;
    // What Escape does while the item is on show and within reach, for a view that closes or a dialog that cancels.
    // The topmost such item is the one that hears it.
    Action onEscape;
    // A member of a key group that has been sent from its home, as a card to its place. Home and End pass over it
    // while others wait.
    virtual bool isPlaced() const { return false; }
    // A widget over the canvas that the item stands for in the Tab order, such as a page of the web view, which Tab
    // and Shift and Tab leave for the canvas's controls.
    virtual QWidget* keyboardWidget() const { return nullptr; }
    // The item that takes the keyboard for this one, when it is a control that is ready for input.
    virtual QGraphicsItem* focusTarget() { return nullptr; }
    // The words that the item shows.
    virtual QString text() const { return {}; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    // Inside a parent that clips, Qt would go by the bounding rectangle, whose margin overlaps the neighbours.
    bool contains(const QPointF& point) const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;

protected:
    // Runs through the item and all it holds when it is discarded, while all of it is still whole and in the scene.
    virtual void discarding();

    // May draw up to `bleed` outside the item, for a focus ring or a shadow.
    virtual void draw(QPainter&) {}
    static constexpr double bleed = 8;

    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private:
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) final;

    static constexpr double floatingLevel = 1e12;

    QSizeF extent;
    QString groupName;
    double ownAlpha = 1;
    bool mouseTarget = false;
};

// An item drawn by a function, for an icon or a chart that needs no class of its own.
class Picture : public Item
{
public:
    using Painter = std::function<void(QPainter&, const QRectF&)>;
    Picture(Item* parent, const QString& name, const QRectF& area, Painter painter)
        : Item(parent, name, area), painter(std::move(painter))
    {
    }

private:
    void draw(QPainter& target) override { painter(target, rect()); }
    Painter painter;
};

} // namespace mp::ui
