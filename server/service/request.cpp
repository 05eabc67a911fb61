/*
 * Gives routes their variables and records, checked, by throwing: a `Refusal` ends the request,
 * while a `Deferred` ends only this run of the route. What a slow step found stays in `passes`,
 * which the request only refers to, so the next run takes the same path and gets past that step.
 * Lookups of students and classes go through the caller's school, and those by year also through a
 * cohort worked out from `now`.
 */
#include "service/request.h"

#include "store/school_year.h"
#include "wire/json.h"
#include "wire/secrets.h"

namespace mp::server {

Request::Request(Store& store, Database& db, Form variables, QDateTime now, Passes& passes, Guards& guards)
    : store(store), db(db), variables(std::move(variables)), now(std::move(now)), passes(passes), guards(guards)
{
}

bool Request::matchesHash(const QByteArray& hash, const QString& password) const
{
    // The zero byte marks where the hash ends, so that "ab" with "c" and "a" with "bc" give
    // different keys.
    const QByteArray key = hash + '\0' + password.toUtf8();
    if (const auto found = passes.verdicts.find(key); found != passes.verdicts.end())
        return found->second;
    // The check holds copies, since this run's values are gone by the time it is made.
    throw Deferred{key, 0, [hash, password] { return server::matchesHash(hash, password); }};
}

void Request::takeSignInTurn(const QString& userId)
{
    // A run after the wait finds its turn already taken; without this it would take a second one.
    if (passes.signInTurn)
        return;
    const std::optional<int> wait = guards.signIns.take(userId);
    require(wait.has_value(), R"({"status":"There have been too many wrong passwords for this user id. Please wait a )"
                              R"(minute and try again."})");
    // Noted before the throw below, which ends this run, so that the next run and `endSignInTurn`
    // know of the turn.
    passes.signInTurn = userId;
    if (*wait > 0)
        throw Deferred{{}, *wait, {}};
}

void Request::endSignInTurn(bool isRight)
{
    // The exchange clears the turn as it is handed back, so a second call does nothing.
    if (passes.signInTurn)
        guards.signIns.end(*std::exchange(passes.signInTurn, std::nullopt), isRight);
}

QString Request::text(const QString& name, int longest) const
{
    const auto value = variables.find(name);
    require(value && value->size() <= longest);
    return *value;
}

int Request::number(const QString& name, int low, int high) const
{
    bool isNumber = false;
    const int value = text(name).toInt(&isNumber);
    // Text such as "12a", or a number too large for an int, leaves `isNumber` false and is
    // refused.
    require(isNumber && low <= value && value <= high);
    return value;
}

QJsonArray Request::list(const QString& name) const
{
    const QString text = variables.find(name).value_or("");
    // The length is checked before parsing, so that an oversized text costs no parsing.
    require(text.size() <= json::largestKept);
    const auto value = json::parseList(text);
    require(value.has_value() && json::depth(*value) <= json::deepestKept);
    return *value;
}

QString Request::unscrambled(const QString& name) const
{
    const auto password = PasswordScrambler(store.scramblerKey).unscramble(text(name));
    require(password.has_value());
    return *password;
}

User Request::studentWithId(int id) const
{
    const auto found = userById(db, id);
    // A member of staff or another school's student is refused just as an unknown id is.
    require(found && !found->staff && found->schoolId == school.id);
    return *found;
}

int Request::cohort(const QString& yearName) const
{
    return cohortOf(number(yearName, firstYear, lastYear), now.date());
}

QList<User> Request::yearGroup(const QString& yearName) const
{
    return studentsOfCohort(db, school.id, cohort(yearName));
}

QStringList Request::classesOfYear(const QString& yearName) const
{
    return classesOfCohort(db, school.id, cohort(yearName));
}

QList<User> Request::studentsOfClass(const QString& yearName, const QString& className) const
{
    return inClasses(yearName, {text(className)});
}

QList<User> Request::studentsOfClasses(const QString& yearName, const QString& listName) const
{
    QStringList classes;
    for (const QJsonValue name : list(listName))
        classes.append(json::text(name));
    return inClasses(yearName, classes);
}

// Each class named must have a student in the year group.
QList<User> Request::inClasses(const QString& yearName, QStringList classes) const
{
    // A class named twice would otherwise put its students in the result twice.
    classes.removeDuplicates();
    if (classes.contains(allClasses)) {
        // Names sent along with `allClasses` are still checked: with "7A" beside it, the whole
        // year group comes back only if 7A is one of its classes.
        const QStringList known = classesOfYear(yearName) << allClasses;
        for (const QString& name : classes)
            require(known.contains(name));
        return yearGroup(yearName);
    }
    // In the order of the whole year group: by class, then name.
    classes.sort();
    // An empty list of classes passes through the loop and gives no students, without a refusal.
    QList<User> students;
    for (const QString& name : classes) {
        const QList<User> ofClass = mp::server::studentsOfClass(db, school.id, cohort(yearName), name);
        require(!ofClass.isEmpty());
        students += ofClass;
    }
    return students;
}

Template Request::paper(const QString& name) const
{
    const auto found = templateById(db, number(name));
    // A template with school id 0 is shared by all schools.
    require(found && (found->schoolId == 0 || found->schoolId == school.id));
    return *found;
}

Template Request::ownPaper(const QString& name) const
{
    const Template found = paper(name);
    require(found.schoolId == school.id);
    return found;
}

} // namespace mp::server
