#pragma once

#include "worked/page.h"

namespace mp {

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

} // namespace mp
