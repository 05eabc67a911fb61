/*
 * Turns a figure described in its own units, with y upwards, into a block in pixels, with y
 * downwards. A drawing call on a Figure draws nothing yet: it records a closure, the points that
 * count towards the scale, and a label. Conversion to a Node fixes the scale from those points,
 * and at layout the closures run in call order on a Plotter, which adds shapes to its block and
 * queues labels. Plotter::finish() has to come last, since it places the labels among the shapes,
 * then reorders the shapes and measures the block.
 */
#include "sheet/figure.h"

#include "sheet/arrange.h"
#include "sheet/label_placer.h"
#include "sheet/text.h"

#include <algorithm>
#include <map>
#include <optional>

namespace mp {
namespace {

// Converts a direction between the figure's upward y and the pixels' downward y, and is its own
// inverse. It is for steps only; a position also needs the scale, through Plotter::pixel().
Point flipped(Point step)
{
    return {step.x, -step.y};
}

// In pixels, the unit step to the right of travel.
Point rightOf(Point from, Point to)
{
    return perpendicular(unit(flipped(to - from)));
}

void drawArrowhead(Plotter& plotter, Point tip, Point heading, Pen pen)
{
    // The heading must be a unit step in pixels, so that the head is 7 long and 8 across at any
    // scale. Only the pen's ink and width are passed on; its other settings stay at their defaults
    // for the head.
    const Point back = tip - heading * 7;
    const Point wing = perpendicular(heading) * 4;
    plotter.draw({back + wing, tip, back - wing}, {pen.ink, pen.width});
}

// The anticlockwise turn from one arm to the other, from 0 to 360.
double turn(Point arm1, Point vertex, Point arm2)
{
    // Adding 360 keeps the remainder from going negative: arms at 350 and 10 degrees give 10 - 350
    // + 360 = 20, and the other way round 700, which leaves 340. Arms that coincide give 0, not
    // 360.
    return std::fmod(direction(arm2 - vertex) - direction(arm1 - vertex) + 360, 360);
}

// A narrow angle needs a longer arc to be seen.
double angleRadius(double sweep)
{
    // In pixels: 26 up to 30 degrees, 21 at 60, 16 at 90, and 14 from 102 upwards.
    return std::clamp(31 - std::abs(sweep) / 6, 14.0, 26.0);
}

// An arc with enough points to look smooth at any scale. The points of each sweep are worked out once: a pictogram
// draws the same circle dozens of times, and each of its points costs a sine and a cosine.
std::vector<Point> smoothArc(Point centre, double radius, double from, double to)
{
    // Kept as arcs of radius 100 about the origin, so one entry serves circles of any size and
    // place with the same sweep. Each thread has its own map, which therefore needs no lock.
    thread_local std::map<std::pair<double, double>, std::vector<Point>> sweeps;
    auto found = sweeps.find({from, to});
    if (found == sweeps.end()) {
        // Bounded, since an angle's arc may sweep any number of degrees.
        if (sweeps.size() >= 256)
            sweeps.clear();
        // The iterator is assigned afresh because clear() may have run since the search and left
        // the old one invalid.
        found = sweeps.emplace(std::pair{from, to}, arcPoints({}, 100, from, to)).first;
    }
    // A copy, so that scaling and moving the points leaves the kept arc as it was.
    std::vector<Point> points = found->second;
    for (Point& point : points)
        point = centre + point * (radius / 100);
    return points;
}

std::vector<Point> toPixels(const Plotter& plotter, std::vector<Point> points)
{
    for (Point& point : points)
        point = plotter.pixel(point);
    return points;
}

// The squared paper stops short of every backing, so that a number reads clearly on it while a region's fill and
// everything else round it still shows.
void cutAwayUnderBackings(Block& block)
{
    if (block.backings.empty())
        return;
    std::vector<Shape> shapes;
    for (Shape& shape : block.shapes) {
        if (shape.role != Role::Rule || shape.points.size() != 2) {
            shapes.push_back(std::move(shape));
            continue;
        }
        // The stretches of the line still to be drawn, as fractions of its length. A backing over
        // 0.4 to 0.6 leaves 0 to 0.4 and 0.6 to 1; a second over 0.5 to 0.7 then leaves 0 to 0.4
        // and 0.7 to 1. A line wholly covered disappears.
        std::vector<std::pair<double, double>> kept{{0.0, 1.0}};
        const Point from = shape.points[0], step = shape.points[1] - shape.points[0];
        for (const Rect& backing : block.backings) {
            const auto inside = backing.stretchInside(from, shape.points[1]);
            if (!inside)
                continue;
            std::vector<std::pair<double, double>> left;
            for (const auto& [start, end] : kept) {
                if (inside->first > start)
                    left.emplace_back(start, std::min(end, inside->first));
                if (inside->second < end)
                    left.emplace_back(std::max(start, inside->second), end);
            }
            kept = std::move(left);
        }
        for (const auto& [start, end] : kept)
            if (end > start + 1e-9) {
                // Each piece copies the whole shape, so it keeps its pen and its Rule role, which
                // layFillsUnderThePaper() looks for next.
                Shape piece = shape;
                piece.points = {from + step * start, from + step * end};
                shapes.push_back(std::move(piece));
            }
    }
    block.shapes = std::move(shapes);
}

// On squared paper, a region's fill goes under the paper's lines and the axes, in the order drawn, and a shape's
// outline stays where it was.
void layFillsUnderThePaper(Block& block)
{
    // The first ruled line marks where the paper begins. Shapes before it keep their places, and
    // without any ruled line the order is left alone.
    const auto firstRule = std::ranges::find(block.shapes, Role::Rule, &Shape::role);
    if (firstRule == block.shapes.end())
        return;
    std::vector<Shape> fills;
    std::vector<Shape> rest;
    std::vector<Shape> before(block.shapes.begin(), firstRule);
    for (auto shape = firstRule; shape != block.shapes.end(); ++shape) {
        // A mark solid in one ink, such as a dot or an arrowhead, is no region: it stays over the paper.
        if (!shape->isFill() || shape->fill == shape->pen.ink) {
            rest.push_back(std::move(*shape));
            continue;
        }
        // An outlined region becomes two shapes: a translucent fill with no pen, and its outline
        // with no fill. Paper, region, curve thus comes out as fill, paper, outline, curve.
        Shape fill = *shape;
        fill.pen = noPen;
        fill.translucent = true;
        fills.push_back(std::move(fill));
        if (shape->pen.ink != Ink::None) {
            shape->fill = Ink::None;
            rest.push_back(std::move(*shape));
        }
    }
    before.insert(before.end(), std::make_move_iterator(fills.begin()), std::make_move_iterator(fills.end()));
    before.insert(before.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    block.shapes = std::move(before);
}

} // namespace

void Plotter::draw(std::vector<Point> pixels, Pen pen, bool closed, Ink fill)
{
    Shape shape{std::move(pixels), pen, closed, fill};
    // A shape with no edge, such as a bare fill, is not marked as an obstacle, and neither is a
    // line in the grid's ink.
    shape.obstacle = shape.hasEdge() && pen.ink != gridPen.ink;
    block.shapes.push_back(std::move(shape));
}

void Plotter::plot(std::vector<Point> pixels, Pen pen, Rect area, bool closed, Ink fill)
{
    draw(std::move(pixels), pen, closed, fill);
    block.shapes.back().within = area;
}

void Plotter::rule(Point from, Point to, Pen pen)
{
    // The role is what lets finish() cut this line under backings and slip fills below it. Only
    // lines of two points are cut.
    block.addLine({from, to}, pen);
    block.shapes.back().role = Role::Rule;
}

void Plotter::axis(std::vector<Point> pixels, Pen pen, bool arrowhead)
{
    // The arrowhead and the line are separate shapes, so the role is set on everything added from
    // this index on.
    const std::size_t first = block.shapes.size();
    if (arrowhead && pixels.size() >= 2)
        drawArrowhead(*this, pixels.back(), unit(pixels.back() - pixels[pixels.size() - 2]), pen);
    draw(std::move(pixels), pen);
    for (std::size_t i = first; i < block.shapes.size(); ++i)
        block.shapes[i].role = Role::Axis;
}

// Only queued here: the label gets its place in finish(), when the shapes drawn after this call
// are known too. An empty node is dropped.
void Plotter::label(const Node& label, Point anchor, Point way)
{
    if (label)
        labels.push_back({label, anchor, way});
}

void Plotter::angleLabel(const Node& label, Point vertex, double radius, double from, double to)
{
    if (!label)
        return;
    const Point way = polar(1, (from + to) / 2);
    // Short of the arms by a few degrees, so that a turned label still stands inside the angle.
    const double spread = std::max(0.0, std::abs(to - from) / 2 - 8);
    labels.push_back({.node = label,
                      .anchor = vertex + way * radius,
                      .way = way,
                      .vertex = vertex,
                      .spread = spread,
                      .arcRadius = radius,
                      .arcFrom = from,
                      .arcTo = to});
}

void Plotter::pointedLabel(const Node& label, std::vector<Point> tips, Point way)
{
    if (!label || tips.empty())
        return;
    // The first tip becomes the anchor and the others go along as alternatives, so the caller's
    // order matters. Without a direction the label looks up and to the left, as y runs downwards
    // here.
    const Point first = tips.front();
    tips.erase(tips.begin());
    labels.push_back({label, first, length(way) > 1e-9 ? unit(way) : Point{-1, -1} * std::sqrt(0.5),
                      FigureLabel::Kind::Pointed, std::move(tips)});
}

void Plotter::pin(const Node& label, Point anchor, Point way)
{
    labels.push_back({label, anchor, way, FigureLabel::Kind::Pinned});
}

void Plotter::pinAlong(const Node& label, Point anchor, std::vector<Point> along, Point way, bool backed)
{
    labels.push_back({.node = label,
                      .anchor = anchor,
                      .way = way,
                      .kind = FigureLabel::Kind::Pinned,
                      .along = std::move(along),
                      .backed = backed});
}

void Plotter::axisNumber(const Node& number, Point tick, Point way, bool added)
{
    labels.push_back({.node = number,
                      .anchor = tick,
                      .way = way,
                      .kind = FigureLabel::Kind::OnAxis,
                      .slide = way,
                      .room = 2,
                      .offAnchor = 5,
                      .reach = added ? 20.0 : 7.0,
                      .added = added});
}

void Plotter::sharedZero(Point crossing, Point way, Point slide)
{
    labels.push_back({.node = Node(0).sized(axisNumberSize),
                      .anchor = crossing,
                      .way = way,
                      .kind = FigureLabel::Kind::OnAxis,
                      .slide = slide,
                      .room = 5,
                      .offAnchor = 2});
}

Block Plotter::finish()
{
    // Measured before the paper is cut under the backings, so a shortened line does not shrink the
    // figure.
    std::vector<Point> extent;
    for (const Shape& shape : block.shapes)
        extent.insert(extent.end(), shape.points.begin(), shape.points.end());
    const auto drawArrow = [this](Point tail, Point tip) {
        draw({tail, tip}, markPen);
        drawArrowhead(*this, tip, unit(tip - tail), markPen);
    };
    const std::vector<Point> labelled = LabelPlacer(block, labels, setting, drawArrow).placeAll();
    extent.insert(extent.end(), labelled.begin(), labelled.end());

    cutAwayUnderBackings(block);
    layFillsUnderThePaper(block);
    // The margin of 2 leaves room for half the width of a line on the edge, since the extent holds
    // only the points it runs through. The shift then brings the top left corner to the origin.
    const Rect bounds = boundsOf(extent).grown(2);
    block.shift({-bounds.x, -bounds.y});
    block.width = bounds.width;
    block.height = bounds.height;
    return centredOnLine(std::move(block), setting);
}

// The points given here decide the scale on conversion. Marks with a fixed size in pixels pass
// none, as their size in figure units is not known until the scale is.
Figure& Figure::add(const std::vector<Point>& points, Node text, std::function<void(Plotter&)> draw)
{
    extent.insert(extent.end(), points.begin(), points.end());
    texts.push_back(std::move(text));
    steps.push_back(std::move(draw));
    return *this;
}

Figure& Figure::line(std::vector<Point> points, Pen pen)
{
    return add(points, {}, [=](Plotter& plotter) { plotter.draw(toPixels(plotter, points), pen); });
}

Figure& Figure::polygon(std::vector<Point> corners, Ink fill, Pen pen)
{
    return add(corners, {}, [=](Plotter& plotter) { plotter.draw(toPixels(plotter, corners), pen, true, fill); });
}

Figure& Figure::circle(Point centre, double radius, Ink fill, Pen pen)
{
    return polygon(smoothArc(centre, radius, 0, 360), fill, pen);
}

Figure& Figure::arc(Point centre, double radius, double from, double to, Pen pen)
{
    return line(smoothArc(centre, radius, from, to), pen);
}

Figure& Figure::sector(Point centre, double radius, double from, double to, Ink fill, Pen pen)
{
    std::vector<Point> corners = smoothArc(centre, radius, from, to);
    corners.push_back(centre);
    return polygon(std::move(corners), fill, pen);
}

Figure& Figure::dot(Point at, Ink ink)
{
    return add({at}, {}, [=](Plotter& plotter) {
        // The radius is in pixels, so a dot looks the same at any scale and only its centre counts
        // towards the extent. Its fill matches its pen, which keeps it above squared paper.
        plotter.draw(arcPoints(plotter.pixel(at), 2.5, 0, 360), {ink, 1}, true, ink);
    });
}

Figure& Figure::arrow(Point from, Point to, Pen pen)
{
    return line({from, to}, pen).add({}, {}, [=](Plotter& plotter) {
        drawArrowhead(plotter, plotter.pixel(to), unit(flipped(to - from)), pen);
    });
}

Figure& Figure::vectorArrow(Point from, Point to, Node label)
{
    constexpr Pen heavy{Ink::Accent, 2.6};
    add({from, to}, {}, [=](Plotter& plotter) {
        const Point tip = plotter.pixel(to);
        const Point heading = unit(tip - plotter.pixel(from));
        // The shaft ends where the solid head begins, 13 pixels short, so that its thick end does
        // not show round the tip.
        const Point back = tip - heading * 13;
        const Point wing = perpendicular(heading) * 6;
        plotter.draw({plotter.pixel(from), back}, heavy);
        plotter.draw({back + wing, tip, back - wing}, {Ink::Accent, 1}, true, Ink::Accent);
    });
    // The ends are swapped because side() writes to the right of travel: the label stands to the
    // left of the vector, above one that points right.
    return label ? side(to, from, std::move(label)) : *this;
}

Figure& Figure::angle(Point arm1, Point vertex, Point arm2, Node label, Ink ink)
{
    const double sweep = turn(arm1, vertex, arm2);
    // A turn of 270 degrees becomes -90, so the arc runs clockwise through the smaller angle. At
    // exactly 180 this keeps the anticlockwise side, while reflexAngle() takes the clockwise one.
    return angleMark(vertex, direction(arm1 - vertex), sweep <= 180 ? sweep : sweep - 360, std::move(label), ink);
}

Figure& Figure::reflexAngle(Point arm1, Point vertex, Point arm2, Node label, Ink ink)
{
    const double sweep = turn(arm1, vertex, arm2);
    return angleMark(vertex, direction(arm1 - vertex), sweep > 180 ? sweep : sweep - 360, std::move(label), ink);
}

Figure& Figure::shadedAngle(Point arm1, Point vertex, Point arm2, Node label)
{
    const double from = direction(arm1 - vertex);
    const double sweep = turn(arm1, vertex, arm2);
    // The sweep stays anticlockwise from the first arm, even beyond 180 degrees, so the order of
    // the arms chooses which side is shaded. The wedge is recorded before angleMark(), so the arc
    // is drawn over it.
    add({}, {}, [=](Plotter& plotter) {
        const Point centre = plotter.pixel(vertex);
        std::vector<Point> wedge = arcPoints(centre, angleRadius(sweep), -from, -(from + sweep));
        const std::vector<Point> arms{wedge.front(), centre, wedge.back()};
        wedge.push_back(centre);
        plotter.draw(std::move(wedge), noPen, true, Ink::Shade);
        plotter.draw(arms, outlinePen);
    });
    return angleMark(vertex, from, sweep, std::move(label), Ink::Accent);
}

Figure& Figure::angleMark(Point vertex, double from, double sweep, Node label, Ink ink)
{
    return add({}, label, [=](Plotter& plotter) {
        const double radius = angleRadius(sweep);
        const Point centre = plotter.pixel(vertex);
        // Angles change sign because y runs downwards in pixels: 30 degrees anticlockwise in the
        // figure is -30 here.
        plotter.draw(arcPoints(centre, radius, -from, -(from + sweep)), {ink, 1.6});
        plotter.angleLabel(label, centre, radius, -from, -(from + sweep));
    });
}

Figure& Figure::rightAngle(Point arm1, Point vertex, Point arm2)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point at = plotter.pixel(vertex);
        const Point first = unit(flipped(arm1 - vertex)) * 12;
        const Point second = unit(flipped(arm2 - vertex)) * 12;
        plotter.draw({at + first, at + first + second, at + second}, markPen);
    });
}

