#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/rating.h"
#include "session/session.h"

#include <optional>

namespace mp {

// The score of a skill's question; nothing when it has not been attempted.
// Where the results repeat an entry, the first that holds a score counts.
std::optional<int> storedScoreOf(const Results& results, const PlcEntry& skill);
// The same, capped at its marks.
std::optional<int> scoreOf(const Results& results, const PlcEntry& skill);

} // namespace mp
