#include "session/scores.h"

#include <algorithm>

namespace mp
{

std::optional<int> scoreOf(const Results& results, const PlcEntry& skill)
{
    for (const SkillResult& result : results)
        if (result.plc == skill.plc)
            for (const TaskScore& each : result.data)
                if (each.task == skill.question && each.score != notAttempted)
                    return std::clamp(each.score, 0, skill.marks);
    return std::nullopt;
}

} // namespace mp
