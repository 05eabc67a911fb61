#pragma once

#include "ui/item.h"

namespace mp::ui {

// A window on taller content, scrolled by the wheel, the keys, its bar or a drag.
// A drag of 3 pixels or more is never a click on the row under the pointer, even where the list cannot scroll.
// Where it scrolls and holds nothing to press, as a table of places, it is a Tab stop itself, with its ring, that the
// arrows, the pages, Home, End and Space scroll.
class ScrollPane : public Item
{
public:
    ScrollPane(Item* parent, const QString& name, const QRectF& area);

    // The nearest pane that holds the item, or null.
    static ScrollPane* around(const QGraphicsItem* item);

    // The parent of what scrolls. It is narrower than the pane, to leave room for the bar.
    Item* content() const { return scrolled; }
    void setContentHeight(double height);

    double position() const { return -scrolled->y(); }
    void scrollTo(double position);
    // Scrolls the item into view, whole.
    virtual void reveal(const Item* item);

    // The pane clips what it holds to its height, but leaves room for a focus ring at its sides, and above the first
    // row and below the last. It takes clicks only over itself.
    QPainterPath shape() const override;
    // With room for its focus ring wherever it is scrolled to.
    QRectF boundingRect() const override { return rect().adjusted(-bleed, -bleed, bleed, bleed); }
    bool contains(const QPointF& point) const override;
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const override;

    void beginDrag(QPointF scenePoint);
    void dragTo(QPointF scenePoint);
    // True when the pointer has dragged the content.
    bool endDrag();

    QGraphicsItem* focusTarget() override;
    // Only focus that came by the keyboard is shown.
    bool showsFocus() const { return hasFocus() && focusedByKey; }

protected:
    virtual void scrolledOrResized() {}

    void draw(QPainter& painter) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double range() const;
    QRectF thumb() const;

    struct Drag {
        double pointerY;
        double position;
        double gearing; // how far the content scrolls for each pixel that the pointer moves down
        double lastPointerY;
    };
    Item* scrolled;
    std::optional<Drag> drag;
    bool focusedByKey = false;
};

// Rows at a fixed pitch. Only those in view exist, so a list may be as long as it likes.
class List : public ScrollPane
{
public:
    // Makes one row as a child of the parent, in the area given.
    using RowMaker = std::function<Item*(Item* parent, int index, const QRectF& area)>;

    List(Item* parent, const QString& name, const QRectF& area, double pitch, double gap = 8);

    // Replaces the rows and scrolls to the top. With no rows, the list shows `whenEmpty` in their place.
    void setRows(int count, RowMaker make, QString whenEmpty = {});
    void clear() { setRows(0, {}); }
    // Makes the rows again from their data, keeping the scroll position and the keyboard's place.
    void refresh();

    int count() const { return rowCount; }
    // Scrolls the row into view, whole and with room for its focus ring.
    Item* showRow(int index);
    // Scrolls the row into view and gives the keyboard to its first control, with its ring, as from a search box over
    // the list. False where there is no such row or it has nothing to press.
    bool focusRow(int index);
    // A control inside a row brings the whole row into view.
    void reveal(const Item* item) override;

    // The rows are one key group, and their controls stand in columns. From the control `from` in that row, Up and
    // Down, a page, Home and End go to the nearest control in the same column of another row; Left and Right go along
    // the row, and at either end of it the keyboard stays. False when `from` is not in the row.
    bool moveFocus(Item* row, const Item* from, int key);
    // Where a row holds a box, the rows are a sheet's column of boxes: Tab (forwards) from a box, or from the last
    // control of its row, goes to the box below it, and Shift and Tab goes back through the controls of the rows.
    // Null at either end of the list, and for rows that hold no box, which Tab passes as one stop.
    Item* tabFrom(Item* row, const Item* from, bool forwards);
    // The control by which Tab enters the row from outside the list: its box, where it holds one, else `stop`.
    Item* entryStop(Item* row, Item* stop, bool forwards);
    // The row that holds the item, if it is one of this list's.
    Item* rowOf(const QGraphicsItem* item) const;
    QString text() const override { return notice; }

private:
    void draw(QPainter& painter) override;
    void scrolledOrResized() override;
    Item* make(int index);
    int indexOf(const Item* row) const;
    // Whether the rows hold boxes to type in.
    bool holdsBoxes() const;

    double pitch;
    double gap;
    int rowCount = 0;
    RowMaker makeRow;
    QString notice;
    std::map<int, Item*> rows;
};

} // namespace mp::ui
