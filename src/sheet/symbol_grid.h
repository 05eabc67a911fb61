#pragma once

#include "sheet/node.h"

namespace mp {

// Squares that each hold one of three symbols, told apart by shape and by fill, not by colour alone: 1 an open
// circle, 2 a shaded triangle, 3 a dark cross.
enum class Symbol { Circle = 1, Triangle = 2, Cross = 3 };

// The symbols in rows of four squares, in reading order.
Node symbolGrid(const std::vector<Symbol>& symbols, double side);
// One square with its symbol, the size of a line of text, to name the kind in words.
Node symbolKey(Symbol symbol);

} // namespace mp
