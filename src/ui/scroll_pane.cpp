/*
 * Scrolls tall content behind a clipped window, and builds the rows of a list as they come into
 * view. The scroll position is the content's y, negated, and scrollTo keeps it in range. Each
 * scrollTo ends in the hook scrolledOrResized, where List discards rows that have left the view
 * and makes those that have entered it. Keyboard moves therefore call showRow first, so that the
 * row exists before its controls are asked for.
 */
#include "ui/scroll_pane.h"

#include "ui/button.h"
#include "ui/paint.h"
#include "ui/text_box.h"

#include <QFocusEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>

namespace mp::ui {
namespace {

constexpr double barColumn = 22;
// The bar takes the right 10 of its 22 pixel column, which leaves 12 clear beside the content.
constexpr double barWidth = 10;
constexpr double dragThreshold = 3;
constexpr double lineStep = 70;
// Room round a row for its focus ring, or round a control in it for its own.
constexpr double ringRoom = 8;

bool isBox(const Item* item)
{
    return dynamic_cast<const TextBox*>(item);
}

bool holdsBox(const Item* item)
{
    return std::ranges::any_of(item->children(), [](const Item* child) { return isBox(child) || holdsBox(child); });
}

double middleX(const Item* item)
{
    // Scene coordinates let controls in different rows, or nested at different depths, be
    // compared.
    return item->sceneBoundingRect().center().x();
}

// Of the stops, the one nearest to that column; a box before any other, where boxes are wanted and there is one.
Item* nearestTo(const std::vector<Item*>& stops, double column, bool boxFirst = false)
{
    // Where no stop is a box, all of them compete. On a tie the earlier stop wins, and the result
    // is null only when there are no stops.
    const bool anyBox = boxFirst && std::ranges::any_of(stops, isBox);
    Item* nearest = nullptr;
    for (Item* stop : stops)
        if ((!anyBox || isBox(stop)) &&
            (!nearest || std::abs(middleX(stop) - column) < std::abs(middleX(nearest) - column)))
            nearest = stop;
    return nearest;
}

void giveKeyboard(Item* stop, bool forwards)
{
    // An arrow key may have caused the move, but a Tab reason makes the focus count as the
    // keyboard's.
    stop->focusTarget()->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace

ScrollPane::ScrollPane(Item* parent, const QString& name, const QRectF& area)
    : Item(parent, name, area), scrolled(new Item(this, {}, {0, 0, area.width() - barColumn, 0}))
{
    // Children are clipped to shape(), which is why that is wider than the area that contains()
    // accepts for clicks.
    setFlags(ItemClipsChildrenToShape | ItemIsFocusable);
    setMouseTarget(true);
}

ScrollPane* ScrollPane::around(const QGraphicsItem* item)
{
    for (QGraphicsItem* parent = item->parentItem(); parent; parent = parent->parentItem())
        if (auto* pane = dynamic_cast<ScrollPane*>(parent))
            return pane;
    return nullptr;
}

void ScrollPane::setContentHeight(double height)
{
    scrolled->resize({scrolled->width(), height});
    // Scrolling to the same place pulls the position back if the content has shrunk, and runs the
    // hook even if it has not: in a pane 400 high at 600, content cut to 700 gives 300.
    scrollTo(position());
}

double ScrollPane::range() const
{
    return std::max(0.0, scrolled->height() - height());
}

void ScrollPane::scrollTo(double position)
{
    // The shape opens for a ring at either end of the range, so it can change with the position.
    prepareGeometryChange();
    scrolled->setY(-std::clamp(position, 0.0, range()));
    scrolledOrResized();
    update();
}

void ScrollPane::reveal(const Item* item)
{
    const QRectF area = item->mapRectToItem(scrolled, item->boundingRect());
    // Scrolls no further than needed. In a pane 400 high at 0, an item from 500 to 560 gives 160.
    // For an item taller than the pane the outer min wins, so its top is shown.
    scrollTo(std::min(std::max(position(), area.bottom() - height()), area.top()));
}

QPainterPath ScrollPane::shape() const
{
    QPainterPath path;
    // Nothing lies beyond the first row or the last, so at either end there is room for a ring there too.
    path.addRect(rect().adjusted(-bleed, position() <= 0 ? -bleed : 0, bleed, position() >= range() ? bleed : 0));
    return path;
}

bool ScrollPane::contains(const QPointF& point) const
{
    return rect().contains(point);
}

bool ScrollPane::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    QPainterPath own;
    own.addRect(rect());
    return mode == Qt::IntersectsItemShape || mode == Qt::IntersectsItemBoundingRect ? own.intersects(path)
                                                                                     : own.contains(path);
}

void ScrollPane::beginDrag(QPointF scenePoint)
{
    // With a gearing of -1 the content follows the pointer: 50 pixels up adds 50 to the position.
    drag = {scenePoint.y(), position(), -1, scenePoint.y()};
}

void ScrollPane::dragTo(QPointF scenePoint)
{
    if (!drag)
        return;
    drag->lastPointerY = scenePoint.y();
    // Measured from the start of the drag and not from the last move, so after a pull past an end
    // the content stays put until the pointer has come back as far.
    scrollTo(drag->position + drag->gearing * (scenePoint.y() - drag->pointerY));
}

bool ScrollPane::endDrag()
{
    // By the pointer as well as by the content, since a list at its end does not scroll.
    const bool dragged = drag && (std::abs(position() - drag->position) >= dragThreshold ||
                                  std::abs(drag->lastPointerY - drag->pointerY) >= dragThreshold);
    drag.reset();
    return dragged;
}

QRectF ScrollPane::thumb() const
{
    // A pane 400 high on content of 1600 has a thumb 100 long, and at position 600 of 1200 its top
    // is at 150. Call this only when range() is above zero, since it divides by it.
    const double length = std::max(36.0, height() * height() / scrolled->height());
    return {width() - barWidth, (height() - length) * position() / range(), barWidth, length};
}

QGraphicsItem* ScrollPane::focusTarget()
{
    return range() > 0 && scrolled->tabStops().empty() ? this : nullptr;
}

void ScrollPane::draw(QPainter& painter)
{
    if (showsFocus())
        drawFocusRing(painter, rect(), theme::controlRadius);
    if (range() == 0)
        return;
    drawRounded(painter, {width() - barWidth, 0, barWidth, height()}, barWidth / 2, theme::colour(Ink::Rule));
    drawRounded(painter, thumb(), barWidth / 2, theme::colour(Ink::Outline));
}

void ScrollPane::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A press on the content, or anywhere when nothing scrolls, drags the content itself; the rest
    // is for the bar.
    if (event->pos().x() < scrolled->width() || range() == 0)
        return beginDrag(event->scenePos());

