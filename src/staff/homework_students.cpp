/*
 * Three columns narrow the choice from a year group to classes to students, and each choice
 * fetches the rows of the next column. A change first drops everything to its right, so no later
 * column shows rows for an earlier choice. The ticks live in tickedYear,
 * selection().homeworkclassnames and tickedIds, not in the rows: a handler changes the data, and a
 * refresh builds the rows from it again. The ticked students then go to homeworkset2 for new
 * homework, or into the request that clears the last one.
 */
#include "screen/learning_flow.h"
#include "screen/report_pages.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

namespace {

constexpr double columnHeight = 480;
constexpr double padding = 12;

// The look is fixed when the row is built, so a changed tick shows after the list has been
// refreshed.
Row* tickRow(Item* parent, const QRectF& area, const QString& text, bool ticked, Action handler)
{
    auto* row = new Row(parent, area, text, ticked ? Row::Chosen : Row::Plain, std::move(handler));
    row->rightMargin = 36;
    return row;
}

// The alpha is set to 0 first because a panel that was hidden after an earlier fade still has its
// full alpha.
void fadeIn(Item* item)
{
    item->show();
    item->setAlpha(0);
    item->animate({.alpha = 1});
}

} // namespace

HomeworkStudents::HomeworkStudents(Context& context, const Screens& screens)
    : Screen(context, "homeworkset1", underMenu, "Homework", [this] { backtomenuhomeworkset1buttonpress(); }),
      screens(screens)
{
    subtitle->setText("Choose a year group, then its classes, then the students.");
    yeargroups = addColumn("yeargroups", "1  Year group", theme::margin, 160, columnHeight - padding);
    classnames = addColumn("classnames", "2  Classes", 184, 208, columnHeight - padding);
    // The students' list ends at 416 rather than 468, which leaves room for the two buttons that
    // start at 428 in the same panel.
    studentnames = addColumn("studentnames", "3  Students", 400, 384, columnHeight - 64);
    addStudentButtons();
    addReportBar();
}

// listBottom is measured from the top of the panel. The list starts at 52, so a listBottom of 468
// gives it a height of 416.
HomeworkStudents::Column HomeworkStudents::addColumn(const QString& name, const QString& heading, double left,
                                                     double width, double listBottom)
{
    auto* panel = new Panel(this, name, {left, bodyTop, width, columnHeight});
    new Label(panel, {}, {padding + 2, 8, 140, 36}, heading, theme::strong);
    return {panel, new List(panel, "scrollPaneworm", {padding, 52, width - padding - 6, listBottom - 52}, 40, 4)};
}

void HomeworkStudents::addStudentButtons()
{
    Item* panel = studentnames.panel;
    new Button(panel, "selectall", {158, 10, 96, 32}, "Select all", Button::Link,
               [this] { selectedstudentsselectall(); });
    new Button(panel, "deselectall", {258, 10, 114, 32}, "Deselect all", Button::Link,
               [this] { selectedstudentsdeselectall(); });

    const QRectF left(padding, columnHeight - 52, 176, theme::controlHeight);
    clearlastset = new Button(panel, "clearlastset", left, "Clear last homework", Button::Secondary,
                              [this] { clearsettaskbuttonpress(); });
    clearlastset->ignoresSecondClick = true;
    // The shift of 184 is the width of the first button, 176, and a gap of 8.
    setnewtask = new Button(panel, "setnewtask", left.translated(184, 0), "Set new homework", Button::Primary, [this] {
        leaveLeft();
        screens.homeworkset2->selectedstudentssetnewtask(tickedStudents());
    });
}

