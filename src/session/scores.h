#pragma once

#include "catalogue/catalogue.h"
#include "catalogue/rating.h"
#include "session/session.h"

#include <optional>

namespace mp
{

// The score of a skill's question, capped at its marks; nothing when it has not been attempted.
// Where the results repeat an entry, the first that holds a score counts.
std::optional<int> scoreOf(const Results& results, const PlcEntry& skill);

} // namespace mp
