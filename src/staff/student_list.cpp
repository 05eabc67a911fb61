#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

namespace {

constexpr double yearColumn = 400;
constexpr double classColumn = 560;

} // namespace

StudentList::StudentList(Context& context, const Screens& screens)
    : ListScreen(context, "editastudentmenu", underBar, "Edit a student", {}, 56, 92), screens(screens),
      studentname(new TextBox(this, "studentname", {502, 7, 260, theme::controlHeight}))
{
    subtitle->setText("Choose a student to open their account.");
    studentname->admitOnly(capitalLetters + digitCharacters);
    studentname->setPrompt("Search by user id");
    studentname->onEdit = [this] { searcheditnames2(); };
    for (const auto& [x, words] :
         {std::pair(22.0, "User id"), std::pair(yearColumn, "Year group"), std::pair(classColumn, "Class")})
        new Label(this, {}, {theme::margin + x, bodyTop, 150, 24}, words, theme::strong);
}

void StudentList::searcheditnames()
{
    putAway();
    clear();
    const auto onLoginCompleteeditastudent = [this](std::vector<StudentRecord> students) {
        dataeditsearch = std::move(students);
        searcheditnames2();
        if (!isShown())
            rise();
    };
    calls().allStudents(fetching<std::vector<StudentRecord>>(onLoginCompleteeditastudent));
}

void StudentList::searcheditnames2()
{
    const QString search = studentname->text();
    std::vector<std::size_t> shown;
    for (std::size_t n = 0; n < dataeditsearch.size(); ++n)
        if (dataeditsearch[n].name.contains(search))
            shown.push_back(n);
    const auto make = [this, shown](Item* parent, int index, const QRectF& area) {
        return makeRow(parent, area, dataeditsearch[shown[index]]);
    };
    list->setRows(std::ssize(shown), make,
                  search.isEmpty() ? "The school has no students yet." : "No user id holds those letters.");
}

Item* StudentList::makeRow(Item* parent, const QRectF& area, const StudentRecord& student)
{
    const auto selectstudenttoedit = [this, student] {
        leaveLeft();
        screens.editasinglestudent->open(student);
    };
    auto* row = new Row(parent, area, student.name, Row::Plain, selectstudenttoedit);
    row->rightMargin = area.width() - yearColumn + 8;
    new Label(row, "yeargroup", {yearColumn, 0, 150, area.height()}, student.yeargroup);
    new Label(row, "classname", {classColumn, 0, 170, area.height()}, student.classname);
    return row;
}

void StudentList::passwordWasReset(const QString& id, const QString& password)
{
    const auto student = std::ranges::find(dataeditsearch, id, &StudentRecord::id);
    if (student == dataeditsearch.end())
        return;
    student->password = password;
    student->updated = false;
    studentname->setText({});
    searcheditnames2();
}

void StudentList::clear()
{
    list->clear();
    dataeditsearch.clear();
    studentname->setText({});
}

} // namespace mp::staff
