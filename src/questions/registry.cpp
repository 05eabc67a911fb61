/*
 * Keeps a table from keys to functions that make questions, filled by registration and read by
 * lookup.
 */
#include "questions/registry.h"

#include <map>

namespace mp {
namespace {

std::map<std::string, QuestionMaker, std::less<>>& makers()
{
    // Built on the first call, so it is ready even for a registration that runs during static
    // initialisation.
    static std::map<std::string, QuestionMaker, std::less<>> table;
    return table;
}

} // namespace

bool registerQuestion(const char* key, QuestionMaker make)
{
    // A key that is already present keeps its first maker, and the result is false.
    return makers().emplace(key, make).second;
}

std::vector<std::string> questionKeys()
{
    std::vector<std::string> keys;
    for (const auto& [key, make] : makers())
        keys.push_back(key);
    return keys;
}

bool hasGenerator(std::string_view key)
{
    return makers().contains(key);
}

std::unique_ptr<QuestionClip> createQuestion(std::string_view key, RandomSource& random)
{
    const auto found = makers().find(key);
    if (found == makers().end())
        return nullptr;
    std::unique_ptr<QuestionClip> question = found->second();
    question->setUp(found->first, random);
    return question;
}

} // namespace mp
