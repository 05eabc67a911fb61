#include "store/progress.h"

#include "wire/json.h"

#include <algorithm>

namespace mp::server {
namespace {

QJsonArray storedList(const QVariant& text)
{
    return json::parseList(text.toString()).value_or(QJsonArray());
}

QStringList keysIn(const QList<QSqlRecord>& sets)
{
    QStringList keys;
    for (const QSqlRecord& set : sets)
        for (const QJsonValue key : storedList(set.value(0)))
            keys.append(key.toString());
    keys.removeDuplicates();
    return keys;
}

// A byte for each plcid from 1, the score or `notTried`; reports read it in place of the whole results.
constexpr char notTried = char(0xff);

QByteArray packed(const Scores& scores)
{
    QByteArray bytes(scores.empty() ? 0 : scores.rbegin()->first, notTried);
    for (const auto& [plcid, score] : scores)
        bytes[plcid - 1] = char(score);
    return bytes;
}

} // namespace

Scores scoresIn(const QJsonArray& results)
{
    Scores scores;
    for (const QJsonValue entry : results)
        for (const QJsonValue task : json::list(entry["data"]).value_or(QJsonArray())) {
            const PlcEntry* skill = skillByQuestion(task["task"].toString().toStdString());
            if (const int score = json::integer(task["score"], none); skill && score != none)
                scores.try_emplace(skill->plcid, std::clamp(score, 0, skill->marks));
        }
    return scores;
}

Scores scoresOf(Database& db, int userId)
{
    const QByteArray bytes = db.value("SELECT scores FROM progress WHERE user_id = ?", {userId}).toByteArray();
    Scores scores;
    for (int index = 0; index < bytes.size(); ++index)
        if (bytes[index] != notTried)
            scores.emplace_hint(scores.end(), index + 1, static_cast<unsigned char>(bytes[index]));
    return scores;
}

void setResults(Database& db, int userId, const QJsonArray& results)
{
    db.run("INSERT INTO progress (user_id, scores, results) VALUES (?, ?, ?) "
           "ON CONFLICT (user_id) DO UPDATE SET scores = excluded.scores, results = excluded.results",
           {userId, packed(scoresIn(results)), json::write(results)});
}

void packAllScores(Database& db)
{
    for (const QSqlRecord& row : db.rows("SELECT user_id, results FROM progress"))
        db.run("UPDATE progress SET scores = ? WHERE user_id = ?",
               {packed(scoresIn(storedList(row.value(1)))), row.value(0)});
}

int achievementPoints(const Scores& scores)
{
    int sum = 0;
    for (const auto& [plcid, score] : scores)
        sum += score;
    return sum;
}

void recordSave(Database& db, int userId, const PlcEntry& skill, int score, const QDateTime& at)
{
    db.run("INSERT INTO saves (user_id, at, plcid, score) VALUES (?, ?, ?, ?)",
           {userId, at.toSecsSinceEpoch(), skill.plcid, score});
    db.run("UPDATE users SET attempts = attempts + 1, current_points = current_points + 1, "
           "total_points = total_points + 1 WHERE id = ?",
           {userId});
}

void addHomework(Database& db, int userId, const QStringList& questions, const QDateTime& at)
{
    db.run("INSERT INTO homework (user_id, set_at, questions) VALUES (?, ?, ?)",
           {userId, at.toSecsSinceEpoch(), json::write(QJsonArray::fromStringList(questions))});
}

QStringList latestHomework(Database& db, int userId)
{
    return keysIn(db.rows("SELECT questions FROM homework WHERE user_id = ? ORDER BY id DESC LIMIT 1", {userId}));
}

QStringList allHomework(Database& db, int userId)
{
    return keysIn(db.rows("SELECT questions FROM homework WHERE user_id = ? ORDER BY id", {userId}));
}

QJsonArray scheduleOf(Database& db, int userId)
{
    return storedList(db.value("SELECT schedule FROM progress WHERE user_id = ?", {userId}));
}

void setSchedule(Database& db, int userId, const QJsonArray& schedule)
{
    db.run("INSERT INTO progress (user_id, schedule) VALUES (?, ?) "
           "ON CONFLICT (user_id) DO UPDATE SET schedule = excluded.schedule",
           {userId, json::write(schedule)});
}

QString resultsText(Database& db, int userId)
{
    const QString results = db.value("SELECT results FROM progress WHERE user_id = ?", {userId}).toString();
    return results.isEmpty() || results == "[]" ? QString::number(none) : results;
}

QString keysText(const QStringList& questions)
{
    return questions.isEmpty() ? QString::number(none) : json::write(QJsonArray::fromStringList(questions));
}

} // namespace mp::server