    // The thumb's free travel covers the whole range: 1200 over 400 - 100 gives 4 pixels of
    // content for each pixel of pointer.
    const double gearing = range() / (height() - thumb().height());
    // A press off the thumb centres it there first, and the drag below then starts from the new
    // position. With the same numbers, a press at 300 goes to (300 - 50) * 4 = 1000.
    if (const double y = event->pos().y(); y < thumb().top() || y > thumb().bottom())
        scrollTo((y - thumb().height() / 2) * gearing);
    drag = {event->scenePos().y(), position(), gearing, event->scenePos().y()};
}

void ScrollPane::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    dragTo(event->scenePos());
}

void ScrollPane::mouseReleaseEvent(QGraphicsSceneMouseEvent*)
{
    endDrag();
}

void ScrollPane::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // One notch of a common wheel is a delta of 120, so it scrolls one lineStep; a positive delta
    // goes up.
    if (event->orientation() == Qt::Vertical)
        scrollTo(position() - event->delta() / 120.0 * lineStep);
}

void ScrollPane::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up: return scrollTo(position() - lineStep);
    case Qt::Key_Down: return scrollTo(position() + lineStep);
    case Qt::Key_PageUp: return scrollTo(position() - height());
    case Qt::Key_PageDown: return scrollTo(position() + height());
    case Qt::Key_Home: return scrollTo(0);
    case Qt::Key_End: return scrollTo(range());
    case Qt::Key_Space: return scrollTo(position() + (event->modifiers() & Qt::ShiftModifier ? -height() : height()));
    default: event->ignore();
    }
}

