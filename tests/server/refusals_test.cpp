/*
 * Sends requests to the server's routes and checks that a wrong session, role or variable is
 * refused and that a refusal leaves the stored data as it was. The cases come from two tables: one
 * written row by row, mostly scripts, and one that expands families of pages sharing a query. The
 * first test walks both in order on one database and ends each row with its good request, so later
 * rows work on what earlier ones stored or removed. The second test compares the names in the rows
 * with the registered routes, so a route added without a row fails.
 */
#include "server/server_test.h"
#include "wire/secrets.h"

namespace mp::server {
namespace {

using enum Access;

// A request that succeeds, and each change to one of its variables that must get it refused.
struct Row {
    // One route in a finished row. In the families of reportPages() it holds several names with a
    // space between them, and each of them becomes a row.
    QString name;
    // Staff rows are sent by the teacher, and both Student and SignedIn rows by the pupil. For
    // SignedIn the wrong-role check is left out.
    Access access;
    // The whole set of variables that the route accepts.
    Form good;
    // Each entry is tried by itself with the rest of the good form, so one name may appear several
    // times with different bad values.
    Form bad;
};

// Holds the two callers and builds the tables. The tables read staff.id and the pupil's sign-in
// reply, so they can be built only once the fixture has been constructed.
class Refusals : public ServerTest
{
protected:
    // Every route that needs a session has a row. The good requests run in this order on one database.
    QList<Row> table()
    {
        // Ids are looked up while the table is built, before a row's request is sent. A later row
        // therefore still finds its template after an earlier one has renamed it, as happens to
        // ownTest.
        const QString ben = idOf("BEN");
        const QString foreignStudent = idOf("OWEN");
        // Inside the brackets and quotes of its row this makes a value four characters longer than
        // largestBody, so the request is over the limit however the rest of it is encoded.
        const QString huge(Service::largestBody, 'x');
        // The three templates differ in what the teacher may do. Her own can be edited and
        // deleted, the shared one can be read and marked but neither edited nor deleted, and the
        // foreign one is refused wherever it is named.
        const QString ownTest = templateId("Year 10 number test");
        const QString sharedTest = templateId("Practice paper, Higher");
        const QString foreignTest = templateId("Other mock");
        Form sevenMarks{{"gapid", sharedTest}};
        // Gives gapoutcome1 to gapoutcome7 one mark each, so that the bad values can spoil the
        // first or the last field while the others stay good.
        for (int field = 1; field <= 7; ++field)
            sevenMarks.add("gapoutcome" + QString::number(field), "1");
        // Shared by the rows that create and edit a student. Each adds its own userid, and the
        // editing row also adds the id, password and scores.
        const Form details{
            {"classname", "9C"}, {"yeargroup", "2029"}, {"tier", "H"}, {"email", ""}, {"adminnumber", "7"}};
        // The order matters where a good request changes data: ownTest has to be edited before the
        // row that deletes it. In the template row each list starts with a label and then has one
        // value for each question. "Question,1,2" goes with "Marks,2,3", so "Marks,2,3,4" has a
        // mark too many, and "Question,1" leaves the other two lists too long.
        return {
            // The shell and learning.
            {"QuenSeditprofilesecure2.php",
             Student,
             {{"emailaddress", "new@demo.example"}, {"newpassword", ""}},
             {{"emailaddress", "a@b\r\nBcc: c@d"}, {"newpassword", "not Base64"}, {"newpassword", scrambled("A B")}}},
            {"QuenSsavesecure3.php",
             SignedIn,
             {{"token123", rollingToken(pupil.id, pupil.reply["token"].toString())},
              {"questiontosave", "bidmas"},
              {"jsonfeed", "[{}]"},
              {"scorefromquestion", "2"}},
             {{"token123", rollingToken(pupil.id, "")},
              {"questiontosave", "nothing"},
              {"jsonfeed", "[{"},
              {"jsonfeed", "[]"},
              {"jsonfeed", "[\"" + huge + "\"]"},
              {"scorefromquestion", "-1"}}},
            {"QuenSvidpowerpointcount.php", Student, {{"vidcount", "5"}, {"therapypp", "0"}}, {{"vidcount", "-5"}}},
            {"QuenSloadPowerPoint.php",
             SignedIn,
             {{"therapypp", "1001"}},
             {{"therapypp", "../../school.db"}, {"therapypp", ""}}},

            // Revision.
            {"QuenSsaverevisionschedule.php",
             SignedIn,
             {{"taskarray", "[]"}},
             {{"taskarray", "[1]"}, {"taskarray", "x"}}},
            {"QuenSsaveconsultationrevisionschedule.php",
             Staff,
             {{"selectedstudent", ben}, {"taskarray", "[]"}},
             {{"selectedstudent", foreignStudent}, {"selectedstudent", staff.id}}},

            // Reports.
            {"QuenStherapygapworksheet.php",
             SignedIn,
             {{"worksheetname", "2001_sol.pdf"}},
             {{"worksheetname", "../2001.pdf"}, {"worksheetname", "2001"}}},

            // Gap analysis: scripts.
            {"QuenSgapdetail3secure.php",
             SignedIn,
             {{"analysisyeargroup", "11"}, {"analysisexamboard", "1"}, {"filterschool", "0"}},
             {{"analysisyeargroup", "11 OR 1"}, {"analysisexamboard", "6"}, {"filterschool", "2"}}},
            {"QuenSgaphomework2.php", SignedIn, {{"gapnumber", sharedTest}}, {{"gapnumber", foreignTest}}},
            {"QuenSgaphomework.php",
             Staff,
             {{"gapnumber", sharedTest}, {"yeargroup", "11"}, {"classname", "11A"}},
             {{"gapnumber", foreignTest}, {"yeargroup", "10"}, {"classname", "11X"}}},
            {"QuenSgrabgap2secure.php", Student, {{"gapnumber", sharedTest}}, {{"gapnumber", foreignTest}}},
            {"QuenSgrabgap2secure2.php",
             Staff,
             {{"gapnumber", sharedTest}, {"idvalue", ben}},
             {{"gapnumber", foreignTest}, {"idvalue", foreignStudent}}},
            {"QuenSgapstudentsavesecure.php",
             Student,
             sevenMarks,
             {{"gapid", foreignTest}, {"gapoutcome7", "-1"}, {"gapoutcome7", "2000"}, {"gapoutcome1", "x"}}},
            {"QuenSgapstudentsavesecure2.php",
             Staff,
             Form{{"chosenid", ben}}.add(sevenMarks),
             {{"chosenid", foreignStudent}, {"chosenid", staff.id}, {"gapid", foreignTest}}},
            {"QuenSgapedit.php", Staff, {}, {}},
            {"QuenSgapeditserver.php",
             Staff,
             {{"gapid", ownTest},
              {"gapname", "Renamed"},
              {"gapyeargroup", "9"},
              {"gapexamboard", "5"},
              {"questionnumbers", "Question,1,2"},
              {"questionobjectives", "Objective,Add,Subtract"},
              {"questionmarks", "Marks,2,3"}},
             {{"gapid", sharedTest},
              {"gapid", foreignTest},
              {"gapname", " "},
              {"gapyeargroup", "14"},
              {"gapexamboard", "0"},
              {"questionnumbers", "Question,1"},
              {"questionobjectives", "Objective,Add,\"Subtract"},
              {"questionmarks", "Marks,2,3,4"},
              {"questionmarks", "Marks,2,0"},
              {"questionmarks", "Marks,2,2.5"}}},
            {"QuenSgapdeletetemplate.php",
             Staff,
             {{"gapid", ownTest}},
             {{"gapid", sharedTest}, {"gapid", foreignTest}}},

            // Staff: scripts. Those that remove students come last.
            {"QuenSgrouplist.php", Staff, {{"yeargroup", "11"}}, {{"yeargroup", "14"}}},
            {"QuenShomeworkgrouplist.php", Staff, {{"yeargroup", "11"}}, {{"yeargroup", "x"}}},
            {"QuenSstudentregister.php", Staff, {{"yeargroup", "11"}, {"classname", "11A"}}, {{"classname", "11X"}}},
            {"QuenShomeworkstudentregister.php",
             Staff,
             {{"yeargroup", "11"}, {"classname", R"(["11A"])"}},
             {{"classname", R"(["11A","11X"])"}, {"classname", "11A"}}},
            {"QuenSstudentregisterconsultationdata.php",
             Staff,
             {{"selectedstudent", ben}},
             {{"selectedstudent", foreignStudent}, {"selectedstudent", staff.id}}},
            {"QuenSscoreboard.php", Student},
            {"QuenSstaffscoreboard.php", Staff, {{"yeargroup", "11"}, {"classname", "ALL"}}, {{"classname", "11X"}}},
            {"QuenSsethomework.php",
             Staff,
             {{"homeworkarray", R"(["bidmas"])"}, {"studentarray", '[' + ben + ']'}},
             {{"homeworkarray", R"(["bidmas","nothing"])"},
              {"homeworkarray", "[]"},
              {"studentarray", "[]"},
              {"studentarray", '[' + ben + ',' + foreignStudent + ']'}}},
            {"QuenSclearsethomework.php",
             Staff,
             {{"studentarray", '[' + ben + ']'}},
             {{"studentarray", '[' + ben + ',' + foreignStudent + ']'}}},
            {"QuenSeditsearch.php", Staff},
            {"QuenScreatenewb.php",
             Staff,
             Form{{"userid", "UNA"}}.add(details),
             {{"userid", "BEN"},
              {"userid", "TEACHER"},
              {"userid", "A'B"},
              {"classname", "ALL"},
              {"yeargroup", "14"},
              {"tier", "HI"},
              {"email", "nobody"},
              {"adminnumber", ""}}},
            {"createnewpasswordandsave.php",
             Staff,
             {{"idvalue", ben}},
             {{"idvalue", foreignStudent}, {"idvalue", staff.id}, {"idvalue", idOf("DEV")}}},
            {"QuenSeditsearchsave.php",
             Staff,
             Form{
                 {"idvalue", ben}, {"userid", "BEN"}, {"passwordid", "OAK1"}, {"currentscore", "1"}, {"totalscore", ""}}
                 .add(details),
             {{"idvalue", foreignStudent},
              {"idvalue", staff.id},
              {"userid", "AMIRA"},
              {"currentscore", "-1"},
              {"passwordid", "Failed to create a new password"}}},
            {"QuenSadmincontrol.php",
             Staff,
             {{"staffpass", scrambled("CHALK31")}, {"authenticpass", scrambled("OFFICE64")}, {"adminfunction", "4"}},
             {{"adminfunction", "0"}, {"adminfunction", "5"}}},
        };
    }

