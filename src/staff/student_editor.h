#pragma once

#include "staff/student_form.h"

#include <map>

namespace mp::staff {

// One student's account, with the reset of its password.
class StudentEditor : public StudentForm
{
public:
    StudentEditor(Context& context, const Screens& screens);

    void open(const StudentRecord& student);
    void clear() override;

private:
    void saveeditastudentbuttonpress();
    void selectresetpassword();
    void onLoginCompleteresetstudentpassword(const QString& id, const QString& made);
    void onFinishloadererrorresetpassword(const QString& id);
    // The password box and the two buttons that depend on it, as they should be for the open record.
    void showPassword();

    const Screens& screens;
    ui::Button* resetpassword;
    StudentRecord searcheditingstudent;
    // By record id, what stands in the password box while a reset runs or has just failed.
    std::map<QString, QString> resetNotes;
};

} // namespace mp::staff
