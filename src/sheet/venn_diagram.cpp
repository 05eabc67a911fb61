#include "sheet/venn_diagram.h"

#include "sheet/arrange.h"
#include "sheet/cards.h"
#include "sheet/figure.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace mp {
namespace {

// The rectangle and the two circles, in pixels, y growing downwards, from the top left corner of the rectangle.
struct VennGeometry {
    Point frameSize;
    double radius;
    Point leftCentre;
    Point rightCentre;
};

constexpr VennGeometry standard{{340, 240}, 80, {132, 116}, {208, 116}};
// Large enough for a disc of each of nine numbers in any one region, the overlap included.
constexpr VennGeometry roomy{{360, 250}, 90, {140, 126}, {220, 126}};

constexpr double labelSize = 16;
// The home of the discs is a block of three rows on the right of the rectangle.
constexpr double homeGap = 22;
constexpr double homePitch = 2 * discRadius + 6;
constexpr double listGap = 8; // between numbers listed side by side in a region

bool inLeft(const VennGeometry& g, Point point)
{
    return length(point - g.leftCentre) < g.radius;
}

bool inRight(const VennGeometry& g, Point point)
{
    return length(point - g.rightCentre) < g.radius;
}

bool inFrame(const VennGeometry& g, Point point)
{
    return point.x > 0 && point.y > 0 && point.x < g.frameSize.x && point.y < g.frameSize.y;
}

bool isIn(const VennGeometry& g, VennRegion region, Point point)
{
    switch (region) {
    case VennRegion::LeftOnly: return inLeft(g, point) && !inRight(g, point);
    case VennRegion::Both: return inLeft(g, point) && inRight(g, point);
    case VennRegion::RightOnly: return inRight(g, point) && !inLeft(g, point);
    case VennRegion::Neither: return inFrame(g, point) && !inLeft(g, point) && !inRight(g, point);
    }
    return false;
}

// Where a region's content is centred: the middle of its widest stretch, or for the outside, the strip under the
// circles.
Point anchorOf(const VennGeometry& g, VennRegion region)
{
    const auto [frameSize, radius, leftCentre, rightCentre] = g;
    const double lensLeft = rightCentre.x - radius;
    const double lensRight = leftCentre.x + radius;
    switch (region) {
    case VennRegion::LeftOnly: return {(leftCentre.x - radius + lensLeft) / 2, leftCentre.y};
    case VennRegion::Both: return {(lensLeft + lensRight) / 2, leftCentre.y};
    case VennRegion::RightOnly: return {(lensRight + rightCentre.x + radius) / 2, rightCentre.y};
    case VennRegion::Neither: return {(leftCentre.x + rightCentre.x) / 2, frameSize.y - 22};
    }
    return {};
}

// Whether a disc centred there lies wholly in the region, clear of its lines and of the set labels.
bool discFits(const VennGeometry& g, VennRegion region, Point centre)
{
    const auto [frameSize, radius, leftCentre, rightCentre] = g;
    const double clear = discRadius + 3;
    const double toLeft = length(centre - leftCentre);
    const double toRight = length(centre - rightCentre);
    const bool insideLeft = toLeft < radius - clear;
    const bool outsideLeft = toLeft > radius + clear;
    const bool insideRight = toRight < radius - clear;
    const bool outsideRight = toRight > radius + clear;
    const bool inside = centre.x > clear && centre.y > 36 + discRadius && centre.x < frameSize.x - clear &&
                        centre.y < frameSize.y - clear;
    switch (region) {
    case VennRegion::LeftOnly: return insideLeft && outsideRight;
    case VennRegion::Both: return insideLeft && insideRight;
    case VennRegion::RightOnly: return insideRight && outsideLeft;
    case VennRegion::Neither: return inside && outsideLeft && outsideRight;
    }
    return false;
}

// Whether the area lies in the region, a little clear of its lines.
bool fitsIn(const VennGeometry& g, VennRegion region, const Rect& area)
{
    const auto [frameSize, radius, leftCentre, rightCentre] = g;
    constexpr double margin = 4;
    const auto clearOfLines = [&](Point point) {
        return std::abs(length(point - leftCentre) - radius) > margin &&
               std::abs(length(point - rightCentre) - radius) > margin && point.x > margin && point.y > 34 &&
               point.x < frameSize.x - margin && point.y < frameSize.y - margin;
    };
    // An arc can bulge into an edge between its corners, so the edges are walked.
    const auto holds = [&](Point point) { return isIn(g, region, point) && clearOfLines(point); };
    for (double t = 0; t <= 1; t += 0.125)
        for (const Point point :
             {Point{area.x + t * area.width, area.y}, Point{area.x + t * area.width, area.bottom()},
              Point{area.x, area.y + t * area.height}, Point{area.right(), area.y + t * area.height}})
            if (!holds(point))
                return false;
    return true;
}

// Lays the items out in rows near the region's anchor, each row centred in the stretch of the region at its height.
// Gives false, and places nothing, when they do not fit, unless they must.
bool placeListed(const VennGeometry& g, Block& block, VennRegion region, std::vector<Block> items, bool mustPlace)
{
    if (items.empty())
        return true;
    double width = 0, height = 0;
    for (const Block& item : items) {
        width = std::max(width, item.width);
        height = std::max(height, item.height);
    }
    const double pitch = width + listGap;
    struct Row {
        double y;
        double from;
        int capacity;
    };
    std::vector<Row> rows;
    const Point anchor = anchorOf(g, region);
    for (int k = 0; k < 14; ++k) {
        const double y = anchor.y + (k % 2 == 0 ? 1 : -1) * ((k + 1) / 2) * (height + 3);
        // The longest unbroken stretch at this height: the outside of the circles is broken by them.
        double from = -1, to = -1;
        double start = -1;
        for (double x = 0; x + width <= g.frameSize.x + 2; x += 2) {
            const bool fits = x + width <= g.frameSize.x && fitsIn(g, region, {x, y - height / 2, width, height});
            if (fits && start < 0)
                start = x;
            if (!fits && start >= 0) {
                if (x - 2 + width - start > to - from)
                    std::tie(from, to) = std::pair(start, x - 2 + width);
                start = -1;
            }
        }
        if (from >= 0)
            rows.push_back({y, from, static_cast<int>((to - from + listGap) / pitch)});
        int room = 0;
        for (const Row& row : rows)
            room += row.capacity;
        if (room >= static_cast<int>(items.size()))
            break;
    }
    std::ranges::sort(rows, {}, &Row::y);
    std::size_t next = 0;
    int left = static_cast<int>(items.size());
    int room = 0;
    for (const Row& row : rows)
        room += row.capacity;
    if (room < left && !mustPlace)
        return false;
    for (const Row& row : rows) {
        // The rows share the items out in proportion to their room, so that none stands alone at an edge.
        const int here = std::min(left, std::max(1, (row.capacity * left + room - 1) / std::max(room, 1)));
        room -= row.capacity;
        const double span = here * pitch - listGap;
        const double rowWidth = row.capacity * pitch - listGap;
        double x = row.from + (rowWidth - span) / 2;
        for (int i = 0; i < here && next < items.size(); ++i, ++next, x += pitch) {
            Block& item = items[next];
            block.place(std::move(item), {x + (width - item.width) / 2, row.y - item.height / 2});
        }
        left -= here;
    }
    return true;
}

// Points of a grid of triangles near the anchor where a disc fits, nearest first: of the grids shifted by half a step
// either way, the one that holds the most, so that a region takes as many discs as it can.
std::vector<Point> spotsIn(const VennGeometry& g, VennRegion region)
{
    const Point anchor = anchorOf(g, region);
    const double pitch = 2 * discRadius + 4; // a little room between neighbours, so that each reads alone
    const double rowPitch = pitch * std::sqrt(3.0) / 2;
    std::vector<Point> best;
    for (const double shiftY : {0.0, rowPitch / 2})
        for (const double shiftX : {0.0, pitch / 2}) {
            std::vector<Point> spots;
            for (int row = -8; row <= 8; ++row)
                for (int column = -12; column <= 12; ++column) {
                    const Point spot =
                        anchor + Point{shiftX + (column + (row & 1) * 0.5) * pitch, shiftY + row * rowPitch};
                    if (discFits(g, region, spot))
                        spots.push_back(spot);
                }
            if (spots.size() > best.size())
                best = std::move(spots);
        }
    std::ranges::sort(best, {}, [&](Point spot) { return length(spot - anchor); });
    return best;
}

// The outline of a region, for shading it.
std::vector<Point> outlineOf(const VennGeometry& g, VennRegion region)
{
    const auto [frameSize, radius, leftCentre, rightCentre] = g;
    // The circles cross where x is midway between the centres.
    const double half = std::acos((rightCentre.x - leftCentre.x) / 2 / radius) * 180 / pi;
    const auto arc = [&](Point centre, double from, double to) { return arcPoints(centre, radius, from, to); };
    std::vector<Point> points;
    const auto add = [&](std::vector<Point> more) { points.insert(points.end(), more.begin(), more.end()); };
    switch (region) {
    case VennRegion::LeftOnly:
        add(arc(leftCentre, half, 360 - half));
        add(arc(rightCentre, 180 + half, 180 - half));
        break;
    case VennRegion::Both:
        add(arc(leftCentre, -half, half));
        add(arc(rightCentre, 180 - half, 180 + half));
        break;
    case VennRegion::RightOnly:
        add(arc(rightCentre, 180 + half, 540 - half));
        add(arc(leftCentre, half, -half));
        break;
    case VennRegion::Neither: break;
    }
    return points;
}

Block layoutDiagram(const VennDiagram& venn, const VennGeometry& g, const Setting& setting)
{
    const auto [frameSize, radius, leftCentre, rightCentre] = g;
    Block block{frameSize.x, frameSize.y};
    const Rect frame{0, 0, frameSize.x, frameSize.y};
    const bool outsideShaded = std::ranges::count(venn.shaded, VennRegion::Neither) > 0;
    block.addRoundedRect(frame, 0, outsideShaded ? Ink::Tint : Ink::Paper, outlinePen);
    for (const Point centre : {leftCentre, rightCentre})
        block.addDisc(centre, radius, outsideShaded ? Ink::Paper : Ink::None);
    for (const VennRegion region : venn.shaded)
        if (region != VennRegion::Neither)
            block.shapes.push_back({outlineOf(g, region), noPen, true, Ink::Tint});
    for (const Point centre : {leftCentre, rightCentre}) {
        Shape circle{arcPoints(centre, radius, 0, 360), outlinePen, true};
        circle.obstacle = true;
        block.shapes.push_back(std::move(circle));
    }
    block.shapes.front().obstacle = true;

    const Setting labels = setting.sized(labelSize).emboldened();
    Block left = venn.leftSet.layout(labels);
    Block right = venn.rightSet.layout(labels);
    block.place(std::move(left), {10, 7});
    block.place(std::move(right), {frameSize.x - 10 - right.width, 7});

    for (std::size_t region = 0; region < venn.regions.size(); ++region) {
        Block content = venn.regions[region].layout(setting.sized(18));
        const Point at = anchorOf(g, static_cast<VennRegion>(region)) - Point{content.width, content.height} * 0.5;
        block.place(std::move(content), at);
    }
    // A crowded region takes smaller numbers.
    for (std::size_t region = 0; region < venn.listed.size(); ++region)
        for (const int size : {18, 16}) {
            std::vector<Block> items;
            for (const Node& item : venn.listed[region])
                items.push_back(item.layout(setting.sized(size)));
            if (placeListed(g, block, static_cast<VennRegion>(region), std::move(items), size == 16))
                break;
        }
    return centredOnLine(std::move(block), setting);
}

// The diagram drawn in those proportions.
Node drawnIn(const VennDiagram& venn, const VennGeometry& g)
{
    std::vector<Node> children{venn.leftSet, venn.rightSet};
    children.insert(children.end(), venn.regions.begin(), venn.regions.end());
    for (const std::vector<Node>& items : venn.listed)
        children.insert(children.end(), items.begin(), items.end());
    return Node::group(children, [venn, g](const Setting& setting) { return layoutDiagram(venn, g, setting); });
}

} // namespace