    // Pages change nothing, so those that take the same query share a row.
    QList<Row> reportPages()
    {
        // This one has to be open to the teacher and the pupil alike, since some of the rows that
        // use it are sent by the pupil.
        const QString mock = templateId("Year 11 autumn mock");
        const QString foreignMock = templateId("Other mock");
        const Form aClass{{"yeargroup", "11"}, {"classname", "11A"}};
        // Only the class is replaced. The year still comes from the good form, so 11X is asked for
        // in year 11.
        const Form foreignClass{{"classname", "11X"}};
        // The first form is taken by value, so adding to it leaves aClass and foreignClass
        // unchanged for the rows that follow.
        const auto with = [](Form form, const Form& more) { return form.add(more); };
        // Where a list of names runs over two string literals, the first must end with a space, or
        // two routes would join into one unknown name.
        const Row families[] = {
            {"QuenSmysummary.php", Student},
            {"QuenShomeworkresultsallindividual.php", Student},
            {"QuenSconsultationsummary.php",
             Staff,
             {{"selectedstudent", idOf("BEN")}},
             {{"selectedstudent", idOf("OWEN")}}},
            {"Quenleaguetable.php QuenSclassanalysisusagedata.php QuenSgapanalysisusagedata.php",
             Staff,
             aClass,
             {{"yeargroup", "14"}}},
            {"QuenSonscreenanalysistest.php", Staff, aClass, foreignClass},
            {"QuenSexporttopdf.php QuenSexporttocsv.php", Staff, with(aClass, {{"topic", "Passwords"}}),
             with(foreignClass, {{"topic", "Staff"}})},
            {"QuenSclassanalysis.php QuenSclassanalysispdf.php QuenSclassanalysiscsv.php QuenSexporttopdfworksheet.php",
             Staff, with(aClass, {{"chosentopic", "Statistics"}}), with(foreignClass, {{"chosentopic", "Cookery"}})},
            {"QuenSeffortquadrant.php", Staff, with(aClass, {{"chosenyeargroup", "11"}}), foreignClass},
            {"revisionschedulemonitor.php", Staff, with(aClass, {{"yearanalysis", "11"}}), foreignClass},
            {"QuenShomeworkresultsarray.php QuenShomeworkresultsallarray.php QuenShomeworkresultspdfarray.php "
             "QuenShomeworkresultscsvarray.php",
             Staff,
             {{"chosenyeargroup", "11"}, {"classname", R"(["11A"])"}},
             {{"classname", R"(["ALL","11X"])"}, {"classname", "11A"}}},
            {"QuenSgapanalysiswebview.php QuenSexportgapanalysiscsv.php QuenSexportgapanalysispdf.php "
             "QuenSexportgapanalysispdfrag.php",
             Staff, with(aClass, {{"gapanalysisnumber", mock}}),
             with(foreignClass, {{"gapanalysisnumber", foreignMock}})},
            {"QuenSexportgapanalysispdf2.php",
             Student,
             {{"gapanalysisnumber", mock}},
             {{"gapanalysisnumber", foreignMock}}},
            {"QuenSgapworksheet.php", Staff, with(aClass, {{"gapnumber", mock}}),
             with(foreignClass, {{"gapnumber", foreignMock}})},
            {"QuenSgapworksheet2.php", Student, {{"gapnumber", mock}}, {{"gapnumber", foreignMock}}},
            {"QuenSgapeditcsv.php",
             Staff,
             {{"gapid", mock}},
             {{"gapid", foreignMock}, {"gapid", templateId("Practice paper, Higher")}}},
            // The e-mail bar sends the student's last page.
            {"QuenSemailittome.php",
             SignedIn,
             {{"emailaddress", "a@b.example"}},
             {{"emailaddress", "a@b.example\r\nBcc: c@d"}}},
        };
        QList<Row> rows;
        // A family of four names gives four rows with the same access and forms. The split is at
        // each single space, so a doubled space would produce a row with an empty name.
        for (const Row& family : families)
            for (const QString& name : family.name.split(' '))
                rows.append({name, family.access, family.good, family.bad});
        return rows;
    }

