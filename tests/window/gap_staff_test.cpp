/*
 * Drives the teacher's side of gap analysis through the window: choosing year, class and board,
 * entering marks, setting homework, opening reports, and editing or deleting templates. The
 * helpers build on each other: step signs in when needed and opens one step of the bar, pick
 * presses a row of a list, and openPapers chains them down to the papers. Faults are injected
 * ahead of the press that is to meet them, and results are read from the screen and from the
 * requests sent.
 */
#include "window/gap_test.h"

#include <QFileDialog>
#include <QLineEdit>

namespace mp::test {
namespace {

using testing::ElementsAre;

class GapStaff : public GapTest
{
protected:
    // Signs in only when nobody is signed in, so a test can call it again midway:
    // EditsATemplateByItsFile starts at edittemplate and later goes through openPapers in the same
    // session.
    void step(const QString& name)
    {
        if (!session.isSignedIn())
            signIn("TEACHER");
        choose("gapanalysis");
        choose(name);
    }

    void pick(const QString& screen, const QString& words) { choose(user.row(screen + ".scrollPaneworm", words)); }

    // The picks follow the order in which the lists appear. The board comes last, and picking it
    // is what asks the server for the papers.
    void openPapers(const QString& board = "Edexcel")
    {
        step("retrieveresults");
        pick("yeargroupselect", "11");
        pick("groupselect2", "11A");
        pick("examboardselect", board);
    }

    ui::Item* templatePart(const QString& paper, const QString& name) { return part(user.row(templates, paper), name); }

    // Without a file, the chooser is cancelled.
    void loadFile(const QString& paper, const std::optional<QByteArray>& content)
    {
        user.click(templatePart(paper, "uploadtemplate"));
        auto* chooser = app.canvas.findChild<QFileDialog*>();
        ASSERT_TRUE(chooser && chooser->isVisible());
        EXPECT_THAT(chooser->nameFilters(), ElementsAre("CSV (*.csv)"));
        // An empty QByteArray still counts as a file: it is written out and accepted, and only
        // nullopt rejects the dialog.
        if (content) {
            QFile file(folder.filePath("edited.csv"));
            file.open(QFile::WriteOnly);
            file.write(*content);
            file.close();
            chooser->findChild<QLineEdit*>()->setText(file.fileName());
        }
        QMetaObject::invokeMethod(chooser, content ? "accept" : "reject");
        app.canvas.activateWindow();
        user.waitFor([this] { return app.canvas.isActiveWindow(); });
        finish();
    }

    QString fetchCsv(const QString& paper)
    {
        // The page is closed again before returning, so the caller can go on pressing rows of the
        // list.
        choose(templatePart(paper, "templatecsv"));
        const QString csv = pageText();
        closePage();
        return csv;
    }

