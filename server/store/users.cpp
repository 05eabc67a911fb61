/*
 * Reads and writes schools and users, and keeps the rules for passwords. The queries that give
 * whole users go through one helper, which adds a condition to a fixed column list. Staff
 * passwords are hashed, while those of students are sealed with the vault and can be opened again;
 * the staff flag picks the way both on storing and on checking. A new password also ends the
 * user's other sessions.
 */
#include "store/users.h"

#include "store/sessions.h"

#include <QLocale>
#include <QRegularExpression>

namespace mp::server {
namespace {

// Every column but those that can be large (results, schedule) or are read on their own, followed by the condition.
QList<User> users(Database& db, std::string_view condition, const QVariantList& values)
{
    // The condition goes into the statement as it stands, so it must be fixed text, with anything
    // that varies passed in `values` for its question marks, in order.
    const std::string statement = "SELECT id, school_id, name, staff, cohort, class, tier, email, admission_number, "
                                  "password, password_used, last_access, attempts, video_seconds, presentations, "
                                  "current_points, total_points FROM users " +
                                  std::string(condition);
    QList<User> found;
    // Columns are read by name, so their order above is free, but one missing from the list would
    // quietly leave its field at an empty or zero value. A null last_access is kept as an invalid
    // QDateTime, since toLongLong would make it 0, a real moment in 1970.
    for (const QSqlRecord& row : db.rows(statement.c_str(), values))
        found.append({
            .id = row.value("id").toInt(),
            .schoolId = row.value("school_id").toInt(),
            .name = row.value("name").toString(),
            .staff = row.value("staff").toBool(),
            .cohort = row.value("cohort").toInt(),
            .className = row.value("class").toString(),
            .tier = row.value("tier").toString(),
            .email = row.value("email").toString(),
            .admissionNumber = row.value("admission_number").toString(),
            .password = row.value("password").toByteArray(),
            .passwordUsed = row.value("password_used").toBool(),
            .lastAccess = row.isNull("last_access")
                              ? QDateTime()
                              : QDateTime::fromSecsSinceEpoch(row.value("last_access").toLongLong()),
            .attempts = row.value("attempts").toInt(),
            .videoSeconds = row.value("video_seconds").toInt(),
            .presentations = row.value("presentations").toInt(),
            .currentPoints = row.value("current_points").toInt(),
            .totalPoints = row.value("total_points").toInt(),
        });
    return found;
}

std::optional<User> first(const QList<User>& found)
{
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

bool matches(const QString& text, const char* pattern)
{
    // The pattern must cover the whole text. Without the anchoring, "AB-1" would pass as an
    // identifier because "AB" matches inside it.
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

QString User::lastAccessText() const
{
    // The C locale gives English month names whatever the server's own locale is.
    return QLocale::c().toString(lastAccess, "d MMM yyyy, HH:mm");
}

School schoolById(Database& db, int id)
{
    // For an unknown id, value(0) gives an empty record instead of failing, so the result carries
    // the id asked for with an empty code and name. The id alone does not show that the school
    // exists.
    const QSqlRecord row = db.rows("SELECT * FROM schools WHERE id = ?", {id}).value(0);
    return {id,
            row.value("code").toString(),
            row.value("name").toString(),
            row.value("membership_type").toInt(),
            row.value("region").toInt(),
            row.value("admin_password").toByteArray()};
}

std::optional<User> userById(Database& db, int id)
{
    return first(users(db, "WHERE id = ?", {id}));
}

std::optional<User> userByName(Database& db, const QString& schoolCode, const QString& name)
{
    // An unknown school code makes the subquery NULL, which equals nothing, so no user is found.
    // Unlike the search by email, this one also finds users flagged as deleted, and the caller has
    // to look at the class.
    return first(
        users(db, "WHERE school_id = (SELECT id FROM schools WHERE code = ?) AND name = ?", {schoolCode, name}));
}

QList<User> usersByEmail(Database& db, const QString& schoolCode, const QString& email)
{
    // Several users may share an address, hence a list. NOCASE ignores case for ASCII letters
    // only. The test for an empty email keeps an empty search from matching everyone without an
    // address.
    return users(db,
                 "WHERE school_id = (SELECT id FROM schools WHERE code = ?) "
                 "AND email = ? COLLATE NOCASE AND email <> '' AND class <> ?",
                 {schoolCode, email, deletedClass});
}

QList<User> studentsOfSchool(Database& db, int schoolId)
{
    return users(db, "WHERE school_id = ? AND staff = 0 ORDER BY name", {schoolId});
}

// These name the columns of users_by_class in its order, so that SQLite reads the rows of the year or class alone, and
// in the order asked for.
QList<User> studentsOfCohort(Database& db, int schoolId, int cohort)
{
    return users(db, "WHERE school_id = ? AND staff = 0 AND cohort = ? AND class <> ? ORDER BY class, name",
                 {schoolId, cohort, deletedClass});
}

QList<User> studentsOfClass(Database& db, int schoolId, int cohort, const QString& className)
{
    // Asking for deletedClass gives nothing, as the two class conditions then exclude each other.
    // allClasses has no special meaning here: it would be looked up as a class of that name.
    return users(db, "WHERE school_id = ? AND staff = 0 AND cohort = ? AND class = ? AND class <> ? ORDER BY name",
                 {schoolId, cohort, className, deletedClass});
}

QStringList classesOfCohort(Database& db, int schoolId, int cohort)
{
    QStringList classes;
    for (const QSqlRecord& row :
         db.rows("SELECT DISTINCT class FROM users "
                 "WHERE school_id = ? AND staff = 0 AND cohort = ? AND class <> ? ORDER BY class",
                 {schoolId, cohort, deletedClass}))
        classes.append(row.value(0).toString());
    return classes;
}

QList<Points> pointsOfCohort(Database& db, int schoolId, int cohort)
{
    QList<Points> found;
    for (const QSqlRecord& row :
         db.rows("SELECT id, name, current_points, total_points FROM users "
                 "WHERE school_id = ? AND staff = 0 AND cohort = ? AND class <> ? ORDER BY class, name",
                 {schoolId, cohort, deletedClass}))
        found.append({row.value(0).toInt(), row.value(1).toString(), row.value(2).toInt(), row.value(3).toInt()});
    return found;
}

QStringList classesOf(const QList<User>& students)
{
    // Classes come in the order they first appear, not sorted: students in 10B, 10A, 10B give 10B,
    // 10A.
    QStringList classes;
    for (const User& student : students)
        if (!classes.contains(student.className))
            classes.append(student.className);
    return classes;
}

User addUser(Database& db, const Vault& vault, User user, const QString& password)
{
    // The row goes in without a password, because setPassword finds it by the new id. Reading the
    // user back then picks up the stored password and the columns not inserted here; what the
    // caller put in those fields is ignored.
    user.id = db.insert("INSERT INTO users (school_id, name, staff, cohort, class, tier, email, admission_number) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {user.schoolId, user.name, user.staff, user.cohort, user.className, user.tier, user.email,
                         user.admissionNumber});
    setPassword(db, vault, user, password);
    return *userById(db, user.id);
}

void setPassword(Database& db, const Vault& vault, const User& user, const QString& password,
                 const QString& keptSession)
{
    // `user.staff` must agree with the stored row, since hasPassword chooses between hash and
    // vault by the row's flag. The User passed in keeps its old password bytes, so read it again
    // before checking the new password against it.
    db.run("UPDATE users SET password = ?, mailed_password = NULL WHERE id = ?",
           {user.staff ? hashPassword(password) : vault.seal(password), user.id});
    endOtherSessions(db, user.id, keptSession);
}

bool hasPassword(const Vault& vault, const User& user, const QString& password)
{
    return user.staff ? matchesHash(user.password, password) : vault.open(user.password) == password;
}

bool isIdentifier(const QString& text)
{
    // Lower case is refused, not converted: "AB12" passes and "ab12" does not.
    return matches(text, "[A-Z0-9]{1,64}");
}

bool isPassword(const QString& text)
{
    return matches(text, "[A-Za-z0-9@~#!*%=/-]{1,128}");
}

bool isEmailAddress(const QString& text)
{
    // Tests the shape only: "a@b" passes, with no dot needed in the domain. A plus sign or
    // apostrophe may stand before the @ but not after it.
    return matches(text, "[A-Za-z0-9._+'-]{1,64}@[A-Za-z0-9._-]{1,128}");
}

} // namespace mp::server
