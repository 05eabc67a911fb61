/*
 * Describes a locus in words and offers four drawings of the same three points to choose from.
 * Each drawing starts from a common blank map, adds its locus, and puts the points on last so that
 * they lie on top.
 */
#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {
namespace {

// In centimetres.
constexpr Point a{2.6, -2.1};
constexpr Point b{0, 5.2};
constexpr Point c{11.4, 0};
constexpr Pen locusPen{Ink::Accent, 2.6};

// The unseen box between these corners holds the same space in each drawing. It has room for the
// widest locus, the circle of 6 about C, which reaches from 5.4 to 17.4 across.
Figure blankMap()
{
    return Figure(212, 150).polygon({{-1.5, -6.2}, {17.5, 6.2}}, Ink::None, noPen);
}

Node withPoints(Figure figure)
{
    return figure.dot(a)
        .dot(b)
        .dot(c)
        .label(a, text("A"), {-1, -0.4})
        .label(b, text("B"), {1, 0.2})
        .label(c, text("C"), {-1, -0.4});
}

Node circleLocus(Point centre, int radius, Ink fill)
{
    // The factor 1.0 makes a double, since braces do not accept an int variable where a double is
    // needed.
    const Point rim = centre + Point{1.0 * radius, 0};
    return withPoints(blankMap()
                          .circle(centre, radius, fill, locusPen)
                          .line({centre, rim}, markPen)
                          .label(centre + Point{0.4 * radius, 0}, text("{}cm", radius).sized(14), {0, 1}));
}

Node bisectorLocus()
{
    const Point middle = midpoint(a, b);
    // This points to the right and slightly upwards, so the long part of the line goes towards the
    // open side of the map. It runs from about (-1.3, 0.6) to (13.1, 5.7), inside the blank map.
    const Point along = perpendicular(unit(a - b));
    return withPoints(blankMap()
                          .line({a, b}, hiddenPen)
                          .rightAngle(b, middle, middle + along)
                          .equalMark(a, middle)
                          .equalMark(middle, b)
                          .line({middle - along * 2.8, middle + along * 12.5}, locusPen));
}

} // namespace

// The drawing of a locus that is described in words.
class loci2 : public QuestionClip
{
    void setupquestion() override
    {
        struct Locus {
            const char* description;
            int option;
        };
        // Each option is the place of the matching drawing in the list below, counted from 1, so
        // the two lists must change together.
        constexpr Locus loci[] = {{"All points equidistant from A and B.", 3},
                                  {"All points 4cm from A.", 2},
                                  {"All points less than or equal to 6cm from C.", 4}};
        const int U3hqu21b = randomInRange({1, 3});
        const Locus& locus = loci[U3hqu21b - 1];

        // The first and last drawings differ only in the fill: the outline alone is the points
        // exactly 6cm from C, and the shaded disc adds those nearer. The first is never the
        // answer.
        const std::vector<Node> drawings{circleLocus(c, 6, Ink::None), circleLocus(a, 4, Ink::None), bisectorLocus(),
                                         circleLocus(c, 6, Ink::Shade)};
        say(column({text("Which drawing shows this locus in blue?"),
                    text(locus.description).sized(20).bold().named("U3hqu21question2")},
                   10));
        ask(Choice("U3hqu21ansbox2", drawings).optionsNamed("lociselect")).isOption(locus.option);
    }
};

REGISTER_QUESTION(loci2);

} // namespace mp
