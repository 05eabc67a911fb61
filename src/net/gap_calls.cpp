/*
 * Builds the server calls of gap analysis and turns their replies into lists, keys and mark
 * sheets. The calls that only ask go through fetch, which pairs a script with a reader and hands
 * on only what that reader could read. Those that alter something go through change, which hands
 * on whether the server answered "true". Where staff and students differ, session.staffmember
 * picks the script, the variables or both. The position of a question in its sheet ties it to its
 * mark, both when a sheet is read and when it is saved.
 */
#include "net/gap_calls.h"

#include "wire/json.h"
#include "wire/objective.h"

namespace mp::gapcalls {
namespace {

// Stands for no value in a sheet. textOr compares it as text, and readSheet also as a number for a
// student's results.
const QString none = "2000";

Form identity(const Session& session)
{
    return {{"schoolid", session.schoolid}, {"userid", session.userid}};
}

Form selectedClass(const Session& session)
{
    return {{"yeargroup", QString::number(session.selection.selectedyeargroup)},
            {"classname", session.selection.selectedgroup}};
}

// A reader that gives nothing makes the reply count as failed, and the handler does not run. An
// empty list that was read properly does reach the handler, which must be ready for it.
template <class Reply>
ServerCall fetch(QString script, Form variables, std::optional<Reply> (*read)(const QString&), Handler<Reply> handler)
{
    return {.script = std::move(script), .variables = std::move(variables), .onReply = [=](const QString& var1) {
                std::optional<Reply> reply = read(var1);
                if (reply)
                    handler(std::move(*reply));
                return reply.has_value();
            }};
}

// A refusal is still an answer: for "false" the handler gets false and the lambda returns true, so
// the call does not count as failed. The initialisers go by position and must keep to the order of
// ServerCall's members.
ServerCall change(QString script, Form variables, Handler<bool> handler)
{
    return {std::move(script), std::move(variables), "success", Expiry::AtSignOut, [=](const QString& success) {
                handler(success == "true");
                return true;
            }};
}

// Only a text that is not a list gives nothing; a list without rows gives empty templates.
std::optional<GapTemplates> readTemplates(const QString& var1)
{
    const auto list = json::parseList(var1);
    if (!list)
        return std::nullopt;
    GapTemplates templates;
    for (const QJsonValue row : *list)
        templates.push_back({json::text(row["name"]), json::text(row["id"])});
    return templates;
}

// Takes an item of any type as text, where the readKeys of records.cpp refuses a whole list for
// one item that is not a string.
std::optional<QuestionKeys> readKeys(const QString& var1)
{
    const auto list = json::parseList(var1);
    if (!list)
        return std::nullopt;
    QuestionKeys keys;
    for (const QJsonValue key : *list)
        keys.push_back(json::text(key).toStdString());
    return keys;
}

// For example, a title of "2000" becomes empty, and a mark of "2000" becomes "0", as the caller
// passes "0" for it.
QString textOr(const QJsonValue& value, const QString& forNone = {})
{
    const QString text = json::text(value);
    return text == none ? forNone : text;
}

std::optional<GapSheet> readSheet(const QString& var1)
{
    // A reply that cannot be parsed falls through as null and has no questions, so the one test
    // below refuses it together with a sheet that has no questions or no title. This is what keeps
    // the rule that a sheet has at least one question.
    const QJsonValue reply = json::parse(var1).value_or(QJsonValue());
    const QJsonArray questions = json::list(reply["gapanalysis"]).value_or(QJsonArray());
    if (questions.isEmpty() || reply["gaptitle"].isUndefined())
        return std::nullopt;

    GapSheet sheet{textOr(reply["gaptitle"]), {}};
    const QJsonValue myresults = reply["myresults"];
    for (int position = 0; position < questions.size(); ++position) {
        const QJsonValue question = questions[position];
        // One unusable question refuses the whole sheet. Leaving out just that question would move
        // the later ones up, away from their marks in myresults and from their gapoutcome fields
        // in saveMarks.
        if (!question["skill"].isString() || question["mark"].isUndefined() || question["mark"].isNull())
            return std::nullopt;
        // Marks keyed by position may have holes, which must not close up.
        const QJsonValue result = myresults.isObject() ? myresults[QString::number(position)] : myresults[position];
        // The whole number serves only to recognise a result of 0 or 2000, both of which become
        // "0". Any other result is kept as its text.
        const int whole = json::integer(result);
        const QString skill = textOr(question["skill"]);
        sheet.gapanalysis.push_back({textOr(question["questionno"]), skill, fromTransportForm(skill),
                                     textOr(question["mark"], "0"),
                                     whole == 0 || whole == none.toInt() ? "0" : json::text(result)});
    }
    return sheet;
}

} // namespace

ServerCall paperList(const Session& session, int examboard, bool filterschool, Handler<GapTemplates> handler)
{
    // Staff see the papers of the year group that they have selected, and students those of their
    // own.
    const QString year = session.staffmember ? QString::number(session.selection.selectedyeargroup) : session.yeargroup;
    return fetch("QuenSgapdetail3secure.php",
                 {{"analysisyeargroup", year},
                  {"schoolid", session.schoolid},
                  {"analysisexamboard", QString::number(examboard)},
                  {"filterschool", filterschool ? "1" : "0"},
                  {"userid", session.userid}},
                 readTemplates, handler);
}

ServerCall paperQuestions(const Session& session, Handler<QuestionKeys> handler)
{
    return fetch("QuenSgaphomework2.php", identity(session).add("gapnumber", session.selection.chosengapanalysis),
                 readKeys, handler);
}

ServerCall markSheet(const Session& session, const SheetOwner& owner, Handler<GapSheet> handler)
{
    // Staff must name the student whose sheet it is, in "idvalue". A student's call leaves
    // chosenid out and identifies its sheet by the student's own userid.
    if (session.staffmember)
        return fetch("QuenSgrabgap2secure2.php",
                     identity(session).add("idvalue", owner.chosenid).add("gapnumber", owner.gapid), readSheet,
                     handler);
    return fetch("QuenSgrabgap2secure.php",
                 {{"schoolid", session.schoolid}, {"gapnumber", owner.gapid}, {"userid", session.userid}}, readSheet,
                 handler);
}

ServerCall editableTemplates(const Session& session, Handler<GapTemplates> handler)
{
    return fetch("QuenSgapedit.php", identity(session), readTemplates, handler);
}

ServerCall saveMarks(const Session& session, const SheetOwner& owner, const GapSheet& sheet, Handler<bool> handler)
{
    Form variables{{"schoolid", session.schoolid}, {"gapid", owner.gapid}, {"userid", session.userid}};
    // For staff the form is built afresh rather than extended, since it also names the student and
    // the selected class.
    if (session.staffmember)
        variables = identity(session)
                        .add({{"gapid", owner.gapid}, {"chosenid", owner.chosenid}, {"chosenname", owner.chosenname}})
                        .add(selectedClass(session));
    for (int position = 0; position < markFields; ++position) {
        const double mark =
            position < std::ssize(sheet.gapanalysis) ? sheet.gapanalysis[position].result.toDouble() : 0;
        variables.add("gapoutcome" + QString::number(position + 1), json::text(mark));
    }
    return change(session.staffmember ? "QuenSgapstudentsavesecure2.php" : "QuenSgapstudentsavesecure.php", variables,
                  handler);
}

// The class and the paper both come from the session's selection, so they must have been chosen
// before this is called.
ServerCall setPaperAsHomework(const Session& session, Handler<bool> handler)
{
    return change("QuenSgaphomework.php",
                  identity(session).add(selectedClass(session)).add("gapnumber", session.selection.chosengapanalysis),
                  handler);
}

ServerCall deleteTemplate(const Session& session, const QString& gapid, Handler<bool> handler)
{
    return change("QuenSgapdeletetemplate.php", identity(session).add("gapid", gapid), handler);
}

// The template goes as it was given, its question lines neither split nor checked here. Only the
// exam board, held as a number, is turned into text.
ServerCall replaceTemplate(const Session& session, const EditedTemplate& edited, Handler<bool> handler)
{
    return change("QuenSgapeditserver.php",
                  identity(session).add({{"gapname", edited.gapname},
                                         {"gapyeargroup", edited.gapyeargroup},
                                         {"gapexamboard", QString::number(edited.gapexamboard)},
                                         {"gapid", edited.gapid},
                                         {"questionnumbers", edited.questionnumbers},
                                         {"questionobjectives", edited.questionobjectives},
                                         {"questionmarks", edited.questionmarks}}),
                  handler);
}

} // namespace mp::gapcalls
