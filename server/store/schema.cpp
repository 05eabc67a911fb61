#include "store/schema.h"

#include "store/private_files.h"
#include "store/progress.h"

#include <QScopeGuard>
#include <algorithm>
#include <iterator>
#include <malloc.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace mp::server {
namespace {

// The columns of users before and after those that version 3 moved to progress.
constexpr const char* userColumns = R"(
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        school_id INTEGER NOT NULL REFERENCES schools ON DELETE CASCADE,
        name TEXT NOT NULL,                     -- the user id that is typed
        staff INTEGER NOT NULL,
        password BLOB NOT NULL DEFAULT '',      -- hashed for staff, encrypted for students
        mailed_password BLOB,                   -- hashed; replaces a teacher's forgotten one at its first use
        password_used INTEGER NOT NULL DEFAULT 0,
        cohort INTEGER NOT NULL DEFAULT 0,
        class TEXT NOT NULL DEFAULT '',
        tier TEXT NOT NULL DEFAULT 'I',
        email TEXT NOT NULL DEFAULT '',
        admission_number TEXT NOT NULL DEFAULT '',
        last_access INTEGER,)";
constexpr const char* userCounts = R"(
        attempts INTEGER NOT NULL DEFAULT 0,
        video_seconds INTEGER NOT NULL DEFAULT 0,
        presentations INTEGER NOT NULL DEFAULT 0,
        current_points INTEGER NOT NULL DEFAULT 0,
        total_points INTEGER NOT NULL DEFAULT 0,
        UNIQUE (school_id, name))";

// Times are seconds since 1970. Ids are never used twice, so a list left open cannot act on a newcomer.
const std::string tables[] = {
    R"(CREATE TABLE settings (name TEXT PRIMARY KEY, value TEXT NOT NULL))",

    // What has been taken from school files, so that nothing returns once it is deleted or renamed.
    R"(CREATE TABLE imported (item TEXT PRIMARY KEY))",

    R"(CREATE TABLE schools (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        code TEXT NOT NULL UNIQUE,              -- the school id that users type
        name TEXT NOT NULL DEFAULT '',
        membership_type INTEGER NOT NULL DEFAULT 0,
        region INTEGER NOT NULL DEFAULT 0,
        admin_password BLOB NOT NULL,           -- hashed
        predicted_papers TEXT NOT NULL DEFAULT '[]'))",

    std::string("CREATE TABLE users (") + userColumns + R"(
        results TEXT NOT NULL DEFAULT '[]',     -- JSON, as the application sent it
        schedule TEXT NOT NULL DEFAULT '[]',    -- likewise)" +
        userCounts + ')',

    R"(CREATE TABLE sessions (
        digest BLOB PRIMARY KEY,                -- of the session id
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        started INTEGER NOT NULL,
        seed TEXT NOT NULL,
        previous_seed TEXT NOT NULL))",

    // As version 1 kept them; the upgrade to version 4 packs them by day.
    R"(CREATE TABLE saves (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        at INTEGER NOT NULL,
        plcid INTEGER NOT NULL,
        score INTEGER NOT NULL,
        points INTEGER NOT NULL DEFAULT 1))",
    R"(CREATE INDEX saves_by_user ON saves (user_id, at))",

    R"(CREATE TABLE homework (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        set_at INTEGER NOT NULL,
        questions TEXT NOT NULL                 -- JSON list of question keys
    ))",
    R"(CREATE INDEX homework_by_user ON homework (user_id))",

    R"(CREATE TABLE templates (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        school_id INTEGER REFERENCES schools ON DELETE CASCADE, -- NULL when all schools share it
        name TEXT NOT NULL,
        year INTEGER NOT NULL,
        board INTEGER NOT NULL))",

    R"(CREATE TABLE template_questions (
        template_id INTEGER NOT NULL REFERENCES templates ON DELETE CASCADE,
        position INTEGER NOT NULL,
        number TEXT NOT NULL,
        objective TEXT NOT NULL,
        marks INTEGER NOT NULL,
        PRIMARY KEY (template_id, position)))",

    R"(CREATE TABLE gap_marks (
        template_id INTEGER NOT NULL REFERENCES templates ON DELETE CASCADE,
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        marks TEXT NOT NULL,                    -- JSON list, by position
        PRIMARY KEY (template_id, user_id)))",
};

