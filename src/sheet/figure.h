#pragma once

#include "sheet/figure_label.h"
#include "sheet/node.h"

namespace mp {

inline constexpr Pen outlinePen{Ink::Text, 1.8};
inline constexpr Pen hiddenPen{Ink::Muted, 1.3, true}; // heights, hidden edges, construction lines
inline constexpr Pen markPen{Ink::Text, 1.3};          // dashes, arrows, right angles
inline constexpr Pen pickedPen{Ink::Accent, 3.5};      // the side that a step is about
inline constexpr Pen gridPen{Ink::Rule, 1};            // text may cross these lines

// The size of a scale's numbers: as near the figure's labels (16) and the text around them (17) as the densest scale
// allows, which numbers every 20 pixels from -9 to 9 and must keep a clear gap between "-9" and "-8".
inline constexpr int axisNumberSize = 14;

// Draws a figure in pixels, once its scale is known.
class Plotter
{
public:
    Plotter(const Setting& setting, double scale) : setting(setting), scale(scale) {}

    Point pixel(Point point) const { return {point.x * scale, -point.y * scale}; }
    void draw(std::vector<Point> pixels, Pen pen, bool closed = false, Ink fill = Ink::None);
    // A mark plotted on axes, which must stay within their area (in pixels).
    void plot(std::vector<Point> pixels, Pen pen, Rect area, bool closed = false, Ink fill = Ink::None);
    // A line of squared paper, which text may cross whatever its pen.
    void rule(Point from, Point to, Pen pen);
    // An axis, or one of its ticks, which a fill never covers and a number never stands over.
    void axis(std::vector<Point> pixels, Pen pen, bool arrowhead = false);
    // Sets the label as near to the anchor as it can stand clear of every line and label, going the way given.
    void label(const Node& label, Point anchor, Point way);
    // The label of the angle whose arc is drawn about the vertex, from one direction to the other as `arcPoints`
    // takes them: at the clear place nearest its arc, inside the angle and on the arc's side of every line, where
    // it reads as no other corner's (`misplaced`); failing that, across a line, then behind the vertex.
    void angleLabel(const Node& label, Point vertex, double radius, double from, double to);
    // A label set off from what it names, with an arrow to one of the points given, the first where it can: at the
    // nearest place clear of every line and label from which the arrow crosses no line, looked for first the way
    // given.
    void pointedLabel(const Node& label, std::vector<Point> tips, Point way);
    // Sets a label that would mislead anywhere but by its anchor: on the side given, or else opposite, or not at all.
    void pin(const Node& label, Point anchor, Point way);
    // The same for a label that belongs to a whole side: at its middle where that is clear, else at the first clear
    // place of those given along it. A label inside a shape goes unbacked, so the shape's fill shows round it.
    void pinAlong(const Node& label, Point anchor, std::vector<Point> along, Point way, bool backed = true);
    // A number of a scale, which is never left out: beyond the tick on the side given, out along it by the least
    // that clears every line and label; where that is not clear, on the other side of the tick, further out, or
    // beside it. Its backing cuts away the squared paper under it and nothing else.
    // The 0 where two axes cross stands close in to the crossing, so that a wide gap parts it from the row of numbers
    // that it would otherwise join (-1 beside 0 reads -10), and slides the other way to keep that gap.
    // One that the question adds between the axis's own may move out as far as a second row.
    void axisNumber(const Node& number, Point tick, Point way, bool added = false);
    void sharedZero(Point crossing, Point way, Point slide);
    Block finish();

    const Setting setting;
    const double scale;

private:
    Block block;
    std::vector<FigureLabel> labels;
};

// A diagram built from geometry in its own coordinates, y growing upwards.
// The geometry is scaled evenly to fit the size given; the labels lie round it.
class Figure
{
public:
    Figure(double maxWidth, double maxHeight) : size{maxWidth, maxHeight} {}

    Figure& line(std::vector<Point> points, Pen pen = outlinePen);
    Figure& polygon(std::vector<Point> corners, Ink fill = Ink::Tint, Pen pen = outlinePen);
    Figure& circle(Point centre, double radius, Ink fill = Ink::Tint, Pen pen = outlinePen);
    Figure& arc(Point centre, double radius, double from, double to, Pen pen = outlinePen);
    Figure& sector(Point centre, double radius, double from, double to, Ink fill = Ink::Tint, Pen pen = outlinePen);
    Figure& dot(Point at, Ink ink = Ink::Text);
    Figure& arrow(Point from, Point to, Pen pen = markPen);
    // A vector or a translation: a heavy line with a filled head, the label on its left.
    Figure& vectorArrow(Point from, Point to, Node label = {});

    // The angle at the vertex between the two arms: the smaller one, or the reflex one.
    Figure& angle(Point arm1, Point vertex, Point arm2, Node label = {}, Ink ink = Ink::Accent);
    Figure& reflexAngle(Point arm1, Point vertex, Point arm2, Node label = {}, Ink ink = Ink::Accent);
    // A filled wedge, for the angle that is asked for. It turns anticlockwise from the first arm, so it may be reflex.
    Figure& shadedAngle(Point arm1, Point vertex, Point arm2, Node label = {});
    Figure& rightAngle(Point arm1, Point vertex, Point arm2);
    // Dashes across the middle of a side, and arrowheads along it.
    Figure& equalMark(Point from, Point to, int count = 1);
    Figure& parallelMark(Point from, Point to, int count = 1, double along = 0.5);

    // Beside the middle of a side, on its right when going from one end to the other: outside, for a polygon whose
    // corners are listed anticlockwise.
    Figure& side(Point from, Point to, Node label);
    // A double arrow, a little to the right of the stretch that it measures.
    Figure& dimension(Point from, Point to, Node label);
    // A length inside the figure, such as a triangle's height: beside its own line, on the side given or else the
    // other, at its middle or the nearest clear place along it, so that it never strays out past another line.
    Figure& lengthInside(Point from, Point to, Node label, Point way);
    // The letter of a face that cannot be seen, such as a solid's base: set off the solid, with a dashed arrow to a
    // point of that face.
    Figure& hiddenFace(Point on, Point off, Node label);
    // The letter of a face too thin to hold it, such as the top of a tall cylinder: set off the solid, with an arrow
    // to a point of that face.
    Figure& pointedFace(Point on, Point off, Node label);
    // A label with an arrow to one of the points given on what it names, at the nearest place from which the arrow
    // crosses no line, looked for first the way given.
    Figure& pointedLabel(std::vector<Point> on, Node label, Point way);
    // Beside a point, away from the middle of the figure.
    Figure& corner(Point at, Node label);
    // Beside a point in the direction given, or centred on it.
    Figure& label(Point at, Node label, Point way = {});

    // The means of adding a new kind of mark: the points that it must keep in view, its text, and how to draw it.
    Figure& add(const std::vector<Point>& extent, Node text, std::function<void(Plotter&)> draw);

    // The same figure at another size, as a page often has more room than its question.
    Figure fittedTo(double maxWidth, double maxHeight) const;

    operator Node() const;

private:
    Figure& angleMark(Point vertex, double from, double sweep, Node label, Ink ink);

    Point size;
    std::vector<Point> extent;
    std::vector<Node> texts;
    std::vector<std::function<void(Plotter&)>> steps;
};

// The figure under the words "Not to scale".
Node notToScale(Node figure);

} // namespace mp
