#include "catalogue/catalogue.h"
#include "questions/registry.h"
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <gmock/gmock.h>
#include <map>
#include <set>

namespace mp {
namespace {

// Enough draws to reach every scenario of a generator, and so every page that one of its parts names.
constexpr int seedsPerGenerator = 300;

// The questions that no skill names but that are still made by key.
const std::vector<std::string> outsideTheCatalogue = {"arithmetic3", "arithmetic4", "numberops4"};

// The one page that no cross opens.
constexpr int pageOfNoCross = 335;
constexpr int lastPage = 505;

// Every generator that should exist: one for each skill, and those outside the catalogue.
std::vector<std::string> expectedKeys()
{
    std::vector<std::string> keys = outsideTheCatalogue;
    for (const PlcEntry& skill : builtInCatalogue())
        keys.emplace_back(skill.question);
    return keys;
}

std::vector<std::string> generatorsOfSkills()
{
    std::vector<std::string> keys;
    for (const std::string& key : expectedKeys())
        if (hasGenerator(key))
            keys.push_back(key);
    return keys;
}

// The pages that the parts of a generator name over its draws.
std::set<int> pagesNamedBy(const std::string& key)
{
    std::set<int> pages;
    for (int seed = 1; seed <= seedsPerGenerator; ++seed) {
        const auto question = seededQuestion(key, seed)(); // held, for a loop does not keep a temporary alive
        for (const Part& part : question->parts())
            if (part.pageNumber != 0)
                pages.insert(part.pageNumber);
    }
    return pages;
}

const std::map<std::string, std::set<int>>& namedPages()
{
    static const auto pages = [] {
        std::map<std::string, std::set<int>> byKey;
        for (const std::string& key : generatorsOfSkills())
            byKey[key] = pagesNamedBy(key);
        return byKey;
    }();
    return pages;
}

} // namespace

TEST(WholeCatalogue, EverySkillHasItsGenerator)
{
    std::vector<std::string> missing;
    for (const std::string& key : expectedKeys())
        if (!hasGenerator(key))
            missing.push_back(key);
    EXPECT_THAT(missing, testing::IsEmpty());
    // The surd questions are swept and shown like any other.
    for (const char* key : {"surd1", "surd2", "surd3"})
        EXPECT_TRUE(hasGenerator(key)) << key;
}

TEST(WholeCatalogue, EveryPageIsRegistered)
{
    const std::vector<int> registered = WorkedSolutionSteps::pageNumbers();
    std::vector<int> missing;
    for (int page = 1; page <= lastPage; ++page)
        if (!std::ranges::binary_search(registered, page))
            missing.push_back(page);
    EXPECT_THAT(missing, testing::IsEmpty());
    EXPECT_THAT(registered, testing::Each(testing::AllOf(testing::Ge(1), testing::Le(lastPage))));
}

TEST(WholeCatalogue, EveryPageThatAPartNamesExistsAndEveryPageButOneIsNamed)
{
    const std::vector<int> registered = WorkedSolutionSteps::pageNumbers();
    std::set<int> named;
    std::vector<std::string> unregistered;
    for (const auto& [key, pages] : namedPages())
        for (int page : pages) {
            named.insert(page);
            if (!std::ranges::binary_search(registered, page))
                unregistered.push_back(key + " names page " + std::to_string(page));
        }
    EXPECT_THAT(unregistered, testing::IsEmpty());

    std::vector<int> unnamed;
    for (int page : registered)
        if (page != pageOfNoCross && !named.contains(page))
            unnamed.push_back(page);
    EXPECT_THAT(unnamed, testing::IsEmpty());
    EXPECT_FALSE(named.contains(pageOfNoCross));
}

// A skill's full marks are its catalogue marks, and each cross opens a page that fills from that skill's own question.
TEST(WholeCatalogue, MarksAndPagesAgreeWithTheCatalogue)
{
    std::vector<std::string> disagreements;
    for (const PlcEntry& skill : builtInCatalogue()) {
        const std::string key(skill.question);
        if (!hasGenerator(key))
            continue;
        for (int seed = 1; seed <= 20; ++seed) {
            const auto question = seededQuestion(key, seed)();
            answerEveryPart(*question, Answering::Right);
            question->markitbuttonpress();
            if (question->totalscore != skill.marks)
                disagreements.push_back(key + " --seed " + std::to_string(seed) + " earns " +
                                        std::to_string(question->totalscore) + " of " + std::to_string(skill.marks));
        }
        for (int page : namedPages().at(key))
            if (!WorkedSolutionSteps::runanswersetup(page, *seededQuestion(key, 1)()))
                disagreements.push_back(key + " names page " + std::to_string(page) + ", which is another's");
    }
    EXPECT_THAT(disagreements, testing::IsEmpty());
}

// Each page belongs to one generator, and only its crosses open it.
TEST(WholeCatalogue, EachPageIsOpenedByOneGenerator)
{
    std::map<int, std::vector<std::string>> openers;
    for (const auto& [key, pages] : namedPages())
        for (int page : pages)
            openers[page].push_back(key);
    std::vector<std::string> shared;
    for (const auto& [page, keys] : openers)
        if (keys.size() > 1)
            shared.push_back(std::to_string(page) + " is opened by " + keys[0] + " and " + keys[1]);
    EXPECT_THAT(shared, testing::IsEmpty());
}

} // namespace mp
