#pragma once

#include "screen/flow.h"

#include <QString>
#include <functional>

namespace mp {

// Student accounts, class analysis, consultations, homework and the scoreboards.
class StaffFlow : public Flow
{
public:
    virtual void classlistsbuttonpress() = 0;
    virtual void classanalysisbuttonpress() = 0;
    virtual void scoreboardbuttonpress() = 0;
    virtual void showstaffscoreboard() = 0;
    // Slides the first homework screen in from the right.
    virtual void setuphomeworkscreen() = 0;

    // For gap analysis: opens the year-group list for the flow that `menuscreen` names.
    virtual void showYearGroups() = 0;
    // Slides the list that led to the exam boards (the classes, or in bulk the year groups) out to the left, and back.
    virtual void leaveGroupLists() = 0;
    virtual void returnToGroupLists() = 0;

    struct RegisterHandlers {
        std::function<void()> shown; // the register is sliding in from the right
        std::function<void(const QString& id, const QString& name)> chosen;
        std::function<void()> back; // it is sliding out to the right
    };
    // Fetches the register of the selected class. If that fails, the register goes back by itself.
    virtual void showStudentRegister(RegisterHandlers handlers) = 0;
    // Slides the register out to the left, and back.
    virtual void leaveStudentRegister() = 0;
    virtual void returnToStudentRegister() = 0;
};

} // namespace mp
