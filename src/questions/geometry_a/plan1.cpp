/*
 * Asks which of three drawings is the plan of a pyramid or a triangular prism picked at random.
 */
#include "questions/geometry_a/plan1.h"

#include "questions/geometry_a/named_solids.h"

namespace mp {

void plan1::setupquestion()
{
    U3fqu3a = randomInRange({1, 2});
    const Node solid = solidFigure(U3fqu3a == 1 ? CountedSolid::Pyramid : CountedSolid::TriangularPrism, 260);

    // U3fqu3a doubles as the option number, so the crossed square must stay first and the ridged
    // rectangle second. The triangle is a wrong choice for either solid.
    std::vector<Node> views;
    for (const SolidView view : {SolidView::CrossedSquare, SolidView::RidgedRectangle, SolidView::Triangle})
        views.push_back(atLeast({120, 196}, viewFigure(view, 190), Align::Centre));
    say(row({solid.named("shape3d2"), text("Which drawing is the *plan* of this 3D shape?")}, 40));
    ask(Choice("U3fqu3ansbox1", views).optionsNamed("elevationbutton")).isOption(U3fqu3a).page(479);
}

REGISTER_QUESTION(plan1);

} // namespace mp
