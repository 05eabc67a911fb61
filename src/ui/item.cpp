/*
 * Gives the things on the canvas their bounds, stacking, opacity, pointer handling and Tab order.
 * A position in the parent and an `extent` hold the geometry, from which rect(), shape() and
 * boundingRect() follow. Motion and modality go through canvas(), so they need an item whose scene
 * already has a view. tabStops() gathers controls from the leaves up, and sorts each item's
 * children by where they stand in the scene: readingOrder() cuts them into bands, and orderBand()
 * cuts a band into columns, which go back to readingOrder().
 */
#include "ui/item.h"

#include "ui/animator.h"
#include "ui/canvas.h"
#include "ui/scroll_pane.h"

#include <QGraphicsSceneEvent>
#include <algorithm>
#include <limits>

namespace mp::ui {
namespace {

// Qt drops an item from hit testing below an opacity of 0.001.
constexpr double unseen = 0.0015;
// Areas that overlap by no more than this stand apart.
constexpr double overlapTolerance = 4;

} // namespace

QEasingCurve elastic(QEasingCurve::Type type, double amplitude, double period)
{
    QEasingCurve curve(type);
    curve.setAmplitude(amplitude);
    curve.setPeriod(period);
    return curve;
}

Item::Item(Item* parent, const QString& name, const QRectF& area) : QGraphicsObject(parent), extent(area.size())
{
    setObjectName(name);
    setPos(area.topLeft());
}

Canvas& Item::canvas() const
{
    // Unchecked, so the scene's first view must be a Canvas.
    return *static_cast<Canvas*>(scene()->views().first());
}

void Item::resize(QSizeF size)
{
    // Has to come before the change, since the scene must still learn the old bounds, which follow
    // from `extent`.
    prepareGeometryChange();
    extent = size;
}

void Item::setAlpha(double alpha)
{
    ownAlpha = std::clamp(alpha, 0.0, 1.0);
    // An alpha of 0 gives an opacity of 0.0015: enough for Qt to go on hit testing the item, yet
    // not above the limit in paint(), so nothing is drawn.
    setOpacity(std::max(ownAlpha, unseen));
}

void Item::raise()
{
    double top = 0;
    // An ordinary item passes over floating siblings: among levels 0, 3 and 1e12 it goes to 4,
    // while a floating one goes to 1e12 + 1. The item counts itself too, so its level grows with
    // each call.
    for (const QGraphicsItem* sibling : parentItem()->childItems())
        if (sibling->zValue() < floatingLevel || zValue() >= floatingLevel)
            top = std::max(top, sibling->zValue());
    setZValue(top + 1);
}

void Item::surface()
{
    raise();
    if (canvas().isBlocked(this))
        canvas().setModal(this, true);
}

void Item::animate(Motion motion)
{
    canvas().animator().start(this, std::move(motion));
}

void Item::stopAnimation()
{
    canvas().animator().stop(this);
}

bool Item::isAnimating() const
{
    return canvas().animator().isMoving(this);
}

void Item::place(double x, double y)
{
    stopAnimation();
    setPos(x, y);
}

void Item::shake(int duration, int frequency, double distance)
{
    canvas().animator().shake(this, duration, frequency, distance);
}

void Item::discard()
{
    // Needs the canvas, as overrides of discarding() may, so both run while the item is in its
    // scene. The name goes at once, so that a search by name does not find the item while it waits
    // for deletion.
    stopAnimation();
    hide();
    setObjectName({});
    discarding();
    deleteLater();
}

void Item::discarding()
{
    // An override that leaves out this base call keeps the news from everything below it.
    for (Item* child : children())
        child->discarding();
}

std::vector<Item*> Item::children() const
{
    // Qt lists children in stacking order, which raise() changes, so tabStops() sorts by position
    // and falls back on this order only for ties.
    std::vector<Item*> items;
    for (QGraphicsItem* child : childItems())
        if (auto* item = dynamic_cast<Item*>(child))
            items.push_back(item);
    return items;
}

namespace {

// A child's stops, which stay together, and the area that they cover.
struct StopGroup {
    std::vector<Item*> stops;
    QRectF area;
    bool last = false;
    bool first = false;
};

void readingOrder(std::vector<StopGroup>& groups);

// Groups that share a band of height side by side, such as the lists of a screen in columns, read column by column.
// Where the band cannot be split so, its controls read line by line.
void orderBand(std::vector<StopGroup>& band)
{
    std::ranges::stable_sort(band, {}, [](const StopGroup& group) { return group.area.left(); });
    std::vector<std::vector<StopGroup>> columns;
    double right = -std::numeric_limits<double>::infinity();
    for (StopGroup& group : band) {
        // With areas from 0 to 100, 97 to 200 and 150 to 300 across, the second starts a column,
        // as 97 is at least 96, and the third joins it, as 150 is less than 196.
        if (columns.empty() || group.area.left() >= right - overlapTolerance) {
            columns.emplace_back();
            right = group.area.right();
        }
        right = std::max(right, group.area.right());
        columns.back().push_back(std::move(group));
    }
    band.clear();
    if (columns.size() == 1) {
        band = std::move(columns.front());
        const auto middle = [](const StopGroup& group) { return group.stops.front()->sceneBoundingRect().center(); };
        std::ranges::stable_sort(band, {}, [&](const StopGroup& group) { return middle(group).y(); });
        for (auto first = band.begin(); first != band.end();) {
            // Measured from the line's topmost middle, not from neighbour to neighbour: of middles
            // at 100, 112 and 116 the limit is 114, so the third starts a new line.
            const double limit = middle(*first).y() + lineTolerance;
            const auto last =
                std::find_if(first, band.end(), [&](const auto& group) { return middle(group).y() > limit; });
            std::stable_sort(first, last, [&](const auto& a, const auto& b) { return middle(a).x() < middle(b).x(); });
            first = last;
        }
        return;
    }
    for (auto& column : columns) {
        // There are at least two columns here, so each holds fewer groups than the band did, and
        // the recursion ends.
        readingOrder(column);
        std::ranges::move(column, std::back_inserter(band));
    }
}

// Bands from the top down, each band made of the groups whose heights overlap.
void readingOrder(std::vector<StopGroup>& groups)
{
    if (groups.size() < 2)
        return;
    std::ranges::stable_sort(groups, {}, [](const StopGroup& group) { return group.area.top(); });
    std::vector<StopGroup> ordered;
    for (auto first = groups.begin(); first != groups.end();) {
        // The bottom grows as groups join, so areas from 0 to 50, 40 to 90 and 80 to 120 make one
        // band, though the first and third never meet.
        double bottom = first->area.bottom();
        auto last = std::next(first);
        for (; last != groups.end() && last->area.top() < bottom - overlapTolerance; ++last)
            bottom = std::max(bottom, last->area.bottom());
        std::vector<StopGroup> band(std::make_move_iterator(first), std::make_move_iterator(last));
        if (band.size() > 1)
            orderBand(band);
        std::ranges::move(band, std::back_inserter(ordered));
        first = last;
    }
    groups = std::move(ordered);
}

} // namespace

std::vector<Item*> Item::tabStops()
{
    std::vector<StopGroup> groups;
    for (Item* child : children()) {
        // Groups without stops are left out, since orderBand() reads the front stop of each. Only
        // visibility counts here, so a child with an alpha of 0 keeps its stops.
        if (auto stops = child->isVisible() ? child->tabStops() : std::vector<Item*>{}; !stops.empty()) {
            QRectF area;
            for (const Item* stop : stops) {
                // What a pane has scrolled out of view stands at the pane's nearer edge.
                const QRectF whole = stop->mapRectToScene(stop->rect());
                QRectF seen = whole;
                if (const ScrollPane* pane = ScrollPane::around(stop)) {
                    const QRectF frame = pane->mapRectToScene(pane->rect());
                    seen = whole & frame;
                    // A control at 450 to 480 in a frame that ends at 400 becomes a flat strip at
                    // 400. It keeps its width, as QRectF leaves a rectangle with neither width nor
                    // height out of a union.
                    if (seen.isEmpty())
                        seen = {whole.left(), std::clamp(whole.center().y(), frame.top(), frame.bottom()),
                                whole.width(), 0};
                }
                area |= seen;
            }
            groups.push_back({std::move(stops), area, child->tabsLast, child->tabsFirst});
        }
    }
    readingOrder(groups);
    // Both partitions keep the reading order within each part. The second runs later and so wins:
    // a child with both flags set comes first.
    std::ranges::stable_partition(groups, [](const StopGroup& group) { return !group.last; });
    std::ranges::stable_partition(groups, [](const StopGroup& group) { return group.first; });

    std::vector<Item*> stops;
    if (focusTarget())
        stops.push_back(this);
    for (const auto& group : groups)
        stops.insert(stops.end(), group.stops.begin(), group.stops.end());
    return stops;
}

bool Item::focusFirstStop()
{
    const std::vector<Item*> stops = tabStops();
    if (stops.empty())
        return false;
    // Relies on every stop having a focus target, a rule that overrides of tabStops() must keep as
    // well.
    stops.front()->focusTarget()->setFocus(Qt::TabFocusReason);
    return true;
}

QRectF Item::boundingRect() const
{
    const bool clips = flags() & ItemClipsChildrenToShape;
    return clips ? rect() : rect().adjusted(-bleed, -bleed, bleed, bleed);
}

QPainterPath Item::shape() const
{
    QPainterPath path;
    path.addRect(rect());
    return path;
}

bool Item::contains(const QPointF& point) const
{
    // On an item 100 wide, a point at x = 104 lies in the margin of 8 and is turned down here,
    // before Qt's own test.
    return shape().contains(point) && QGraphicsObject::contains(point);
}

bool Item::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    return (mode != Qt::IntersectsItemShape || shape().intersects(path)) &&
           QGraphicsObject::collidesWithPath(path, mode);
}

void Item::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // An ignored press goes on to the item beneath, while an accepted one makes this item the
    // mouse grabber.
    event->setAccepted(mouseTarget);
}

void Item::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    event->setAccepted(mouseTarget);
}

void Item::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (painter->opacity() > unseen)
        draw(*painter);
}

} // namespace mp::ui
