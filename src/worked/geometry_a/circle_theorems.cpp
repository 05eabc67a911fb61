#include "questions/geometry_a/circletheorem.h"
#include "sheet/figure.h"
#include "worked/page.h"

namespace mp {
namespace {

// Adds the steps for one diagram. The lines of working are numbered on from the last one.
void explain(Page& steps, const CircleDiagram& diagram, const char* which, int& line)
{
    const auto opening = [which](const char* why) { return text("*{}.* {}", which, why); };
    const int x = diagram.x();
    const int y = 180 - diagram.given;
    const auto findY = [&] {
        steps.step(opening("Angles on a straight line add up to 180°."),
                   working(++line, "y = 180 - {} = {}", diagram.given, y));
    };
    switch (diagram.theorem) {
    case CircleTheorem::SameSegment:
        steps.step(opening("Both angles stand on the dashed chord. Angles in the same segment are equal."),
                   working(++line, "Therefore x = {}", x));
        break;
    case CircleTheorem::AngleAtCentre:
        steps.step(opening("The angle $y$ on the short arc and the given angle make opposite angles of a cyclic "
                           "quadrilateral, so they add up to 180°."),
                   working(++line, "y = 180 - {} = {}", diagram.given, y));
        steps.step("The reflex angle $x$ at the centre stands on the same arc as $y$, so it is twice $y$.",
                   working(++line, "Therefore x = 2 x {} = {}", y, x));
        break;
    case CircleTheorem::CyclicQuadrilateral:
        findY();
        steps.step("Opposite angles of a cyclic quadrilateral add up to 180°.",
                   working(++line, "Therefore x = 180 - {} = {}", y, x));
        break;
    case CircleTheorem::AlternateSegment:
        steps.step(opening("The angle between a tangent and a chord equals the angle in the alternate segment."),
                   working(++line, "Therefore x = {}", x));
        break;
    case CircleTheorem::Semicircle:
        steps.step(opening("The angle in a semicircle is 90°, and the angles of a triangle add up to 180°."),
                   working(++line, "Therefore x = 180 - 90 - {} = {}", diagram.given, x));
        break;
    }
}

Page bothTheorems(const circletheorem& q)
{
    const auto drawing = [](const CircleDiagram& diagram, const std::string& number) {
        const Node note = diagram.toScale() ? Node() : text("Not to scale").sized(16).inked(Ink::Muted);
        return column(
            {text("*Diagram {}*  {}", number, note).sized(16), diagram.figure(true).named("circleclip" + number)}, 2);
    };
    const auto result = [](const CircleDiagram& diagram, const char* which) {
        return text("{}:  $x$ = {}°  ({})", which, diagram.x(), theoremName(diagram.theorem)).sized(18);
    };
    Page steps = page("Circle theorems").show(row({drawing(q.circleclip1, "1"), drawing(q.circleclip2, "2")}, 110));
    int line = 0;
    explain(steps, q.circleclip1, "Diagram 1", line);
    explain(steps, q.circleclip2, "Diagram 2", line);
    return steps.answer(column({result(q.circleclip1, "Diagram 1"), result(q.circleclip2, "Diagram 2")}), "Answers");
}

} // namespace

REGISTER_PAGE(68, bothTheorems);
REGISTER_PAGE(69, bothTheorems);
REGISTER_PAGE(70, bothTheorems);
REGISTER_PAGE(71, bothTheorems);
REGISTER_PAGE(72, bothTheorems);

} // namespace mp
