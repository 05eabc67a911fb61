#include "learning/offered_skills.h"
#include "support/results.h"

#include <gmock/gmock.h>
#include <set>

namespace mp {

using testing::ElementsAre;

TEST(OfferedSkills, ListsAreGreenFromNineTenthsAndAmberFromAHalf)
{
    EXPECT_EQ(listRating(9, 10), Rating::Green);
    EXPECT_EQ(listRating(8, 9), Rating::Amber);
    EXPECT_EQ(listRating(2, 4), Rating::Amber);
    EXPECT_EQ(listRating(3, 7), Rating::Red);
}

TEST(OfferedSkills, AKeyAreaCountsOneCappedScoreForEachSkillOfTheTier)
{
    Session session;
    session.chosentier = "H";
    session.taskdata = test::resultsOf({{"probability1", 1}, // below the tier
                                        {"probability3", 1},
                                        {"probability3", 1},
                                        {"probability8", 0},
                                        {"probability6", notAttempted},
                                        {"probability4", 9}});
    EXPECT_THAT(offeredKeyAreas(session, "Probability"),
                ElementsAre(KeyArea{"Basic probability", 1, 4}, KeyArea{"Conditional probability", {}, 2},
                            KeyArea{"Tables and grids", 0, 2}, KeyArea{"Theoretical probability", {}, 6},
                            KeyArea{"Tree diagrams", {}, 5}, KeyArea{"Venn diagrams", 3, 7}));
}

TEST(OfferedSkills, TierRoleAndExamBoardDecideWhatIsOffered)
{
    const struct {
        const char* tier;
        int region;
        bool staff;
        const char* board;
        std::size_t count;
    } cases[] = {{"0", 0, false, "ALL", 246}, {"F", 0, true, "ALL", 246},  {"F", 0, false, "ALL", 185},
                 {"H", 0, false, "ALL", 192}, {"F", 1, false, "ALL", 159}, {"X", 0, false, "ALL", 0},
                 {"I", 0, true, "AQA", 0}};
    for (const auto& [tier, region, staff, board, count] : cases) {
        const Session session{.staffmember = staff, .region = region, .chosentier = tier, .Lumoexamboard = board};
        EXPECT_EQ(searchSkills(session, {}).size(), count) << tier << region;
        EXPECT_EQ(offeredKeyAreas(session, "Number").empty(), count == 0) << tier << region;
    }
}

// Of the whole catalogue, the topic and key-area lists reach all but the two topics that the challenges hold.
TEST(OfferedSkills, TheListsReachEverySkillOfTheirTopics)
{
    const Session staff{.staffmember = true};
    std::set<const PlcEntry*> listed;
    for (std::string_view topic : listedTopics())
        for (const KeyArea& area : offeredKeyAreas(staff, topic))
            for (const PlcEntry* skill : offeredSkills(staff, builtInCatalogue(), topic, area.name))
                EXPECT_TRUE(listed.insert(skill).second) << skill->question;
    EXPECT_EQ(listed.size(), 246u - 7u);
    for (const PlcEntry& skill : builtInCatalogue())
        EXPECT_EQ(listed.contains(&skill), skill.topic != "Maths in Science" && skill.topic != "Problem solving")
            << skill.question;
}

TEST(OfferedSkills, TheSearchReadsStatementKeyAreaAndTopicAsTyped)
{
    const auto found = [](const QString& text) {
        std::vector<std::string_view> keys;
        for (const PlcEntry* skill : searchSkills({}, text))
            keys.push_back(skill->question);
        return keys;
    };
    EXPECT_THAT(found("Y=MX+C"), ElementsAre("straightline2"));
    EXPECT_THAT(found("tree diagrams"), ElementsAre("probability7", "probability6"));
    EXPECT_THAT(found("maths in sci"), ElementsAre("physics2", "physics1"));
    EXPECT_THAT(found(" Boxed in"), ElementsAre());
}

} // namespace mp
