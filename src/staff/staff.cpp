#include "staff/staff.h"

#include "screen/navigation.h"
#include "staff/screens.h"

namespace mp::staff {
namespace {

// Makes the staff screens, and is the way in to them.
class Staff : public StaffFlow
{
public:
    explicit Staff(Context& context) : context(context)
    {
        screens = {
            .classlistmenu = new ClassListMenu(context, screens),
            .admincontrolscreen = make<AdminControl>(),
            .addastudentmenu = make<AddStudent>(screens),
            .editastudentmenu = make<StudentList>(screens),
            .editasinglestudent = make<StudentEditor>(screens),
            .bulkaddstudents =
                make<BulkScreen>("bulkaddstudents", "Add students in bulk",
                                 "Whole classes and year groups are added on the user-administration site."),
            .bulkeditstudents = make<BulkScreen>("bulkeditstudents", "Edit students in bulk",
                                                 "Many accounts are changed at once on the user-administration site."),
            .yeargroupselect = make<YearGroupList>(screens),
            .groupselect = make<ClassList>(screens, "groupselect"),
            .groupselect2 = make<ClassList>(screens, "groupselect2"),
            .topicselection4 = make<AnalysisMenu>(screens),
            .studentregisterselect = make<RegisterScreen>(),
            .consultationscreen = make<Consultation>(screens),
            .homeworkset1 = make<HomeworkStudents>(screens),
            .homeworkset2 = make<HomeworkTasks>(screens),
            .nextpreviewquestion = new HomeworkPreview(context),
            .topicselection3 = make<StudentScoreboard>(),
            .textselection3b = make<StaffScoreboard>(),
        };
    }

    void resetpositions() override
    {
        screens.classlistmenu->close();
        screens.nextpreviewquestion->putAway();
        for (Screen* screen : all)
            screen->putAway();
    }

    void signedOut() override
    {
        for (Screen* screen : all)
            screen->clear();
    }

    void classlistsbuttonpress() override
    {
        context.navigation->clearWindow();
        screens.classlistmenu->open();
    }

    void classanalysisbuttonpress() override
    {
        context.navigation->clearWindow();
        context.session.selection.menuscreen = "Class analysis";
        showYearGroups();
    }

    void scoreboardbuttonpress() override
    {
        context.navigation->clearWindow();
        context.navigation->lightMenuButton(MenuButton::scoreboard);
        if (!context.session.staffmember)
            return screens.topicselection3->open();
        context.session.selection.menuscreen = "Scoreboard";
        showYearGroups();
    }

    void showstaffscoreboard() override { screens.textselection3b->showstaffscoreboard(); }
    void setuphomeworkscreen() override { screens.homeworkset1->setuphomeworkscreen(); }

    void showYearGroups() override { screens.yeargroupselect->prepareyeargroupscreen(); }
    void leaveGroupLists() override { lastGroupList()->leaveLeft(); }
    void returnToGroupLists() override { lastGroupList()->comeBack(); }

    void showStudentRegister(RegisterHandlers handlers) override
    {
        screens.studentregisterselect->open("Choose a student to enter marks for", std::move(handlers));
    }
    void leaveStudentRegister() override { screens.studentregisterselect->leaveLeft(); }
    void returnToStudentRegister() override { screens.studentregisterselect->comeBack(); }

private:
    template <class Kind, class... Arguments>
    Kind* make(Arguments&&... arguments)
    {
        auto* screen = new Kind(context, std::forward<Arguments>(arguments)...);
        all.push_back(screen);
        return screen;
    }

    Screen* lastGroupList() const
    {
        if (context.session.selection.menuscreen == "Gap analysis bulk")
            return screens.yeargroupselect;
        return screens.groupselect2;
    }

    Context& context;
    Screens screens;
    std::vector<Screen*> all;
};

} // namespace
} // namespace mp::staff

std::unique_ptr<mp::StaffFlow> mp::makeStaffFlow(Context& context)
{
    return std::make_unique<staff::Staff>(context);
}
