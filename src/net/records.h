#pragma once

#include "session/session.h"

#include <QJsonValue>
#include <optional>

namespace mp {

// Each reader takes a JSON list or the JSON text of one. A missing value, or "2000", is an empty list.
// It gives nothing when the value cannot be read, which must never be taken for an empty list.

std::optional<Results> readResults(const QJsonValue& value);
std::optional<QuestionKeys> readKeys(const QJsonValue& value);
std::optional<std::vector<ScheduleEntry>> readSchedule(const QJsonValue& value);
std::optional<std::vector<PredictedPaper>> readPapers(const QJsonValue& value);

// An entry that has not changed since it was read keeps the form in which it came.
QString writeResults(const Results& results);
QString writeKeys(const QuestionKeys& keys);
QString writeSchedule(const std::vector<ScheduleEntry>& schedule);

} // namespace mp
