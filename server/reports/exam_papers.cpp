/*
 * Builds the gap analysis of exam papers: marks by question for a class or one student, the
 * questions to work on, and how far each class has entered its marks. marksByQuestion feeds the
 * reports on a single paper; staff pages give it a class and student pages only the signed-in
 * user, so both share one way of reading marks. The last page gives out a paper as a CSV file that
 * can be edited and loaded again.
 */
#include "reports/marks_grid.h"
#include "wire/csv.h"

#include <algorithm>

namespace mp::server {
namespace {

// Each question of the paper with the students' marks for it.
QList<GridRow> marksByQuestion(Request& request, const Template& paper, const QList<User>& students)
{
    // The rows are made first, one for each question, so that each student can then add one score
    // to every row. The scores of a row therefore follow the order of students.
    QList<GridRow> rows;
    for (const TemplateQuestion& question : paper.questions)
        rows.append({question.number + ". " + question.objective, question.marks});
    for (const User& student : students) {
        const QList<int> marks = marksOf(request.db, paper.id, student.id);
        // Marks belong to questions by position. If a paper has 5 questions and a student 3 marks,
        // the last two stay blank; with no marks at all, every question does. Marks beyond the
        // last question are not read.
        for (qsizetype index = 0; index < rows.size(); ++index)
            rows[index].scores.append({index < marks.size() ? std::optional(marks[index]) : std::nullopt});
    }
    return rows;
}

// A null rate asks for the plain version, which then needs no legend either.
Report classMarks(Request& request, Rater rate)
{
    const Template paper = request.paper("gapanalysisnumber");
    const QList<User> students = request.studentsOfClass("yeargroup");
    return {.title = "Gap analysis: " + paper.name,
            .subject = describeClass(request, "yeargroup"),
            .note = "A blank has not been entered. A mark above the maximum counts as full marks.",
            .tables = {marksGrid({}, "Question", students, marksByQuestion(request, paper, students), rate)},
            .legend = rate ? examLegend : QStringList()};
}

// A page's builder receives only the request, so the choice of rating is fixed here and in
// colouredMarks.
Report plainMarks(Request& request)
{
    return classMarks(request, nullptr);
}

Report colouredMarks(Request& request)
{
    return classMarks(request, examRating);
}

Report ownMarks(Request& request)
{
    const Template paper = request.paper("gapanalysisnumber");
    Table table{.columns = {{"Question", Column::Prose}, {"Mark"}}};
    Tally total;
    // The list holds one student, so each question has exactly one score. A blank is left out of
    // the total and of its maximum: 3 of 4 on one question and a blank on another make 3 of 4, not
    // 3 of 9.
    for (const GridRow& question : marksByQuestion(request, paper, {request.user}))
        if (const auto mark = question.scores.first().score) {
            table.rows.append({question.label, ratedScore(*mark, question.marks, examRating)});
            total.add(*mark, question.marks);
        }
    table.totals = {{"Total", scoreCell(total.score, total.marks)}, {"Percentage", percentCell(total, examRating)}};
    return {.title = "Gap analysis: " + paper.name,
            .subject = describeStudent(request.user),
            .tables = {table},
            .whenEmpty = "No marks have been entered for this paper yet.",
            .legend = examLegend};
}

Report weakQuestions(Request& request, const QList<User>& students, const QString& subject)
{
    // The two worksheets take the paper from the field gapnumber, where the reports above read
    // gapanalysisnumber.
    const Template paper = request.paper("gapnumber");
    QList<std::pair<QString, Tally>> weak;
    bool hasMarks = false;
    for (const GridRow& question : marksByQuestion(request, paper, students)) {
        Tally tally;
        // Only students with a mark count. Marks of 1 and 3 on a question worth 4, and a third
        // student's blank, give 4 of 8.
        for (const GridScore& each : question.scores)
            if (each.score)
                tally.add(*each.score, question.marks);
        // Noted before the green questions are dropped, so that an empty list can say whether all
        // is green or nothing has been entered.
        hasMarks |= tally.count > 0;
        if (examRating(tally.score, tally.marks) != Rating::Green)
            weak.append({question.label, tally});
    }
    // Sorts by the share gained, not by the marks lost: 1 of 4 comes before 3 of 10. The cast
    // keeps the fraction, and equal shares stay in the order of the paper.
    std::ranges::stable_sort(weak, {}, [](const auto& each) { return double(each.second.score) / each.second.marks; });

    Table table{.columns = {{"Question", Column::Prose}, {"Marks gained"}}};
    for (const auto& [label, tally] : weak)
        table.rows.append({label, percentCell(tally, examRating)});
    return {.title = "Questions to work on: " + paper.name,
            .subject = subject,
            .note = "The questions on which less than three quarters of the marks were gained, weakest first.",
            .tables = {table},
            .whenEmpty = hasMarks ? "Every question is green." : "No marks have been entered for this paper yet.",
            .legend = examLegend.first(2)};
}

Report classWorksheet(Request& request)
{
    return weakQuestions(request, request.studentsOfClass("yeargroup"), describeClass(request, "yeargroup"));
}

Report ownWorksheet(Request& request)
{
    return weakQuestions(request, {request.user}, describeStudent(request.user));
}

Report usage(Request& request)
{
    const QList<User> students = request.yearGroup("yeargroup");
    // This list sets the order of the class columns, and the rows below must go through it in the
    // same order.
    const QStringList classes = classesOf(students);
    Table table{.columns = {{"Paper", Column::Prose}, {"Board", Column::Text}}};
    for (const QString& name : classes)
        table.columns.append({name});

    for (const Template& paper : templatesFor(request.db, request.school.id)) {
        if (paper.year != request.number("yeargroup"))
            continue;
        // The tally counts students here, not marks: each adds one to the count, and one to the
        // score if any mark is stored. A class of 25 in which 18 have marks shows 18 of 25.
        QMap<QString, Tally> entered;
        for (const User& student : students)
            entered[student.className].add(marksOf(request.db, paper.id, student.id).isEmpty() ? 0 : 1, 1);
        // Boards are numbered from 1, the list from 0. A number outside the list gives an empty
        // cell.
        table.rows.append({paper.name, examBoards.value(paper.board - 1)});
        for (const QString& name : classes)
            table.rows.last().append(QString("%1 of %2").arg(entered[name].score).arg(entered[name].count));
    }
    return {.title = "Gap analysis usage",
            .subject = describeYear(request, "yeargroup"),
            .note = "How many students of each class have marks for each paper.",
            .tables = {table},
            .whenEmpty = "There are no papers for this year."};
}

// The application reads lines 2 and 7 to 13 of an edited file by their position.
Document editableTemplate(Request& request)
{
    const Template paper = request.ownPaper("gapid");
    // Each list begins with the label of its line, so the first question stands in the second
    // column.
    QStringList numbers{"Question numbers"};
    QStringList objectives{"Objectives"};
    QStringList marks{"Marks"};
    for (const TemplateQuestion& question : paper.questions) {
        numbers.append(question.number);
        objectives.append(question.objective);
        marks.append(QString::number(question.marks));
    }
    const QByteArray file = csvFile({
        {"Maths Practice paper template"},
        {"Sign-in (do not change)", request.session.id},
        {"Edit lines 7 to 9 and 11 to 13. Do not add or remove lines."},
        {"Each question has one column in lines 11 to 13. A paper has at most 64. Stored marks do not move with a "
         "column."},
        {"The exam board is Edexcel or AQA or OCR or WJEC or OTHER."},
        {"Save as CSV and load the file before you sign out."},
        {"Name", paper.name},
        {"Year group", QString::number(paper.year)},
        {"Exam board", examBoards.value(paper.board - 1)},
        {"Template id (do not change)", QString::number(paper.id)},
        numbers,
        objectives,
        marks,
    });
    return {asCsv.type, file, QString("template-%1.csv").arg(paper.id)};
}

// The pages open to students build from request.user and read no other student from the request.
// The last entry makes its own document and not a Report, so it does not go through reportPage.
const Pages pages{
    reportPage("QuenSgapanalysiswebview.php", Access::Staff, colouredMarks, asHtml),
    reportPage("QuenSexportgapanalysiscsv.php", Access::Staff, plainMarks, asCsv),
    reportPage("QuenSexportgapanalysispdf.php", Access::Staff, plainMarks, asPdf),
    reportPage("QuenSexportgapanalysispdfrag.php", Access::Staff, colouredMarks, asPdf),
    reportPage("QuenSexportgapanalysispdf2.php", Access::Student, ownMarks, asPdf),
    reportPage("QuenSgapworksheet.php", Access::Staff, classWorksheet, asPdf),
    reportPage("QuenSgapworksheet2.php", Access::Student, ownWorksheet, asPdf),
    reportPage("QuenSgapanalysisusagedata.php", Access::Staff, usage, asHtml),
    {"QuenSgapeditcsv.php", Access::Staff, editableTemplate},
};

} // namespace
} // namespace mp::server
