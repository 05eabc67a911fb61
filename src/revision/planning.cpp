/*
 * Builds the lists of skills that can be planned, puts skills on days, and sums up what a day
 * holds. Schedules are plain vectors of entries, and a skill is kept to one entry because
 * addtorevisionlist() removes the old one before it adds the new. The lists hold pointers to
 * catalogue skills, not copies.
 */
#include "revision/planning.h"

#include "session/skill_label.h"

#include <algorithm>

namespace mp {
namespace {

bool isOn(const ScheduleEntry& entry, QDate date)
{
    // Entries count months from 0 and QDate from 1, so a day in March is stored with month 2.
    return entry.day == date.day() && entry.month == date.month() - 1 && entry.year == date.year();
}

void unplan(Schedule& schedule, int plcid)
{
    std::erase_if(schedule, [plcid](const ScheduleEntry& entry) { return entry.task == plcid; });
}

// Skills of one grade keep the order in which they came.
void sortByGrade(Skills& skills, int region)
{
    std::ranges::stable_sort(skills, {}, [region](const PlcEntry* skill) { return gradeRank(*skill, region); });
}

bool hasStoredResult(const Results& results, const PlcEntry& skill)
{
    // The skill's code and its question must both match within one result. The score is not looked
    // at, so a stored zero counts.
    return std::ranges::any_of(results, [&](const SkillResult& result) {
        return result.plc == skill.plc && std::ranges::count(result.data, skill.question, &TaskScore::task) > 0;
    });
}

} // namespace

Skills RevisionList::all() const
{
    // The green skills follow all the others, so the joined list is sorted by grade only within
    // each half.
    Skills skills = revisionschedulelist;
    skills.insert(skills.end(), revisionschedulegreenlist.begin(), revisionschedulegreenlist.end());
    return skills;
}

RevisionList generaterevisionlist(const Results& results, std::string_view tier, int region)
{
    RevisionList list;
    // In the catalogue's own order, whatever another screen has sorted it by, so that the list reads the same at
    // every opening.
    for (const PlcEntry& skill : builtInCatalogue()) {
        if (skill.topic == "Problem solving" || !tierTakes(tier, region, skill))
            continue;
        // A skill without a score is rated as if it had scored 0.
        const bool green = progressRating(scoreOf(results, skill).value_or(0), skill.marks) == Rating::Green;
        (green ? list.revisionschedulegreenlist : list.revisionschedulelist).push_back(&skill);
    }
    sortByGrade(list.revisionschedulelist, region);
    sortByGrade(list.revisionschedulegreenlist, region);
    return list;
}

RevisionList generategaprevisionlist(const QuestionKeys& ffpaperqladata, const Results& results, int region)
{
    Skills skills;
    // Keys that match no skill are passed over, and a skill reached by two questions is listed
    // once.
    for (const std::string& key : ffpaperqladata)
        if (const PlcEntry* skill = skillByQuestion(key);
            skill && hasStoredResult(results, *skill) && std::ranges::count(skills, skill) == 0)
            skills.push_back(skill);
    sortByGrade(skills, region);
    // The green list stays empty here: green skills stand among the others.
    return {skills};
}

void addtorevisionlist(Schedule& schedule, QDate date, int plcid)
{
    unplan(schedule, plcid);
    schedule.push_back({date.day(), date.month() - 1, date.year(), plcid});
}

bool isPlanned(const Schedule& schedule, int plcid)
{
    return std::ranges::count(schedule, plcid, &ScheduleEntry::task) > 0;
}

void placeAutomatically(Schedule& schedule, const Skills& queue, const Placement& placement, QDate today)
{
    // Without a chosen weekday, or with no room on a day, the loop below would never use up the
    // queue and so never end.
    if (std::ranges::count(placement.weekdays, true) == 0 || placement.perDay < 1)
        return;
    // A queued skill is about to move, so it must not fill up the day that it is leaving.
    for (const PlcEntry* skill : queue)
        unplan(schedule, skill->plcid);

    auto next = queue.begin();
    for (QDate date = today; next != queue.end(); date = date.addDays(1)) {
        if (!placement.weekdays[date.dayOfWeek() - 1])
            continue;
        // What is left on the day takes up room first. With two a day on Mondays and Wednesdays,
        // one skill already on Monday and three queued, Monday takes one and Wednesday two. A day
        // that is already over the limit keeps its entries and gets no more.
        auto planned =
            std::ranges::count_if(schedule, [date](const ScheduleEntry& entry) { return isOn(entry, date); });
        for (; planned < placement.perDay && next != queue.end(); ++planned)
            addtorevisionlist(schedule, date, (*next++)->plcid);
    }
}

DayPlan planFor(const Schedule& schedule, const Results& results, QDate date)
{
    DayPlan plan;
    int totalscore = 0;
    int totalmark = 0;
    for (const ScheduleEntry& entry : schedule) {
        if (!isOn(entry, date))
            continue;
        ++plan.activitycounter;
        if (const PlcEntry* skill = skillById(entry.task)) {
            plan.skills.push_back(skill);
            // An unpractised skill adds its marks but no score: 4 out of 4 beside an untouched
            // skill of 6 marks is rated as 4 out of 10.
            totalscore += scoreOf(results, *skill).value_or(0);
            totalmark += skill->marks;
        }
    }
    // With no marks to divide the score by, a day that has entries is rated red.
    if (plan.activitycounter > 0)
        plan.rating = totalmark == 0 ? Rating::Red : progressRating(totalscore, totalmark);
    return plan;
}

} // namespace mp
