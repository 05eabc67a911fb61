/*
 * Builds the pages that name a plane shape or a solid from its properties. The number held in the
 * question picks the figure, the name and the row of properties together, and naming() turns these
 * into one step for each property with the name as the answer. Those numbers count from 1 and the
 * tables from 0, so a table's rows must stay in step with the functions that supply the figures
 * and names.
 */
#include "questions/geometry_a/shapeprops1.h"
#include "questions/geometry_a/shapeprops2.h"
#include "worked/geometry_a/sentence.h"

namespace mp {
namespace {

// A null fact gives a step of advice alone, with an empty Node where the line of working would be.
struct Property {
    const char* whereToLook;
    const char* fact = nullptr;
};

// Row n - 1 describes the shape that shapeToName(n) returns. The rhombus must stay first, because
// namingShape() draws diagonals for number 1.
const std::vector<Property> shapeProperties[] = {
    {{"Count the sides. Dashes mark sides of equal length.", "4 equal sides"},
     {"Matching arrows mark parallel sides.", "Opposite sides are parallel"},
     {"Look at the angles. Supplementary angles add up to 180°.",
      "Opposite angles are equal and adjacent angles are supplementary"},
     {"Look at the diagonals.", "2 lines of symmetry and diagonals perpendicular bisect"}},
    {{"Count the sides. They are not all equal, so this is not a rhombus.", "4 sides"},
     {"Matching arrows mark parallel sides.", "Opposite sides are parallel"},
     {"Look at the angles.", "Opposite angles are equal and adjacent angles sum to 180°"},
     {"Try folding it, and turning it.", "No lines of symmetry and order 2 rotational symmetry"}},
    {{"Count the sides.", "4 sides"},
     {"Matching arrows mark parallel sides. The other two sides are not parallel.", "1 pair of parallel sides"},
     {"Look at the angles at the two ends of each sloping side.", "2 pairs of adjacent angles sum to 180°"}},
    {{"Count the sides.", "5 sides"},
     {"“Penta” means five. A rhombus, a parallelogram and a trapezium each have only four sides."}},
};

// Row n - 1 goes with curvedSolid(n) and curvedSolidName(n), so a new solid needs its row at the
// matching place.
const std::vector<Property> solidProperties[] = {
    {{"It rises from a circle to a point.", "Circular based pyramid"},
     {"Count its parts.", "1 edge, 1 vertex, 1 flat face and 1 curved surface"}},
    {{"Every slice parallel to its ends is the same circle.", "Circular cross section"},
     {"A solid with the same cross section all the way through has a name.", "Prism"},
     {"Count its parts.", "2 edges, 2 flat faces and 1 curved surface"}},
    {{"It is round all over, like a ball.", "1 surface"},
     {"The ring in the drawing only shows that it is round.", "No edges or vertices"},
     {"It has the same radius in every direction.", "All points on the surface are equal distance from the center"}},
};

Page naming(const char* heading, Node figure, const std::vector<Property>& properties, const char* name)
{
    Page steps = page(heading).show(std::move(figure));
    for (int line = 2; const Property& property : properties)
        steps.step(property.whereToLook, property.fact ? workingInWords(line++, property.fact) : Node{});
    return steps.answer(text(name).named("working1"));
}

Page namingShape(int number)
{
    const PlaneShape& shape = shapeToName(number);
    // The diagonals join corners 0 to 2 and 1 to 3, so the corners must run in order round the
    // shape. The right angle is marked at the default Point, which has to be where they cross.
    Figure figure = shape.figure(340, 180);
    // Only the properties of the rhombus speak of diagonals.
    if (const std::vector<Point>& corners = shape.corners; number == 1)
        figure.line({corners[0], corners[2]}, hiddenPen)
            .line({corners[1], corners[3]}, hiddenPen)
            .rightAngle(corners[0], {}, corners[1]);
    return naming("Naming a shape by its properties", Node(figure).named("shapes1"), shapeProperties[number - 1],
                  shape.name);
}

Page firstShape(const shapeprops1& q)
{
    return namingShape(q.U3fqu1a);
}

Page secondShape(const shapeprops1& q)
{
    return namingShape(q.U3fqu1b);
}

Page namingSolid(const shapeprops2& q)
{
    return naming("Naming a solid by its properties", Node(curvedSolid(q.U3fqu1b, 200)).named("shapes2"),
                  solidProperties[q.U3fqu1b - 1], curvedSolidName(q.U3fqu1b));
}

} // namespace

REGISTER_PAGE(361, firstShape);
REGISTER_PAGE(362, secondShape);
REGISTER_PAGE(363, namingSolid);

} // namespace mp
