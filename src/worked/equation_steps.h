#pragma once

#include "worked/page.h"

namespace mp {

// The moves of solving an equation, in words, as every family's pages write them.

// A step's words, which name the move and then say why, under the name of the move's own line. One text, so that
// the sentence wraps as a whole.
template <class... Pieces>
Node instruction(int line, const std::string& move, std::string_view why, const Pieces&... pieces)
{
    return text(move + std::string(why), pieces...).named("working" + std::to_string(line));
}

// "Subtract 5 from both sides", or for a negative value "Add 5 to both sides": the move that takes it off one side.
std::string removing(int value, const std::string& letter = {});
std::string dividing(int by);

// Where 1 is put in place of x, the x term is its number, with nothing to multiply: "With $x$ = 1, the $x$ term is
// just 12.", in text() markup.
std::string xTermAtOne(int coefficient);

// The last move of a solution: divide both sides by the unknown's coefficient, to find it; or, where that coefficient
// is 1, say that the unknown already stands on its own, since dividing by 1 changes nothing, and then whenOne.
Node dividingToFind(int line, int by, const std::string& letter, const std::string& whenOne = {});

} // namespace mp
