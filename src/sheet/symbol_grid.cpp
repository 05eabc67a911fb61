/*
 * Draws symbols in unit squares, four to a row, in a figure sized from the side asked for. The
 * grid and the single-square key share one drawing routine, so a symbol has the same proportions
 * in both.
 */
#include "sheet/symbol_grid.h"

#include "sheet/figure.h"

#include <cmath>

namespace mp {
namespace {

void drawSquare(Figure& figure, Point corner, Symbol symbol)
{
    // Symbols are drawn about the middle with offsets below 0.5, which keeps their outlines inside
    // the square.
    const Point middle = corner + Point{0.5, 0.5};
    figure.polygon({corner, corner + Point{1, 0}, corner + Point{1, 1}, corner + Point{0, 1}}, Ink::Paper, gridPen);
    switch (symbol) {
    case Symbol::Circle: figure.circle(middle, 0.3, Ink::Paper, outlinePen); break;
    case Symbol::Triangle:
        figure.polygon({middle + Point{-0.32, -0.26}, middle + Point{0.32, -0.26}, middle + Point{0, 0.3}}, Ink::Shade,
                       outlinePen);
        break;
    case Symbol::Cross:
        figure.line({middle + Point{-0.27, -0.27}, middle + Point{0.27, 0.27}}, {Ink::Text, 4});
        figure.line({middle + Point{-0.27, 0.27}, middle + Point{0.27, -0.27}}, {Ink::Text, 4});
        break;
    }
}

} // namespace

Node symbolGrid(const std::vector<Symbol>& symbols, double side)
{
    // Rounds up, so 5 symbols take (5 + 3) / 4 = 2 rows.
    const int rows = static_cast<int>((symbols.size() + 3) / 4);
    Figure figure(side * 4, side * rows);
    // Rows count down from the highest y: with two rows, index 5 goes to column 1, y 0.
    for (std::size_t i = 0; i < symbols.size(); ++i)
        drawSquare(figure, {static_cast<double>(i % 4), static_cast<double>(rows - 1 - static_cast<int>(i / 4))},
                   symbols[i]);
    return figure;
}

Node symbolKey(Symbol symbol)
{
    Figure figure(22, 22);
    drawSquare(figure, {0, 0}, symbol);
    return figure;
}

} // namespace mp