// Each brings a database of the version before it up to date: the first makes version 2 of version 1.
const std::vector<std::string> upgrades[] = {
    // A digest of the last save stored in a session, so that the same save sent again is not stored twice.
    {R"(ALTER TABLE sessions ADD COLUMN last_save BLOB)"},
    // A user's results are large, and a row of users with them ran over many pages, all read to reach the points
    // after them. They move to a table of their own, with the scores that reports read packed before them; users is
    // made anew, so that its rows stand close together, and keeps its sequence, so that no id is used twice.
    // A class, a year group and the sessions to clear are then found without reading the whole school.
    {R"(CREATE TABLE progress (
        user_id INTEGER PRIMARY KEY REFERENCES users ON DELETE CASCADE,
        scores BLOB NOT NULL DEFAULT '',        -- a byte for each plcid from 1: the score, or 255 if not tried
        schedule TEXT NOT NULL DEFAULT '[]',    -- JSON, as the application sent it
        results TEXT NOT NULL DEFAULT '[]'      -- likewise
     ))",
     R"(INSERT INTO progress (user_id, schedule, results) SELECT id, schedule, results FROM users)",
     std::string("CREATE TABLE users_kept (") + userColumns + userCounts + ')',
     R"(INSERT INTO users_kept SELECT id, school_id, name, staff, password, mailed_password, password_used, cohort,
        class, tier, email, admission_number, last_access, attempts, video_seconds, presentations, current_points,
        total_points FROM users)",
     R"(CREATE TEMPORARY TABLE sequence_kept AS SELECT seq FROM sqlite_sequence WHERE name = 'users')",
     R"(DROP TABLE users)", R"(ALTER TABLE users_kept RENAME TO users)",
     R"(UPDATE sqlite_sequence SET seq = max(seq, (SELECT seq FROM temp.sequence_kept)) WHERE name = 'users')",
     R"(DROP TABLE temp.sequence_kept)",
     R"(CREATE INDEX users_by_class ON users (school_id, staff, cohort, class, name))",
     R"(CREATE INDEX sessions_by_start ON sessions (started))",
     R"(CREATE INDEX sessions_by_user ON sessions (user_id))"},
    // A row for each save made the start's check of the file walk some twenty million entries at a school of 5,000,
    // most of its start. A student's saves of one day now share a row (progress.h); a day is counted in days since
    // 1970, and its parts from 0.
    {R"(ALTER TABLE saves RENAME TO saves_by_row)",
     R"(CREATE TABLE saves (
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        day INTEGER NOT NULL,
        part INTEGER NOT NULL,
        count INTEGER NOT NULL,
        marks TEXT NOT NULL,
        PRIMARY KEY (user_id, day, part)) WITHOUT ROWID)"},
};

// The versions whose scores are worked out from the results, and whose saves are packed, once its upgrade has run.
constexpr int scoresPacked = 3;
constexpr int savesPacked = 4;

constexpr int currentVersion = 1 + int(std::size(upgrades));

// The name of the setting that stands while the file is yet to be made anew after an upgrade.
constexpr const char* compactionDue = "compaction after the upgrade";

// What follows an upgrade only makes the files smaller, and gives back the memory that it took: the school is whole
// without it, so a step that fails leaves the files as they are.
void tryToRun(Database& db, const char* statement)
{
    try {
        db.run(statement);
    } catch (const std::runtime_error&) {
    }
}

// The log of saves as it was kept before took most of a large school's file, and its pages would stay empty until new
// saves filled them, a year or so: at 5,000 students 744 MB, of which 410 MB free, made anew in some 4 s. The setting
// is written with the upgrade and removed once the file has been made anew, so that a start stopped on the way, or one
// that finds no room on the disk for the copy and the log that it writes, leaves the work to the next. Whether it made
// the file anew.
bool compactAfterUpgrade(Database& db)
{
    if (!db.value("SELECT 1 FROM settings WHERE name = ?", {compactionDue}).isValid())
        return false;
    const qint64 kept = db.value("SELECT page_size * (page_count - freelist_count) FROM pragma_page_size, "
                                 "pragma_page_count, pragma_freelist_count")
                            .toLongLong();
    if (freeBytes(db.value("SELECT file FROM pragma_database_list WHERE name = 'main'").toString()) < 2 * kept)
        return false;
    try {
        db.run("VACUUM");
        db.run("DELETE FROM settings WHERE name = ?", {compactionDue});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

} // namespace

void createSchema(Database& db)
{
    const int version = db.value("PRAGMA user_version").toInt();
    if (version < currentVersion) {
        // A table is made anew by dropping the old one, which would otherwise delete every row that refers to it. The
        // setting holds only outside a transaction.
        db.run("PRAGMA foreign_keys = OFF");
        const auto keepKeys = qScopeGuard([&] { db.run("PRAGMA foreign_keys = ON"); });
        Transaction transaction(db);
        if (version == 0)
            for (const std::string& table : tables)
                db.run(table.c_str());
        for (int made = std::max(version, 1); made < currentVersion; ++made) {
            for (const std::string& statement : upgrades[made - 1])
                db.run(statement.c_str());
            if (made + 1 == scoresPacked)
                packAllScores(db);
            if (made + 1 == savesPacked) {
                packAllSaves(db);
                db.run("INSERT OR REPLACE INTO settings VALUES (?, '')", {compactionDue});
            }
        }
        if (!db.rows("PRAGMA foreign_key_check").isEmpty())
            throw std::runtime_error("the database refers to rows that it does not hold");
        db.run(("PRAGMA user_version = " + std::to_string(currentVersion)).c_str());
        transaction.commit();
    }
    const bool isCompacted = compactAfterUpgrade(db);
    if (!isCompacted && (version == 0 || version == currentVersion))
        return;
    // The upgrade passes through the write-ahead log, which would keep its size, some 500 MiB at 5,000 students, for as
    // long as the server runs.
    tryToRun(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    // The upgrade's cache held the old log of saves whole, some 450 MB at 4,000 students. SQLite gives it back once it
    // is done, but the allocator would keep it for as long as the server runs.
    tryToRun(db, "PRAGMA shrink_memory");
    malloc_trim(0);
}

} // namespace mp::server
