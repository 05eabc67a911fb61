/*
 * Gives the caller sole ownership of a new revision flow.
 */
#pragma once

#include "screen/context.h"
#include "screen/revision_flow.h"

#include <memory>

namespace mp {

std::unique_ptr<RevisionFlow> makeRevisionFlow(Context& context);

} // namespace mp
