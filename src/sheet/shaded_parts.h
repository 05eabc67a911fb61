#pragma once

#include "maths/fraction.h"
#include "sheet/node.h"

namespace mp {

// A whole cut into equal parts, some of them shaded.

// Shaded clockwise from the top.
Node shadedPie(Fraction shaded, double diameter);
// With the same label in each part.
Node shadedBar(Fraction shaded, const Node& label, double width);
// Ten by ten, shaded row by row.
Node hundredSquare(int shaded, double side);

// A pie chart by angle: sectors clockwise from the top, each numbered as its line of the key beside the pie, so that
// no sector is told by its colour alone.
struct PieSector {
    Node name;
    double degrees = 0;
};
Node pieChart(std::vector<PieSector> sectors, double diameter);

// A row of a pictogram: a whole symbol for each one that the row holds, then what is left over as the part of a
// symbol that it is, from its left: a half is the left half, a quarter the top left quarter.
Node pictogramRow(double symbols, double symbolSize = 30);
// The key of a pictogram: one symbol, and what it stands for.
Node pictogramKey(Node standsFor, double symbolSize = 30);

// Tally marks for the count: four strokes and a fifth across them in each gate.
Node tally(int count);

} // namespace mp
