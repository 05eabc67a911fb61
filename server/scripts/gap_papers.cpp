/*
 * Lists the exam paper templates that a school can use, turns a paper's questions into skill keys
 * or homework, keeps students' marks, and lets staff change or delete their school's own papers. A
 * paper is an ordered list of questions, and marks are tied to questions by position alone, so
 * that order matters throughout. Student and staff calls share the same functions, which are
 * handed the student that they are about. Handlers check their input before they write.
 */
#include "catalogue/matching.h"
#include "service/routes.h"
#include "store/progress.h"
#include "store/school_year.h"
#include "wire/csv.h"
#include "wire/json.h"
#include "wire/objective.h"

#include <QJsonObject>

namespace mp::server {
namespace {

// A mark above its question's maximum is kept, so the limit is what a mark box can hold.
constexpr int highestMark = 999;

// Shared by the two lists of papers, which differ in the test that they pass. The order is that of
// `templatesFor`, and no match gives an empty array.
QString listOfPapers(Request& request, const std::function<bool(const Template&)>& isWanted)
{
    QJsonArray rows;
    for (const Template& paper : templatesFor(request.db, request.school.id))
        if (isWanted(paper))
            rows.append(QJsonObject{{"name", paper.name}, {"id", QString::number(paper.id)}});
    return json::write(rows);
}

QString papersOfYearAndBoard(Request& request)
{
    const int year = request.number("analysisyeargroup");
    const int board = request.number("analysisexamboard", 1, examBoardCount);
    // With 1, papers from elsewhere that `templatesFor` also offers are left out; with 0 they
    // stay.
    const bool ownOnly = request.number("filterschool", 0, 1) == 1;
    return listOfPapers(request, [&](const Template& paper) {
        return paper.year == year && paper.board == board && (!ownOnly || paper.schoolId == request.school.id);
    });
}

QString ownPapers(Request& request)
{
    return listOfPapers(request, [&](const Template& paper) { return paper.schoolId == request.school.id; });
}

// In the paper's order, leaving out the questions that match no skill.
QStringList questionKeysOf(const Template& paper)
{
    // The result can be shorter than the paper, so a key's position does not tell its question's.
    // Two questions on one skill give the same key twice.
    QStringList keys;
    for (const TemplateQuestion& question : paper.questions) {
        const std::string objective = question.objective.toStdString();
        if (const PlcEntry* skill = matchSkill(builtInCatalogue(), objective, objective, Wanted::AnySkill))
            keys.append(toQString(skill->question));
    }
    return keys;
}

// Repeated keys stay in this reply, unlike in `setAsHomework`.
QString questionKeys(Request& request)
{
    return json::write(QJsonArray::fromStringList(questionKeysOf(request.paper("gapnumber"))));
}

// Gives every student of a class one homework made from the paper's skills.
QString setAsHomework(Request& request)
{
    QStringList keys = questionKeysOf(request.paper("gapnumber"));
    keys.removeDuplicates();
    const QList<User> students = request.studentsOfClass("yeargroup");
    // A paper whose questions match no skill, or a class without students, is refused before any
    // homework is added.
    require(!keys.isEmpty() && !students.isEmpty());
    for (const User& student : students)
        addHomework(request.db, student.id, keys, request.now);
    return "true";
}

// Sends the questions and the student's marks as two arrays of equal length, paired by position.
QString markSheetOf(Request& request, const User& student)
{
    const Template paper = request.paper("gapnumber");
    const QList<int> marks = marksOf(request.db, paper.id, student.id);
    QJsonArray questions;
    QJsonArray results;
    for (const TemplateQuestion& question : paper.questions) {
        // `questions.size()` is this question's index only until the question is appended, so the
        // mark must be added first. With marks 4 and 2 kept for a paper of three questions, the
        // third result is `none`.
        results.append(QString::number(marks.value(questions.size(), none)));
        questions.append(QJsonObject{{"questionno", question.number},
                                     {"skill", toTransportForm(question.objective)},
                                     {"mark", QString::number(question.marks)}});
    }
    return json::write(QJsonObject{{"gaptitle", paper.name}, {"gapanalysis", questions}, {"myresults", results}});
}

// The fields are numbered from 1 in the paper's order: a paper of three questions reads
// `gapoutcome1` to `gapoutcome3`. The paper decides how many are read, not the client.
QString saveMarksOf(Request& request, const User& student)
{
    const Template paper = request.paper("gapid");
    QList<int> marks;
    while (marks.size() < paper.questions.size())
        marks.append(request.number("gapoutcome" + QString::number(marks.size() + 1), 0, highestMark));
    setMarks(request.db, paper.id, student.id, marks);
    return "true";
}

QString deletePaper(Request& request)
{
    // Uses `ownPaper`, as `replacePaper` does, where the calls that only read a paper or save
    // marks use `paper`.
    request.db.run("DELETE FROM templates WHERE id = ?", {request.ownPaper("gapid").id});
    return "true";
}

// One line of a template file, without its label or the empty cells with which a spreadsheet pads it.
QStringList cellsOf(const Request& request, const QString& name)
{
    const auto fields = csvFields(request.text(name, 50'000));
    require(fields.has_value());
    QStringList cells;
    for (const QString& field : fields->mid(1))
        cells.append(withoutFormulaGuard(field.trimmed()));
    // Only empty cells at the end go. One in the middle stays, as the three lines are matched by
    // position: after the label, the cells 4, empty, 3, empty become 4, empty, 3.
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

// Keeps the paper's id and school, and replaces its name, year, board and whole list of questions
// from the lines of a template file.
QString replacePaper(Request& request)
{
    Template paper = request.ownPaper("gapid");
    paper.name = withoutFormulaGuard(request.text("gapname").trimmed());
    paper.year = request.number("gapyeargroup", firstYear, lastYear);
    paper.board = request.number("gapexamboard", 1, examBoardCount);

    const QStringList numbers = cellsOf(request, "questionnumbers");
    const QStringList objectives = cellsOf(request, "questionobjectives");
    const QStringList marks = cellsOf(request, "questionmarks");
    require(!paper.name.isEmpty() && !numbers.isEmpty() && numbers.size() <= Template::mostQuestions);
    // The loop below reads all three lists at one position, so unequal lengths must be refused
    // before it.
    require(objectives.size() == numbers.size() && marks.size() == numbers.size());
    paper.questions.clear();
    for (qsizetype position = 0; position < numbers.size(); ++position) {
        // `toInt` gives 0 for an empty cell or for text that is no whole number, so these fail the
        // lower limit along with a real 0.
        const int maximum = marks[position].toInt();
        require(1 <= maximum && maximum <= 99 && !numbers[position].isEmpty());
        paper.questions.append({numbers[position], objectives[position], maximum});
    }
    // Reached only when every question has passed; until then just the local copy has changed.
    storeTemplate(request.db, paper);
    return "true";
}

const Scripts scripts{
    {"QuenSgapdetail3secure.php", Access::SignedIn, "var1", papersOfYearAndBoard},
    {"QuenSgaphomework2.php", Access::SignedIn, "var1", questionKeys},
    {"QuenSgaphomework.php", Access::Staff, "success", setAsHomework},
    {"QuenSgrabgap2secure.php", Access::Student, "var1",
     [](Request& request) { return markSheetOf(request, request.user); }},
    {"QuenSgrabgap2secure2.php", Access::Staff, "var1",
     [](Request& request) { return markSheetOf(request, request.student("idvalue")); }},
    {"QuenSgapstudentsavesecure.php", Access::Student, "success",
     [](Request& request) { return saveMarksOf(request, request.user); }},
    {"QuenSgapstudentsavesecure2.php", Access::Staff, "success",
     [](Request& request) { return saveMarksOf(request, request.student("chosenid")); }},
    {"QuenSgapedit.php", Access::Staff, "var1", ownPapers},
    {"QuenSgapdeletetemplate.php", Access::Staff, "success", deletePaper},
    {"QuenSgapeditserver.php", Access::Staff, "success", replacePaper},
};

} // namespace
} // namespace mp::server
