#pragma once

#include "staff/student_form.h"

namespace mp::staff {

// The form for one new student, whose password the server makes.
class AddStudent : public StudentForm
{
public:
    AddStudent(Context& context, const Screens& screens);

    void addastudentbuttonpress();

private:
    void saveaddastudentbuttonpress();
    void showCreated(bool created);

    ui::Button* createanotherbutton;
    ui::Label* message;
};

} // namespace mp::staff
