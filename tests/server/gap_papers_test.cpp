#include "server/server_test.h"
#include "store/progress.h"
#include "wire/json.h"

namespace mp::server {
namespace {

using testing::ElementsAre;

class GapPapers : public ServerTest
{
protected:
    static QStringList column(const QJsonValue& list, const QString& key = {})
    {
        QStringList values;
        for (const QJsonValue row : list.toArray())
            values.append(json::text(key.isEmpty() ? row : row[key]));
        return values;
    }

    QJsonValue ask(const Caller& caller, const QString& script, const Form& variables = {})
    {
        return json::parse(post(caller, script, variables)).value();
    }

    QJsonValue sheetOf(const Caller& caller) { return ask(caller, "QuenSgrabgap2secure.php", {{"gapnumber", mock}}); }

    QString replace(const QString& numbers, const QString& objectives, const QString& marks)
    {
        return post(staff, "QuenSgapeditserver.php",
                    {{"gapid", mock},
                     {"gapname", "June 2000"},
                     {"gapyeargroup", "11"},
                     {"gapexamboard", "4"},
                     {"questionnumbers", numbers},
                     {"questionobjectives", objectives},
                     {"questionmarks", marks}});
    }

    const Caller staff = teacher();
    const Caller amira = student();
    const QString mock = templateId("Year 11 autumn mock");
};

TEST_F(GapPapers, ASchoolSeesItsOwnAndTheSharedPapersAndEditsOnlyItsOwn)
{
    const auto papers = [this](const Caller& caller, QString year, QString board, QString filter) {
        return column(ask(caller, "QuenSgapdetail3secure.php",
                          {{"analysisyeargroup", year}, {"analysisexamboard", board}, {"filterschool", filter}}),
                      "name");
    };
    EXPECT_THAT(papers(amira, "11", "1", "0"), ElementsAre("Practice paper, Foundation", "Year 11 autumn mock"));
    EXPECT_THAT(papers(amira, "11", "1", "1"), ElementsAre("Year 11 autumn mock"));
    EXPECT_THAT(papers(staff, "10", "2", "0"), ElementsAre("Year 10 number test"));
    EXPECT_THAT(papers(staff, "11", "4", "0"), ElementsAre());
    EXPECT_THAT(column(ask(otherTeacher(), "QuenSgapedit.php"), "name"), ElementsAre("Other mock"));
}

TEST_F(GapPapers, MarksAreKeptForEachStudentAndGoWithTheirPaper)
{
    const Caller leo = signIn("LEO", "HAZEL26");
    EXPECT_EQ(column(sheetOf(leo)["myresults"]), QStringList(10, "2000"));

    Form save{{"gapid", mock}, {"chosenid", leo.id}, {"chosenname", "AMIRA"}};
    for (int field = 1; field <= 64; ++field)
        save.add("gapoutcome" + QString::number(field), QString::number(field));
    EXPECT_EQ(post(staff, "QuenSgapstudentsavesecure2.php", save), "true");
    EXPECT_EQ(column(sheetOf(leo)["myresults"]).join(' '), "1 2 3 4 5 6 7 8 9 10");
    EXPECT_EQ(column(sheetOf(amira)["myresults"]).join(' '), "0 1 2 2 3 2 3 2 3 2");

    EXPECT_EQ(post(staff, "QuenSgapdeletetemplate.php", {{"gapid", mock}}), "true");
    EXPECT_THAT(marksOf(store.db, mock.toInt(), leo.id.toInt()), ElementsAre());
}

TEST_F(GapPapers, AnEditedPaperIsSplitAsCsvAndItsObjectivesTravelMarked)
{
    ASSERT_EQ(replace("Question,1,\"2,i\",,", R"(Objective,"Add, and say ""why""",5% + |x| & it's,,)", "Marks,3, 4 ,,"),
              "true");
    const QJsonValue sheet = sheetOf(amira);
    EXPECT_EQ(sheet["gaptitle"].toString(), "June 2000");
    EXPECT_THAT(column(sheet["gapanalysis"], "questionno"), ElementsAre("1", "2,i"));
    EXPECT_THAT(column(sheet["gapanalysis"], "mark"), ElementsAre("3", "4"));
    EXPECT_THAT(column(sheet["gapanalysis"], "skill"),
                ElementsAre("Add@@@@@@@@@@ and say \"why\"", "5>>>>>>>>>> %2B |x| ££££££££££££££ it~~~~~~~~~~s"));
    EXPECT_THAT(column(sheet["myresults"]), ElementsAre("0", "1"));

    const auto line = [](int cells) { return "Label" + QString(",1").repeated(cells); };
    EXPECT_EQ(replace(line(64), line(64), line(64)), "true");
    EXPECT_EQ(replace(line(65), line(65), line(65)), "false");
    EXPECT_EQ(replace(line(0), line(0), line(0)), "false");
}

TEST_F(GapPapers, ATestAndAHomeworkAskTheSkillsOfTheObjectives)
{
    // The first skill has no teaching material, which is no reason to ask another.
    ASSERT_EQ(
        replace("Q,1,2,3,4",
                "O,I can operate with algebraic fractions,Xyzzy,I can use y=mx+c,Operate with algebraic fractions",
                "M,1,1,1,1"),
        "true");
    EXPECT_THAT(column(ask(amira, "QuenSgaphomework2.php", {{"gapnumber", mock}})),
                ElementsAre("algebraicfractions2", "straightline2", "algebraicfractions2"));

    const auto setFor = [this](const QString& classname) {
        return post(staff, "QuenSgaphomework.php",
                    {{"gapnumber", mock}, {"yeargroup", "11"}, {"classname", classname}});
    };
    const auto hasIt = [this](const QString& name) {
        return latestHomework(store.db, idOf(name).toInt()) == QStringList{"algebraicfractions2", "straightline2"};
    };
    EXPECT_EQ(setFor("11A"), "true");
    EXPECT_TRUE(hasIt("AMIRA") && !hasIt("BEN"));
    EXPECT_EQ(setFor("ALL"), "true");
    EXPECT_TRUE(hasIt("BEN") && !hasIt("CHLOE") && !hasIt("OWEN"));

    ASSERT_EQ(replace("Q,1", "O,Xyzzy", "M,1"), "true");
    EXPECT_EQ(setFor("11A"), "false");
}

} // namespace
} // namespace mp::server
