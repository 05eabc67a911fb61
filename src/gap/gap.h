/*
 * Gives the rest of the program gap analysis through its interface alone.
 */
#pragma once

#include "screen/context.h"
#include "screen/gap_flow.h"

#include <memory>

namespace mp {

// The context must outlive the result.
std::unique_ptr<GapFlow> makeGapFlow(Context& context);

} // namespace mp