void ScrollPane::focusInEvent(QFocusEvent* event)
{
    focusedByKey = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void ScrollPane::focusOutEvent(QFocusEvent*)
{
    update();
}

List::List(Item* parent, const QString& name, const QRectF& area, double pitch, double gap)
    : ScrollPane(parent, name, area), pitch(pitch), gap(gap)
{
}

void List::setRows(int count, RowMaker make, QString whenEmpty)
{
    notice = count == 0 ? std::move(whenEmpty) : QString();
    // The map is emptied before the rows are discarded, so it never holds a discarded row.
    for (const auto& [index, row] : std::exchange(rows, {}))
        row->discard();
    rowCount = count;
    makeRow = std::move(make);
    // Set directly, since scrollTo would run the hook against the old content height. The next
    // line runs it once, and by then rowCount and makeRow must be in place.
    content()->setY(0);
    // The last row has no gap below it: 10 rows at a pitch of 60 with a gap of 8 take 592. No rows
    // would give -8, hence the floor.
    setContentHeight(std::max(0.0, count * pitch - gap));
}

void List::refresh()
{
    for (auto& [index, row] : rows) {
        const auto* pressable = dynamic_cast<const Pressable*>(row);
        // Asked before the row is discarded, because its replacement is a new item without the
        // focus.
        const bool hadFocus = pressable && pressable->showsFocus();
        row->discard();
        row = make(index);
        if (hadFocus)
            row->setFocus(Qt::TabFocusReason);
    }
}

Item* List::showRow(int index)
{
    const double top = index * pitch - ringRoom;
    const double bottom = (index + 1) * pitch - gap + ringRoom;
    // Scrolling makes the row if need be, so the lookup below finds it for any index from 0 to
    // rowCount - 1; at() throws for others. At a pitch of 60 and a gap of 8, row 10 in a pane 400
    // high at 0 scrolls to 660 - 400 = 260.
    scrollTo(std::min(std::max(position(), bottom - height()), top));
    return rows.at(index);
}

bool List::focusRow(int index)
{
    return index >= 0 && index < rowCount && showRow(index)->focusFirstStop();
}

void List::reveal(const Item* item)
{
    if (const Item* row = rowOf(item))
        showRow(indexOf(row));
    else
        ScrollPane::reveal(item);
}

Item* List::rowOf(const QGraphicsItem* item) const
{
    for (; item; item = item->parentItem())
        if (item->parentItem() == content()) {
            // The climb stops at the content's direct child, which counts as a row only if the map
            // still has it.
            const auto at =
                std::ranges::find(rows, item, [](const auto& entry) -> const QGraphicsItem* { return entry.second; });
            return at == rows.end() ? nullptr : at->second;
        }
    return nullptr;
}

int List::indexOf(const Item* row) const
{
    const auto at = std::ranges::find(rows, row, [](const auto& entry) { return entry.second; });
    return at == rows.end() ? -1 : at->first;
}

bool List::holdsBoxes() const
{
    // Asks only the rows that exist now, which are those in or near the view.
    return std::ranges::any_of(rows, [](const auto& entry) { return holdsBox(entry.second); });
}

void List::draw(QPainter& painter)
{
    ScrollPane::draw(painter);
    if (!notice.isEmpty())
        drawText(painter, {8, 0, width() - 16, 120}, notice, theme::note, Qt::AlignCenter);
}

void List::scrolledOrResized()
{
    // One more row is kept at each end, for Tab to move on to.
    const int first = std::max(0, static_cast<int>(position() / pitch) - 1);
    // At a pitch of 60, a pane 400 high at 300 keeps rows 4 to 12. With no rows this is -1, so the
    // loop below makes none and an empty makeRow is not called.
    const int last = std::min(rowCount - 1, static_cast<int>((position() + height()) / pitch) + 1);
    // A row that holds the mouse or the focus outlives its place in view, so scrolling does not
    // destroy it in mid-drag or while it is typed in. It stays in the map and goes at a later
    // scroll. The list must be in a scene by now.
    const auto isInUse = [this](const Item* row) {
        const auto holds = [row](const QGraphicsItem* item) {
            return item && (item == row || row->isAncestorOf(item));
        };
        return holds(scene()->mouseGrabberItem()) || holds(scene()->focusItem());
    };
    std::erase_if(rows, [&](const auto& entry) {
        const bool gone = (entry.first < first || entry.first > last) && !isInUse(entry.second);
        if (gone)
            entry.second->discard();
        return gone;
    });
    for (int index = first; index <= last; ++index)
        if (!rows.contains(index))
            rows[index] = make(index);
}

Item* List::make(int index)
{
    Item* row = makeRow(content(), index, {0, index * pitch, content()->width(), pitch - gap});
    row->setKeyGroup("rows");
    return row;
}

bool List::moveFocus(Item* row, const Item* from, int key)
{
    const int at = indexOf(row);
    if (at < 0)
        return false;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        const std::vector<Item*> stops = row->tabStops();
        const auto here = std::ranges::find(stops, from);
        if (here == stops.end())
            return false;
        const bool back = key == Qt::Key_Left;
        // At either end of the row the keyboard stays: the arrows go along a row, never down the list.
        if (back ? here != stops.begin() : std::next(here) != stops.end())
            giveKeyboard(back ? *std::prev(here) : *std::next(here), !back);
        return true;
    }
    // One row fewer than fit, so that a page keeps a row in common with the last: 400 over 60
    // gives 6, and a step of 5. A very low pane still moves by 1.
    const int page = std::max(1, static_cast<int>(height() / pitch) - 1);
    const int step = key == Qt::Key_PageUp     ? -page
                     : key == Qt::Key_PageDown ? page
                     : key == Qt::Key_Home     ? -rowCount
                     : key == Qt::Key_End      ? rowCount
                     : key == Qt::Key_Up       ? -1
                                               : 1;
    // The search goes on the same way from the target row when that row has no stops.
    const int direction = step < 0 ? -1 : 1;
    const double column = middleX(from);
    // A row with nothing to press, such as a question past those that can be marked, is passed over.
    for (int index = std::clamp(at + step, 0, rowCount - 1); index != at && index >= 0 && index < rowCount;
         index += direction)
        if (const std::vector<Item*> stops = showRow(index)->tabStops(); !stops.empty()) {
            giveKeyboard(nearestTo(stops, column, isBox(from)), step > 0);
            return true;
        }
    // The search may have scrolled away, so the row that still has the keyboard is brought back.
    showRow(at);
    return true;
}

