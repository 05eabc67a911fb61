/*
 * Builds a table that sets rows of scores against a column for each student, and turns tallies
 * into coloured percentages. `marksGrid` walks the grid once, adding each attempted score to three
 * tallies: its row's, its student's and the overall one. The row averages and the totals below are
 * then read from those tallies, so all of them leave out what was not attempted.
 */
#include "reports/marks_grid.h"

#include <algorithm>

namespace mp::server {

void Tally::add(int gained, int outOf)
{
    // The cap is for the tally only: 7 out of 5 adds 5 here, while the cell still shows 7/5.
    score += std::min(gained, outOf);
    marks += outOf;
    ++count;
}

Cell percentCell(const Tally& tally, Rater rate)
{
    // An empty tally still reaches the rater as 0 out of 0, so a rater has to accept that. Its
    // answer is then dropped, as the cell comes out empty.
    return percentCell(tally.score, tally.marks, rate ? std::optional(rate(tally.score, tally.marks)) : std::nullopt);
}

Cell ratedScore(int score, int marks, Rater rate)
{
    return scoreCell(score, marks, rate && score <= marks ? std::optional(rate(score, marks)) : std::nullopt);
}

Table marksGrid(const QString& heading, const QString& labelHeading, const QList<User>& students,
                const QList<GridRow>& rows, Rater rate)
{
    if (students.isEmpty())
        return {};
    Table table{heading, {{labelHeading, Column::Prose}, {"Marks"}, {"Average"}}};
    const bool isOneClass = classesOf(students).size() == 1;
    for (const User& student : students)
        table.columns.append({isOneClass ? student.name : student.className + ' ' + student.name, Column::Student});

    QList<Tally> byStudent(students.size());
    Tally overall;
    for (const GridRow& row : rows) {
        Tally byRow;
        Row cells;
        for (qsizetype index = 0; index < students.size(); ++index) {
            // Scores are matched to students by position alone, so each row needs as many scores
            // as there are students, in the same order.
            const auto& [score, applies] = row.scores[index];
            cells.append(!applies ? Cell("n/a") : score ? ratedScore(*score, row.marks, rate) : Cell());
            if (applies && score)
                for (Tally* tally : {&byRow, &byStudent[index], &overall})
                    tally->add(*score, row.marks);
        }
        table.rows.append(Row{row.label, row.marks, percentCell(byRow, rate)} + cells);
    }

    table.totals = {{labelHeading + "s answered", {}, {}},
                    {"Marks gained in those", {}, {}},
                    {"Percentage", {}, percentCell(overall, rate)}};
    for (qsizetype index = 0; const Tally& tally : byStudent) {
        const auto set = std::ranges::count_if(rows, [&](const GridRow& row) { return row.scores[index].applies; });
        table.totals[0].append(scoreCell(tally.count, static_cast<int>(set)));
        table.totals[1].append(tally.count > 0 ? scoreCell(tally.score, tally.marks) : Cell());
        table.totals[2].append(percentCell(tally, rate));
        ++index;
    }
    return table;
}

} // namespace mp::server
