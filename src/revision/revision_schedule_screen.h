#pragma once

#include "revision/placement_dialog.h"
#include "revision/revision_calendar.h"
#include "screen/flow.h"
#include "screen/titled_screen.h"
#include "ui/scroll_pane.h"

namespace mp {

// Everything in which the own, the consultation's and the gap paper's schedules differ.
struct ScheduleVariant {
    QString name;
    QString dialogName;
    QString title;
    std::function<QString()> whenEmpty; // what the list says when it has no skill
    PlacementDialog::Kind placing;
    const Results& results;
    std::optional<RunOrigin> runs; // a day of a consultation is never run
    std::function<RevisionList()> generateList;
    std::function<QString()> selectedstudent; // whose schedule is saved, if not the user's own
    ui::Action back;
};

// A list of skills beside a calendar, on which the session's schedule is planned.
class RevisionScheduleScreen : public TitledScreen
{
public:
    RevisionScheduleScreen(Context& context, ScheduleVariant variant);

    // Fills the screen and raises it, ready to slide in.
    void prepare();
    // Parks the screen and its dialog.
    void resetpositions();
    void clear() override;

    ui::Label* studentname;

private:
    Schedule& schedule() const { return context.session.revisionschedulearray; }
    // Rebuilds the list with nothing picked, and redraws the calendar.
    void refresh();
    void showSkills();
    void selectarevisionscheduletask(int plcid);
    void resetrevisionlistoptions();
    void dayPressed(const Day& day);
    void setupautocalendar(const Placement& placement, bool withGreen);
    void revisionschedulesavebuttonbuttonpress();

    const ScheduleVariant variant;
    RevisionList list;
    Skills listed;                 // by row
    int selectedrevisionskill = 0; // a plcid, or 0

    ui::List* scrollPaneworm;
    RevisionCalendar* settingmonth;
    PlacementDialog* dialog;
};

} // namespace mp
