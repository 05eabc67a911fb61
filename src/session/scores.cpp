/*
 * Finds a skill's score by a linear scan that matches both skill and question key, so that the
 * 2000 of an unattempted question comes out as an empty optional.
 */
#include "session/scores.h"

#include <algorithm>

namespace mp {

std::optional<int> storedScoreOf(const Results& results, const PlcEntry& skill)
{
    for (const SkillResult& result : results)
        if (result.plc == skill.plc)
            for (const TaskScore& each : result.data)
                if (each.task == skill.question && each.score != notAttempted)
                    return each.score;
    return std::nullopt;
}

std::optional<int> scoreOf(const Results& results, const PlcEntry& skill)
{
    const auto score = storedScoreOf(results, skill);
    // Of 5 marks, a stored 7 gives 5 and a stored -1 gives 0.
    return score ? std::optional(std::clamp(*score, 0, skill.marks)) : std::nullopt;
}

} // namespace mp
