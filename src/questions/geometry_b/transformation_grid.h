#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The shapes A to F of a transformations question, each a right-angled triangle given right angle first.
using SixShapes = std::array<std::array<Point, 3>, 6>;

// The shapes on a grid that runs from low to high both ways.
Node transformationGrid(const SixShapes& shapes, int low, int high);

// The letters B to F to choose from, as options opt1 to opt5.
Choice shapeLetters(std::string name);

} // namespace mp
