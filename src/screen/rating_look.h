/*
 * Declares how a rating is shown, as ink, tint or row state.
 */
#pragma once

#include "session/scores.h"
#include "ui/row.h"

namespace mp {

Ink inkOf(Rating rating);
Ink tintOf(Rating rating);
ui::Row::State rowStateOf(Rating rating);

} // namespace mp
