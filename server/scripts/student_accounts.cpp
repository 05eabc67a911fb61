/*
 * Lets staff add, list and edit student accounts, reset a student's password, and run clean-up
 * jobs over the whole school. Adding and saving both pass through `withDetails`, which checks the
 * form and returns a changed copy without writing anything. Passwords set by staff go through
 * `handOutPassword`, which marks them as unused until the student signs in.
 */
#include "service/routes.h"
#include "store/progress.h"
#include "store/school_year.h"
#include "wire/json.h"

namespace mp::server {
namespace {

// In the calls about one account, `userid` is the student's.
const Identity editor{.user = "myuserid"};

// By job number; each statement takes the school's id.
const std::vector<const char*> adminJobs[] = {
    // A student who stayed signed in would send the old results back with their next save.
    {"UPDATE progress SET results = '[]', scores = '' "
     "WHERE user_id IN (SELECT id FROM users WHERE school_id = ? AND NOT staff)",
     "DELETE FROM sessions WHERE user_id IN (SELECT id FROM users WHERE school_id = ? AND NOT staff)"},
    {"UPDATE users SET current_points = 0, total_points = 0 WHERE school_id = ?", clearSavedPoints},
    {"DELETE FROM users WHERE school_id = ? AND NOT staff AND class = 'DELETED'"},
    {"DELETE FROM users WHERE school_id = ? AND NOT staff"},
};

// Needs the teacher's own password and the school's admin password, on top of being signed in.
QString runAdminJob(Request& request)
{
    // Jobs count from 1 and the array from 0: job 1 runs `adminJobs[0]`. The upper limit follows
    // the array's length, so a new job needs no change here, but inserting one in the middle would
    // renumber those after it.
    const int job = request.number("adminfunction", 1, std::ssize(adminJobs));
    // Both are checked, so that the time tells nothing of which was wrong.
    const bool isTeacher = request.matchesHash(request.user.password, request.unscrambled("staffpass"));
    const bool isAuthorised = request.matchesHash(request.school.adminPassword, request.unscrambled("authenticpass"));
    require(isTeacher && isAuthorised, "One of the two passwords is not right. Nothing has been changed.");
    // The school's id is the one value bound, so a statement added to the table must have exactly
    // one placeholder.
    for (const char* statement : adminJobs[job - 1])
        request.db.run(statement, {request.school.id});
    return "true";
}

// A cohort stays the same while its school year moves on with the date, so the answer for one
// student changes over time.
bool isAtSchool(int cohort, QDate today)
{
    const int year = schoolYearOf(cohort, today);
    return firstYear <= year && year <= lastYear;
}

// The student with the fields that both forms send.
User withDetails(const Request& request, User student)
{
    // `student` is a copy: a blank one with the school's id for a new account, or the stored one
    // for an edit. Fields that the form does not send, such as the id and the stored password,
    // keep their values.
    const QDate today = request.now.date();
    const int cohort = cohortFromForm(request.number("yeargroup"), today);
    const QString email = request.text("email");
    // An unchanged cohort passes even when it has left the school, so that the account of a former
    // student can still be edited.
    require(cohort == student.cohort || isAtSchool(cohort, today));
    // An empty address is accepted and clears the stored one.
    require(email.isEmpty() || email == student.email || isEmailAddress(email));

    student.name = request.text("userid");
    student.cohort = cohort;
    student.className = request.text("classname");
    student.tier = request.text("tier");
    student.email = email;
    student.admissionNumber = request.text("adminnumber");
    require(isIdentifier(student.name) && isIdentifier(student.className) && student.className != allClasses);
    // The capitals are for the check alone; the number is stored as it was typed.
    require(isIdentifier(student.admissionNumber.toUpper()) && QStringList{"F", "H", "I"}.contains(student.tier));
    const auto namesake = userByName(request.db, request.school.code, student.name);
    // The name may already be in use by this same student, or no edit could be saved without
    // renaming them.
    require(!namesake || namesake->id == student.id);
    return student;
}

// The reply is the new password itself, for the teacher to pass on.
QString addStudent(Request& request)
{
    const QString password = randomPassword();
    addUser(request.db, request.store.vault, withDetails(request, {.schoolId = request.school.id}), password);
    return password;
}

QString allStudents(Request& request)
{
    const QDate today = request.now.date();
    QJsonArray rows;
    for (const User& student : studentsOfSchool(request.db, request.school.id))
        rows.append(QJsonObject{
            {"id", student.id},
            {"name", student.name},
            // Someone who has left has no school year, and is shown by cohort.
            {"yeargroup", isAtSchool(student.cohort, today) ? schoolYearOf(student.cohort, today) : student.cohort},
            {"classname", student.className},
            {"password", request.store.vault.open(student.password)},
            {"email", student.email},
            {"alteruserid", student.admissionNumber},
            {"tier", student.tier},
            {"currentscore", student.currentPoints},
            {"totalscore", student.totalPoints},
            {"updated", student.passwordUsed ? "1" : "0"},
        });
    return json::write(rows);
}

// The flag is cleared because this password was chosen for the student, who has not used it yet;
// `signIn` sets it again.
void handOutPassword(Request& request, const User& student, const QString& password)
{
    setPassword(request.db, request.store.vault, student, password);
    request.db.run("UPDATE users SET password_used = 0 WHERE id = ?", {student.id});
}

QString saveStudent(Request& request)
{
    const User student = withDetails(request, request.student("idvalue"));
    // An empty points field counts as 0, while "250" gives 250.
    const auto points = [&](const QString& name) { return request.text(name).isEmpty() ? 0 : request.number(name); };
    request.db.run("UPDATE users SET name = ?, cohort = ?, class = ?, tier = ?, email = ?, admission_number = ?, "
                   "current_points = ?, total_points = ? WHERE id = ?",
                   {student.name, student.cohort, student.className, student.tier, student.email,
                    student.admissionNumber, points("currentscore"), points("totalscore"), student.id});

    // The form sends the password with every save. `student` still holds the stored one, so an
    // unchanged password is recognised and keeps its used mark.
    const QString password = request.text("passwordid");
    require(isPassword(password));
    if (!hasPassword(request.store.vault, student, password))
        handOutPassword(request, student, password);
    return "true";
}

QString resetPassword(Request& request)
{
    const User student = request.student("idvalue");
    // A password that is still marked as unused is not replaced, so a second reset is refused
    // until the student has signed in with the first.
    require(student.passwordUsed);
    const QString password = randomPassword();
    handOutPassword(request, student, password);
    return password;
}

const Scripts scripts{
    {"QuenSadmincontrol.php", Access::Staff, "var1", runAdminJob},
    {"QuenScreatenewb.php", Access::Staff, "success", addStudent, editor},
    // The whole school, with every password opened.
    {"QuenSeditsearch.php", Access::Staff, "var1", allStudents, {}, "false", true},
    {"QuenSeditsearchsave.php", Access::Staff, "success", saveStudent, editor},
    {"createnewpasswordandsave.php", Access::Staff, "success", resetPassword, editor},
};

} // namespace
} // namespace mp::server
