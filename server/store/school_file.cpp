/*
 * Loads a school, described as one JSON object, into the database within a single transaction, so
 * that a complaint part of the way through leaves nothing behind. The school comes first because
 * the rest is filed under its id; templates come before students, whose marks name them, and
 * homework comes last because it is handed to students already stored. Templates, users and
 * homework sets are noted in the `imported` table and skipped when a later file brings them again,
 * while the school's name, type, region, notice and predicted papers are written anew each time.
 */
#include "store/school_file.h"

#include "store/progress.h"
#include "store/school_year.h"
#include "store/templates.h"
#include "store/users.h"
#include "wire/json.h"

#include <QJsonDocument>
#include <stdexcept>

namespace mp::server {
namespace {

// The furthest that a file may reach from today, in days: back for practice and homework, either
// way for the schedule.
constexpr int mostDays = 3660;

bool isFilled(const QString& text)
{
    // Text of nothing but spaces counts as missing.
    return !text.trimmed().isEmpty();
}

bool isTier(const QString& text)
{
    return text == "F" || text == "H" || text == "I";
}

// Reads one file into the database, remembering where it is for the sake of its complaints.
class Importer
{
public:
    // One moment serves the whole import, so that all days are counted from the same point.
    Importer(Store& store, const QDateTime& now) : db(store.db), vault(store.vault), now(now) {}

    void read(const QJsonValue& file)
    {
        readSchool(file);
        for (const QJsonValue paper : file["templates"].toArray())
            readTemplate(paper);
        for (const QJsonValue teacher : file["staff"].toArray())
            readUser(teacher, true);
        // A student brought by an earlier file gives no user here, so their practice, schedule and
        // marks are not stored a second time.
        for (const QJsonValue student : file["students"].toArray())
            if (const auto user = readUser(student, false))
                readWork(student, *user);
        for (const QJsonValue set : file["homework"].toArray())
            readHomework(set);
    }

private:
    void require(bool condition, const QString& member) const
    {
        // The complaint joins the current item and the member at fault, as in: user ann: "tier" is
        // missing or not valid. Throwing ends the whole import, not just this item.
        if (!condition)
            throw std::runtime_error(QString("%1: \"%2\" is missing or not valid").arg(place, member).toStdString());
    }

    QString text(const QJsonValue& object, const char* member, bool (*isValid)(const QString&) = isFilled) const
    {
        const QString value = json::text(object[member]);
        require(isValid(value), member);
        return value;
    }

    int number(const QJsonValue& object, const char* member, int low, int high) const
    {
        // A member that is left out counts as 0, so the range decides whether it may be: without
        // "daysAgo", from 0 up, the day is today, but a question without "marks", from 1 to 99, is
        // refused. A value that is no integer falls back to one below the range and is refused as
        // well.
        const int value = object[member].isUndefined() ? 0 : json::integer(object[member], low - 1);
        require(low <= value && value <= high, member);
        return value;
    }

    const PlcEntry& skill(const QString& key) const
    {
        const PlcEntry* found = skillByQuestion(key.toStdString());
        // The key itself is named in the complaint, as it is what the catalogue does not know.
        require(found, key);
        return *found;
    }

    QStringList questionKeys(const QJsonValue& object) const
    {
        const QStringList keys = object["questions"].toVariant().toStringList();
        // An absent list reads as an empty one, and is refused here.
        require(!keys.isEmpty(), "questions");
        for (const QString& key : keys)
            skill(key);
        return keys;
    }

    // The time of day stays that of the import; only the date moves back.
    QDateTime dayOf(const QJsonValue& object) const { return now.addDays(-number(object, "daysAgo", 0, mostDays)); }

    // Moves on to an item, and says whether this is the first time that any file has brought it.
    bool isNew(const QString& item, bool shared = false)
    {
        // Set before anything can fail, so that complaints from here on name this item.
        place = item;
        // `seen` covers this one file, where a repeat is an error; the table below covers all
        // files, where a repeat is only skipped.
        if (seen.contains(item))
            throw std::runtime_error(item.toStdString() + " stands twice");
        seen.insert(item);
        // In school abc a user x is noted as "abc/user x", while a shared template has nothing
        // before the slash and so is brought once for all schools. The item is noted before it has
        // been read, which the transaction undoes if reading fails.
        db.run("INSERT OR IGNORE INTO imported VALUES (?)", {(shared ? QString() : code) + '/' + item});
        // This is 1 if the row went in and 0 if it was there already. It must directly follow the
        // insert, since it tells of the latest change.
        return db.value("SELECT changes()").toBool();
    }

