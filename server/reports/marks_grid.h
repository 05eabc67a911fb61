#pragma once

#include "reports/report.h"

namespace mp::server {

// Marks gained out of the marks that were attempted.
struct Tally {
    int score = 0;
    int marks = 0;
    int count = 0;

    // A score above its marks counts as full marks.
    void add(int gained, int outOf);
};

// Null for a table without colours.
using Rater = Rating (*)(double score, double marks);

// One student's score for a skill or question; nothing if not attempted.
struct GridScore {
    std::optional<int> score;
    bool applies = true; // false when it was not set for this student
};

struct GridRow {
    QString label;
    int marks;
    QList<GridScore> scores; // one for each student
};

// A row for each skill or question and a column for each student, with the averages and totals.
Table marksGrid(const QString& heading, const QString& labelHeading, const QList<User>& students,
                const QList<GridRow>& rows, Rater rate);

Cell percentCell(const Tally& tally, Rater rate);
// A score above its marks is not rated.
Cell ratedScore(int score, int marks, Rater rate);

} // namespace mp::server
