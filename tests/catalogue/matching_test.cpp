/*
 * Checks which catalogue skill an objective is matched to, by comparing the statement found, or an
 * empty string where there is no match.
 */
#include "catalogue/matching.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace mp {
namespace {

std::string_view statementFor(std::string_view objective, const Catalogue& allplc = builtInCatalogue(),
                              Wanted wanted = Wanted::SkillWithMaterial)
{
    // The objective serves as both text arguments here; the mark sheet tests pass a statement and
    // its received form instead.
    const PlcEntry* skill = matchSkill(allplc, objective, objective, wanted);
    return skill ? skill->plc : "";
}

} // namespace

TEST(Matching, AnObjectiveFindsTheSkillThatItDescribes)
{
    // Letter case and punctuation do not stop a match. One known word is enough when it is the
    // whole objective, as in "Fractions", but not beside an unknown one. Objectives with no word
    // to go by, such as the empty one, find nothing.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"I CAN COMPARE TWO FRACTIONS", "I can compare two fractions"},
        {"I can use ymx plus c", "I can use y=mx+c"},
        {"I can add fractions", "I can add or subtract fractions with common denominators"},
        {"Add fractions (different denominators)!", "I can add or subtract fractions with different denominators"},
        {"Multiply/divide fractions", "I can multiply or divide fractions"},
        {"Using the laws of indices", "I can use the first 3 index laws"},
        {"Interpret pie charts", "I can interpret a pie chart"},
        {"Fractions", "I can simplify algebraic fractions"},
        // An empty word makes up the two that are needed.
        {"Xyzzy  vulgar", "I can convert between vulgar fractions and mixed numbers"},
        {"Xyzzy vulgar", ""},
        {"Angles in triangles", ""},
        {"", ""},
        {"Xyzzy - plugh", ""},
        {"π ÷ √", ""},
    };
    for (const auto& [objective, statement] : cases)
        EXPECT_EQ(statementFor(objective), statement) << objective;
}

TEST(Matching, ASkillWithoutMaterialGivesWayToAnEarlierLeaderOnlyWhereMaterialIsWanted)
{
    // This statement belongs to a skill without material. Where material is wanted, the match
    // falls back to a skill that was leading earlier in the search; "Operate" has no such leader
    // and finds nothing.
    constexpr std::string_view bare = "I can operate with algebraic fractions";
    EXPECT_EQ(statementFor(bare), "I can simplify algebraic fractions");
    EXPECT_EQ(statementFor("Operate"), "");
    EXPECT_EQ(statementFor(bare, builtInCatalogue(), Wanted::AnySkill), bare);
}

TEST(Matching, TheCataloguesOrderBreaksATie)
{
    Catalogue reversed = builtInCatalogue();
    // In the built-in order the same objective finds the skill with common denominators, so the
    // reversal alone changes the winner.
    std::ranges::reverse(reversed);
    EXPECT_EQ(statementFor("I can add fractions", reversed),
              "I can add or subtract fractions with different denominators");
}

} // namespace mp
