#pragma once

#include "catalogue/catalogue.h"
#include "net/staff_calls.h"

#include <QDate>

namespace mp::staff {

// The year groups that a school of that membership type has, in ascending order.
std::vector<int> yearsOffered(int membershiptype);

// What is sent for a typed year group. Years 5 to 13 become the year in whose summer that cohort completes year 11.
QString cohortYear(const QString& yeargroup, QDate today);

// One row of the class analysis menu.
struct Analysis {
    QString caption;
    QString chosentopic;
};

std::vector<Analysis> analyses(int region);

// The skills whose statement or topic holds the search text, easiest first.
std::vector<const PlcEntry*> homeworkTasks(int region, const QString& search);
// In a filtered list a statement that is not cut short keeps its "I can ".
QString taskLabel(const PlcEntry& skill, int region, bool filtered);

enum class ScoreboardView { Engagement, Achievement };

void sortScoreboard(std::vector<ScoreboardRow>& rows, ScoreboardView view);
// Whether the student has answered a great deal for what they have achieved.
bool isFlagged(const ScoreboardRow& row);

} // namespace mp::staff
