/*
 * Draws six lettered triangles on a coordinate grid and offers the letters B to F as the choices
 * that go with it.
 */
#include "questions/geometry_b/transformation_grid.h"

#include "sheet/lettered_triangle.h"

namespace mp {

Node transformationGrid(const SixShapes& shapes, int low, int high, bool numbersAfter)
{
    GridAxis axis{double(low), double(high), 1, 1};
    axis.numbersAfter = numbersAfter;
    const CoordinateGrid paper(axis, axis, 30);
    Figure drawing = paper.figure();
    // Letters follow the order of the array, so moving a shape in it changes its letter and the
    // answers that rely on it.
    for (char letter = 'A'; const auto& corners : shapes)
        drawLetteredTriangle(drawing, paper, letter++, corners);
    return drawing;
}

Choice shapeLetters(std::string name)
{
    std::vector<Node> letters;
    for (const char letter : std::string("BCDEF"))
        letters.push_back(text("{}", std::string(1, letter)).bold());
    return Choice(std::move(name), letters).optionsNamed("opt");
}

} // namespace mp