    const QString templates = "gapeditlist.scrollPaneworm";
    const QString geometry = "Year 11 geometry test";
    const QString editScript = "QuenSgapeditserver.php";
    const QString done = "✓ Saved";
    const QString refused = "✕ Refused";
};

// A saved mark has to survive a look at another student: FINN's first mark goes from 1 to 2,
// AMIRA's ten marks are shown in between, and his sheet then reads 2 with the other nine as they
// were.
TEST_F(GapStaff, EntersAStudentsMarksAndWalksBack)
{
    signIn("TEACHER");
    choose("gapanalysis");
    EXPECT_FALSE(user.sees("examboardchoice"));
    user.screenshot("gap-steps");
    openPapers();
    EXPECT_THAT(buttonsOf(user.row(papers, mock)),
                ElementsAre("dataentry", "documents", "dataanalysis", "dataexport", "report", "worksheet"));

    choose(button(mock, "dataentry"));
    user.screenshot("gap-register");
    pick("studentregisterselect", "FINN");
    EXPECT_EQ(marks(), "1 1 3 1 1 3 2 1 2 1");
    EXPECT_FALSE(user.sees("gapanalysissteps") || user.sees("classlists") || user.sees("studentregisterselect"));
    enterMark(1, "2");
    choose("gapsheetcomplete.savebutton");
    user.screenshot("gap-staff-sheet");
    EXPECT_EQ(sent("QuenSgapstudentsavesecure2.php", "chosenname"), "FINN");

    choose("gapsheetcomplete.backtomenu");
    EXPECT_TRUE(user.sees("gapanalysissteps") && user.sees("classlists"));
    pick("studentregisterselect", "AMIRA");
    EXPECT_EQ(marks(), "0 1 2 2 3 2 3 2 3 2");
    choose("gapsheetcomplete.backtomenu");
    pick("studentregisterselect", "FINN");
    EXPECT_EQ(marks(), "2 1 3 1 1 3 2 1 2 1");

    const QStringList road{"gapsheetcomplete", "studentregisterselect", "gapsheetselection",
                           "examboardselect",  "groupselect2",          "yeargroupselect"};
    // Starts at 1 because each pass leaves road[place - 1] for road[place]: the first goes from
    // the sheet to the register, the fifth from the classes to the year groups. Just one of the
    // six screens may be on show after each.
    for (int place = 1; place < road.size(); ++place) {
        choose(road[place - 1] + ".backtomenu");
        for (const QString& screen : road)
            EXPECT_EQ(user.sees(screen), screen == road[place]) << screen.toStdString();
        user.screenshot("gap-back-to-" + road[place]);
    }
}

TEST_F(GapStaff, AFailedPaperListLeavesTheBoardsOnShow)
{
    // The fault meets the request made by the pick of Edexcel at the end of openPapers and is then
    // used up, so the pick of AQA gets its papers.
    inject(listScript, Fault::errorStatus());
    openPapers();
    EXPECT_THAT(user.rows("examboardselect.scrollPaneworm"), ElementsAre("Edexcel", "AQA", "OCR", "WJEC", "OTHER"));
    pick("examboardselect", "AQA");
    EXPECT_THAT(user.rows(papers), ElementsAre(geometry));
}

TEST_F(GapStaff, SetsAPaperAsHomework)
{
    openPapers();
    inject("QuenSgaphomework.php", Fault::refusal());
    user.click(button(practice, "documents"));
    EXPECT_TRUE(flashes());
    choose(button(practice, "documents"));
    EXPECT_FALSE(button(practice, "documents")->isVisible());
    EXPECT_TRUE(button(mock, "documents")->isVisible());
    choose(button(mock, "report"));
    user.screenshot("gap-homework-and-question");

    signOut();
    signIn("AMIRA");
    // The homework is found in the student's own session after her sign-in, so it reached the
    // server and not just the teacher's screen.
    EXPECT_EQ(session.homeworkdata.size(), 8u);
    EXPECT_THAT(session.homeworkdata, testing::Contains("fdp4"));
}

TEST_F(GapStaff, OpensEveryReportOfTheRowThatWasPressed)
{
    openPapers();
    choose(button(mock, "dataanalysis"));
    const auto mockId = pageQuery().find("gapanalysisnumber");
    EXPECT_TRUE(pageText().contains("FINN"));
    expectPage("QuenSgapanalysiswebview.php", "closewebviewview");
    choose(button(mock, "dataexport"));
    expectPage("QuenSexportgapanalysiscsv.php");
    choose(button(mock, "worksheet"));
    expectPage("QuenSgapworksheet.php");

    // Both rows have their question open at once, and the second must not take over the first: yes
    // on mock still opens its report with the mock's number, and no on practice opens the other
    // script with a different number.
    choose(button(mock, "report"));
    choose(button(practice, "report"));
    EXPECT_FALSE(isPageOpen());
    EXPECT_THAT(buttonsOf(user.row(papers, mock)), ElementsAre("yesbutton", "nobutton"));
    choose(button(mock, "yesbutton"));
    EXPECT_EQ(pageQuery().find("gapanalysisnumber"), mockId);
    expectPage("QuenSexportgapanalysispdfrag.php");
    EXPECT_EQ(buttonsOf(user.row(papers, mock)).size(), 6);
    choose(button(practice, "nobutton"));
    EXPECT_NE(pageQuery().find("gapanalysisnumber"), mockId);
    expectPage("QuenSexportgapanalysispdf.php");
}

TEST_F(GapStaff, EditsATemplateByItsFile)
{
    step("edittemplate");
    EXPECT_THAT(user.rows(templates), ElementsAre("Year 10 number test", mock, geometry));
    choose(templatePart(mock, "templatecsv"));
    QString csv = pageText();
    user.type("emailittome", "teacher@demo.example");
    choose("emailme");
    EXPECT_EQ(QDir(folder.filePath("server/outbox")).entryList(QDir::Files).size(), 1);
    expectPage("QuenSgapeditcsv.php");

    // The new name holds a comma, so it needs quotes or it would split into two CSV fields. The
    // board goes in as " aqa" and the paper is later found under AQA, so the space and the lower
    // case do no harm.
    csv.replace(mock, R"("Paper 1, June 2000")").replace("Edexcel", " aqa");
    // Holds what CSV or URL-encoded data treat specially: a comma, doubled quotes, %, & and +.
    // Question 10 must later show it with each doubled quote as a single one.
    csv.replace("Explain your reasoning clearly", R"("Solve |x| = 3, then add 5% & say ""why"" it's +")");
    csv.replace("I can simplify a fraction", "-3 + 4");
    loadFile(mock, csv.toUtf8());
    const QString renamed = "Paper 1, June 2000";
    EXPECT_EQ(templatePart(renamed, "tick")->text(), done);
    user.screenshot("gap-templates");

    // A file that goes out and comes back unchanged changes nothing.
    const QString again = fetchCsv(renamed);
    loadFile(renamed, again.toUtf8());
    EXPECT_EQ(templatePart(renamed, "tick")->text(), done);
    EXPECT_EQ(fetchCsv(renamed), again);

    openPapers("AQA");
    choose(button(renamed, "dataentry"));
    pick("studentregisterselect", "AMIRA");
    EXPECT_EQ(user.text("gapsheetcomplete.titlebox"), renamed);
    EXPECT_EQ(question(2)->text(), "-3 + 4");
    EXPECT_EQ(question(10)->text(), R"(Solve |x| = 3, then add 5% & say "why" it's +)");
    // These are the marks she had before the edit: new wording in a template leaves the marks
    // entered against it alone.
    EXPECT_EQ(marks(), "0 1 2 2 3 2 3 2 3 2");
}

TEST_F(GapStaff, AFileThatIsNotTheTemplatesIsRefusedAndNotSent)
{
    step("edittemplate");
    const QByteArray csv = fetchCsv(mock).toUtf8();
    // Nothing was sent, so the row says what is wrong with the file.
    const std::pair<QByteArray, QString> files[] = {
        {QByteArray(), "The file ends at line 1, and a template has 13."},
        {QByteArray(5'000'000, 'x'), "The file is far larger than a template."},
        {fetchCsv(geometry).toUtf8(), "Line 10 does not hold this template's number, "},
        {QByteArray(csv).replace(session.schoolid.toUtf8(), "another"),
         "Line 2 is not this sign-in's: open the template as CSV again, and edit that."}};
    for (const auto& [file, fault] : files) {
        loadFile(mock, file);
        EXPECT_TRUE(templatePart(mock, "tick")->text().startsWith("✕ Not sent. " + fault))
            << templatePart(mock, "tick")->text().toStdString();
    }
    user.screenshot("gap-template-refused");
    // Cancelling the chooser on another row still clears the note on mock's row. After four bad
    // files and a cancel, not one request has gone out.
    loadFile(geometry, std::nullopt);
    EXPECT_EQ(templatePart(mock, "tick")->text(), "");
    EXPECT_TRUE(requests(editScript).empty());

    // Dropping one field gets past the checks made before sending, so this file does go out and
    // the server turns it down. The row then says Refused, not "Not sent".
    loadFile(mock, QByteArray(csv).replace(",Explain your reasoning clearly", ""));
    EXPECT_EQ(requests(editScript).size(), 1u);
    EXPECT_EQ(templatePart(mock, "tick")->text(), refused);
}

TEST_F(GapStaff, DeletesOneTemplateForOnePress)
{
    step("edittemplate");
    inject("QuenSgapdeletetemplate.php", Fault::refusal());
    choose(templatePart(mock, "deletebutton"));
    EXPECT_EQ(templatePart(mock, "tick")->text(), refused);

    // Noted before the row goes, because the repeated press may land on the row that moves up into
    // its place, and that template has to stay.
    const QPointF place = templatePart(mock, "deletebutton")->sceneBoundingRect().center();
    choose(templatePart(mock, "deletebutton"));
    user.clickAgain(place);
    finish();
    EXPECT_THAT(user.rows(templates), ElementsAre("Year 10 number test", geometry));

    // While a delete is out, its button takes no second press.
    inject("QuenSgapdeletetemplate.php", Fault::late());
    choose(templatePart(geometry, "deletebutton"));
    user.wait(1000);
    user.click(templatePart(geometry, "deletebutton"));
    releaseLateReply();
    finish();
    // The three are the refused delete, the one that removed mock and the late one for geometry.
    // Neither the repeated press nor the one made while a delete was out added another.
    EXPECT_EQ(requests("QuenSgapdeletetemplate.php").size(), 3u);
    EXPECT_THAT(user.rows(templates), ElementsAre("Year 10 number test"));

    signOut();
    EXPECT_THAT(user.rows(templates), ElementsAre());
}

TEST_F(GapStaff, TheUploadScreensShowButDoNothing)
{
    step("uploadtemplate");
    EXPECT_TRUE(user.sees("uploadgapanalysis"));
    EXPECT_TRUE(user.find("uploadgapanalysis")->tabStops().empty());
    user.screenshot("gap-upload");

    choose("bulkuploadtotemplate");
    EXPECT_FALSE(user.sees("uploadgapanalysis"));
    // This road has no class step: the boards follow the year at once, and going back from them
    // leads to the year groups without groupselect2.
    pick("yeargroupselect", "11");
    pick("examboardselect", "Edexcel");
    const QString list = "gapuploadlist.scrollPaneworm";
    EXPECT_THAT(user.rows(list), ElementsAre(practice, mock));
    user.screenshot("gap-bulk");
    user.type("gapuploadlist.searchname", "year 1");
    EXPECT_THAT(user.rows(list), ElementsAre(mock));
    EXPECT_THAT(buttonsOf(user.row(list, mock)), ElementsAre());

    choose("gapuploadlist.backtomenu");
    choose("examboardselect.backtomenu");
    EXPECT_TRUE(user.sees("yeargroupselect") && !user.sees("groupselect2") && !user.sees("gapuploadlist"));
}

} // namespace
} // namespace mp::test
