/*
 * Keeps a user's results, saves, homework and schedule in the database, as JSON text or in packed
 * forms of its own. Results are stored twice by `setResults`: whole, and as a byte string of
 * scores that `scoresOf` reads back without parsing any JSON. Saves go through `addSaves` into
 * rows by user, day and part, and `savesSince` unpacks them again; both sides must agree on the
 * text of a mark and on how a time is split into day and seconds. The two `packAll` functions
 * bring older data into these forms and use the same packing code as new data.
 */
#include "store/progress.h"

#include "wire/json.h"

#include <algorithm>
#include <map>

namespace mp::server {
namespace {

QJsonArray storedList(const QVariant& text)
{
    // Text that does not parse as a list counts as an empty one, so a user without a row reads as
    // having nothing stored.
    return json::parseList(text.toString()).value_or(QJsonArray());
}

QStringList keysIn(const QList<QSqlRecord>& sets)
{
    QStringList keys;
    for (const QSqlRecord& set : sets)
        for (const QJsonValue key : storedList(set.value(0)))
            keys.append(key.toString());
    // The first of equal keys stays where it is, so the order of the rows decides the order of the
    // keys: the sets a, b and then b, c give a, b, c.
    keys.removeDuplicates();
    return keys;
}

// A byte for each plcid from 1, the score or `notTried`; reports read it in place of the whole results.
constexpr char notTried = char(0xff);

QByteArray packed(const Scores& scores)
{
    // The last key of the map is the highest plcid, and so the length. Scores of 5 for plcid 2 and
    // 0 for plcid 4 make the bytes 255, 5, 255, 0: a score of 0 stays apart from a skill not
    // tried. Plcids must start at 1 and scores stay below 255 for this to hold.
    QByteArray bytes(scores.empty() ? 0 : scores.rbegin()->first, notTried);
    for (const auto& [plcid, score] : scores)
        bytes[plcid - 1] = char(score);
    return bytes;
}

constexpr qint64 secondsADay = 24 * 3600;

// As SQLite divides, toward zero.
qint64 dayOf(qint64 at)
{
    // The time 172805 falls on day 2, five seconds in.
    return at / secondsADay;
}

// Each mark of a part, as `addSaves` writes it; anything else is passed over.
void readMarks(qint64 day, QByteArrayView marks, qint64 since, std::vector<Save>& saves)
{
    // The semicolon that ends the last mark leaves an empty piece after it, which has one field
    // instead of four and is dropped below. On day 2 the mark "60 12 3 1" becomes a save at 172860
    // of plcid 12, score 3, with 1 point.
    for (const QByteArray& mark : marks.toByteArray().split(';')) {
        const QList<QByteArray> fields = mark.split(' ');
        bool isNumber = fields.size() == 4;
        qint64 numbers[4] = {};
        for (int field = 0; isNumber && field < 4; ++field)
            numbers[field] = fields[field].toLongLong(&isNumber);
        if (!isNumber)
            continue;
        const Save save{.at = day * secondsADay + numbers[0],
                        .plcid = int(numbers[1]),
                        .score = int(numbers[2]),
                        .points = int(numbers[3])};
        // The query in `savesSince` picks whole days, so the first day may hold saves from before
        // the time asked for.
        if (save.at >= since)
            saves.push_back(save);
    }
}

} // namespace

Scores scoresIn(const QJsonArray& results)
{
    Scores scores;
    for (const QJsonValue entry : results)
        for (const QJsonValue task : json::list(entry["data"]).value_or(QJsonArray())) {
            const PlcEntry* skill = skillByQuestion(task["task"].toString().toStdString());
            // A score equal to `none` is skipped before the clamp, which would otherwise turn
            // "never attempted" into full marks. For a skill of 3 marks, 5 becomes 3 and -1
            // becomes 0. `try_emplace` leaves a score already there alone, so the first one
            // counts.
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
    // The cast above matters where char is signed: a stored 200 would otherwise come back as -56.
    return scores;
}

void setResults(Database& db, int userId, const QJsonArray& results)
{
    // Only the two columns named in the conflict clause change, so a schedule already in the
    // user's row survives.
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

void addSaves(Database& db, int userId, std::vector<Save> saves)
{
    // The first and last saves are read below, which needs at least one.
    if (saves.empty())
        return;
    // Sorting puts the saves of a day side by side, so that each day is one run in the loop below,
    // and the first and last save bound the days to look up.
    std::ranges::stable_sort(saves, {}, &Save::at);
    // The saves of each day so far fill its parts in turn, so their count names the part that the next one joins.
    std::map<qint64, int> held;
    for (const QSqlRecord& day : db.rows("SELECT day, sum(count) FROM saves WHERE user_id = ? AND day BETWEEN ? AND ? "
                                         "GROUP BY day",
                                         {userId, dayOf(saves.front().at), dayOf(saves.back().at)}))
        held[day.value(0).toLongLong()] = day.value(1).toInt();
    for (auto from = saves.begin(); from != saves.end();) {
        const qint64 day = dayOf(from->at);
        const auto to = std::find_if(from, saves.end(), [&](const Save& save) { return dayOf(save.at) != day; });
        int& count = held[day];
        while (from != to) {
            // With 95 saves held and 10 to add, the first five fill part 0 up to 100, and the next
            // pass puts the other five into part 1.
            const int part = count / savesAPart;
            QByteArray marks;
            int added = 0;
            for (; from != to && (count + added) / savesAPart == part; ++from, ++added)
                marks.append(QByteArray::number(from->at - day * secondsADay))
                    .append(' ')
                    .append(QByteArray::number(from->plcid))
                    .append(' ')
                    .append(QByteArray::number(from->score))
                    .append(' ')
                    .append(QByteArray::number(from->points))
                    .append(';');
            // A part that exists has the new marks joined to its end and its count raised. The
            // marks are bound as a string because Qt's SQLite driver would bind a byte array as a
            // blob, not text.
            db.run("INSERT INTO saves (user_id, day, part, count, marks) VALUES (?, ?, ?, ?, ?) "
                   "ON CONFLICT (user_id, day, part) DO UPDATE "
                   "SET count = count + excluded.count, marks = marks || excluded.marks",
                   {userId, day, part, added, QString::fromLatin1(marks)});
            // `count` refers to the entry in `held`, so the next pass works out its part from the
            // new total.
            count += added;
        }
    }
}

void recordSave(Database& db, int userId, const PlcEntry& skill, int score, const QDateTime& at)
{
    // The point logged here matches the one added to the user's totals below.
    addSaves(db, userId, {{.at = at.toSecsSinceEpoch(), .plcid = skill.plcid, .score = score, .points = 1}});
    db.run("UPDATE users SET attempts = attempts + 1, current_points = current_points + 1, "
           "total_points = total_points + 1 WHERE id = ?",
           {userId});
}

void packAllSaves(Database& db)
{
    // The rows are read by user, through the index, from all over the table: a cache that holds the whole table
    // reads each page once.
    db.run("PRAGMA cache_size = -1048576");
    // No user has been met yet: the first row causes a call with an empty list, which `addSaves`
    // ignores.
    int user = 0;
    std::vector<Save> saves;
    const auto addUserSaves = [&] {
        addSaves(db, user, std::move(saves));
        // A vector that has been moved from holds nothing that can be relied on, so it is cleared
        // before the next user's saves go in.
        saves.clear();
    };
    // Ordering by user first lets one user's saves be gathered at a time instead of the whole log.
    // The rowid keeps saves of the same second in the order they were stored, which the stable
    // sort in `addSaves` preserves.
    db.each("SELECT user_id, at, plcid, score, points FROM saves_by_row ORDER BY user_id, at, rowid", {},
            [&](const QSqlQuery& row) {
                if (const int next = row.value(0).toInt(); next != user) {
                    addUserSaves();
                    user = next;
                }
                saves.push_back({.at = row.value(1).toLongLong(),
                                 .plcid = row.value(2).toInt(),
                                 .score = row.value(3).toInt(),
                                 .points = row.value(4).toInt()});
            });
    // The last user has no following row to set off the call, so their saves are added here,
    // before the old table is dropped.
    addUserSaves();
    db.run("PRAGMA cache_size = -2000");
    db.run("DROP TABLE saves_by_row");
}

std::vector<Save> savesSince(Database& db, int userId, qint64 since)
{
    std::vector<Save> saves;
    for (const QSqlRecord& part : db.rows(
             "SELECT day, marks FROM saves WHERE user_id = ? AND day >= ? ORDER BY day, part", {userId, dayOf(since)}))
        readMarks(part.value(0).toLongLong(), part.value(1).toByteArray(), since, saves);
    return saves;
}

QVariant latestSave(Database& db, int userId)
{
    const QVariant day = db.value("SELECT max(day) FROM saves WHERE user_id = ?", {userId});
    if (day.isNull())
        return {};
    // Only the last day is unpacked, from its first second on.
    const std::vector<Save> saves = savesSince(db, userId, day.toLongLong() * secondsADay);
    // Marks follow the order in which they were added, so a save with an earlier time may stand
    // after a later one; the highest time is looked for rather than the last mark.
    const auto latest = std::ranges::max_element(saves, {}, &Save::at);
    return latest == saves.end() ? QVariant() : QVariant(latest->at);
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
    // A row that `setSchedule` made first holds "[]" as its results, the column's default, and
    // counts as empty too.
    return results.isEmpty() || results == "[]" ? QString::number(none) : results;
}

QString keysText(const QStringList& questions)
{
    return questions.isEmpty() ? QString::number(none) : json::write(QJsonArray::fromStringList(questions));
}

} // namespace mp::server
