#pragma once

#include "screen/learning_flow.h"
#include "session/session.h"

#include <optional>

namespace mp {

// Skills in the order in which they were chosen, as rows of the built-in catalogue.
using Skills = std::vector<const PlcEntry*>;

// Gives each chosen skill an entry with a row for its question, so that a score has somewhere to go.
void checkallplcsareindataarray(Results& taskdata, const Skills& designtestarray);

// The skills to ask, each once and in the choice's order. The weak ones are those below half their marks; failing
// that, below three quarters, and so on upwards until there is one.
Skills buildtransitionquestionarray(const Results& taskdata, const Skills& designtestarray, Asking cyclethrough);

// The marks gained, from a question's totalscore. Nothing when none was gained and a part was left blank.
std::optional<int> decodeScore(int totalscore);

void storeScore(Results& taskdata, const PlcEntry& skill, int score);

} // namespace mp
