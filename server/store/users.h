#pragma once

#include "store/database.h"
#include "store/vault.h"

#include <QDateTime>
#include <optional>

namespace mp::server {

struct School {
    int id = 0;
    QString code; // the school id that users type
    QString name;
    int membershipType = 0;
    int region = 0;
    QByteArray adminPassword; // hashed
};

// A student or a member of staff. Results, homework and schedule are in progress.h.
struct User {
    int id = 0;
    int schoolId = 0;
    QString name; // the user id that is typed
    bool staff = false;
    int cohort = 0;
    QString className;
    QString tier = "I";
    QString email;
    QString admissionNumber;
    QByteArray password;       // as stored
    bool passwordUsed = false; // since it was handed out; until then there is no call to reset it
    QDateTime lastAccess;      // invalid before the first sign-in
    int attempts = 0;
    int videoSeconds = 0;
    int presentations = 0;
    int currentPoints = 0;
    int totalPoints = 0;

    // Empty before the first sign-in.
    QString lastAccessText() const;
};

// In a list of classes, every class of the year.
inline const QString allClasses = "ALL";
// A student is flagged as deleted by a move to this class: no sign-in, and no place in a register or report.
inline const QString deletedClass = "DELETED";

School schoolById(Database& db, int id);

std::optional<User> userById(Database& db, int id);
std::optional<User> userByName(Database& db, const QString& schoolCode, const QString& name);
QList<User> usersByEmail(Database& db, const QString& schoolCode, const QString& email);
// By name, with those flagged as deleted.
QList<User> studentsOfSchool(Database& db, int schoolId);
// Those of a year group, by class and then name; of one class of it, by name; and the names of its classes in order.
// Those flagged as deleted are left out.
QList<User> studentsOfCohort(Database& db, int schoolId, int cohort);
QList<User> studentsOfClass(Database& db, int schoolId, int cohort, const QString& className);
QStringList classesOfCohort(Database& db, int schoolId, int cohort);

// A student on a scoreboard.
struct Points {
    int id = 0;
    QString name;
    int current = 0;
    int total = 0;
};

// The points of a year group, with as little read as the scoreboard needs, in the order of studentsOfCohort.
QList<Points> pointsOfCohort(Database& db, int schoolId, int cohort);
QStringList classesOf(const QList<User>& students);

// Stores the fields from the school to the admission number, and gives the user with the new id.
User addUser(Database& db, const Vault& vault, User user, const QString& password);
// Ends every session of the user but `keptSession`, the one that made the change if the user did.
void setPassword(Database& db, const Vault& vault, const User& user, const QString& password,
                 const QString& keptSession = {});
bool hasPassword(const Vault& vault, const User& user, const QString& password);

// What the sign-in screen's boxes can hold.
bool isIdentifier(const QString& text);
bool isPassword(const QString& text);
bool isEmailAddress(const QString& text);

} // namespace mp::server
