#include "questions/ratio/ratio7.h"

namespace mp {

REGISTER_QUESTION(ratio7);

} // namespace mp
