#pragma once

#include "reports/marks_grid.h"
#include "store/progress.h"

// What the reports on skills and homework share.
namespace mp::server {

using Skills = QList<const PlcEntry*>;

// Keys that name no skill are left out.
Skills skillsOfKeys(const QStringList& keys);
Skills skillsWhere(const std::function<bool(const PlcEntry&)>& isWanted);
std::map<QString, Skills> byTopic(const Skills& skills);

std::optional<int> scoreIn(const Scores& scores, const PlcEntry& skill);
Tally tallyOf(const Skills& skills, const Scores& scores);

// One student's score for each skill.
Table scoreList(const QString& heading, const Skills& skills, const Scores& scores);

} // namespace mp::server
