#pragma once

#include "screen/flow.h"
#include "session/session.h"

#include <functional>

namespace mp {

// The student whom a teacher is consulting. The schedule being edited is the session's.
struct ConsultedStudent {
    QString id;
    QString name;
    std::string tier;
    Results consultationtaskdata;
};

// The three revision schedules.
class RevisionFlow : public Flow
{
public:
    virtual void revisionschedulebuttonpress() = 0;
    // Slides in from the right. Its back button slides it out again and calls `back`.
    virtual void openConsultationSchedule(ConsultedStudent student, std::function<void()> back) = 0;
    // Rises over the paper list, offering the skills of the paper's questions.
    virtual void openGapSchedule(QuestionKeys ffpaperqladata) = 0;
};

} // namespace mp
