#include "store/schema.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace mp::server {
namespace {

// Times are seconds since 1970. Ids are never used twice, so a list left open cannot act on a newcomer.
constexpr const char* tables[] = {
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

    R"(CREATE TABLE users (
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
        last_access INTEGER,
        results TEXT NOT NULL DEFAULT '[]',     -- JSON, as the application sent it
        schedule TEXT NOT NULL DEFAULT '[]',    -- likewise
        attempts INTEGER NOT NULL DEFAULT 0,
        video_seconds INTEGER NOT NULL DEFAULT 0,
        presentations INTEGER NOT NULL DEFAULT 0,
        current_points INTEGER NOT NULL DEFAULT 0,
        total_points INTEGER NOT NULL DEFAULT 0,
        UNIQUE (school_id, name)))",

    R"(CREATE TABLE sessions (
        digest BLOB PRIMARY KEY,                -- of the session id
        user_id INTEGER NOT NULL REFERENCES users ON DELETE CASCADE,
        started INTEGER NOT NULL,
        seed TEXT NOT NULL,
        previous_seed TEXT NOT NULL))",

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
const std::vector<const char*> upgrades[] = {
    // A digest of the last save stored in a session, so that the same save sent again is not stored twice.
    {R"(ALTER TABLE sessions ADD COLUMN last_save BLOB)"},
    // A class, a year group and the sessions to clear are found without reading the whole school.
    {R"(CREATE INDEX IF NOT EXISTS users_by_class ON users (school_id, staff, cohort, class, name))",
     R"(CREATE INDEX IF NOT EXISTS sessions_by_start ON sessions (started))",
     R"(CREATE INDEX IF NOT EXISTS sessions_by_user ON sessions (user_id))"},
};

constexpr int currentVersion = 1 + int(std::size(upgrades));

} // namespace

void createSchema(Database& db)
{
    Transaction transaction(db);
    const int version = db.value("PRAGMA user_version").toInt();
    if (version >= currentVersion)
        return;
    if (version == 0)
        for (const char* table : tables)
            db.run(table);
    for (int made = std::max(version, 1); made < currentVersion; ++made)
        for (const char* statement : upgrades[made - 1])
            db.run(statement);
    db.run(("PRAGMA user_version = " + std::to_string(currentVersion)).c_str());
    transaction.commit();
}

} // namespace mp::server
