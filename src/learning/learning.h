/*
 * Declares the factory that gives its caller sole ownership of a LearningFlow.
 */
#pragma once

#include "screen/context.h"
#include "screen/learning_flow.h"

#include <memory>

namespace mp {

std::unique_ptr<LearningFlow> makeLearningFlow(Context& context);

} // namespace mp
