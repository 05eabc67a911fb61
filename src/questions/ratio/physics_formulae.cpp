/*
 * Lays the four formulae out as one highlighted table without rules, each row pairing the wording
 * with its symbols.
 */
#include "questions/ratio/physics_formulae.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

namespace mp {

Node physicsFormulae()
{
    // The return type is written out because C++ can't deduce one for a lambda from a braced list.
    const auto line = [](const char* words, Node symbols) -> std::vector<Node> { return {text(words), symbols}; };
    return highlighted(table({line("weight = mass × gravitational field strength", maths("w = m × g")),
                              line("work done = force × distance", maths("w = F × s")),
                              line("pressure = force ÷ area", maths("P = F / A")),
                              line("distance = speed × time", maths("s = v × t"))},
                             {.ruled = false, .align = Align::Start, .padding = {8, 3}}));
}

} // namespace mp
