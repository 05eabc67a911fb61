#include "ui/canvas.h"

#include "ui/animator.h"
#include "ui/scroll_pane.h"

#include <QKeyEvent>
#include <algorithm>

namespace mp::ui {
namespace {

constexpr QRectF wholeCanvas(0, 0, theme::canvasSize, theme::canvasSize);

bool isWithin(const QGraphicsItem* item, const QGraphicsItem* ancestor)
{
    return item && (item == ancestor || ancestor->isAncestorOf(item));
}

} // namespace

Canvas::Canvas(Clock& clock)
    : ownClock(clock), ownAnimator(std::make_unique<Animator>(clock)), stage(wholeCanvas),
      windowItem(new Item(nullptr, {})), rootItem(new Item(windowItem, {}, wholeCanvas))
{
    // Whole screens move at once, which an index would only slow down.
    stage.setItemIndexMethod(QGraphicsScene::NoIndex);
    rootItem->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    stage.addItem(windowItem);
    setScene(&stage);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setViewportUpdateMode(BoundingRectViewportUpdate);
    setMinimumSize(400, 400);
    resize(wholeCanvas.size().toSize());
}

Canvas::~Canvas()
{
    stage.clear();
}

QRectF Canvas::windowArea() const
{
    return viewportTransform().inverted().mapRect(QRectF(viewport()->rect()));
}

void Canvas::setModal(Item* item, bool on)
{
    std::erase_if(modals, [item](const QPointer<Item>& each) { return !each || each == item; });
    if (on)
        modals.emplace_back(item);
    if (stage.focusItem() && isBlocked(stage.focusItem()))
        dropFocus();
}

bool Canvas::isBlocked(const QGraphicsItem* item) const
{
    const auto top = std::find_if(modals.rbegin(), modals.rend(), [](const auto& each) { return !each.isNull(); });
    return top != modals.rend() && !isWithin(item, *top);
}

bool Canvas::isReachable(const Item* item) const
{
    if (!item->isVisible() || !item->isEnabled() || item->effectiveOpacity() < 0.01 || isBlocked(item))
        return false;
    // What is scrolled out of a pane is as reachable as the pane.
    const Item* pane = ScrollPane::around(item);
    const Item* seen = pane ? pane : item;
    const QPointF middle = seen->mapToScene(seen->rect().center());
    if (!(isWithin(item, rootItem) ? wholeCanvas : windowArea()).contains(middle))
        return false;
    for (const QGraphicsItem* above : stage.items(middle)) {
        if (isWithin(above, seen))
            return true;
        if (const auto* cover = dynamic_cast<const Item*>(above); cover && cover->isMouseTarget())
            return cover->isAncestorOf(seen);
    }
    return true;
}

void Canvas::dropFocus()
{
    stage.setFocusItem(nullptr);
}

QImage Canvas::picture(int size) const
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(theme::colour(Ink::Desk));
    QPainter painter(&image);
    painter.setRenderHints(renderHints());
    scene()->render(&painter, image.rect(), wholeCanvas);
    return image;
}

Item* Canvas::focusedItem() const
{
    for (QGraphicsItem* each = stage.focusItem(); each; each = each->parentItem())
        if (auto* item = dynamic_cast<Item*>(each))
            return item;
    return nullptr;
}

Item* Canvas::targetAt(QPointF scenePoint) const
{
    for (QGraphicsItem* each : stage.items(scenePoint))
        if (auto* item = dynamic_cast<Item*>(each); item && (item->isMouseTarget() || item->focusTarget()))
            return item;
    return nullptr;
}

void Canvas::moveFocus(bool forwards)
{
    std::vector<Item*> stops = windowItem->tabStops();
    if (!forwards)
        std::ranges::reverse(stops);
    if (const auto current = std::ranges::find(stops, focusedItem()); current != stops.end())
        std::ranges::rotate(stops, std::next(current));

    const auto next = std::ranges::find_if(stops, [this](const Item* stop) { return isReachable(stop); });
    if (next == stops.end())
        return;
    (*next)->focusTarget()->setFocus(forwards ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    if (ScrollPane* pane = ScrollPane::around(*next))
        pane->reveal(*next);
}

bool Canvas::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            moveFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
            return true;
        }
    }
    return QGraphicsView::event(event);
}

bool Canvas::viewportEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::Wheel) {
        secondClick = type == QEvent::MouseButtonDblClick;
        const QPoint point = static_cast<QSinglePointEvent*>(event)->position().toPoint();
        if (isBlocked(targetAt(mapToScene(point))))
            return true;
    }
    return QGraphicsView::viewportEvent(event);
}

void Canvas::keyPressEvent(QKeyEvent* event)
{
    if (const Item* focused = focusedItem(); focused && !isReachable(focused))
        dropFocus();
    // A copy, since the listener may replace itself.
    if (const auto listener = onKeyDown; listener && !isBlocked(nullptr) && listener(*event))
        return;
    QGraphicsView::keyPressEvent(event);
}

void Canvas::resizeEvent(QResizeEvent* event)
{
    const double scale = std::min(viewport()->width(), viewport()->height()) / theme::canvasSize;
    setTransform(QTransform::fromScale(scale, scale));
    QGraphicsView::resizeEvent(event);
    for (const Action& action : resizeActions)
        action();
}

void Canvas::drawBackground(QPainter* painter, const QRectF& area)
{
    painter->fillRect(area, theme::colour(Ink::Rule));
    painter->fillRect(area & wholeCanvas, theme::colour(Ink::Desk));
}

} // namespace mp::ui
