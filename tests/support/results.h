#pragma once

#include "catalogue/catalogue.h"
#include "session/session.h"

namespace mp::test {

// One entry for each question key, filed as the catalogue files its skill.
inline Results resultsOf(const std::vector<TaskScore>& scores)
{
    Results results;
    for (const TaskScore& score : scores) {
        const PlcEntry& skill = *skillByQuestion(score.task);
        results.push_back({std::string(skill.plc), std::string(skill.topic), std::string(skill.keyarea), {score}});
    }
    return results;
}

} // namespace mp::test