    void readSchool(const QJsonValue& file)
    {
        // `isNew` files items under the code, so it must be known first.
        code = text(file, "id", isIdentifier);
        // The administrator's password is taken only from the first file, so a later import does
        // not put back one that has since been changed.
        if (isNew("the school"))
            db.run("INSERT INTO schools (code, admin_password) VALUES (?, ?)",
                   {code, hashPassword(text(file, "adminPassword", isPassword))});
        schoolId = db.value("SELECT id FROM schools WHERE code = ?", {code}).toInt();
        db.run("UPDATE schools SET name = ?, membership_type = ?, region = ? WHERE id = ?",
               {text(file, "name"), number(file, "membershipType", 1, 7), number(file, "region", 0, 1), schoolId});
        // The setting has one row under this name, not one for each school, so the latest import
        // sets it; a file without a notice leaves it empty.
        db.run("INSERT OR REPLACE INTO settings VALUES ('notice', ?)", {file["notice"].toString()});

        // Predicted papers do not pass through `isNew`, so the place for complaints is set by
        // hand. The whole list replaces the stored one.
        place = "a predicted paper";
        QJsonArray papers;
        for (const QJsonValue paper : file["predictedPapers"].toArray())
            papers.append(QJsonObject{{"paper", text(paper, "name")},
                                      {"message", paper["message"].toString()},
                                      {"list", QJsonArray::fromStringList(questionKeys(paper))},
                                      {"targetyeargroup", QString::number(number(paper, "year", firstYear, lastYear))},
                                      {"tier", text(paper, "tier", isTier)}});
        db.run("UPDATE schools SET predicted_papers = ? WHERE id = ?", {json::write(papers), schoolId});
    }

    void readTemplate(const QJsonValue& entry)
    {
        const bool shared = entry["shared"].toBool();
        if (!isNew("template " + entry["name"].toString(), shared))
            return;
        // Boards are numbered from 1 by their place in the list. An unknown one is at -1, which
        // makes 0 and fails the check below.
        Template paper{0, shared ? 0 : schoolId, text(entry, "name"), number(entry, "year", firstYear, lastYear),
                       static_cast<int>(examBoards.indexOf(entry["board"].toString())) + 1};
        require(paper.board > 0, "board");
        for (const QJsonValue question : entry["questions"].toArray())
            paper.questions.append(
                {text(question, "number"), text(question, "objective"), number(question, "marks", 1, 99)});
        require(!paper.questions.isEmpty() && paper.questions.size() <= Template::mostQuestions, "questions");
        storeTemplate(db, paper);
    }

    std::optional<User> readUser(const QJsonValue& entry, bool staff)
    {
        if (!isNew("user " + entry["id"].toString()))
            return std::nullopt;
        User user{.schoolId = schoolId, .name = text(entry, "id", isIdentifier), .staff = staff, .className = "STAFF"};
        // The name may belong to a user who did not come from a file; that user is not
        // overwritten.
        require(!userByName(db, code, user.name), "id");
        // An address may be left out, but one that is given must be valid.
        if (!entry["email"].isUndefined())
            user.email = text(entry, "email", isEmailAddress);
        if (!staff) {
            // The file gives the year group as it is on the day of the import, and what is stored
            // is the cohort worked out from it.
            user.cohort = cohortOf(number(entry, "year", firstYear, lastYear), now.date());
            user.className = text(entry, "class", isIdentifier);
            user.tier = text(entry, "tier", isTier);
            user.admissionNumber = json::text(entry["admissionNumber"]);
        }
        return addUser(db, vault, user, text(entry, "password", isPassword));
    }

    void readWork(const QJsonValue& entry, const User& student)
    {
        // Practice goes first, as `latestSave` below takes the last access from the saves that it
        // logs. Without practice, the last access stays empty and the password counts as unused.
        readPractice(entry["practice"].toArray(), student);
        db.run("UPDATE users SET video_seconds = ?, presentations = ?, password_used = ?, last_access = ? WHERE id = ?",
               {60 * number(entry, "videoMinutes", 0, 1'000'000), number(entry, "presentations", 0, 1'000'000),
                !entry["practice"].toArray().isEmpty(), latestSave(db, student.id), student.id});

        QJsonArray schedule;
        const QJsonValue plan = entry["schedule"];
        // Each member is a question key with the number of days from today, negative for the past.
        for (const QString& key : plan.toObject().keys()) {
            const QDate day = now.date().addDays(number(plan, qPrintable(key), -mostDays, mostDays));
            // Months are counted from 0 here, so 5 March is stored as day 5, month 2.
            schedule.append(QJsonObject{
                {"day", day.day()}, {"month", day.month() - 1}, {"year", day.year()}, {"task", skill(key).plcid}});
        }
        setSchedule(db, student.id, schedule);

        const QJsonValue marks = entry["marks"];
        for (const QString& name : marks.toObject().keys())
            readMarks(name, marks[name].toArray(), student);
    }

