#pragma once

#include "maths/geometry.h"
#include "sheet/ink.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace mp {

struct Card;
struct Input;
struct Playback;

// In canvas pixels, y growing downwards.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    // These four are tested thousands of times for each label placed, so they are defined here, to be inlined.
    bool overlaps(const Rect& other) const
    {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }
    bool contains(const Rect& other) const
    {
        return x <= other.x && other.right() <= right() && y <= other.y && other.bottom() <= bottom();
    }
    bool isCrossedBy(Point from, Point to) const { return stretchInside(from, to).has_value(); }
    // The stretch of the segment that lies inside, as fractions of its length from its start.
    std::optional<std::pair<double, double>> stretchInside(Point from, Point to) const
    {
        // Narrows the stretch of the segment that lies inside, one axis at a time.
        double enter = 0;
        double leave = 1;
        const auto narrow = [&](double start, double step, double low, double high) {
            if (step == 0)
                return start > low && start < high;
            const double a = (low - start) / step;
            const double b = (high - start) / step;
            enter = std::max(enter, std::min(a, b));
            leave = std::min(leave, std::max(a, b));
            return enter < leave;
        };
        if (narrow(from.x, to.x - from.x, x, right()) && narrow(from.y, to.y - from.y, y, bottom()))
            return std::pair{enter, leave};
        return std::nullopt;
    }
};

struct Font {
    int size = 17;
    bool bold = false;
    bool variable = false; // the italic face of algebra
};

// Measures text, so that layout needs no window.
class Metrics
{
public:
    virtual ~Metrics() = default;
    virtual double width(std::string_view text, const Font& font) const = 0;
};

struct Pen {
    Ink ink = Ink::Text;
    double width = 1.6;
    bool dashed = false;
};

inline constexpr Pen noPen{Ink::None};

// Characters in one font, starting at a point of their baseline.
struct Run {
    Point at;
    double width = 0;
    std::string text;
    Font font;
    Ink ink = Ink::Text;
    // The runs of one text share it, so that they may stand close; those of separate texts must not.
    std::uint32_t piece = 0;

    // What the letters cover, without the space between lines.
    Rect inkBounds() const { return {at.x, at.y - 0.73 * font.size, width, 0.8 * font.size}; }
};

// What a line is to its figure. A figure's fills lie under its squared paper and axes, so that every line of the
// paper and every point where two of them cross shows through.
enum class Role {
    Mark,
    Rule, // a line of squared paper, which text may cross
    Axis, // an axis or one of its ticks
};

struct Shape {
    std::vector<Point> points;
    Pen pen;
    bool closed = false;
    Ink fill = Ink::None;
    bool obstacle = false; // a line or region edge of a figure, which no text may cross
    // For a mark plotted on axes: the area of the axes, which it must not leave.
    std::optional<Rect> within;
    Role role = Role::Mark;
    bool translucent = false; // a fill under squared paper, through which any fill under it shows too

    // A region's fill, which hides what lies under it unless it is the paper.
    bool isFill() const { return closed && fill != Ink::None && fill != Ink::Paper; }
    bool crosses(const Rect& area) const;
    // How far its stroke reaches either side of its line: half its pen, or nothing for a region's edge with no pen.
    double reach() const { return pen.ink == Ink::None ? 0 : pen.width / 2; }
    // Whether its stroke, as painted, comes into the area.
    bool touches(const Rect& area) const { return crosses(area.grown(reach())); }
    // A filled region's outline is seen, with or without a pen, unless it is filled with the paper.
    bool hasEdge() const { return pen.ink != Ink::None || isFill(); }
    // The first of its strokes that crosses the area, in words, such as "the line from (10, 4) to (60, 4)".
    std::string crossingAt(const Rect& area) const;
};

// Where a control stands: a box to type in, something to press or drag, or a cross that opens a worked solution.
struct Slot {
    Rect area;
    std::string name;
    std::shared_ptr<Input> box;
    int textSize = 0; // of a box
    std::function<void()> press;
    int page = 0;
    std::shared_ptr<const Card> card;
    // The controls of one group, such as the options of a choice, are one stop for the keyboard.
    std::string group;
    // A card or disc that has been sent from its home. The keys go on to those still waiting.
    bool placed = false;
};

// Laid-out content, measured from its top left corner. Shapes are drawn in order, then the runs over them.
struct Block {
    double width = 0;
    double height = 0;
    double baseline = 0;
    std::vector<Shape> shapes;
    std::vector<Run> runs;
    std::vector<Slot> controls; // in reading order
    std::vector<std::shared_ptr<Playback>> playbacks;

    bool wrapped = false; // a text of several lines
    // The labels that a figure could find no place for, each with what stood in its way.
    std::vector<std::string> leftOut;
    // Where a figure's labels stand on their backings, which cut away the squared paper under them and nothing else.
    std::vector<Rect> backings;
    // Where each axis number stands, by the tick it names; it reads as that tick's only while it stays close.
    struct AxisNumber {
        Point tick;
        Point way; // from the axis out to where the number usually stands
        Rect area;
        bool added = false; // set between the axis's own numbers by the question, such as an end time
        // Moved off its home, out along its tick by the least that clears it, for a line or label in the way: it then
        // keeps a label's clearance from the lines round it, unless it is crowded, with no place in reach that does.
        bool moved = false;
        bool crowded = false;
    };
    std::vector<AxisNumber> axisNumbers;
    // Where each angle's label stands, by the arc that marks its angle (in degrees as `arcPoints` takes them).
    struct AngleLabel {
        Point vertex;
        double radius = 0;
        double from = 0;
        double to = 0;
        Rect area;
    };
    std::vector<AngleLabel> angleLabels;
    // A label set off from what it names, with an arrow from its edge to the point.
    struct PointedLabel {
        Point tip;
        Point tail;
        Rect area;
    };
    std::vector<PointedLabel> pointedLabels;
    // Where each text that a figure places stands, every label and axis number: each keeps the clearance from the
    // lines and texts round it.
    std::vector<Rect> labels;
    // Where each label placed in a crowd stands, with no place in its reach that keeps that clearance from the lines.
    std::vector<Rect> crowdedLabels;
    // How far an axis number's box may stand from its tick, about twice as far as it usually stands.
    static const double axisNumberReach;
    // What keeps an axis number from reading as its own tick's, in words, or nothing: it stands further than the
    // reach from its tick, or nearer another of the ticks given that lies on its axis.
    static std::string astray(const AxisNumber& number, const std::vector<Point>& ticks);
    static bool isAstray(const AxisNumber& number, const std::vector<Point>& ticks);

    double depth() const { return height - baseline; }

    // Adds the other block with its corner at that point, and grows to hold it.
    void place(Block other, Point at);
    // Adds the other block on the right, with the two baselines level.
    void append(Block other, double gap = 0);
    // Moves the content; the size stays.
    void shift(Point by);

    void addLine(std::vector<Point> points, Pen pen);
    void addRoundedRect(const Rect& area, double radius, Ink fill, Pen pen = noPen);
    void addDisc(Point centre, double radius, Ink fill, Pen pen = noPen);
};

// The smallest rectangle that holds the points.
Rect boundsOf(const std::vector<Point>& points);

// Points along an arc, from one angle to another.
std::vector<Point> arcPoints(Point centre, double radius, double from, double to);

} // namespace mp
