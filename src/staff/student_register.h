#pragma once

#include "screen/staff_flow.h"
#include "staff/screen.h"

namespace mp::staff {

// The students of the selected class, from whom a consultation or gap analysis picks one.
class RegisterScreen : public ListScreen
{
public:
    explicit RegisterScreen(Context& context);

    void open(const QString& heading, StaffFlow::RegisterHandlers newHandlers);

private:
    void ongapdetailCompletestudentregister(const StudentRegister& students);
    void goBack();

    StaffFlow::RegisterHandlers handlers;
};

} // namespace mp::staff
