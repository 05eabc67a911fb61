#pragma once

#include "catalogue/catalogue.h"
#include "store/database.h"

#include <QDateTime>
#include <QJsonArray>
#include <map>

// What is kept of a user's work: results, the log of saves, homework and the revision schedule.
namespace mp::server {

// In a reply, "none"; as a score, "never attempted".
inline constexpr int none = 2000;

inline QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), text.size());
}

// Scores by plcid, each capped at its skill's marks. A skill never attempted is absent.
using Scores = std::map<int, int>;

// From the results as the application sends them: the first score of each skill's question counts.
Scores scoresIn(const QJsonArray& results);
Scores scoresOf(Database& db, int userId);
// Stores the results, and the scores that they hold.
void setResults(Database& db, int userId, const QJsonArray& results);
// Works out the scores of every user from their stored results.
void packAllScores(Database& db);
// The sum of the scores.
int achievementPoints(const Scores& scores);
// Logs one marked question, and counts its attempt and its engagement point.
void recordSave(Database& db, int userId, const PlcEntry& skill, int score, const QDateTime& at);

// Homework is a list of question keys for each time it was set.
void addHomework(Database& db, int userId, const QStringList& questions, const QDateTime& at);
QStringList latestHomework(Database& db, int userId);
// Each key once, oldest first.
QStringList allHomework(Database& db, int userId);

QJsonArray scheduleOf(Database& db, int userId);
void setSchedule(Database& db, int userId, const QJsonArray& schedule);

// The results, and a list of keys, as replies carry them: a JSON text, or "2000" when empty.
QString resultsText(Database& db, int userId);
QString keysText(const QStringList& questions);

} // namespace mp::server
