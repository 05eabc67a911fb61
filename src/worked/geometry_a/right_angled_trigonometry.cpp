/*
 * Builds the pages on sides and angles of right-angled triangles. Four of them choose a ratio, put
 * the numbers into it and rearrange; the cuboid page first finds a diagonal of the base and then
 * uses tangent. Final values are taken from the question, and endOnTwoPlaces finishes each page.
 * Numbered lines of working run on from one helper to the next, so a new line in a helper shifts
 * the numbers in its callers.
 */
#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/trigonometry1.h"
#include "questions/geometry_a/trigonometry2.h"
#include "questions/geometry_a/trigonometry3.h"
#include "worked/geometry_a/trig_notation.h"

namespace mp {
namespace {

// The letter of the side that plays no part is unlit, so only the ratio to use is lit throughout.
Node sohCahToa(std::string_view used)
{
    std::vector<Node> words;
    // The count runs through all nine letters and goes up for unlit ones too, so a letter's name
    // depends on its place alone. With SOH in use, both A's are unlit, and highlight5 and
    // highlight9 are missing.
    int number = 0;
    for (const std::string_view ratio : {"SOH", "CAH", "TOA"}) {
        std::vector<Node> letters;
        for (const char letter : ratio) {
            const Node shown = text(std::string(1, letter)).sized(26);
            const std::string name = "highlight" + std::to_string(++number);
            // The first letter stands for the ratio itself and is lit in all three words. The side
            // letters are lit only if they belong to the ratio in use.
            const bool lit = letter == ratio.front() || used.find(letter) != std::string_view::npos;
            letters.push_back(lit ? shown.bold().inked(Ink::Accent).named(name) : shown.inked(Ink::Muted));
        }
        // The letters of a word are texts of their own, so that each can be lit; they keep the gap of any two texts.
        words.push_back(ratio == used ? highlighted(row(letters, 3)) : row(letters, 3));
    }
    return row(words, 14);
}

// Meant for SOH and CAH, since anything other than SOH is called cosine. The middle letter names
// the side that goes with the hypotenuse: O in SOH, A in CAH.
Page chooseRatio(const char* heading, const RightTriangle& triangle, std::string_view ratio)
{
    return page(heading)
        .show(centred(row({triangle.figure({240, 155}, true), sohCahToa(ratio)}, 60)))
        .step(text("The two sides in the question are the {} and the hypotenuse, so use {}.", sideCalled(ratio[1]),
                   ratio == "SOH" ? "sine" : "cosine"),
              ratioFormula(ratio).named("formula"));
}

// "sin 31° = A'B'/7": the ratio, then the fraction of the two sides.
Node substituted(Node ratio, Piece top, Piece bottom)
{
    return maths("{} {}", working(1, "{} =", std::move(ratio)), frac(working(2, "{}", top), working(3, "{}", bottom)));
}

Page oppositeBySine(const trigonometry1& q)
{
    const Node side = text("A'B'");
    // The unknown side is on top of the fraction, so one multiplication frees it. With 31° and 7
    // cm, 7 x sin 31° is about 3.61.
    const Node sine = trigRatio("sin", q.U3qu16e);
    Page steps = chooseRatio("Finding the opposite side with sine", q.first(side), "SOH");
    steps.step("Put in the numbers of the question.", substituted(sine, side, q.U3qu16d))
        .step(text("Multiply both sides by {}.", q.U3qu16d), working(4, "{} x {} = {}", sine, q.U3qu16d, side));
    return endOnTwoPlaces(steps, 5, side, q.trig1ans, "cm");
}

Page hypotenuseBySine(const trigonometry1& q)
{
    const Node side = text("D'F'");
    // The unknown is now under the fraction, so it takes a multiplication and then a division.
    // With 31° and 7 cm, 7 ÷ sin 31° is about 13.59.
    const Node sine = trigRatio("sin", q.U3qu16e);
    Page steps = chooseRatio("Finding the hypotenuse with sine", q.second(side), "SOH");
    steps.step("Put in the numbers of the question.", substituted(sine, q.U3qu16d, side))
        .step(text("Multiply both sides by {}, then divide by {}.", side, sine),
              working(4, "{} = {} ÷ {}", side, q.U3qu16d, sine));
    return endOnTwoPlaces(steps, 5, side, q.trig2ans, "cm");
}

// Continues a page that already has its choice of ratio. The name of the ratio is used for both
// the function and its inverse, and the first number must not be larger than the second, as no
// sine or cosine is more than 1.
Page angleByInverse(Page steps, const trigonometry2& q, const char* ratio, const char* corner, double angle)
{
    const Node name = text(corner);
    steps.step("Put in the numbers of the question.", substituted(trigRatio(ratio, name), q.U3qu16i, q.U3qu16j))
        .step(text("To find the angle, undo {} with its inverse, {}^-1.", ratio, ratio),
              working(4, "{} = {}^-1({} ÷ {})", name, ratio, q.U3qu16i, q.U3qu16j));
    return endOnTwoPlaces(steps, 5, name, angle, "degrees");
}

Page angleByCosine(const trigonometry2& q)
{
    return angleByInverse(chooseRatio("Finding an angle with cosine", q.first("trigno1", "trigno2"), "CAH"), q, "cos",
                          "A'", q.trig3ans);
}

Page angleBySine(const trigonometry2& q)
{
    return angleByInverse(chooseRatio("Finding an angle with sine", q.second("trigno1b", "trigno2b"), "SOH"), q, "sin",
                          "F'", q.trig2ans);
}

Page angleInCuboid(const trigonometry3& q)
{
    const LetteredCuboid solid = q.solid();
    // The value 1 selects diagonal FH with angle DFH; any other value selects EG with AGE. The two
    // choices must change together, as the angle is the one between that diagonal and the line up
    // to the opposite corner.
    const char* base = q.U3qu16b == 1 ? "FH" : "EG";
    const Node angle = text(q.U3qu16b == 1 ? "DFH" : "AGE");
    const int g = q.U3qu16g;
    const int h = q.U3qu16h;
    // Kept unrounded for the triangle and the working, as the last step asks. Edges of 3 and 4
    // give 5.
    const double diagonal = std::hypot(g, h);
    const auto corner = [](char letter, const char* name) { return text(std::string(1, letter)).named(name); };
    // The upright triangle inside the cuboid, drawn on its own. Its labels take working5 to
    // working9, between the base calculation (2 to 4) and the tangent (10 to 12), so the numbers
    // here and in the steps must be changed together.
    const RightTriangle lifted{
        .corners = {corner(solid.from, "working6"), corner(solid.foot(), "working7"), corner(solid.to(), "working5")},
        .slope = q.trig2ans,
        .angle = angle,
        .opposite = inCentimetres(q.U3qu16f, "working9"),
        .adjacent = inCentimetres(diagonal, "working8")};

    Page steps("Finding an angle in a cuboid");
    steps
        .show(centred(
            row({solid.figure({270, 165}, LetteredCuboid::Showing::Angle), lifted.figure({210, 140}, true)}, 40)))
        .step(text("First calculate the length of {} using Pythagoras' theorem:", base).named("working1"),
              column({working(2, "{}^2 = {}^2 + {}^2", text(base), g, h),
                      working(3, "{} = {}", text(base), root(maths("{} + {}", g * g, h * h))),
                      working(4, "{} = {}", text(base), diagonal)},
                     3))
        .step("In the upright triangle we now know the opposite and the adjacent, so use tangent (TOA).",
              maths("{} {}", working(10, "{} =", trigRatio("tan", angle)),
                    frac(working(11, "{}", q.U3qu16f), working(12, base))))
        .step(text("Undo tan with its inverse. Do not round {} first.", base),
              working(13, "{} = tan^-1({} ÷ {})", angle, q.U3qu16f, text(base)));
    return endOnTwoPlaces(steps, 14, angle, q.trig2ans, "degrees");
}

} // namespace

REGISTER_PAGE(426, oppositeBySine);
REGISTER_PAGE(427, hypotenuseBySine);
REGISTER_PAGE(428, angleByCosine);
REGISTER_PAGE(429, angleBySine);
REGISTER_PAGE(430, angleInCuboid);

} // namespace mp