void HomeworkStudents::addReportBar()
{
    // Builds a handler that names the flow before the report opens. Two buttons share
    // transitiontoonscreen, and the flow name is what tells them apart.
    const auto opening = [this](const char* menuscreen, void (ReportPages::*opener)()) {
        return [=, this] {
            selection().menuscreen = menuscreen;
            (context.reports->*opener)();
        };
    };
    const RowButton reports[] = {
        {"lasttask", "Last homework", 146, opening("homeworkresults", &ReportPages::transitiontoonscreen)},
        {"alltasks", "All homework", 134, opening("homeworkresultsall", &ReportPages::transitiontoonscreen)},
        {"reporttask", "Last as PDF", 120, opening("homeworkresults", &ReportPages::transitiontoexporttopdf)},
        {"exceltask", "Last as CSV", 120, opening("homeworkresults", &ReportPages::transitiontoexporttocsv)},
    };
    control = new Panel(this, "control", {theme::margin, bodyTop + columnHeight + 10, theme::contentWidth, 64});
    new Label(control, {}, {padding + 2, 0, 196, 64}, "Results of these classes", theme::strong);
    // The buttons are laid out from left to right with gaps of 8: they start at 212, 366, 508 and
    // 636, and the last ends at 756.
    double left = 212;
    for (const RowButton& report : reports) {
        new Button(control, report.name, {left, padding, report.width, theme::controlHeight}, report.caption,
                   Button::Secondary, report.handler);
        left += report.width + 8;
    }
}

void HomeworkStudents::setuphomeworkscreen()
{
    dropClasses();
    // The year is reset before the rows are made, since each row compares itself with it.
    tickedYear = 0;
    const std::vector<int> years = yearsOffered(context.session.membershiptype);
    const auto make = [this, years](Item* parent, int index, const QRectF& area) {
        const int year = years[index];
        return tickRow(parent, area, QString("Year %1").arg(year), year == tickedYear,
                       [this, year] { selectasearchforclassnames(year); });
    };
    yeargroups.list->setRows(std::ssize(years), make, "No year groups");
    enter();
}

void HomeworkStudents::clear()
{
    // This comes first because dropClasses ends in ticksChanged, which reads the flag.
    clearing = false;
    yeargroups.list->clear();
    dropClasses();
}

// Empties the second column and, through dropStudents, the third. The ticked class names are in
// the shared selection, so they have to be cleared there and not just on the screen.
void HomeworkStudents::dropClasses()
{
    classnames.panel->hide();
    classnames.list->clear();
    classRows.clear();
    selection().homeworkclassnames.clear();
    dropStudents();
}

void HomeworkStudents::dropStudents()
{
    studentnames.panel->hide();
    control->hide();
    // The rows go before the students they are built from, because the row maker looks its student
    // up by index.
    studentnames.list->clear();
    chosenhomeworkstudents.clear();
    // Clearing the ticks last also withdraws both student buttons.
    selectedstudentsdeselectall();
}

void HomeworkStudents::selectasearchforclassnames(int year)
{
    selection().chosenhomeworkyeargroup = year;
    // A click on the ticked year unticks it, and 0 stands for no year. With 8 ticked, a click on 8
    // gives 0 and a click on 9 gives 9.
    tickedYear = year == tickedYear ? 0 : year;
    yeargroups.list->refresh();
    dropClasses();
    // Without a year there are no classes to ask for, so a running request is stopped and not
    // replaced.
    if (tickedYear == 0)
        return stopFetching();
    fadeIn(classnames.panel);
    calls().homeworkClasses(
        fetching<QStringList>([this](const QStringList& classes) { onLoginCompletegrouplist2(classes); }));
}

void HomeworkStudents::onLoginCompletegrouplist2(const QStringList& classes)
{
    // "ALL" is added to a list that has classes; an empty reply stays empty, so that the list
    // shows its message.
    classRows = classes.isEmpty() ? classes : QStringList("ALL") + classes;
    const auto make = [this](Item* parent, int index, const QRectF& area) {
        const QString name = classRows[index];
        return tickRow(parent, area, name, selection().homeworkclassnames.contains(name),
                       [this, name] { selectedclassnames(name); });
    };
    classnames.list->setRows(classRows.size(), make, "This year group has no classes.");
}

