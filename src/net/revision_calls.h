#pragma once

#include "session/session.h"

#include <functional>

namespace mp {

class Server;

// Saves the session's whole schedule: as the user's own, or in a consultation as that of `selectedstudent`.
void saveRevisionSchedule(Server& server, const Session& session, const QString& selectedstudent,
                          std::function<void(bool saved)> onReply, std::function<void()> onFailure);

} // namespace mp
