#pragma once

#include "modules/module.h"

namespace mp::ui {

// The screens know it as a part of the kit.
using Module = mp::Module;

} // namespace mp::ui
