/*
 * Builds one page that names six parts of a circle, each drawn on its own copy of the same plain
 * circle with a word and a meaning below. Nothing is read from the question, so the page is the
 * same each time.
 */
#include "sheet/figure.h"
#include "worked/page.h"

namespace mp {
namespace {

// The circle has radius 1 about this point, so every part is placed in units of the radius.
constexpr Point centre{0, 0};

Figure plainCircle()
{
    return Figure(170, 140).circle(centre, 1, Ink::Paper);
}

Node defined(Figure figure, const char* word, const char* meaning)
{
    return atLeast({226, 0},
                   column({figure.dot(centre), text(word).sized(20).bold().inked(Ink::Accent), text(meaning).sized(16)},
                          6, Align::Centre),
                   Align::Centre);
}

Page circleWords(const QuestionClip&)
{
    constexpr Pen edge{Ink::Accent, 2.4};
    // The arc is made at radius 100 and then shrunk to radius 1 to lie on the circle. Its two ends
    // also serve as the chord, so the chord shown is the one that closes the segment.
    std::vector<Point> segment = arcPoints(centre, 100, 15, 145);
    for (Point& point : segment)
        point = point * 0.01;
    // The diameter's ends are at 200° and 20°, half a turn apart, which takes it through the
    // centre.
    return page("The parts of a circle")
        .show(row({defined(plainCircle().line({centre, polar(1, 35)}, pickedPen), "Radius",
                           "A line from the centre to\na point on the circle."),
                   defined(plainCircle().line({polar(1, 200), polar(1, 20)}, pickedPen), "Diameter",
                           "A line right across the circle,\nthrough the centre."),
                   defined(plainCircle().line({segment.front(), segment.back()}, pickedPen), "Chord",
                           "A line that joins two\npoints on the circle.")},
                  20))
        .show(row({defined(plainCircle().sector(centre, 1, 15, 85, Ink::Shade, edge), "Sector",
                           "A pizza slice: the area\nbetween two radii and an arc."),
                   defined(plainCircle().polygon(segment, Ink::Shade, edge), "Segment",
                           "The area between a\nchord and its arc."),
                   defined(plainCircle().line({{-1.2, -1}, {1.2, -1}}, pickedPen).dot({0, -1}), "Tangent",
                           "A line that touches the\ncircle at just one point.")},
                  20))
        .answer(text("Sectors and segments are areas. The other four are lines.").sized(17), "Remember");
}

} // namespace

REGISTER_PAGE(73, circleWords);

} // namespace mp