Figure& Figure::equalMark(Point from, Point to, int count)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point across = rightOf(from, to) * 5.5;
        for (int i = 0; i < count; ++i) {
            // The ticks stand 5 pixels apart, centred on the middle of the side: two at -2.5 and
            // 2.5, three at -5, 0 and 5. Dividing by 2.0 keeps the halves.
            const Point at =
                plotter.pixel(midpoint(from, to)) + unit(flipped(to - from)) * (5 * (i - (count - 1) / 2.0));
            plotter.draw({at + across, at - across}, markPen);
        }
    });
}

Figure& Figure::parallelMark(Point from, Point to, int count, double along)
{
    return add({}, {}, [=](Plotter& plotter) {
        const Point heading = unit(flipped(to - from));
        for (int i = 0; i < count; ++i)
            drawArrowhead(plotter, plotter.pixel(from + (to - from) * along) + heading * (3.5 + 6 * i), heading,
                          outlinePen);
    });
}

Figure& Figure::side(Point from, Point to, Node label)
{
    // Sides given anticlockwise round a shape have their labels outside it, and clockwise ones
    // inside. The step is flipped back because label() takes directions in figure units.
    return this->label(midpoint(from, to), std::move(label), flipped(rightOf(from, to)));
}

Figure& Figure::dimension(Point from, Point to, Node label)
{
    return add({from, to}, label, [=](Plotter& plotter) {
        const Point out = rightOf(from, to);
        // The line is set off by 11 pixels to the right of travel. Only the two ends count towards
        // the scale, but finish() measures the shapes themselves, so the block still has room for
        // it.
        const Point start = plotter.pixel(from) + out * 11;
        const Point end = plotter.pixel(to) + out * 11;
        plotter.draw({start, end}, markPen);
        drawArrowhead(plotter, start, unit(start - end), markPen);
        drawArrowhead(plotter, end, unit(end - start), markPen);
        plotter.label(label, midpoint(start, end), out);
    });
}