    // Scripts and pages say no in different ways, so the name is first looked up among the scripts
    // and is taken for a page if it is not there.
    bool isRefused(const Caller& caller, const QString& name, const Form& variables)
    {
        // A script answers with a refusal text of its own, so the reply is compared with the one
        // registered for that script.
        if (const auto script = Scripts::all().find(Scripts::pathOf(name)); script != Scripts::all().end())
            return post(caller, name, variables) == script->second.refusal;
        const int status = get(caller, name, variables).status;
        // Without this check a 404 or a 500 would count as "not refused" and let the good request
        // of a broken route pass.
        EXPECT_THAT(status, testing::AnyOf(200, 403));
        return status == 403;
    }

    // Both callers are made with the fixture, before the first copy of the data is taken, so
    // nothing stored in making them counts as a change. The teacher's id also serves as a bad
    // value where a student's id is wanted.
    const Caller staff = teacher();
    // The token in the sign-in reply goes into the good token123 value. That request follows the
    // refused ones of its row, so they must leave the token usable.
    const Caller pupil = student();
};

TEST_F(Refusals, EveryRouteRefusesStrangersAndBadValuesAndChangesNothing)
{
    // Made before the loop, so whatever this stores is already there when a row copies the data.
    const Caller stranger = otherTeacher();
    // The pages come first and see the data before the scripts edit templates and remove students.
    for (const Row& row : reportPages() + table()) {
        SCOPED_TRACE(row.name.toStdString());
        const Caller& caller = row.access == Staff ? staff : pupil;
        const Caller& otherRole = row.access == Staff ? pupil : staff;
        // Copied afresh for each row, because the good request of the row before may have changed
        // the data.
        const QString before = everything();

        // These three send the right id with a session that does not belong to it, so they are
        // refused only if the server matches the two.
        EXPECT_TRUE(isRefused({"", caller.id}, row.name, row.good)) << "no session";
        EXPECT_TRUE(isRefused({otherRole.session, caller.id}, row.name, row.good)) << "another user's session";
        EXPECT_TRUE(isRefused({stranger.session, caller.id}, row.name, row.good)) << "another school's session";
        // For SignedIn the left side is already true and no request is sent. Otherwise the other
        // caller uses their own session and id, which leaves the role as the only thing wrong.
        EXPECT_TRUE(row.access == SignedIn || isRefused(otherRole, row.name, row.good)) << "the wrong role";
        // Of two variables with one name, the first counts.
        for (const Form::Variable& bad : row.bad.variables)
            EXPECT_TRUE(isRefused(caller, row.name, Form{bad}.add(row.good)))
                << bad.first.toStdString() << '=' << bad.second.left(40).toStdString();
        // EXPECT_TRUE prints just the message, where EXPECT_EQ would print both copies of the
        // data.
        EXPECT_TRUE(everything() == before) << "a refused request changed the data";

        // Comes last because it may change the data. It also proves the refusals above: if the
        // good form were refused too, they would say nothing about the value that was changed.
        EXPECT_FALSE(isRefused(caller, row.name, row.good)) << "the good request";
    }
}

TEST_F(Refusals, TheTableLeavesOutOnlyTheOpenRoutes)
{
    // A name in this list is exempt from the checks of the test above, so it should be here only
    // if the route has to answer without a session.
    QStringList covered{"QuenSloginsecure2.php", "QuenENSloginnoticemessage.php", "QuenSforgottenemailsecure.php",
                        "/Privacypolicy.php"};
    for (const Row& row : reportPages() + table())
        covered.append(row.name);
    // The registered name is compared, not the path, so a row must spell it exactly, capitals
    // included.
    for (const auto& [path, script] : Scripts::all())
        EXPECT_TRUE(covered.contains(script.name)) << path.toStdString();
    for (const auto& [path, page] : Pages::all())
        EXPECT_TRUE(covered.contains(page.name)) << path.toStdString();
}

} // namespace
} // namespace mp::server
