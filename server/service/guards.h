#pragma once

#include "service/mailings.h"
#include "service/sign_in_turns.h"

namespace mp::server {

// What the service keeps in memory to stay fair under guessing and floods. It belongs to the event thread.
struct Guards {
    SignInTurns signIns;
    Mailings mail;
};

} // namespace mp::server
