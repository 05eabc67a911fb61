#include "staff/student_register.h"

namespace mp::staff {

using namespace ui;

RegisterScreen::RegisterScreen(Context& context)
    : ListScreen(context, "studentregisterselect", underMenu, {}, [this] { goBack(); })
{
}

void RegisterScreen::open(const QString& heading, StaffFlow::RegisterHandlers newHandlers)
{
    handlers = std::move(newHandlers);
    title->setText(heading);
    subtitle->setText(selectedClassInWords());
    list->clear();
    fitToFlow();
    enter();
    handlers.shown();
    calls().studentRegister(fetching<StudentRegister>(
        [this](const StudentRegister& students) { ongapdetailCompletestudentregister(students); },
        [this] { goBack(); }));
}

void RegisterScreen::ongapdetailCompletestudentregister(const StudentRegister& students)
{
    const auto make = [this, students](Item* parent, int index, const QRectF& area) {
        return new Row(parent, area, students[index].name, Row::Plain, [this, student = students[index]] {
            selection().chosenstudent = student.id;
            selection().chosenstudentname = student.name;
            handlers.chosen(student.id, student.name);
        });
    };
    list->setRows(std::ssize(students), make, "This class has no students.");
}

void RegisterScreen::goBack()
{
    stopFetching();
    leaveRight();
    handlers.back();
}

} // namespace mp::staff
