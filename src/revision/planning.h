#pragma once

#include "session/scores.h"

#include <QDate>
#include <array>

namespace mp {

using Schedule = std::vector<ScheduleEntry>;
using Skills = std::vector<const PlcEntry*>;

// The skills that a schedule screen lists, each once and from easy to hard.
struct RevisionList {
    Skills revisionschedulelist;      // what automatic placement takes
    Skills revisionschedulegreenlist; // what it takes only when asked to

    Skills all() const;
};

// Every skill of the tier but the problem-solving tasks, with the green ones set apart. Skills of one grade keep
// the catalogue's order.
RevisionList generaterevisionlist(const Results& results, std::string_view tier, int region);
// The skills of a paper's questions that the student has a stored result for, answered or not.
RevisionList generategaprevisionlist(const QuestionKeys& ffpaperqladata, const Results& results, int region);

// Plans a skill for a day, moving it from any other.
void addtorevisionlist(Schedule& schedule, QDate date, int plcid);
bool isPlanned(const Schedule& schedule, int plcid);

struct Placement {
    std::array<bool, 7> weekdays = {}; // from Monday
    int perDay = 1;
};

// Spreads the queue over the chosen weekdays from today on, round what the schedule already holds.
void placeAutomatically(Schedule& schedule, const Skills& queue, const Placement& placement, QDate today);

struct DayPlan {
    int activitycounter = 0; // also counts entries that name no skill
    Skills skills;
    std::optional<Rating> rating; // nothing when nothing is planned
};

DayPlan planFor(const Schedule& schedule, const Results& results, QDate date);

} // namespace mp