Item* List::tabFrom(Item* row, const Item* from, bool forwards)
{
    const int at = indexOf(row);
    if (at < 0 || !holdsBoxes())
        return nullptr;
    const std::vector<Item*> stops = row->tabStops();
    const auto here = std::ranges::find(stops, from);
    if (here == stops.end())
        return nullptr;
    if (!forwards) {
        // Going back takes in every control, not only boxes, and on leaving the row enters the one
        // above by its last.
        if (here != stops.begin())
            return *std::prev(here);
        for (int index = at - 1; index >= 0; --index)
            if (const std::vector<Item*> before = showRow(index)->tabStops(); !before.empty())
                return before.back();
        return nullptr;
    }
    // A box skips what follows it in its row. With a box and a button in each row, Tab from the
    // box goes to the next box down, but from the button Shift and Tab returns to its own box.
    if (!isBox(from) && std::next(here) != stops.end())
        return *std::next(here);
    // From a last control that is not a box, the column is that of the row's nearest box. It is
    // never null, as stops holds at least `from`.
    const Item* box = isBox(from) ? from : nearestTo(stops, middleX(from), true);
    for (int index = at + 1; index < rowCount; ++index)
        if (const std::vector<Item*> below = showRow(index)->tabStops(); !below.empty())
            return nearestTo(below, middleX(box), true);
    return nullptr;
}

Item* List::entryStop(Item* row, Item* stop, bool forwards)
{
    // Going backwards keeps the stop it was given, so the row's later controls are not passed
    // over.
    if (!forwards || !holdsBoxes())
        return stop;
    const std::vector<Item*> stops = row->tabStops();
    const auto box = std::ranges::find_if(stops, isBox);
    return box == stops.end() ? stop : *box;
}

} // namespace mp::ui
