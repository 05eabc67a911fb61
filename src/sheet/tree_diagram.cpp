#include "sheet/tree_diagram.h"

#include "sheet/arrange.h"
#include "sheet/figure.h"

#include <algorithm>

namespace mp {
namespace {

constexpr int contentSize = 17;
constexpr double endGap = 6;     // between a branch and the content at either of its ends
constexpr double alongGap = 4;   // between a branch and what it carries
constexpr double beyondGap = 28; // before the column of working past the last branches
constexpr double clearance = 4;
// Between the ends of neighbouring last branches, so that the branches fan out: further where they carry something,
// less where they carry nothing, as in a frequency tree whose boxes would otherwise crowd its question.
constexpr double leastPitch = 54;
constexpr double leastBarePitch = 46;
constexpr double margin = 6; // below, so that a box at the lowest end stands clear of a rule under the tree

// A branch with its content laid out, and where it stands once the pitch is known.
struct Grown {
    Block along;
    Block end;
    Block beyond;
    std::vector<Grown> next;
    bool hasBeyond = false;

    Point from; // the branch
    Point to;
};

Grown grow(const Branch& branch, const Setting& setting)
{
    Grown grown{branch.along.layout(setting), branch.end.layout(setting), branch.beyond.layout(setting)};
    grown.hasBeyond = static_cast<bool>(branch.beyond);
    for (const Branch& each : branch.next)
        grown.next.push_back(grow(each, setting));
    return grown;
}

int depthOf(const std::vector<Grown>& branches)
{
    int deepest = 0;
    for (const Grown& each : branches)
        deepest = std::max(deepest, 1 + depthOf(each.next));
    return deepest;
}

bool carriesAlong(const std::vector<Grown>& branches)
{
    return std::ranges::any_of(branches,
                               [](const Grown& each) { return each.along.width > 0 || carriesAlong(each.next); });
}

// The widest end at each level, so that the ends of one level stand in a column.
void measureEnds(const std::vector<Grown>& branches, std::size_t level, std::vector<double>& widths)
{
    for (const Grown& each : branches) {
        widths[level] = std::max(widths[level], each.end.width);
        measureEnds(each.next, level + 1, widths);
    }
}

struct Placing {
    double pitch;
    std::vector<double> columns; // where the branches of each level end
    double beyondX;
    int leaves = 0;
};

// Places the branches from a point; returns the height of their middle.
double place(std::vector<Grown>& branches, Point from, std::size_t level, Placing& placing)
{
    double first = 0;
    double last = 0;
    for (std::size_t i = 0; i < branches.size(); ++i) {
        Grown& each = branches[i];
        double y;
        if (each.next.empty()) {
            y = placing.pitch * placing.leaves++;
        } else {
            const Point start{placing.columns[level] + endGap + each.end.width + endGap, 0};
            y = place(each.next, start, level + 1, placing);
        }
        each.to = {placing.columns[level], y};
        (i == 0 ? first : last) = y;
        if (branches.size() == 1)
            last = y;
    }
    const double middle = (first + last) / 2;
    for (Grown& each : branches)
        each.from = {from.x, middle};
    return middle;
}

// Beside the middle of the branch, on the side away from the tree's middle: above a rising or level branch.
Rect alongArea(const Grown& branch)
{
    Point normal = perpendicular(unit(branch.to - branch.from));
    if ((normal.y < 0) != (branch.to.y <= branch.from.y))
        normal = normal * -1;
    const Point half{branch.along.width / 2, branch.along.height / 2};
    const double reach = half.x * std::abs(normal.x) + half.y * std::abs(normal.y) + alongGap;
    const Point centre = midpoint(branch.from, branch.to) + normal * reach;
    return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y};
}

Rect endArea(const Grown& branch)
{
    return {branch.to.x + endGap, branch.to.y - branch.end.height / 2, branch.end.width, branch.end.height};
}

Rect beyondArea(const Grown& branch, double x)
{
    return {x, branch.to.y - branch.beyond.height / 2, branch.beyond.width, branch.beyond.height};
}

struct Drawn {
    std::vector<Rect> areas;
    std::vector<std::pair<Point, Point>> lines;
};

void collect(const std::vector<Grown>& branches, double beyondX, Drawn& drawn)
{
    for (const Grown& each : branches) {
        drawn.lines.emplace_back(each.from, each.to);
        if (each.along.width > 0)
            drawn.areas.push_back(alongArea(each));
        if (each.end.width > 0)
            drawn.areas.push_back(endArea(each));
        if (each.hasBeyond)
            drawn.areas.push_back(beyondArea(each, beyondX));
        collect(each.next, beyondX, drawn);
    }
}

bool isClear(const Drawn& drawn)
{
    for (std::size_t a = 0; a < drawn.areas.size(); ++a) {
        const Rect area = drawn.areas[a].grown(clearance / 2);
        for (std::size_t b = a + 1; b < drawn.areas.size(); ++b)
            if (area.overlaps(drawn.areas[b].grown(clearance / 2)))
                return false;
        for (const auto& [from, to] : drawn.lines)
            if (drawn.areas[a].grown(1).isCrossedBy(from, to))
                return false;
    }
    return true;
}

void draw(std::vector<Grown>& branches, double beyondX, Block& block)
{
    for (Grown& each : branches) {
        Shape line{{each.from, each.to}, outlinePen};
        line.obstacle = true;
        block.shapes.push_back(std::move(line));
        const Rect along = alongArea(each);
        const Rect end = endArea(each);
        block.place(std::move(each.along), {along.x, along.y});
        block.place(std::move(each.end), {end.x, end.y});
        if (each.hasBeyond) {
            const Rect beyond = beyondArea(each, beyondX);
            block.place(std::move(each.beyond), {beyond.x, beyond.y});
        }
        draw(each.next, beyondX, block);
    }
}

Block layoutTree(const Node& root, const std::vector<Branch>& branches, double run, const Setting& setting)
{
    const Setting inner = setting.sized(contentSize);
    std::vector<Grown> grown;
    for (const Branch& each : branches)
        grown.push_back(grow(each, inner));
    Block rootBlock = root.layout(inner);

    const int depth = depthOf(grown);
    std::vector<double> widths(depth);
    measureEnds(grown, 0, widths);
    Placing placing{0, {}, 0};
    double x = rootBlock.width > 0 ? rootBlock.width + endGap : 0;
    for (int level = 0; level < depth; ++level) {
        placing.columns.push_back(x + run);
        x += run + endGap + widths[level] + endGap;
    }
    placing.beyondX = x - endGap + beyondGap;

    // The leaves start a little apart, and move further apart until nothing touches.
    double pitch = 0;
    for (const Grown& each : grown)
        pitch = std::max(pitch, each.end.height);
    Drawn drawn;
    for (placing.pitch = std::max(pitch + 12, carriesAlong(grown) ? leastPitch : leastBarePitch);; placing.pitch += 2) {
        placing.leaves = 0;
        place(grown, {rootBlock.width > 0 ? rootBlock.width + endGap : 0, 0}, 0, placing);
        drawn = {};
        collect(grown, placing.beyondX, drawn);
        if (isClear(drawn) || placing.pitch > 400)
            break;
    }

    Block block;
    const double rootY = grown.empty() ? 0 : grown.front().from.y;
    draw(grown, placing.beyondX, block);
    drawn.areas.push_back({0, rootY - rootBlock.height / 2, rootBlock.width, rootBlock.height});
    block.place(std::move(rootBlock), {drawn.areas.back().x, drawn.areas.back().y});
    Rect bounds{0, rootY, 0, 0};
    for (const auto& [from, to] : drawn.lines)
        for (const Point point : {from, to}) {
            const double top = std::min(bounds.y, point.y), bottom = std::max(bounds.bottom(), point.y);
            bounds = {0, top, std::max(bounds.width, point.x), bottom - top};
        }
    for (const Rect& area : drawn.areas) {
        const double top = std::min(bounds.y, area.y), bottom = std::max(bounds.bottom(), area.bottom());
        bounds = {0, top, std::max(bounds.width, area.right()), bottom - top};
    }
    block.shift({0, -bounds.y});
    block.width = bounds.width;
    block.height = bounds.height + margin;
    return centredOnLine(std::move(block), setting);
}

void gather(const std::vector<Branch>& branches, std::vector<Node>& nodes)
{
    for (const Branch& each : branches) {
        nodes.insert(nodes.end(), {each.along, each.end});
        gather(each.next, nodes);
        nodes.push_back(each.beyond);
    }
}

} // namespace

Node treeDiagram(Node root, std::vector<Branch> branches, double run)
{
    std::vector<Node> children{root};
    gather(branches, children);
    return Node::group(children, [=](const Setting& setting) { return layoutTree(root, branches, run, setting); });
}

Node twoStageTree(const std::array<Node, 2>& outcomes, const std::array<Node, 6>& along,
                  const std::array<Node, 4>& beyond)
{
    std::vector<Branch> branches;
    for (std::size_t first = 0; first < 2; ++first) {
        Branch& branch = branches.emplace_back(Branch{along[first], outcomes[first]});
        for (std::size_t second = 0; second < 2; ++second)
            branch.next.push_back({along[2 + 2 * first + second], outcomes[second], {}, beyond[2 * first + second]});
    }
    return treeDiagram({}, std::move(branches));
}

} // namespace mp
