#pragma once

#include "catalogue/catalogue.h"
#include "net/server.h"
#include "session/session.h"

namespace mp {

// Sends the session's whole record with the score just gained. An accepted save gives the next token; one that is
// refused counts as failed.
ServerCall saveResultsCall(const Session& session, const PlcEntry& skill, int score,
                           std::function<void(const QString& securitycode)> accepted, std::function<void()> failed);

// One use of a skill's teaching material.
struct MediaUse {
    bool powerpoint = false;
    int vidcount = 0;   // seconds
    int therapypp = 0;  // the plcid, for a presentation
    int therapyvid = 0; // the plcid, for a video
};

// Any reply counts as delivery, whatever it says.
ServerCall mediaUseCall(const Session& session, const MediaUse& use, std::function<void(bool delivered)> ended);

QUrl videoAddress(const Server& server, int therapy);

} // namespace mp
