#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The shapes A to F of a transformations question, each a right-angled triangle given right angle first.
using SixShapes = std::array<std::array<Point, 3>, 6>;

// The grid of the simple transformations. A is symmetric only about y = x, so each question on it has one right
// answer.
inline constexpr SixShapes simpleTransformationShapes{{
    {{{2, 2}, {4, 2}, {2, 4}}},       // A
    {{{-2, 2}, {-4, 2}, {-2, 4}}},    // B: A reflected in the y-axis, or turned 90 degrees anticlockwise about (0, 0)
    {{{0, 2}, {-2, 2}, {0, 0}}},      // C: A turned half way round (1, 2)
    {{{2, -2}, {4, -2}, {2, -4}}},    // D: A turned 90 degrees clockwise about (0, 0)
    {{{-2, -2}, {-4, -2}, {-2, -4}}}, // E: A reflected in y = -x, or turned half way round (0, 0)
    {{{2, 0}, {4, 0}, {2, -2}}},      // F: A reflected in y = 1
}};

// The grid of the combined ones. C is symmetric about y = x + 2, so that the routes from C to B, from B to F and from F
// back to C all hold.
inline constexpr SixShapes combinedTransformationShapes{{
    {{{-1, -1}, {-1, -3}, {-3, -1}}}, // A
    {{{1, -1}, {3, -1}, {1, -3}}},    // B
    {{{3, 5}, {5, 5}, {3, 7}}},       // C
    {{{-1, 1}, {-3, 1}, {-1, 3}}},    // D
    {{{1, 1}, {1, 3}, {3, 1}}},       // E
    {{{-1, 3}, {-1, 5}, {-3, 3}}},    // F
}};

// The shapes on a grid that runs from low to high both ways; its numbers above and right of the axes where the
// shapes fill the spaces below and left of them.
Node transformationGrid(const SixShapes& shapes, int low, int high, bool numbersAfter = false);

// The letters B to F to choose from, as options opt1 to opt5.
Choice shapeLetters(std::string name);

} // namespace mp