VennDiagram::operator Node() const
{
    return drawnIn(*this, standard);
}

Node VennDiagram::withDiscs(const std::string& discName, std::vector<Node> faces) const
{
    const VennGeometry& g = roomy;
    std::vector<DropArea> areas;
    for (std::size_t region = 0; region < vennRegionNames.size(); ++region) {
        const auto which = static_cast<VennRegion>(region);
        areas.push_back(
            {vennRegionNames[region], [which, g](Point point) { return isIn(g, which, point); }, spotsIn(g, which)});
    }
    std::vector<Point> homes;
    for (std::size_t i = 0; i < faces.size(); ++i)
        homes.push_back({g.frameSize.x + homeGap + discRadius + homePitch * static_cast<double>(i % 3),
                         discRadius + 4 + homePitch * static_cast<double>(i / 3)});
    // The drawing reaches as far as the homes, so that the discs are laid out inside the sheet.
    const Node drawing = drawnIn(*this, g);
    const double width = g.frameSize.x + homeGap + homePitch * 3;
    const Node framed = Node::group({drawing}, [drawing, width](const Setting& setting) {
        Block block = drawing.layout(setting);
        block.width = std::max(block.width, width);
        return block;
    });
    return discsOver(framed, std::move(areas), discName, std::move(faces), std::move(homes));
}

} // namespace mp