    void readPractice(const QJsonArray& days, const User& student)
    {
        // Every score is logged as a save, but the results keep one for each skill: that of the
        // day standing last in the file, whatever its "daysAgo". A 2 and then a 3 make two saves
        // and a result of 3.
        Scores latest;
        for (const QJsonValue day : days)
            for (const QString& key : day["scores"].toObject().keys()) {
                const PlcEntry& practised = skill(key);
                const int score = latest[practised.plcid] = number(day["scores"], qPrintable(key), 0, practised.marks);
                recordSave(db, student.id, practised, score, dayOf(day));
            }

        // The results take the shape that `scoresIn` reads, with one task in each entry, so that
        // `setResults` can work out the packed scores from them.
        QJsonArray results;
        for (const auto& [plcid, score] : latest) {
            // The plcid came from a catalogue entry that `skill` found above, so there is an entry
            // to point to.
            const PlcEntry& practised = *skillById(plcid);
            const QJsonObject task{{"task", toQString(practised.question)}, {"score", score}};
            results.append(QJsonObject{{"plc", toQString(practised.plc)},
                                       {"topic", toQString(practised.topic)},
                                       {"keyarea", toQString(practised.keyarea)},
                                       {"data", QJsonArray{task}}});
        }
        setResults(db, student.id, results);
    }

    void readMarks(const QString& templateName, const QJsonArray& entered, const User& student)
    {
        // A shared template has no school, and `ifnull` makes it count as this school's own. If
        // none has the name, the id becomes 0, which no stored template has, and the check below
        // refuses the marks.
        const QVariant id = db.value("SELECT id FROM templates WHERE name = ? AND ifnull(school_id, ?) = ?",
                                     {templateName, schoolId, schoolId});
        const auto paper = templateById(db, id.toInt());
        require(paper && paper->questions.size() == entered.size(), templateName);
        QList<int> marks;
        for (const QJsonValue mark : entered) {
            // A mark that is no integer becomes -1 and is refused with the negative ones. Marks
            // match the template's questions by position, hence the equal counts required above.
            marks.append(mark.toInt(-1));
            require(marks.last() >= 0, templateName);
        }
        setMarks(db, paper->id, student.id, marks);
    }

    void readHomework(const QJsonValue& set)
    {
        if (!isNew("homework " + set["name"].toString()))
            return;
        const QStringList keys = questionKeys(set);
        const QStringList classes = set["classes"].toVariant().toStringList();
        const int cohort = cohortOf(number(set, "year", firstYear, lastYear), now.date());
        // Class names are compared only within the year group, so a class of the same name in
        // another year gets nothing. Students from earlier files are included.
        for (const User& student : studentsOfCohort(db, schoolId, cohort))
            if (classes.contains(student.className))
                addHomework(db, student.id, keys, dayOf(set));
    }

    Database& db;
    const Vault& vault;
    const QDateTime now;
    QString code;
    // Stays 0 until `readSchool` has found the row; everything else that `read` calls depends on
    // it.
    int schoolId = 0;
    // Used for complaints about the school's id, which is read before the first call of `isNew`.
    QString place = "the school";
    QSet<QString> seen;
};

} // namespace

void importSchool(Store& store, const QByteArray& content, const QDateTime& now)
{
    QJsonParseError error;
    const QJsonDocument file = QJsonDocument::fromJson(content, &error);
    if (file.isNull())
        throw std::runtime_error(QString("the school file, line %1: %2")
                                     .arg(content.left(error.offset).count('\n') + 1)
                                     .arg(error.errorString())
                                     .toStdString());
    Transaction transaction(store.db);
    // A file whose JSON is valid but is not an object reads as an empty object here, and is
    // refused for its missing "id".
    Importer(store, now).read(file.object());
    transaction.commit();
}

} // namespace mp::server
