#include "store/users.h"

#include <QLocale>
#include <QRegularExpression>

namespace mp::server {
namespace {

QList<User> users(Database& db, const char* statement, const QVariantList& values)
{
    QList<User> found;
    for (const QSqlRecord& row : db.rows(statement, values))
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
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

} // namespace

QString User::lastAccessText() const
{
    return QLocale::c().toString(lastAccess, "d MMM yyyy, HH:mm");
}

School schoolById(Database& db, int id)
{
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
    return first(users(db, "SELECT * FROM users WHERE id = ?", {id}));
}

std::optional<User> userByName(Database& db, const QString& schoolCode, const QString& name)
{
    return first(users(db, "SELECT * FROM users WHERE school_id = (SELECT id FROM schools WHERE code = ?) AND name = ?",
                       {schoolCode, name}));
}

QList<User> usersByEmail(Database& db, const QString& schoolCode, const QString& email)
{
    return users(db,
                 "SELECT * FROM users WHERE school_id = (SELECT id FROM schools WHERE code = ?) "
                 "AND email = ? COLLATE NOCASE AND email <> '' AND class <> ?",
                 {schoolCode, email, deletedClass});
}

QList<User> studentsOfSchool(Database& db, int schoolId)
{
    return users(db, "SELECT * FROM users WHERE school_id = ? AND NOT staff ORDER BY name", {schoolId});
}

QList<User> studentsOfCohort(Database& db, int schoolId, int cohort)
{
    return users(db,
                 "SELECT * FROM users WHERE school_id = ? AND NOT staff AND cohort = ? AND class <> ? "
                 "ORDER BY class, name",
                 {schoolId, cohort, deletedClass});
}

QStringList classesOf(const QList<User>& students)
{
    QStringList classes;
    for (const User& student : students)
        if (!classes.contains(student.className))
            classes.append(student.className);
    return classes;
}

User addUser(Database& db, const Vault& vault, User user, const QString& password)
{
    user.id = db.insert("INSERT INTO users (school_id, name, staff, cohort, class, tier, email, admission_number) "
                        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {user.schoolId, user.name, user.staff, user.cohort, user.className, user.tier, user.email,
                         user.admissionNumber});
    setPassword(db, vault, user, password);
    return *userById(db, user.id);
}

void setPassword(Database& db, const Vault& vault, const User& user, const QString& password)
{
    db.run("UPDATE users SET password = ?, mailed_password = NULL WHERE id = ?",
           {user.staff ? hashPassword(password) : vault.seal(password), user.id});
}

bool hasPassword(const Vault& vault, const User& user, const QString& password)
{
    return user.staff ? matchesHash(user.password, password) : vault.open(user.password) == password;
}

bool isIdentifier(const QString& text)
{
    return matches(text, "[A-Z0-9]{1,64}");
}

bool isPassword(const QString& text)
{
    return matches(text, "[A-Za-z0-9@~#!*%=/-]{1,128}");
}

bool isEmailAddress(const QString& text)
{
    return matches(text, "[A-Za-z0-9._+'-]{1,64}@[A-Za-z0-9._-]{1,128}");
}

} // namespace mp::server
