#include "ui/scroll_pane.h"

#include "ui/button.h"
#include "ui/paint.h"

#include <QGraphicsScene>
#include <QGraphicsSceneEvent>
#include <QKeyEvent>

namespace mp::ui {
namespace {

constexpr double barColumn = 22;
constexpr double barWidth = 10;
constexpr double dragThreshold = 3;
constexpr double lineStep = 70;

} // namespace

ScrollPane::ScrollPane(Item* parent, const QString& name, const QRectF& area)
    : Item(parent, name, area), scrolled(new Item(this, {}, {0, 0, area.width() - barColumn, 0}))
{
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
    scrollTo(position());
}

double ScrollPane::range() const
{
    return std::max(0.0, scrolled->height() - height());
}

void ScrollPane::scrollTo(double position)
{
    prepareGeometryChange();
    scrolled->setY(-std::clamp(position, 0.0, range()));
    scrolledOrResized();
    update();
}

void ScrollPane::reveal(const Item* item)
{
    const QRectF area = item->mapRectToItem(scrolled, item->boundingRect());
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
    drag = {scenePoint.y(), position(), -1, scenePoint.y()};
}

void ScrollPane::dragTo(QPointF scenePoint)
{
    if (!drag)
        return;
    drag->lastPointerY = scenePoint.y();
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
    const double length = std::max(36.0, height() * height() / scrolled->height());
    return {width() - barWidth, (height() - length) * position() / range(), barWidth, length};
}

void ScrollPane::draw(QPainter& painter)
{
    if (range() == 0)
        return;
    drawRounded(painter, {width() - barWidth, 0, barWidth, height()}, barWidth / 2, theme::colour(Ink::Rule));
    drawRounded(painter, thumb(), barWidth / 2, theme::colour(Ink::Outline));
}

void ScrollPane::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->pos().x() < scrolled->width() || range() == 0)
        return beginDrag(event->scenePos());

    const double gearing = range() / (height() - thumb().height());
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
    default: event->ignore();
    }
}

List::List(Item* parent, const QString& name, const QRectF& area, double pitch, double gap)
    : ScrollPane(parent, name, area), pitch(pitch), gap(gap)
{
}

void List::setRows(int count, RowMaker make, QString whenEmpty)
{
    notice = count == 0 ? std::move(whenEmpty) : QString();
    for (const auto& [index, row] : std::exchange(rows, {}))
        row->discard();
    rowCount = count;
    makeRow = std::move(make);
    content()->setY(0);
    setContentHeight(std::max(0.0, count * pitch - gap));
}

void List::refresh()
{
    for (auto& [index, row] : rows) {
        const auto* pressable = dynamic_cast<const Pressable*>(row);
        const bool hadFocus = pressable && pressable->showsFocus();
        row->discard();
        row = make(index);
        if (hadFocus)
            row->setFocus(Qt::TabFocusReason);
    }
}

Item* List::showRow(int index)
{
    scrollTo(std::min(std::max(position(), (index + 1) * pitch - gap - height()), index * pitch));
    return rows.at(index);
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
    const int last = std::min(rowCount - 1, static_cast<int>((position() + height()) / pitch) + 1);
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

bool List::moveFocus(const Item* row, int key)
{
    const auto at = std::ranges::find(rows, row, [](const auto& entry) { return entry.second; });
    if (at == rows.end())
        return false;
    const int page = std::max(1, static_cast<int>(height() / pitch) - 1);
    const int step = key == Qt::Key_PageUp                      ? -page
                     : key == Qt::Key_PageDown                  ? page
                     : key == Qt::Key_Home                      ? -rowCount
                     : key == Qt::Key_End                       ? rowCount
                     : key == Qt::Key_Up || key == Qt::Key_Left ? -1
                                                                : 1;
    const int index = std::clamp(at->first + step, 0, rowCount - 1);
    Item* target = showRow(index);
    const std::vector<Item*> stops = target->tabStops();
    if (stops.empty())
        return false;
    stops.front()->focusTarget()->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return true;
}

} // namespace mp::ui
