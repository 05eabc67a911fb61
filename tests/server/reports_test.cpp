/*
 * Fetches report pages for a small school whose marks can be added up by hand, and checks the
 * names, figures and files that come back. The fixture imports the school, signs in its teacher
 * and fills in the usual query variables. One helper then reduces HTML and PDF to plain text with
 * bars between cells and leaves other text as it is, so expected strings depend on exact order and
 * spacing. Further tests cover classes too long for one page, a template file sent back unedited,
 * the e-mailing of the last page, and media files.
 */
#include "server/server_test.h"
#include "store/private_files.h"
#include "store/school_file.h"

#include <QProcess>
#include <QRegularExpression>
#include <sys/stat.h>

namespace mp::server {
namespace {

using testing::HasSubstr;
using testing::Not;

// Small enough to work out by hand. bidmas has 3 marks, angles1 has 4, and fdp11 has 2.
constexpr const char* smallSchool = R"({
    "id": "SMALL", "name": "Small & Co", "membershipType": 4, "region": 0, "adminPassword": "A1",
    "staff": [{"id": "MISS", "password": "T1"}],
    "templates": [{"name": "<b>Quiz", "year": 9, "board": "OCR", "questions": [
        {"number": "1", "objective": "Sums, \"hard\"", "marks": 4}, {"number": "2", "objective": "=x²", "marks": 2}]}],
    "students": [
        {"id": "ANN", "password": "=P1", "year": 9, "class": "9A", "tier": "F", "videoMinutes": 7, "presentations": 2,
         "practice": [{"daysAgo": 3, "scores": {"bidmas": 0, "angles1": 3}}, {"daysAgo": 2, "scores": {"bidmas": 3}}],
         "schedule": {"bidmas": -2, "angles1": -1, "fdp11": 0}, "marks": {"<b>Quiz": [3, 0]}},
        {"id": "BOB", "password": "P2", "year": 9, "class": "9A", "tier": "H",
         "practice": [{"daysAgo": 0, "scores": {"bidmas": 1, "fdp11": 1}}], "marks": {"<b>Quiz": [1, 5]}},
        {"id": "CAT", "password": "P3", "year": 9, "class": "9B", "tier": "I"},
        {"id": "GONE", "password": "P4", "year": 9, "class": "DELETED", "tier": "I"}],
    "homework": [{"name": "First", "year": 9, "classes": ["9A", "9B"], "questions": ["angles1"]},
                 {"name": "Second", "year": 9, "classes": ["9A"], "questions": ["bidmas"]}]
})";

// The small school is added beside the data that ServerTest provides, so names from the other
// school can be used to show that nothing leaks into a report.
class Reports : public ServerTest
{
protected:
    Reports()
    {
        // The import has to come first, since MISS can sign in only once her school is stored.
        importSchool(store, smallSchool, now);
        miss = signIn("MISS", "T1", "SMALL");
    }

    // The variables that a page is not given name class 9A and the quiz.
    Document fetch(const Caller& caller, const QString& page, Form query = {})
    {
        // Pages differ in which name they read, so all three are sent. They are added after the
        // test's own variables, and the first of two with one name counts, so a test overrides a
        // default simply by passing its own value.
        for (const char* name : {"yeargroup", "chosenyeargroup", "yearanalysis"})
            query.add(name, "9");
        for (const char* name : {"gapanalysisnumber", "gapnumber", "gapid"})
            query.add(name, templateId("<b>Quiz"));
        const Response response = get(caller, page, query.add("classname", "9A"));
        EXPECT_EQ(response.status, 200) << page.toStdString();
        return response.document;
    }

    // The words of a page, each cell ended by a bar. A web page's rated cell starts with R, A or G.
    std::string read(const Caller& caller, const QString& page, const Form& query = {})
    {
        const Document document = fetch(caller, page, query);
        if (document.type == "application/pdf") {
            QProcess reader;
            // The two dashes stand for standard input and output, and -layout keeps the cells of a
            // table row on one line.
            reader.start("pdftotext", {"-layout", "-", "-"});
            reader.write(document.content);
            // Tells pdftotext that the document is complete. Otherwise it would go on waiting for
            // input, and waitForFinished() would run out of time.
            reader.closeWriteChannel();
            EXPECT_TRUE(reader.waitForFinished());
            // Columns are told apart by two or more spaces, while a single space stays inside its
            // cell. "operations   3   67%" becomes "operations|3|67%".
            return QString(reader.readAll()).replace(QRegularExpression(R"(\s{2,}|\n)"), "|").toStdString();
        }
        // CSV is returned untouched, so its expected strings contain the commas, quotes and line
        // ends of the file.
        if (!document.type.startsWith("text/html"))
            return document.content.toStdString();
        QString text = document.content;
        // The rating is part of a tag and would vanish with it, so it is first moved into the
        // text. In "rating0'>1/3" the bracket is kept to close the tag, which leaves "R 1/3" once
        // tags are removed.
        text.replace("rating0'>", ">R ").replace("rating1'>", ">A ").replace("rating2'>", ">G ");
        // Cell ends must become bars before the tags go. Nothing is put in place of other tags or
        // line breaks, so a heading runs straight into the next word, as in "Earlier
        // homeworkSkill".
        return text.replace(QRegularExpression("</t[dh]>"), "|").remove(QRegularExpression("<[^>]*>|\n")).toStdString();
    }

