#include "catalogue/matching.h"

#include <algorithm>
#include <ranges>
#include <string>

namespace mp {
namespace {

// Applied in order, inside words too. Three of them glue their neighbours into one word, and are meant to: with a
// space, "angles in triangles" would be matched to the area of triangles.
// clang-format off
constexpr std::pair<std::string_view, std::string_view> rewordings[] = {
    {" a ", " "}, {"the ", ""}, {"of ", ""}, {"from ", ""}, {"with ", ""}, {" in ", ""}, {" and ", ""}, {"i can ", ""},
    {"-", " "}, {"when ", ""}, {" on ", ""}, {"use ", ""}, {"using ", ""}, {"calculate ", ""}, {"calculating ", ""},
    {"changes", "change"},
    {"probability", "probability probabilities"},
    {"congruence", "congruence congruent"},
    {"similarity", "similarity similar"},
    {"multiplying", "multiplying multiply"},
    {"indices", "indices index"},
    {"sequences", "sequence"},
    {"charts", "charts chart"},
    {"plots", "plots plot"},
    {"diagrams", "diagrams diagram"},
    {"/", " "},
};
// clang-format on

constexpr std::string_view keptCharacters = "abcdefghijklmnopqrstuvwxyz0123456789_| =+";

std::string lowerCased(std::string_view text)
{
    std::string lower(text);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character += 'a' - 'A';
    return lower;
}

std::string exactForm(std::string_view text)
{
    const std::string lower = lowerCased(text);
    return lower == "i can use y=mx+c" ? "i can use ymx plus c" : lower;
}

// Doubled, leading and trailing spaces leave empty words, which count towards every score.
std::vector<std::string> wordsOf(std::string_view objective)
{
    std::string text = lowerCased(objective);
    for (const auto& [found, replacement] : rewordings)
        for (size_t at = text.find(found); at != text.npos; at = text.find(found, at + replacement.size()))
            text.replace(at, found.size(), replacement);
    std::erase_if(text, [](char character) { return keptCharacters.find(character) == keptCharacters.npos; });

    std::vector<std::string> words;
    for (const auto word : std::views::split(text, ' '))
        words.emplace_back(word.begin(), word.end());
    return words;
}

} // namespace

bool hasMaterial(const PlcEntry& skill)
{
    return skill.therapy != 0 || !skill.powerpoint.empty() || !skill.worksheet.empty();
}

const PlcEntry* matchSkill(const Catalogue& allplc, std::string_view objective, std::string_view asReceived,
                           Wanted wanted)
{
    const auto serves = [wanted](const PlcEntry& skill) { return wanted == Wanted::AnySkill || hasMaterial(skill); };

    const std::string exact = exactForm(asReceived);
    for (const PlcEntry& skill : allplc)
        if (serves(skill) && exactForm(skill.plc) == exact)
            return skillById(skill.plcid);

    const std::vector<std::string> words = wordsOf(objective);
    const auto emptyWords = std::ranges::count(words, "");
    // To lead, a statement needs two words out of several, and always one that is not empty.
    auto best = std::max<std::ptrdiff_t>(emptyWords, words.size() > 1 ? 1 : 0);
    const PlcEntry* match = nullptr;
    for (const PlcEntry& skill : allplc) {
        const std::string statement = lowerCased(skill.plc);
        const auto score = std::ranges::count_if(
            words, [&](const std::string& word) { return statement.find(word) != statement.npos; });
        if (score <= best)
            continue;
        best = score;
        if (serves(skill))
            match = skillById(skill.plcid);
    }
    return match;
}

} // namespace mp
