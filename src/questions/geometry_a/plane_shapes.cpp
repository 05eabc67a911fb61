/*
 * Keeps two fixed tables of plane shapes and draws a shape with dashes on its equal sides and
 * arrows on its parallel ones. Both lookups count from 1 and return references into static tables,
 * so a caller may hold on to the result.
 */
#include "questions/geometry_a/plane_shapes.h"

#include "questions/geometry_a/polygon_figures.h"

namespace mp {

Figure PlaneShape::figure(double maxWidth, double maxHeight) const
{
    Figure drawing(maxWidth, maxHeight);
    drawing.polygon(corners);
    // The modulo closes the outline: side 3 of a four-cornered shape runs from corner 3 back to
    // corner 0.
    const auto end = [this](std::size_t side) { return corners[(side + 1) % corners.size()]; };
    for (std::size_t side = 0; side < dashes.size(); ++side)
        drawing.equalMark(corners[side], end(side), dashes[side]);
    // The arrows of opposite sides point the same way, and leave the middle to any dashes.
    for (std::size_t side = 0; side < arrows.size(); ++side) {
        // Going anticlockwise from the bottom right, side 0 climbs and side 3 runs rightwards,
        // while sides 1 and 2 run left and down and so are swapped round.
        const bool forwards = side == 0 || side == 3;
        drawing.parallelMark(forwards ? corners[side] : end(side), forwards ? end(side) : corners[side], arrows[side],
                             dashes.empty() ? 0.5 : 0.72);
    }
    return drawing;
}

const PlaneShape& shapeToName(int number)
{
    static const PlaneShape shapes[] = {
        {"Rhombus", {{1, -2}, {4, 2}, {-1, 2}, {-4, -2}}, {1, 1, 1, 1}, {2, 1, 2, 1}},
        {"Parallelogram", {{2.2, -1.5}, {3.8, 1.5}, {-2.2, 1.5}, {-3.8, -1.5}}, {}, {2, 1, 2, 1}},
        {"Trapezium", {{4, -2}, {1.2, 2}, {-2.8, 2}, {-4, -2}}, {}, {0, 1, 0, 1}},
        {"Pentagon", regularCorners(5)},
    };
    return shapes[number - 1];
}

const SymmetricShape& symmetricShape(int number)
{
    // Numbers differ from those of shapeToName: the parallelogram is 2 there and 3 here. Its row
    // copies that entry, arrows included.
    static const SymmetricShape shapes[] = {
        {{"Square", regularCorners(4)}, "a square", 4, 4},
        {{"Isosceles trapezium", {{3.5, -2}, {1.8, 2}, {-1.8, 2}, {-3.5, -2}}}, "an isosceles trapezium", 1, 1},
        {shapeToName(2), "a parallelogram", 0, 2},
        {{"Regular pentagon", regularCorners(5)}, "a regular pentagon", 5, 5},
    };
    return shapes[number - 1];
}

} // namespace mp