Figure& Figure::lengthInside(Point from, Point to, Node label, Point way)
{
    return add({from, to}, label, [=](Plotter& plotter) {
        // From the middle outwards, a little further each time, on both sides of it.
        std::vector<Point> along;
        for (const double share : {0.4, 0.6, 0.3, 0.7, 0.25, 0.75, 0.2, 0.8, 0.15, 0.85})
            along.push_back(plotter.pixel(from + (to - from) * share));
        plotter.pinAlong(label, plotter.pixel(midpoint(from, to)), std::move(along), unit(flipped(way)), false);
    });
}

Figure& Figure::hiddenFace(Point on, Point off, Node label)
{
    return arrow(off, on, hiddenPen).label(off, std::move(label), off - on);
}

Figure& Figure::pointedFace(Point on, Point off, Node label)
{
    return arrow(off, on, markPen).label(off, std::move(label), off - on);
}

Figure& Figure::pointedLabel(std::vector<Point> on, Node label, Point way)
{
    return add(on, label, [=](Plotter& plotter) { plotter.pointedLabel(label, toPixels(plotter, on), flipped(way)); });
}

Figure& Figure::corner(Point at, Node label)
{
    // Points away from the mean of the points recorded so far, so the outline must be added before
    // its corner labels. For a square from (0, 0) to (4, 4), the corner (4, 4) gives 4 * (4, 4) -
    // (8, 8) = (8, 8), up and to the right.
    Point sum;
    for (const Point point : extent)
        sum = sum + point;
    return this->label(at, std::move(label), at * static_cast<double>(extent.size()) - sum);
}

