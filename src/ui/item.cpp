#include "ui/item.h"

#include "ui/animator.h"
#include "ui/canvas.h"

#include <QGraphicsSceneEvent>
#include <algorithm>

namespace mp::ui {
namespace {

// Qt drops an item from hit testing below an opacity of 0.001.
constexpr double unseen = 0.0015;
// Controls whose middles differ by less than this stand on one line.
constexpr double lineTolerance = 14;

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
    return *static_cast<Canvas*>(scene()->views().first());
}

void Item::resize(QSizeF size)
{
    prepareGeometryChange();
    extent = size;
}

void Item::setAlpha(double alpha)
{
    ownAlpha = std::clamp(alpha, 0.0, 1.0);
    setOpacity(std::max(ownAlpha, unseen));
}

void Item::raise()
{
    double top = 0;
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
    stopAnimation();
    hide();
    setObjectName({});
    discarding();
    deleteLater();
}

void Item::discarding()
{
    for (Item* child : children())
        child->discarding();
}

std::vector<Item*> Item::children() const
{
    std::vector<Item*> items;
    for (QGraphicsItem* child : childItems())
        if (auto* item = dynamic_cast<Item*>(child))
            items.push_back(item);
    return items;
}

std::vector<Item*> Item::tabStops()
{
    // A child's stops stay together, and take their turn by where the first of them stands.
    std::vector<std::vector<Item*>> groups;
    for (Item* child : children())
        if (auto stops = child->isVisible() ? child->tabStops() : std::vector<Item*>{}; !stops.empty())
            groups.push_back(std::move(stops));
    const auto middle = [](const std::vector<Item*>& group) { return group.front()->sceneBoundingRect().center(); };
    std::ranges::stable_sort(groups, {}, [&](const auto& group) { return middle(group).y(); });
    for (auto first = groups.begin(); first != groups.end();) {
        const double limit = middle(*first).y() + lineTolerance;
        const auto last =
            std::find_if(first, groups.end(), [&](const auto& group) { return middle(group).y() > limit; });
        std::ranges::stable_sort(first, last, {}, [&](const auto& group) { return middle(group).x(); });
        first = last;
    }

    std::vector<Item*> stops;
    if (focusTarget())
        stops.push_back(this);
    for (const auto& group : groups)
        stops.insert(stops.end(), group.begin(), group.end());
    return stops;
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
    return shape().contains(point) && QGraphicsObject::contains(point);
}

bool Item::collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode mode) const
{
    return (mode != Qt::IntersectsItemShape || shape().intersects(path)) &&
           QGraphicsObject::collidesWithPath(path, mode);
}

void Item::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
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
