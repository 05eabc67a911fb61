#pragma once

#include "staff/screen.h"
#include "ui/text_box.h"

namespace mp::staff {

// The second homework screen: the skills to set. It takes over the window from the main menu.
class HomeworkTasks : public ListScreen
{
public:
    HomeworkTasks(Context& context, const Screens& screens);

    void selectedstudentssetnewtask(StudentRegister ticked);
    void clear() override;

private:
    void changeListenereditahomeworktasklist();
    ui::Item* makeRow(ui::Item* parent, const QRectF& area, const PlcEntry& skill);
    void selectasearchtask(const std::string& key);
    void previewtaskbuttonpress();
    void previewsettaskbuttonpress();
    void backtomenuhomeworkset2buttonpress();
    void setBusy(bool on);
    void showChoice();

    const Screens& screens;
    ui::TextBox* studentname; // despite its name, it searches the skills
    ui::Button* previewtask;
    ui::Button* settask;

    StudentRegister students;
    QuestionKeys homeworktaskarray; // in the order of ticking
    bool busy = false;              // with a preview, or with the request that sets the homework
};

} // namespace mp::staff