// "ALL" is kept among the ticked names as a name of its own. With ALL, 8A and 8B ticked, a click
// on 8A removes both 8A and ALL and leaves 8B. Another click on 8A puts it back at the end, but
// ALL stays unticked until it is clicked itself.
void HomeworkStudents::selectedclassnames(const QString& name)
{
    QStringList& ticked = selection().homeworkclassnames;
    if (name == "ALL")
        ticked = ticked.contains(name) ? QStringList() : classRows;
    else if (ticked.removeAll(name) > 0)
        ticked.removeAll("ALL");
    else
        ticked.append(name);
    classnames.list->refresh();

    // Each change of classes starts the students afresh, so ticks are lost even for students whose
    // class is still chosen.
    dropStudents();
    if (ticked.isEmpty())
        return stopFetching();
    fadeIn(studentnames.panel);
    fadeIn(control);
    calls().homeworkStudents(fetching<StudentRegister>(
        [this](StudentRegister students) { onLoginCompletegrouplist3(std::move(students)); }));
}

void HomeworkStudents::onLoginCompletegrouplist3(StudentRegister students)
{
    chosenhomeworkstudents = std::move(students);
    const auto make = [this](Item* parent, int index, const QRectF& area) {
        const StudentRegisterRow& student = chosenhomeworkstudents[index];
        // Ticks go by id, so two students of the same name are ticked separately.
        return tickRow(parent, area, student.name, tickedIds.contains(student.id),
                       [this, id = student.id] { selectedstudents(id); });
    };
    studentnames.list->setRows(std::ssize(chosenhomeworkstudents), make, "These classes have no students.");
}

void HomeworkStudents::selectedstudents(const QString& id)
{
    // erase returns how many ids it removed, so 0 means that the student was not ticked and has to
    // be added.
    if (!tickedIds.erase(id))
        tickedIds.insert(id);
    ticksChanged();
}

// tickedIds is a set, so students who are ticked already are not entered twice.
void HomeworkStudents::selectedstudentsselectall()
{
    for (const StudentRegisterRow& student : chosenhomeworkstudents)
        tickedIds.insert(student.id);
    ticksChanged();
}

void HomeworkStudents::selectedstudentsdeselectall()
{
    tickedIds.clear();
    ticksChanged();
}

// Has to follow each change of tickedIds or clearing. Both buttons need at least one ticked
// student, and both are withheld while a clearing request runs.
void HomeworkStudents::ticksChanged()
{
    studentnames.list->refresh();
    for (Button* button : {setnewtask, clearlastset})
        button->setOffered(!tickedIds.empty() && !clearing);
}

// Filters a copy of the register, so the students keep its order and the list on screen is left
// alone.
StudentRegister HomeworkStudents::tickedStudents() const
{
    StudentRegister students = chosenhomeworkstudents;
    std::erase_if(students, [this](const StudentRegisterRow& student) { return !tickedIds.contains(student.id); });
    return students;
}

void HomeworkStudents::clearsettaskbuttonpress()
{
    // The callbacks below run after this function has returned, so they hold copies of this helper
    // rather than references to it.
    const auto setClearing = [this](bool on) {
        clearing = on;
        ticksChanged();
    };
    const auto onLoginCompleteclearsethomework = [=, this] {
        // The ticks are emptied before the flag is released, so the refresh that follows leaves
        // both buttons off.
        tickedIds.clear();
        setClearing(false);
        confirmSaved();
    };
    setClearing(true);
    // The last callback releases the flag but leaves the ticks as they were, so the same students
    // can be tried again.
    calls().clearHomework(tickedStudents(), awaiting<>(context.overlays.saving, onLoginCompleteclearsethomework,
                                                       [=] { setClearing(false); }));
}

void HomeworkStudents::backtomenuhomeworkset1buttonpress()
{
    stopFetching();
    leaveRight();
    context.learning->returnToChallengeMenu();
}

} // namespace mp::staff
