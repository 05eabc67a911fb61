/*
 * Words a skill for lists, reading `grade` for region 0 and `welshgrade` for any other.
 */
#include "session/skill_label.h"

#include <algorithm>
#include <cctype>

namespace mp {

std::string gradeText(const PlcEntry& skill, int region)
{
    // Rank 3 is the first letter, so rank 7 picks index 4, "C"; the clamp keeps ranks outside 3 to
    // 10 within the array.
    constexpr const char* lettersFromRank3[] = {"G", "F", "E", "D", "C", "B", "A", "A*"};
    return region == 0 ? std::to_string(skill.grade) : lettersFromRank3[std::clamp(skill.welshgrade, 3, 10) - 3];
}

std::string skillLabel(const PlcEntry& skill, int region)
{
    constexpr std::string_view opening = "I can ";
    constexpr std::size_t longest = 49;
    std::string words(skill.plc.substr(skill.plc.starts_with(opening) ? opening.size() : 0, longest));
    words[0] = static_cast<char>(std::toupper(words[0]));
    return gradeText(skill, region) + ". " + words + (skill.plc.size() > longest ? "..." : "");
}

// Unlike the letters of `gradeText`, this rank is not clamped.
int gradeRank(const PlcEntry& skill, int region)
{
    return region == 0 ? skill.grade : skill.welshgrade;
}

} // namespace mp