    // Signs in anew at each call, so a test that needs one session throughout must keep the
    // result.
    Caller ann() { return signIn("ANN", "=P1", "SMALL"); }

    Caller miss;
};

TEST_F(Reports, EachPageForStaffIsComputedFromTheStoredData)
{
    // Takes the place of the default class 9A and so brings in CAT, who is in 9B.
    const Form allOfYear{{"classname", "ALL"}};
    // The homework pages take their classes as a JSON list, so the plain default "9A" will not do
    // for them.
    const Form bothClasses{{"classname", R"(["ALL","9A","9B"])"}};
    // For Number, ANN has 3/3 and BOB has 1/3 and 1/2. That is 4 of 6 or 67% for BIDMAS, 2 of 5 or
    // 40% for BOB, and 5 of 8 for both, where 62.5 is rounded to 63%. The scoreboard adds up every
    // attempt, so ANN has 0 + 3 + 3 = 6. In the quiz, BOB's 5 out of 2 counts as 2, which gives 0
    // + 2 of 4, or 50%. In the homework, n/a marks a skill that was not set to that student, and
    // an empty cell one that was set but not answered.
    const std::tuple<QString, Form, std::string> cases[] = {
        {"QuenSonscreenanalysistest.php", allOfYear, "Password|ANN|9A|=P1|BOB|9A|P2|CAT|9B|P3|Small &amp; Co"},
        {"QuenSexporttopdf.php", {{"topic", "Passwords"}}, "ANN|9A|=P1|BOB|9A|P2|"},
        {"QuenSexporttocsv.php", {{"topic", "Passwords"}}, "ANN,9A,'=P1\r\nBOB,9A,P2\r\n"},
        {"QuenSexporttocsv.php", {{"topic", "Scoreboard"}}, "1,ANN,9A,3,3,6\r\n2,BOB,9A,2,2,2\r\n"},
        // Today is a Wednesday, so ANN's first two questions fell in the week before.
        {"Quenleaguetable.php", {}, "1|BOB|9A|2|2|ANN|9A|1|3|CAT|9B|0|"},
        {"QuenSclassanalysisusagedata.php",
         {},
         "ANN|9A|12 Oct 2026, 09:30|3|7|2|BOB|9A|14 Oct 2026, 09:30|2|0|0|CAT|9B|Never|0|0|0|"},
        {"revisionschedulemonitor.php", {}, "ANN|9A|3|2|1|A 50%|BOB|9A|0|0|0||"},
        {"QuenSeffortquadrant.php", allOfYear,
         "ANN|3|Above average|6|Above average|BOB|2|Above average|2|Below average|"},
        {"QuenSclassanalysis.php",
         {{"chosentopic", "Number"}},
         "ANN|BOB|I can apply BIDMAS order of operations|3|A 67%|G 3/3|R 1/3|"},
        {"QuenSclassanalysis.php", {{"chosentopic", "ALL"}}, "angles in a triangle|4|A 75%|A 3/4||"},
        {"QuenSclassanalysiscsv.php",
         {{"chosentopic", "Number"}},
         "answered,,,1,2\r\nMarks gained in those,,,3,2\r\nPercentage,,63%,100%,40%\r\n"},
        {"QuenSclassanalysispdf.php",
         {{"chosentopic", "Grade 5 challenge"}},
         "I can find a reverse percentage|2|50%|1/2|"},
        {"QuenSexporttopdfworksheet.php",
         {{"chosentopic", "Number"}},
         "75%|BOB, class 9A|Skill|Score|I can apply BIDMAS order of operations|1/3|I can find a reverse "
         "percentage|1/2|"},
        {"QuenSconsultationsummary.php", {{"selectedstudent", idOf("ANN")}}, "All topics|2 of 185|G 86%|"},
        {"QuenShomeworkresultsarray.php", bothClasses,
         "G 3/3|R 1/3|n/a|I can calculate unknown angles in a triangle|4||n/a|n/a||Skills answered|||1/1|1/1|0/1|"},
        {"QuenShomeworkresultsallarray.php", bothClasses,
         "Skills answered|||2/2|1/2|0/1|Marks gained in those|||6/7|1/3||"},
        {"QuenShomeworkresultscsvarray.php",
         {{"classname", R"(["9A"])"}},
         "ANN,BOB\r\nI can apply BIDMAS order of operations,3,67%,3,1\r\nSkills"},
        {"QuenShomeworkresultspdfarray.php", bothClasses, "operations|3|67%|3/3|1/3|n/a|"},
        // Three quarters is green on a paper; a mark above the maximum is plain, and counts as the maximum.
        {"QuenSgapanalysiswebview.php", {}, "Sums, &quot;hard&quot;|4|A 50%|G 3/4|R 1/4|2. =x²|2|A 50%|R 0/2|5/2|"},
        {"QuenSgapanalysiswebview.php", {}, "Gap analysis: &lt;b&gt;Quiz"},
        {"QuenSexportgapanalysiscsv.php", allOfYear, "\"1. Sums, \"\"hard\"\"\",4,50%,3,1,\r\n"},
        {"QuenSexportgapanalysispdf.php", {}, "Marks gained in those|3/6"},
        {"QuenSexportgapanalysispdfrag.php", {}, "75% or more"},
        {"QuenSgapworksheet.php", {{"classname", "9B"}}, "No marks have been entered"},
        {"QuenSgapanalysisusagedata.php", {}, "9A|9B|&lt;b&gt;Quiz|OCR|2 of 2|0 of 1|Small"},
    };
    // GONE is in the class DELETED and AMIRA is not in this school, so neither may appear on a
    // page, even when all classes are asked for.
    for (const auto& [page, query, expected] : cases)
        EXPECT_THAT(read(miss, page, query),
                    AllOf(HasSubstr(expected), Not(HasSubstr("GONE")), Not(HasSubstr("AMIRA"))))
            << page.toStdString();
}

