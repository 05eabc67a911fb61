#pragma once

#include "screen/context.h"
#include "screen/staff_flow.h"

#include <memory>

namespace mp {

std::unique_ptr<StaffFlow> makeStaffFlow(Context& context);

} // namespace mp
