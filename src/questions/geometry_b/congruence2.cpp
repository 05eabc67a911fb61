/*
 * Asks twice which condition shows that two triangles are congruent, first from a description and
 * then from a drawing. setupquestion picks the condition and the measurements, scenario puts them
 * into words, and congruentPair draws a fixed pair for SAS or ASA. The enum's values also serve as
 * option numbers, so its order must match the list of conditions.
 */
#include "questions/question_clip.h"
#include "sheet/figure.h"

#include <algorithm>
#include <fmt/format.h>

namespace mp {
namespace {

enum Condition { SSS = 1, SAS, ASA, RHS };

// Two triangles drawn to scale, the second the first turned half round, showing only what the condition needs.
Node congruentPair(Condition condition)
{
    constexpr double base = 8;
    // For ASA, angles of 40 and 65 degrees leave 75 opposite the base, so the sine rule gives the
    // side to the apex as 8 * sin 65 / sin 75, about 7.51.
    const Point apex = condition == SAS ? polar(6, 50) : polar(base * sinDegrees(65) / sinDegrees(75), 40);
    Figure drawing(440, 140);
    for (const double way : {1, -1}) {
        // The second triangle starts at x = 17.5, level with the first one's apex, and takes every
        // step backwards, which makes the half turn. Its base ends at 9.5, leaving 1.5 beyond the
        // first base.
        const Point first = way > 0 ? Point{} : Point{2 * base + 1.5, apex.y};
        const Point second = first + Point{base, 0} * way;
        const Point third = first + apex * way;
        drawing.polygon({first, second, third}).side(first, second, text("{}cm", base));
        if (condition == SAS)
            drawing.side(third, first, text("6cm")).angle(second, first, third, "50°");
        else
            drawing.angle(second, first, third, "40°").angle(first, second, third, "65°");
    }
    return Node(drawing).named("sim12");
}

} // namespace

// Naming the condition that makes two triangles congruent, from words and from a drawing.
class congruence2 : public QuestionClip
{
    int U3qu3d, U3qu3e, U3qu3f; // side lengths
    int U3qu3g, U3qu3h;         // angles

    std::string scenario(int condition) const
    {
        switch (condition) {
        case SSS:
            return fmt::format("Triangles A and B both have side lengths of {}cm, {}cm and {}cm.", U3qu3d, U3qu3e,
                               U3qu3f);
        case SAS: {
            const std::string facts = fmt::format("side lengths of {}cm, {}cm and an angle of {} degrees between them",
                                                  U3qu3d, U3qu3e, U3qu3g);
            return fmt::format("Triangle A has {}. Triangle B has {}.", facts, facts);
        }
        case ASA:
            return fmt::format(
                "Triangle A has a side length of {}cm and angles of {} and {} degrees. Triangle B has a side "
                "length of {}cm and angles of {} and {} degrees.",
                U3qu3d, U3qu3g, U3qu3h, U3qu3d, U3qu3g, U3qu3h);
        default:
            // A gives both shorter sides and B only one with the hypotenuse, so the reader has to
            // work out a side to compare them: 5 and 7 give 8.6.
            const std::string U3qu3i = fixedText(std::hypot(U3qu3d, U3qu3e), 1);
            return fmt::format(
                "Triangles A and B are both right-angled. Triangle A has side lengths of {}cm and {}cm, which "
                "are its shorter sides. Triangle B has side lengths of {}cm and {}cm; the second is its "
                "hypotenuse, to 1 decimal place.",
                U3qu3d, U3qu3e, U3qu3e, U3qu3i);
        }
    }

    void setupquestion() override
    {
        const int U3qu3b = randomInRange({1, 2});
        const int U3qu3c = randomInRange({SSS, RHS});
        // Only SSS needs a redraw, as its longest side must be shorter than the other two
        // together: 5, 5, 10 is rejected and 5, 6, 10 is kept.
        do {
            for (int* side : {&U3qu3d, &U3qu3e, &U3qu3f})
                *side = randomInRange({5, 10});
        } while (U3qu3c == SSS && 2 * std::max({U3qu3d, U3qu3e, U3qu3f}) >= U3qu3d + U3qu3e + U3qu3f);
        // The two angles add up to between 141 and 179 degrees, so ASA always has room for a
        // third.
        U3qu3g = randomInRange({60, 80});
        U3qu3h = randomInRange({81, 99});

        const std::vector<Node> conditions{"SSS", "SAS", "ASA", "RHS"};
        // The ASA wording doesn't say where the side lies, so the hint places it between the two
        // angles.
        ask(text("{} Which of the following conditions best describes the congruence of triangle A and B?",
                 scenario(U3qu3c))
                .named("congacond"),
            Choice("circleselectioncs", conditions).optionsNamed("circle"))
            .hint(U3qu3c == ASA ? text("In each triangle, that side joins those two angles.") : Node{})
            .isOption(U3qu3c);

        const Condition drawn = U3qu3b == 1 ? SAS : ASA;
        // The option names start at 5 here, after the four of the first part.
        ask(text("Which condition shows that these two triangles are congruent?"),
            column(
                {notToScale(congruentPair(drawn)), Choice("circleselectioncs2", conditions).optionsNamed("circle", 5)},
                12))
            .isOption(drawn);
    }
};

REGISTER_QUESTION(congruence2);

} // namespace mp
