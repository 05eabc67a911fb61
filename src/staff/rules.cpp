/*
 * These functions work out the years, analyses, tasks and scoreboard order that the staff screens
 * show. They keep no state: a result comes from the arguments and from fixed tables such as the
 * catalogue. sortScoreboard is the one that changes its argument in place.
 */
#include "staff/rules.h"

#include "catalogue/grade_challenges.h"
#include "session/skill_label.h"
#include "ui/theme.h"

#include <algorithm>
#include <set>

namespace mp::staff {

std::vector<int> yearsOffered(int membershiptype)
{
    // First and last year, by membership type.
    constexpr std::pair<int, int> spans[] = {{1, 11}, {1, 6}, {7, 13}, {7, 11}, {12, 13}, {1, 13}, {1, 13}};
    // Membership types count from 1 and the table from 0, so type 3 reads spans[2] and gives years
    // 7 to 13. A type outside the table gives no years.
    if (membershiptype < 1 || membershiptype > std::ssize(spans))
        return {};
    std::vector<int> years;
    const auto [first, last] = spans[membershiptype - 1];
    for (int year = first; year <= last; ++year)
        years.push_back(year);
    return years;
}

QString cohortYear(const QString& yeargroup, QDate today)
{
    const int year = yeargroup.toInt();
    // Text that is not a number converts to 0, so it comes back as it was typed, like years 1 to
    // 4.
    if (year < 5 || year > 13)
        return yeargroup;
    // From September on, the school year ends in the next calendar year. Year 9 in October 2030
    // gives 2031 + 11 - 9 = 2033; year 13 in March 2031 gives 2029, a summer already past.
    const int nextSummer = today.year() + (today.month() >= 9 ? 1 : 0);
    return QString::number(nextSummer + 11 - year);
}

std::vector<Analysis> analyses(int region)
{
    std::vector<Analysis> rows = {{"Analysis of all PLC skills", "ALL"}};
    // The set drops repeated topics and puts the rest in order.
    std::set<QString> topics;
    for (const PlcEntry& skill : builtInCatalogue())
        topics.insert(ui::qs(skill.topic));
    for (const QString& topic : topics)
        rows.push_back({"Analysis of all " + topic.toLower() + " PLC skills", topic});

    rows.push_back({"Analysis of the arithmetic challenge", "Arithmetic challenge"});
    for (const GradeChallenge& challenge : gradeChallenges)
        if (challenge.region == (region == 0 ? 0 : 1))
            rows.push_back({"Analysis of the " + QString(challenge.name).replace("Grade", "grade"), challenge.name});
    return rows;
}

std::vector<const PlcEntry*> homeworkTasks(int region, const QString& search)
{
    const auto holdsSearch = [&](std::string_view words) {
        // An empty search text is contained in any string, so it keeps the whole catalogue.
        return ui::qs(words).contains(search, Qt::CaseInsensitive);
    };
    std::vector<const PlcEntry*> tasks;
    for (const PlcEntry& skill : builtInCatalogue())
        if (holdsSearch(skill.plc) || holdsSearch(skill.topic))
            tasks.push_back(&skill);
    // The tuple compares the grade first, then the topic, then the statement.
    std::ranges::stable_sort(tasks, {}, [region](const PlcEntry* skill) {
        return std::tuple(gradeRank(*skill, region), skill->topic, skill->plc);
    });
    return tasks;
}

QString taskLabel(const PlcEntry& skill, int region, bool filtered)
{
    // The limit includes 49: a statement of that length is shown whole after its grade, and one of
    // 50 gets the usual label.
    const bool keepsOpening = filtered && skill.plc.size() <= 49;
    return ui::qs(keepsOpening ? gradeText(skill, region) + ". " + std::string(skill.plc) : skillLabel(skill, region));
}

void sortScoreboard(std::vector<ScoreboardRow>& rows, ScoreboardView view)
{
    const auto points = view == ScoreboardView::Engagement ? &ScoreboardRow::score : &ScoreboardRow::achievementscore;
    // Highest points come first. Rows with equal points keep the order they had, which after a
    // switch of view is the order of the other view.
    std::ranges::stable_sort(rows, std::greater(), points);
}

bool isFlagged(const ScoreboardRow& row)
{
    // Both limits are exclusive. With 100 achievement points, a total of 350 is not flagged and
    // 351 is. With none, a total over 100 is enough.
    return row.totalscore > 100 && row.totalscore > 3.5 * row.achievementscore;
}

} // namespace mp::staff
