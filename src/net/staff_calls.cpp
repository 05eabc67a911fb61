/*
 * Turns the requests of the staff screens into server calls and their replies into typed outcomes.
 * Each method builds its form from the session as it stands at that moment, wraps it with one of
 * the fetch or save helpers and posts it. The helpers sort a reply into done, refused or
 * unreadable, and Server::post runs `failed` for the last. The reply handlers hold copies and not
 * the StaffCalls object, so it need not outlive a call. `done` and `refused` are called unchecked
 * and must be set.
 */
#include "net/staff_calls.h"

#include "net/records.h"
#include "wire/json.h"

namespace mp {
namespace {

// Server::post numbers every fetch made here under this one name. Asking for the classes and then
// for the register therefore drops the reply about the classes, though the scripts differ.
const QString staffFetch = "staff";

// A fetch whose `var1` is "false", or something that `read` makes a value of.
template <class Value, class Reader>
ServerCall fetch(const QString& script, Form variables, Reader read, Outcome<Value> outcome)
{
    const auto onReply = [=](const QString& reply) {
        // A refusal is settled before `read` sees the text. Returning true reports it as handled,
        // so `failed` does not run after `refused`.
        if (reply == "false") {
            outcome.refused();
            return true;
        }
        std::optional<Value> value = read(reply);
        if (value)
            outcome.done(std::move(*value));
        // Moving the value out leaves the optional engaged, so this is still true after `done` has
        // run. False sends the call on to `failed`.
        return value.has_value();
    };
    // These values fill ServerCall by position, so the order of its members matters here and in
    // `save`.
    return {script, std::move(variables), "var1", Expiry::AtReset, onReply, outcome.failed, staffFetch};
}

// A fetch of a JSON list of records.
template <class Rows, class Reader>
ServerCall fetchRows(const QString& script, Form variables, Reader readRow, Outcome<Rows> outcome)
{
    const auto read = [readRow](const QString& reply) -> std::optional<Rows> {
        const auto list = json::parseList(reply);
        if (!list)
            return std::nullopt;
        Rows rows;
        for (const QJsonValue& row : *list) {
            // One element that is not an object fails the whole list, so `done` never gets part of
            // one. A list without elements is a success with no rows.
            if (!row.isObject())
                return std::nullopt;
            rows.push_back(readRow(row.toObject()));
        }
        return rows;
    };
    return fetch(script, std::move(variables), read, std::move(outcome));
}

ServerCall save(const QString& script, Form variables, const QString& reads,
                std::function<void(const QString&)> onReply, std::function<void()> failed)
{
    // An empty value counts as unreadable and ends in `failed`; `onReply` can rely on having some
    // text.
    const auto unlessEmpty = [onReply](const QString& reply) {
        if (!reply.isEmpty())
            onReply(reply);
        return !reply.isEmpty();
    };
    // No list is named, so a save is numbered under its own script and leaves a pending staff
    // fetch alone.
    return {script, std::move(variables), reads, Expiry::AtSignOut, unlessEmpty, std::move(failed)};
}

ServerCall saveForPassword(const QString& script, Form variables, Outcome<QString> outcome)
{
    // The variable `success` holds either "false" or the password itself, which is passed on as it
    // came.
    const auto onReply = [=](const QString& reply) { reply == "false" ? outcome.refused() : outcome.done(reply); };
    return save(script, std::move(variables), "success", onReply, outcome.failed);
}

ServerCall saveHomework(const QString& script, Form variables, const StudentRegister& students, Outcome<> outcome)
{
    QJsonArray ids;
    // An id of 42 that came as a number goes back as 42, and one that came as text goes back as
    // "42" in quotes.
    for (const StudentRegisterRow& student : students)
        ids.append(student.idIsNumber ? QJsonValue(student.id.toDouble()) : QJsonValue(student.id));
    variables.add("studentarray", json::write(ids));
    const auto onReply = [=](const QString& reply) { reply == "false" ? outcome.refused() : outcome.done(); };
    return save(script, std::move(variables), "var1", onReply, outcome.failed);
}

// The names sent differ from those that readStudent reads: `password` leaves as `passwordid`, and
// `alteruserid` as `adminnumber`.
Form detailsOf(const StudentRecord& student)
{
    return {{"passwordid", student.password},
            {"classname", student.classname},
            {"email", student.email},
            {"adminnumber", student.alteruserid}};
}

StudentRecord readStudent(const QJsonObject& row)
{
    const auto text = [&](const char* key) { return json::text(row[key]); };
    // Filled by position. All but the last are text, so two swapped fields would still compile.
    return {text("id"),           text("name"),       text("yeargroup"),     text("classname"),
            text("password"),     text("email"),      text("alteruserid"),   text("tier"),
            text("currentscore"), text("totalscore"), text("updated") == "1"};
}

QString readClass(const QJsonObject& row)
{
    return json::text(row["classname"]);
}

StudentRegisterRow readRegisterRow(const QJsonObject& row)
{
    // The id is kept as text, and its JSON type is noted beside it for saveHomework to restore.
    return {json::text(row["name"]), json::text(row["id"]), row["id"].isDouble()};
}

ScoreboardRow readPoints(const QJsonObject& row)
{
    return {json::text(row["username"]), json::integer(row["score"]), json::integer(row["totalscore"]),
            json::integer(row["achievementscore"]), json::text(row["match"]) == "1"};
}

std::optional<ConsultationReply> readConsultation(const QString& text)
{
    // Text that does not parse, or is not an object, becomes an empty object. That has no status,
    // so the check below rejects it.
    const QJsonObject reply = json::parse(text).value_or(QJsonValue()).toObject();
    // An empty string is handed to the readers as a JSON null.
    const auto member = [&](const char* key) { return reply[key] == "" ? QJsonValue() : reply[key]; };
    auto results = readResults(member("datajson1"));
    auto schedule = readSchedule(member("revisionschedule"));
    auto homework = readKeys(member("homework"));
    auto allhomework = readKeys(member("allhomework"));
    // One part that cannot be read fails the whole reply, so a student is never shown with some of
    // the data silently left out.
    if (reply["status"] != "success" || !results || !schedule || !homework || !allhomework)
        return std::nullopt;
    return ConsultationReply{json::text(reply["lastaccess"]),
                             json::text(reply["tier"]).toStdString(),
                             std::move(*results),
                             std::move(*schedule),
                             std::move(*homework),
                             std::move(*allhomework),
                             json::integer(reply["plcsumattempt"]),
                             json::integer(reply["plcsumvid"]),
                             json::integer(reply["plcsumppt"])};
}

} // namespace

Form StaffCalls::identity() const
{
    return {{"schoolid", session.schoolid}, {"userid", session.userid}};
}

Form StaffCalls::chosenClass() const
{
    return {{"yeargroup", QString::number(session.selection.selectedyeargroup)},
            {"classname", session.selection.selectedgroup}};
}

// Here `userid` names the account to act on and `myuserid` whoever is signed in, whereas in
// `identity` the signed-in user is `userid`. The two forms are not interchangeable.
Form StaffCalls::account(const QString& name) const
{
    return {{"schoolid", session.schoolid}, {"myuserid", session.userid}, {"school", session.school}, {"userid", name}};
}

void StaffCalls::adminJob(int job, const QString& staffpass, const QString& authentpass,
                          Outcome<std::optional<QString>> outcome)
{
    // ServerCall::password can name just one variable, so both passwords are scrambled here. That
    // uses the key held now, not the one known when the call leaves, so the address must be set
    // beforehand.
    const Form variables = identity().add({{"staffpass", server.scrambler().scramble(staffpass)},
                                           {"authenticpass", server.scrambler().scramble(authentpass)},
                                           {"adminfunction", QString::number(job)}});
    // Three answers are told apart: "false" is a refusal, "true" gives `done` nothing, and other
    // text goes to `done` as the reason.
    const auto onReply = [=](const QString& reply) {
        reply == "false" ? outcome.refused() : outcome.done(reply == "true" ? std::nullopt : std::optional(reply));
    };
    server.post(save("QuenSadmincontrol.php", variables, "var1", onReply, outcome.failed));
}

void StaffCalls::addStudent(const StudentRecord& student, Outcome<QString> outcome)
{
    const Form variables =
        account(student.name).add(detailsOf(student)).add("yeargroup", student.yeargroup).add("tier", student.tier);
    server.post(saveForPassword("QuenScreatenewb.php", variables, std::move(outcome)));
}

void StaffCalls::resetPassword(const QString& id, const QString& name, Outcome<QString> outcome)
{
    server.post(saveForPassword("createnewpasswordandsave.php", account(name).add("idvalue", id), std::move(outcome)));
}

void StaffCalls::saveStudent(const StudentRecord& student, Outcome<> outcome)
{
    const Form variables = account(student.name)
                               .add(detailsOf(student))
                               .add({{"idvalue", student.id},
                                     {"yeargroup", student.yeargroup},
                                     {"tier", student.tier},
                                     {"currentscore", student.currentscore},
                                     {"totalscore", student.totalscore}});
    // Only "true" counts as saved, and other text is a refusal. In saveHomework it is the reverse:
    // all text but "false" is a success.
    const auto onReply = [=](const QString& reply) { reply == "true" ? outcome.done() : outcome.refused(); };
    server.post(save("QuenSeditsearchsave.php", variables, "success", onReply, outcome.failed));
}

void StaffCalls::allStudents(Outcome<std::vector<StudentRecord>> outcome)
{
    server.post(fetchRows("QuenSeditsearch.php", identity().add("searchname", "EMPTY"), readStudent, outcome));
}

void StaffCalls::classes(Outcome<QStringList> outcome)
{
    const Form variables = identity().add("yeargroup", QString::number(session.selection.selectedyeargroup));
    server.post(fetchRows("QuenSgrouplist.php", variables, readClass, outcome));
}

void StaffCalls::studentRegister(Outcome<StudentRegister> outcome)
{
    server.post(fetchRows("QuenSstudentregister.php", identity().add(chosenClass()), readRegisterRow, outcome));
}

void StaffCalls::consultation(Outcome<ConsultationReply> outcome)
{
    const Form variables = identity().add("selectedstudent", session.selection.chosenstudent);
    server.post(fetch("QuenSstudentregisterconsultationdata.php", variables, readConsultation, outcome));
}

void StaffCalls::homeworkClasses(Outcome<QStringList> outcome)
{
    // The homework screens keep a year of their own in the selection, apart from the
    // `selectedyeargroup` that `classes` uses.
    const Form variables = identity().add("yeargroup", QString::number(session.selection.chosenhomeworkyeargroup));
    server.post(fetchRows("QuenShomeworkgrouplist.php", variables, readClass, outcome));
}

void StaffCalls::homeworkStudents(Outcome<StudentRegister> outcome)
{
    const Selection& chosen = session.selection;
    // Several classes may be chosen, so `classname` is a JSON array here, such as ["7A","7B"], and
    // not the plain name that chosenClass sends.
    const Form variables = identity()
                               .add("yeargroup", QString::number(chosen.chosenhomeworkyeargroup))
                               .add("classname", json::write(QJsonArray::fromStringList(chosen.homeworkclassnames)));
    server.post(fetchRows("QuenShomeworkstudentregister.php", variables, readRegisterRow, outcome));
}

void StaffCalls::setHomework(const QuestionKeys& tasks, const StudentRegister& students, Outcome<> outcome)
{
    const Form variables = identity().add("homeworkarray", writeKeys(tasks));
    server.post(saveHomework("QuenSsethomework.php", variables, students, std::move(outcome)));
}

void StaffCalls::clearHomework(const StudentRegister& students, Outcome<> outcome)
{
    server.post(saveHomework("QuenSclearsethomework.php", identity(), students, std::move(outcome)));
}

void StaffCalls::scoreboard(Outcome<std::vector<ScoreboardRow>> outcome)
{
    // The scoreboard scripts take the school's id under the name `schoolname`, so `identity` does
    // not serve here.
    const Form variables = {{"schoolname", session.schoolid}, {"userid", session.userid}};
    server.post(fetchRows("QuenSscoreboard.php", variables, readPoints, outcome));
}

void StaffCalls::staffScoreboard(Outcome<std::vector<ScoreboardRow>> outcome)
{
    const Form variables = Form{{"schoolname", session.schoolid}, {"userid", session.userid}}.add(chosenClass());
    // The reader runs when the reply arrives, so it holds its own copy of the user id as it was at
    // the call. Its comparison replaces the `own` that readPoints took from `match`.
    const auto readRow = [userid = session.userid](const QJsonObject& fields) {
        ScoreboardRow row = readPoints(fields);
        row.own = json::text(fields["idvalue"]) == userid;
        return row;
    };
    server.post(fetchRows("QuenSstaffscoreboard.php", variables, readRow, outcome));
}

void StaffCalls::forgetFetch()
{
    // This moves the list's number on, so none of the three outcomes runs for the pending fetch.
    // The request itself is not stopped, and it counts as pending until it is answered or times
    // out.
    server.forget(staffFetch);
}

} // namespace mp