TEST_F(Reports, AStudentsPagesShowTheirOwnWork)
{
    const Caller caller = ann();
    // ANN has never answered fdp11, the reverse percentage skill, so it is listed as not tried and
    // not as a score of nought.
    EXPECT_THAT(read(caller, "QuenSmysummary.php"),
                AllOf(HasSubstr("operations|G 3/3|"), HasSubstr("reverse percentage|Not tried|"),
                      Not(HasSubstr("circle theorems"))));
    // The homework set last, Second, comes before First.
    EXPECT_THAT(
        read(caller, "QuenShomeworkresultsallindividual.php"),
        HasSubstr("operations|G 3/3|Earlier homeworkSkill|Score|I can calculate unknown angles in a triangle|A 3/4|"));
    // ANN's marks are 3 of 4 and 0 of 2, so the total is 3 of 6.
    EXPECT_THAT(read(caller, "QuenSexportgapanalysispdf2.php"), HasSubstr("0/2|Total|3/6|Percentage|50%"));
    // Question 2 follows the heading directly, so question 1, where ANN has three quarters of the
    // marks, is not listed before it.
    EXPECT_THAT(read(caller, "QuenSgapworksheet2.php"), HasSubstr("Marks gained|2. =x²|0%|"));
}

TEST_F(Reports, AnAnalysisHasARowForEachSkillOfItsChoice)
{
    const std::pair<QString, int> choices[] = {{"ALL", 246},
                                               {"Arithmetic challenge", 48},
                                               {"Problem solving", 5},
                                               {"Grade 1/2/3 challenge", 54},
                                               {"Grade A/A* challenge", 58}};
    for (const auto& [choice, skills] : choices) {
        const QString file = fetch(miss, "QuenSclassanalysiscsv.php", {{"chosentopic", choice}}).content;
        EXPECT_EQ(file.split("\r\n").filter(QRegularExpression(R"(^("[^"]*"|[^,]*),\d,)")).size(), skills)
            << choice.toStdString();
    }
}

TEST_F(Reports, ALargeClassRunsOverSeveralPagesOfAPdfAndLosesNobody)
{
    // CAT only lends the school and cohort. The new students go into 9A, the class that fetch()
    // asks for by default.
    const User model = *userByName(store.db, "SMALL", "CAT");
    for (int number = 100; number < 160; ++number)
        addUser(store.db, store.vault, {0, model.schoolId, "U" + QString::number(number), false, model.cohort, "9A"},
                "P");
    for (const char* page : {"QuenSexporttopdf.php", "QuenSexportgapanalysispdf.php"}) {
        const std::string text = read(miss, page, {{"topic", "Passwords"}});
        EXPECT_THAT(text, HasSubstr("Page 2"));
        // Looks for each name, because a row dropped at a page break would not show in the page
        // count.
        for (int number = 100; number < 160; ++number)
            EXPECT_THAT(text, HasSubstr("U" + std::to_string(number)));
    }
}

TEST_F(Reports, AWebPageOfManyStudentsShowsThemAPageAtATimeWithTheAveragesOfAll)
{
    const User model = *userByName(store.db, "SMALL", "CAT");
    // With ANN and BOB these sixty make a class of 62, shown as pages of 30, 30 and 2. The numbers
    // all have three digits, so the names sort in the order of the numbers.
    for (int number = 100; number < 160; ++number)
        addUser(store.db, store.vault, {0, model.schoolId, "U" + QString::number(number), false, model.cohort, "9A"},
                "P");
    const Form analysis{{"chosentopic", "Number"}, {"activity", "1"}};
    const std::string first = read(miss, "QuenSclassanalysis.php", analysis);
    EXPECT_THAT(first, HasSubstr("Students 1 to 30 of 62. Averages are of all 62."));
    EXPECT_THAT(first, HasSubstr("ANN to U127 U128 to U157 U158 to U159"));
    // ANN, BOB and U100 to U127 make up the first thirty. The bars matter here: U128 does appear
    // on this page, in the links to the others, but not as a cell of its own.
    EXPECT_THAT(first, AllOf(HasSubstr("|U127|"), Not(HasSubstr("|U128|"))));

    // Pages are numbered from 0, so page 2 is the third. The form is copied so that the added page
    // number does not stay in analysis.
    const std::string last = read(miss, "QuenSclassanalysis.php", Form(analysis).add("page", "2"));
    EXPECT_THAT(last, HasSubstr("Students 61 to 62 of 62."));
    EXPECT_THAT(last, AllOf(HasSubstr("|U158|U159|"), Not(HasSubstr("|ANN|"))));
    // The average of ANN's 3 and BOB's 1 out of 3, on every page.
    for (const std::string& page : {first, last})
        EXPECT_THAT(page, HasSubstr("I can apply BIDMAS order of operations|3|A 67%|"));
    // A page past the last shows the last; a small class has no pages.
    EXPECT_THAT(read(miss, "QuenSclassanalysis.php", Form(analysis).add("page", "9")), HasSubstr("|U158|U159|"));
    EXPECT_THAT(read(miss, "QuenSclassanalysis.php", Form(analysis).add("classname", "9B")),
                Not(HasSubstr("Students 1")));
}

TEST_F(Reports, ATemplateFileHasItsValuesOnTheLinesThatTheApplicationReads)
{
    const QByteArray file = fetch(miss, "QuenSgapeditcsv.php").content;
    // The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding and show the
    // ² correctly.
    EXPECT_TRUE(file.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString(file).trimmed().split("\r\n");
    // Stops the test if the count is wrong, since the code below indexes the lines directly. The
    // final line end was trimmed, so it does not add an empty line to the count.
    ASSERT_EQ(lines.size(), 13);
    QStringList values;
    // Lines are counted from 1, as in the file. Only the label before the first comma is cut off,
    // so a list such as "1,2" stays whole.
    for (const int line : {2, 7, 8, 9, 10, 11, 12, 13})
        values.append(lines[line - 1].section(',', 1));
    // The objective with a comma and quotes is quoted and has its quotes doubled. The one that
    // begins with an equals sign gets an apostrophe in front, so that a spreadsheet takes it as
    // text and not as a formula.
    EXPECT_THAT(values, testing::ElementsAre(miss.session, "<b>Quiz", "9", "OCR", templateId("<b>Quiz"), "1,2",
                                             R"("Sums, ""hard""",'=x²)", "4,2"));

    // Sent back unedited, the file changes nothing.
    const QString before = everything();
    // The file names the board, while the script takes its number, which is 3 for OCR. The three
    // lists go back as whole lines with their labels, so the script has to undo the quoting and
    // the apostrophe, or the stored objectives would change.
    EXPECT_EQ(post(miss, "QuenSgapeditserver.php",
                   {{"gapname", values[1]},
                    {"gapyeargroup", values[2]},
                    {"gapexamboard", "3"},
                    {"gapid", values[4]},
                    {"questionnumbers", lines[10]},
                    {"questionobjectives", lines[11]},
                    {"questionmarks", lines[12]}}),
              "true");
    EXPECT_TRUE(everything() == before);
}

TEST_F(Reports, TheEmailBarSendsTheLastPageOfItsOwnSession)
{
    const auto send = [&](const Caller& caller) {
        return post(caller, "QuenSemailittome.php", {{"emailaddress", "m@s.example"}});
    };
    // MISS is signed in but has not fetched a page yet, so there is nothing to send.
    EXPECT_EQ(send(miss), "false");
    // Fetched only to be replaced: the mail must contain the page that comes after it.
    fetch(miss, "QuenSexporttocsv.php", {{"topic", "Passwords"}});
    const Document last = fetch(miss, "QuenSexporttopdf.php", {{"topic", "Scoreboard"}});
    // ANN's new session has no last page, and the one that MISS has just fetched must not be sent
    // in its place.
    EXPECT_EQ(send(ann()), "false");
    EXPECT_EQ(send(miss), "true");

    // Of the three attempts so far only one may have sent a mail. The test stops here otherwise,
    // because first() needs a list that is not empty.
    ASSERT_EQ(outbox().size(), 1);
    const QString mail = outbox().first();
    EXPECT_THAT(mail.toStdString(), AllOf(HasSubstr("To: m@s.example\r\n"), HasSubstr("filename=\"scoreboard.pdf\"")));
    // Takes the text from the first base64 part up to the next "--". Base64 has no hyphen, so that
    // can only be the boundary after the attachment. The line breaks inside it are skipped in
    // decoding.
    EXPECT_TRUE(QByteArray::fromBase64(mail.section("base64\r\n", 1).section("--", 0, 0).toLatin1()) == last.content);

    // A refused page stands in place of the last one, so that is no longer sent.
    EXPECT_EQ(
        get(miss, "QuenSexporttopdf.php", {{"topic", "Passwords"}, {"yeargroup", "14"}, {"classname", "9A"}}).status,
        403);
    EXPECT_EQ(send(miss), "false");
}

TEST_F(Reports, MediaComeFromTheirFolderOrAreSaidToBeMissing)
{
    const std::tuple<QString, Form, QString> cases[] = {
        {"QuenSloadPowerPoint.php", {{"therapypp", "1001"}}, "media/presentations/1001.pdf"},
        {"QuenStherapygapworksheet.php", {{"worksheetname", "2001.pdf"}}, "media/worksheets/2001.pdf"},
        {"QuenStherapygapworksheet.php", {{"worksheetname", "2001_sol.pdf"}}, "media/worksheets/2001_sol.pdf"},
    };
    for (const auto& [page, query, file] : cases) {
        // A missing file is still answered with status 200, which fetch() checks, and a page that
        // says so.
        EXPECT_THAT(read(miss, page, query), HasSubstr("is not installed"));
        // The content of each file is its own path, so serving the wrong file would show.
        writePrivateFile(store.path(file), file.toUtf8());
        EXPECT_EQ(QString(fetch(miss, page, query).content), file);
    }
}

TEST_F(Reports, OnlyARegularFileInsideTheMediaFolderIsServed)
{
    const QString presentation = store.path("media/presentations/1001.pdf");
    const Form query{{"therapypp", "1001"}};
    // A link inside the folder leads to what it names there.
    writePrivateFile(store.path("media/presentations/shared.pdf"), "shared");
    // The target of a relative link is resolved from the folder that holds the link, here
    // media/presentations.
    ASSERT_TRUE(QFile::link("shared.pdf", presentation));
    EXPECT_EQ(fetch(miss, "QuenSloadPowerPoint.php", query).content, "shared");

    // One that leads out of it, or a pipe, which would stall the server as it read, is not installed.
    QFile::remove(presentation);
    ASSERT_TRUE(QFile::link("../../school.db", presentation));
    EXPECT_THAT(read(miss, "QuenSloadPowerPoint.php", query), HasSubstr("is not installed"));
    QFile::remove(presentation);
    // A call to the system and not to Qt, so the path has to be turned into the bytes of the file
    // system's encoding.
    ASSERT_EQ(mkfifo(QFile::encodeName(presentation), 0600), 0);
    EXPECT_THAT(read(miss, "QuenSloadPowerPoint.php", query), HasSubstr("is not installed"));
}

} // namespace
} // namespace mp::server