Figure& Figure::label(Point at, Node label, Point way)
{
    // A direction of no length stays zero, since it cannot be made a unit step.
    const Point pixelWay = length(way) > 1e-9 ? unit(flipped(way)) : Point{};
    return add({at}, label, [=](Plotter& plotter) { plotter.label(label, plotter.pixel(at), pixelWay); });
}

Figure Figure::fittedTo(double maxWidth, double maxHeight) const
{
    // The size bounds the recorded points, not the finished block: text and marks sized in pixels
    // do not scale with it and may stand outside.
    Figure copy = *this;
    copy.size = {maxWidth, maxHeight};
    return copy;
}

Figure::operator Node() const
{
    const Rect bounds = boundsOf(extent);
    // The tighter direction decides, so shapes keep their proportions: 10 by 4 units in 300 by 200
    // pixels gives the smaller of 30 and 50. The floor of 1e-9 avoids dividing by zero for a level
    // or upright line.
    const double scale = std::min(size.x / std::max(bounds.width, 1e-9), size.y / std::max(bounds.height, 1e-9));
    // A sheet that is short of room is laid out a second time, compactly, in a smaller text; a figure whose labels hold
    // no box comes out the same in both, so its layout is kept while the same sheet is fitted, for a setting that
    // differs only in those.
    std::vector<std::shared_ptr<Input>> inputs;
    for (const Node& label : texts)
        label.collectInputs(inputs);
    struct Kept {
        std::uint64_t sheet = 0;
        const Metrics* metrics = nullptr;
        double width = 0;
        Font font;
        Ink ink = Ink::Text;
        bool compact = false;
        Block block;
    };
    // Shared, so that copies of the closure use the same kept layout, and a const call can replace
    // it. It holds one layout, the latest; a different setting overwrites it.
    auto kept = std::make_shared<std::optional<Kept>>();
    // The steps are copied, so drawing more on the Figure afterwards does not change a Node
    // already made from it.
    return Node::group(texts, [steps = steps, scale, kept, compactMatters = !inputs.empty()](const Setting& setting) {
        const auto same = [&](const Kept& last) {
            return last.sheet == sheetsBegun() && last.metrics == &setting.metrics && last.width == setting.width &&
                   last.font.bold == setting.font.bold && last.font.variable == setting.font.variable &&
                   last.ink == setting.ink && (!compactMatters || last.compact == setting.compact);
        };
        // Its labels have a size of their own; only its baseline follows the size of the text round it.
        if (*kept && same(**kept))
            return centredOnLine((*kept)->block, setting);
        Plotter plotter(setting, scale);
        for (const auto& step : steps)
            step(plotter);
        Block block = plotter.finish();
        *kept = Kept{sheetsBegun(), &setting.metrics, setting.width, setting.font, setting.ink, setting.compact, block};
        return block;
    });
}

// The words are a node above the figure, not a label in it, so they have no effect on its scale.
Node notToScale(Node figure)
{
    return column({text("Not to scale").sized(13).inked(Ink::Muted), std::move(figure)}, 3);
}

} // namespace mp
