/*
 * Turns a student's results into pie shares for one topic and into a line about homework. Both
 * walk the built-in catalogue and look each skill up in the results, counting a skill with no
 * score as 0 while its marks still enter the total.
 */
#include "screen/progress.h"

#include "session/scores.h"

#include <algorithm>
#include <cmath>

namespace mp {
namespace {

double toFivePlaces(double share)
{
    return std::round(share * 1e5) / 1e5;
}

QString homeworkMarks(const Results& results, const QuestionKeys& homework)
{
    int score = 0;
    int marks = 0;
    // Walking the catalogue, not the homework, means that a key listed twice counts once and an
    // unknown key adds nothing. Empty homework gives "0/0".
    for (const PlcEntry& skill : builtInCatalogue())
        if (std::ranges::find(homework, skill.question) != homework.end()) {
            score += scoreOf(results, skill).value_or(0);
            marks += skill.marks;
        }
    return QString("%1/%2").arg(score).arg(marks);
}

} // namespace

std::optional<PieShares> pieShares(std::string_view topic, const Results& results, std::string_view tier, int region)
{
    double total = 0;
    double green = 0;
    double amber = 0;
    for (const PlcEntry& skill : builtInCatalogue()) {
        if (skill.topic != topic || !tierTakes(tier, region, skill))
            continue;
        const int score = scoreOf(results, skill).value_or(0);
        const Rating rating = progressRating(score, skill.marks);
        total += skill.marks;
        // Only the marks earned are added, so the unearned part of a green or amber skill falls to
        // red, as does a score on a red one.
        green += rating == Rating::Green ? score : 0;
        amber += rating == Rating::Amber ? score : 0;
    }
    // Guards the divisions below.
    if (total == 0)
        return std::nullopt;
    // With 10 marks in all, 4 green and 2 amber, red ends at 0.4 and amber at 0.6, leaving 0.4
    // green. The cap keeps two roundings from passing a full turn.
    const double redEnd = toFivePlaces((total - green - amber) / total);
    return PieShares{redEnd, std::min(1.0, toFivePlaces(redEnd + amber / total))};
}

QString lastAccessLine(const QString& lastaccess, const Results& results, const QuestionKeys& homeworkdata,
                       const QuestionKeys& homeworkdataall)
{
    // Both an empty value and "0" mean that no visit is known.
    return "Last accessed: " + (lastaccess.isEmpty() || lastaccess == "0" ? "Unknown" : lastaccess) +
           ", Last homework: " + homeworkMarks(results, homeworkdata) +
           ", Full homework record: " + homeworkMarks(results, homeworkdataall);
}

} // namespace mp
