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

} // namespace

Scores scoresOf(Database& db, int userId)
{
    Scores scores;
    for (const QJsonValue entry : storedList(db.value("SELECT results FROM users WHERE id = ?", {userId})))
        for (const QJsonValue task : json::list(entry["data"]).value_or(QJsonArray())) {
            const PlcEntry* skill = skillByQuestion(task["task"].toString().toStdString());
            if (const int score = json::integer(task["score"], none); skill && score != none)
                scores.try_emplace(skill->plcid, std::clamp(score, 0, skill->marks));
        }
    return scores;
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
    return storedList(db.value("SELECT schedule FROM users WHERE id = ?", {userId}));
}

void setSchedule(Database& db, int userId, const QJsonArray& schedule)
{
    db.run("UPDATE users SET schedule = ? WHERE id = ?", {json::write(schedule), userId});
}

QString resultsText(Database& db, int userId)
{
    const QString results = db.value("SELECT results FROM users WHERE id = ?", {userId}).toString();
    return results == "[]" ? QString::number(none) : results;
}

QString keysText(const QStringList& questions)
{
    return questions.isEmpty() ? QString::number(none) : json::write(QJsonArray::fromStringList(questions));
}

} // namespace mp::server
