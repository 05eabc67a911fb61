#include "questions/ratio/ratio6.h"

namespace mp {

REGISTER_QUESTION(ratio6);

} // namespace mp
