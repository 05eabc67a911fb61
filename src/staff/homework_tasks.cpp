/*
 * Collects the tasks for the students handed over by homeworkset1, then previews them or sends
 * them off. The search text decides which skills are listed, while the ticks are kept apart as
 * question keys, so they outlast a new search. selectedstudentssetnewtask has to open the screen,
 * because it empties the last choice and stores the students. During a preview or a request, busy
 * withholds the back button and both footer buttons.
 */
#include "screen/navigation.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

HomeworkTasks::HomeworkTasks(Context& context, const Screens& screens)
    : ListScreen(
          context, "homeworkset2", underMenu, "Choose the tasks", [this] { backtomenuhomeworkset2buttonpress(); }, 47),
      screens(screens), studentname(new TextBox(this, "studentname", {502, 7, 260, theme::controlHeight}))
{
    studentname->admitOnly(capitalLetters + smallLetters + ' ');
    studentname->setPrompt("Search skills and topics");
    studentname->onEdit = [this] { changeListenereditahomeworktasklist(); };
    // Down goes into what the search has found.
    studentname->onDown = [this] { list->focusRow(0); };

    // The footer's place is given for the whole canvas, so the top of this screen is taken off to
    // get a position inside it.
    const double footer = theme::footerTop + 4 - underMenu;
    previewtask = new Button(this, "previewtask", {492, footer, 120, theme::controlHeight}, "Preview",
                             Button::Secondary, [this] { previewtaskbuttonpress(); });
    settask = new Button(this, "settask", {624, footer, 160, theme::controlHeight}, "Set homework", Button::Primary,
                         [this] { previewsettaskbuttonpress(); });
    settask->ignoresSecondClick = true;
}

void HomeworkTasks::selectedstudentssetnewtask(StudentRegister ticked)
{
    context.navigation->hideMenu();
    sortCatalogue(context.allplc, {gradeField(context.session.region), SortField::Topic, SortField::Plc});
    // clear comes before the students are stored because it empties them as well.
    clear();
    students = std::move(ticked);
    changeListenereditahomeworktasklist();
    showChoice();
    enter();
}

void HomeworkTasks::clear()
{
    list->clear();
    students.clear();
    homeworktaskarray.clear();
    studentname->setText({});
    setBusy(false);
}

void HomeworkTasks::changeListenereditahomeworktasklist()
{
    const auto tasks = homeworkTasks(context.session.region, studentname->text());
    // The row maker keeps its own copy of the pointers; the skills themselves stay in the
    // catalogue.
    const auto make = [this, tasks](Item* parent, int index, const QRectF& area) {
        return makeRow(parent, area, *tasks[index]);
    };
    list->setRows(std::ssize(tasks), make, "No skill or topic holds those words.");
}

Item* HomeworkTasks::makeRow(Item* parent, const QRectF& area, const PlcEntry& skill)
{
    const std::string key(skill.question);
    // The tick is looked up by key each time a row is made, so a task that a search had hidden
    // comes back ticked.
    const bool ticked = std::ranges::count(homeworktaskarray, key) > 0;
    auto* row = new Row(parent, area, taskLabel(skill, context.session.region, !studentname->text().isEmpty()),
                        ticked ? Row::Chosen : Row::Plain);
    row->arm([this, key] { selectasearchtask(key); });
    return row;
}

void HomeworkTasks::selectasearchtask(const std::string& key)
{
    // erase returns how many keys it removed, so 0 means that the task was not ticked. A task
    // ticked again goes to the end: from A, B, C, two clicks on A give B, C, A.
    if (std::erase(homeworktaskarray, key) == 0)
        homeworktaskarray.push_back(key);
    list->refresh();
    showChoice();
}

void HomeworkTasks::setBusy(bool on)
{
    busy = on;
    showChoice();
}

void HomeworkTasks::showChoice()
{
    subtitle->setText(countOf(homeworktaskarray.size(), "task") + " chosen for " + countOf(students.size(), "student"));
    backtomenu->setOffered(!busy);
    for (Button* button : {previewtask, settask})
        button->setOffered(!busy && !homeworktaskarray.empty());
}

void HomeworkTasks::previewtaskbuttonpress()
{
    // The list comes back as soon as the preview starts to leave, but the buttons wait for the
    // second callback, when the preview has gone.
    setBusy(true);
    leaveLeft();
    screens.nextpreviewquestion->start(
        homeworktaskarray, [this] { comeBack(); }, [this] { setBusy(false); });
}

void HomeworkTasks::previewsettaskbuttonpress()
{
    const auto onLoginCompletesethomework = [this] {
        confirmSaved();
        screens.homeworkset1->selectedstudentsdeselectall();
        // The reply may come when this screen is no longer shown, and then there is nothing to go
        // back from.
        if (isShown())
            backtomenuhomeworkset2buttonpress();
    };
    // Success does not release the flag here; the clear at the next opening does. The last
    // callback releases it at once and keeps the chosen tasks.
    setBusy(true);
    calls().setHomework(homeworktaskarray, students,
                        awaiting<>(context.overlays.saving, onLoginCompletesethomework, [this] { setBusy(false); }));
}

void HomeworkTasks::backtomenuhomeworkset2buttonpress()
{
    leaveRight();
    screens.homeworkset1->comeBack();
    context.navigation->showMenu();
}

} // namespace mp::staff
