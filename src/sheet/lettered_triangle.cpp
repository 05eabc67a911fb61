#include "sheet/lettered_triangle.h"

#include "sheet/text.h"

namespace mp {

void drawLetteredTriangle(Figure& drawing, const CoordinateGrid& paper, char letter,
                          const std::array<Point, 3>& corners)
{
    const auto& [square, across, up] = corners;
    const Node name = text("{}", std::string(1, letter)).bold();
    drawing.polygon(paper.at({square, across, up}), Ink::Tint, {Ink::Accent, 1.8});
    // Only inside a triangle longer than two squares a side does the letter stand clear of all three sides; beside a
    // smaller one's long side, it names it as plainly.
    if (length(across - square) > 2)
        drawing.label(paper.at(square + (across + up - square * 2) * 0.3), name);
    else
        drawing.label(paper.at(midpoint(across, up)), name, midpoint(across, up) - square);
}

} // namespace mp
