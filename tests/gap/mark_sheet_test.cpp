/*
 * Checks how a mark sheet reply becomes a GapSheet and how its marks are coloured. read hands the
 * JSON text straight to the reply handler of the markSheet call, so no server is needed, and an
 * empty result means that the handler delivered no sheet.
 */
#include "catalogue/matching.h"
#include "gap/mark_row.h"
#include "support/user.h"
#include "wire/objective.h"

namespace mp::gap {
namespace {

std::optional<GapSheet> read(const QString& reply)
{
    std::optional<GapSheet> sheet;
    gapcalls::markSheet({}, {}, [&](GapSheet received) { sheet = received; }).onReply(reply);
    return sheet;
}

// Builds a sheet of six questions with the given fragment after them, so the fragment must be
// empty or begin with its own comma.
QString resultsIn(const QString& myresults)
{
    const QString questions = QStringList(6, R"({"skill":"","mark":4})").join(',');
    const GapSheet sheet = read(R"({"gaptitle":"T","gapanalysis":[)" + questions + "]" + myresults + "}").value();
    QStringList results;
    for (const GapQuestion& question : sheet.gapanalysis)
        results.append(question.result);
    return results.join(' ');
}

} // namespace

TEST(MarkSheet, AMarkIsColouredAgainstItsMaximum)
{
    using ui::Row;
    // Of a maximum of 4, a mark of 3 is green, 2 amber and 1 red; a mark above its maximum is
    // plain. 3 of 4.5 is green although 2 of 3, the same proportion, is amber, so the 4.5 is not
    // used as it stands.
    const std::tuple<QString, QString, Row::State> cases[] = {
        {"4", "4", Row::Green}, {"3", "4", Row::Green},   {"2", "4", Row::Amber},   {"1", "4", Row::Red},
        {"5", "4", Row::Plain}, {"2", "3", Row::Amber},   {"0", "0", Row::Green},   {"1", "0", Row::Plain},
        {"2", "x", Row::Red},   {"3", "4.5", Row::Green}, {"003", "4", Row::Green},
    };
    for (const auto& [mark, maximum, state] : cases)
        EXPECT_EQ(colourOf(mark, maximum), state) << mark.toStdString() << " of " << maximum.toStdString();
}

TEST(MarkSheet, OnlyAValueThatIsTwoThousandAsAWholeMeansNone)
{
    const GapSheet sheet = read(R"({"gaptitle":"June 2000","gapanalysis":[
        {"questionno":1,"skill":"Round 12000","mark":20000},{"questionno":"2","skill":"2000","mark":"2000"}]})")
                               .value();
    EXPECT_EQ(sheet.gaptitle, "June 2000");
    EXPECT_EQ(sheet.gapanalysis[0].objective, "Round 12000");
    EXPECT_EQ(sheet.gapanalysis[0].mark, "20000");
    EXPECT_EQ(sheet.gapanalysis[1].objective, "");
    EXPECT_EQ(sheet.gapanalysis[1].mark, "0");

    // In a list, 2000, 0.5 and null become 0, and the seventh value is dropped because there are
    // six questions. In an object the names are positions counted from 0, so "1" fills the second
    // result.
    EXPECT_EQ(resultsIn(R"(,"myresults":[2000,"2000",0.5,null,"3",12,9])"), "0 0 0 0 3 12");
    EXPECT_EQ(resultsIn(R"(,"myresults":{"1":"2","4":1})"), "0 2 0 0 1 0");
    EXPECT_EQ(resultsIn(""), "0 0 0 0 0 0");
}

TEST(MarkSheet, AnObjectivesMarkedCharactersAreTurnedBack)
{
    // A run of one character stands for a single other character. The fourth group turns into a
    // percent sign and then, with its 2B, into a plus, so runs must be turned back before %2B is.
    // The lower-case %2b is left alone, and so are the five @ beyond a whole run.
    const QString skill = "a@@@@@@@@@@@@@@@ ----------~~~~~~~~~~ >>>>>>>>>> >>>>>>>>>>2B %2B %2b ££££££££££££££";
    const GapSheet sheet = read(R"({"gaptitle":"T","gapanalysis":[{"mark":1,"skill":")" + skill + "\"}]}").value();
    EXPECT_EQ(sheet.gapanalysis[0].objective, "a,@@@@@ '' % + + %2b &");
}

TEST(MarkSheet, EveryStatementWithMaterialFindsItselfAfterItsJourney)
{
    // The order of the catalogue decides ties, so each statement with material has to win in this
    // sorted order.
    Catalogue allplc = builtInCatalogue();
    sortCatalogue(allplc, {SortField::Topic, SortField::Keyarea, SortField::Grade});
    for (const PlcEntry& skill : builtInCatalogue()) {
        const std::string received = toTransportForm(ui::qs(skill.plc)).toStdString();
        EXPECT_TRUE(!hasMaterial(skill) || matchSkill(allplc, skill.plc, received, Wanted::SkillWithMaterial) == &skill)
            << skill.plc;
    }
}

TEST(MarkSheet, AReplyWithoutWholeQuestionsIsNoSheet)
{
    // One bad question is enough to refuse the reply. A numeric skill is refused, though a numeric
    // mark is accepted elsewhere.
    for (const char* reply :
         {"false", "{}", "[]", "<html>", R"({"gaptitle":"T","gapanalysis":[]})",
          R"({"gapanalysis":[{"skill":"S","mark":1}]})", R"({"gaptitle":"T","gapanalysis":[{"skill":7,"mark":1}]})",
          R"({"gaptitle":"T","gapanalysis":[{"skill":"S"}]})"})
        EXPECT_FALSE(read(reply)) << reply;
}

} // namespace mp::gap
