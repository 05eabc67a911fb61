#pragma once

#include "catalogue/catalogue.h"
#include "store/database.h"

#include <QDateTime>
#include <QJsonArray>
#include <map>
#include <vector>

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

// The log of saves keeps a user's saves of one day together, in parts of at most this many: a row each would make the
// file's check at every start walk tens of millions of entries at a large school. A part's marks are written
// "seconds into the day, plcid, score, points;" for each save, in the order they came.
inline constexpr int savesAPart = 100;

struct Save {
    qint64 at = 0; // seconds since 1970
    int plcid = 0;
    int score = 0;
    int points = 0; // the engagement point, 1 until the school's points are cleared
};

// Logs the saves, in the order of their times; saves of the same time in the order given.
void addSaves(Database& db, int userId, std::vector<Save> saves);
// Brings the log of saves as version 3 kept it, a row each, from saves_by_row into the parts.
void packAllSaves(Database& db);
// Those made at or after the time, in the order they came on each day.
std::vector<Save> savesSince(Database& db, int userId, qint64 since);
// The time of the user's latest save, or an invalid value when there is none.
QVariant latestSave(Database& db, int userId);
// Takes the engagement point from every save of the school's users; takes the school's id.
inline constexpr const char* clearSavedPoints =
    "UPDATE saves SET marks = replace(marks, ' 1;', ' 0;') WHERE user_id IN (SELECT id FROM users WHERE school_id = ?)";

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
