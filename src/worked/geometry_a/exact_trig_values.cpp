#include "questions/geometry_a/trigonometry4.h"
#include "sheet/figure.h"
#include "worked/geometry_a/trig_notation.h"

#include <algorithm>
#include <array>

namespace mp {
namespace {

// What a page can pick out, numbered as its highlights are.
enum Highlight {
    Two = 1,
    RootThree,
    One,
    Sixty,
    Thirty, // the first triangle
    UprightOne,
    RootTwo,
    FortyFive,
    LevelOne, // the second
    Sin0,
    Cos0,
    Tan0,
    Sin90,
    Cos90, // the table
};

// How one value is found. From a triangle: the side on top of the fraction, the side under it, and the angle.
struct Reading {
    std::vector<Highlight> lit;
    const char* mnemonic; // none for the table
    const char* value;

    bool lights(Highlight highlight) const { return std::ranges::count(lit, highlight) > 0; }
};

const Reading plainReadings[] = {
    {{Sin0}, nullptr, "0"},
    {{One, Two, Thirty}, "SOH", "1 ÷ 2 = 0.5"},
    {{Sin90}, nullptr, "1"},
    {{Cos0}, nullptr, "1"},
    {{One, Two, Sixty}, "CAH", "1 ÷ 2 = 0.5"},
    {{Cos90}, nullptr, "0"},
    {{Tan0}, nullptr, "0"},
    {{UprightOne, LevelOne, FortyFive}, "TOA", "1 ÷ 1 = 1"},
};

const Reading surdReadings[] = {
    {{UprightOne, RootTwo, FortyFive}, "SOH", "1/√2"}, {{RootThree, Two, Sixty}, "SOH", "√3/2"},
    {{RootThree, Two, Thirty}, "CAH", "√3/2"},         {{UprightOne, RootTwo, FortyFive}, "CAH", "1/√2"},
    {{One, RootThree, Thirty}, "TOA", "1/√3"},         {{RootThree, One, Sixty}, "TOA", "√3/1 = √3"},
};

Node labelOf(Highlight highlight)
{
    switch (highlight) {
    case Two: return 2;
    case RootThree: return root(3);
    case RootTwo: return root(2);
    case Sixty: return "60°";
    case Thirty: return "30°";
    case FortyFive: return "45°";
    case Sin0:
    case Tan0:
    case Cos90: return 0;
    default: return 1;
    }
}

Node shownIn(const Reading& reading, Highlight highlight)
{
    const Node label = labelOf(highlight);
    return reading.lights(highlight) ? label.bold().inked(Ink::Accent).named("highlight" + std::to_string(highlight))
                                     : label;
}

// The sides are the base, the upright and the hypotenuse; the angles are at the left and at the top.
Node specialTriangle(const Reading& reading, double slope, std::array<Highlight, 3> sides,
                     std::array<Highlight, 2> angles)
{
    const std::array<Point, 3> corners{{{0, 0}, {1, 0}, {1, tanDegrees(slope)}}};
    const auto [left, square, top] = corners;
    Figure drawing(150, 180);
    drawing.polygon({left, square, top}).rightAngle(left, square, top);
    const auto angle = [&](Point arm1, Point vertex, Point arm2, Highlight highlight) {
        if (reading.lights(highlight))
            drawing.shadedAngle(arm1, vertex, arm2, shownIn(reading, highlight));
        else
            drawing.angle(arm1, vertex, arm2, labelOf(highlight), Ink::Muted);
    };
    angle(square, left, top, angles[0]);
    angle(left, top, square, angles[1]);
    for (int i = 0; i < 3; ++i) {
        const Point to = corners[(i + 1) % 3];
        if (reading.lights(sides[i]))
            drawing.line({corners[i], to}, pickedPen);
        drawing.side(corners[i], to, shownIn(reading, sides[i]).sized(18));
    }
    return drawing;
}

Node trianglesAndTable(const Reading& reading)
{
    const auto cell = [&](Highlight highlight) {
        return highlighted(shownIn(reading, highlight), reading.lights(highlight) ? Ink::Tint : Ink::None);
    };
    const std::vector<Node> aids{specialTriangle(reading, 60, {One, RootThree, Two}, {Sixty, Thirty}),
                                 specialTriangle(reading, 45, {LevelOne, UprightOne, RootTwo}, {FortyFive, FortyFive}),
                                 table({{{}, "0°", "90°"},
                                        {"sin", cell(Sin0), cell(Sin90)},
                                        {"cos", cell(Cos0), cell(Cos90)},
                                        {"tan", cell(Tan0), "none"}},
                                       {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 62})};
    const auto caption = [](const char* words) { return text(words).sized(16).inked(Ink::Muted); };
    return centred(table({aids, {caption("First triangle"), caption("Second triangle"), caption("Table")}},
                         {.ruled = false, .padding = {24, 2}}));
}

Page readValue(const Reading& reading, const char* ratio)
{
    Page steps("Exact values of sin, cos and tan");
    steps.show(trianglesAndTable(reading));
    if (!reading.mnemonic)
        return steps.step("Neither triangle gives the values at 0° and 90°, so learn those by heart.")
            .step(text("Using the table, {}° = {}", ratio, reading.value).named("working1"));

    const bool second = reading.lights(FortyFive);
    if (second)
        steps.step("Half of a square of side 1 has angles of 45°. Pythagoras gives its hypotenuse.",
                   maths("{} = {}", root("1^2 + 1^2"), root(2)));
    else
        steps.step("Half of an equilateral triangle of side 2 has angles of 30° and 60°. Pythagoras gives its height.",
                   maths("{} = {}", root("2^2 - 1^2"), root(3)));
    return steps
        .step(text("Seen from {} angle, the {} is {} and the {} is {}.",
                   text("{} {}", second ? "a" : "the", labelOf(reading.lit[2])), sideCalled(reading.mnemonic[1]),
                   labelOf(reading.lit[0]), sideCalled(reading.mnemonic[2]), labelOf(reading.lit[1])),
              ratioFormula(reading.mnemonic))
        .step(text("Using the {} triangle and {}, {}° = {}", second ? "second" : "first", reading.mnemonic, ratio,
                   reading.value)
                  .named("working1"));
}

Page plainValue(const trigonometry4& q)
{
    const auto& [ratio, value] = q.plain();
    return readValue(plainReadings[q.U3qu16k - 1], ratio).answer(maths("{}° = {}", ratio, value));
}

Page surdValue(const trigonometry4& q)
{
    const trigonometry4::Surd& surd = q.surd();
    const Node result = maths("{}° = {}", surd.ratio, surd.written(surd.numerator, surd.denominator));
    return readValue(surdReadings[q.U3qu16l - 1], surd.ratio)
        .answer(surd.denominator == 1 ? maths("{} = {}", result, root(surd.numerator)) : result);
}

} // namespace

REGISTER_PAGE(431, plainValue);
REGISTER_PAGE(432, surdValue);

} // namespace mp
