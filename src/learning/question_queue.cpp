/*
 * Prepares the results for a run, picks the questions to ask and files the marks gained. Rows have
 * to exist before a score is stored, because storeScore changes matching rows and adds none;
 * checkallplcsareindataarray therefore comes first.
 */
#include "learning/question_queue.h"

#include "questions/question_clip.h"
#include "session/scores.h"

#include <algorithm>

namespace mp {

void checkallplcsareindataarray(Results& taskdata, const Skills& designtestarray)
{
    for (const PlcEntry* skill : designtestarray) {
        const auto isItsEntry = [skill](const SkillResult& entry) {
            return entry.plc == skill->plc && entry.keyarea == skill->keyarea;
        };
        if (std::ranges::none_of(taskdata, isItsEntry))
            taskdata.push_back({.plc = std::string(skill->plc), .keyarea = std::string(skill->keyarea)});
        // The loop runs over every matching entry, the one just added included, so duplicates get
        // the topic and the row as well.
        for (SkillResult& entry : taskdata) {
            if (!isItsEntry(entry))
                continue;
            entry.topic = skill->topic;
            entry.asReceived.clear();
            if (std::ranges::find(entry.data, skill->question, &TaskScore::task) == entry.data.end())
                entry.data.push_back({std::string(skill->question)});
        }
    }
}

Skills buildtransitionquestionarray(const Results& taskdata, const Skills& designtestarray, Asking cyclethrough)
{
    Skills queue;
    for (const PlcEntry* skill : designtestarray)
        if (std::ranges::find(queue, skill) == queue.end())
            queue.push_back(skill);
    // The empty case must leave here, since the minimum below needs at least one skill.
    if (cyclethrough == Asking::Every || queue.empty())
        return queue;

    // The lowest threshold, in quarters of the marks, that the skill's score is below.
    const auto threshold = [&taskdata](const PlcEntry* skill) {
        // Of 4 marks, scores 0 and 1 give 2, score 2 gives 3, score 3 gives 4 and full marks give
        // 5. An unattempted skill counts as 0. The marks divide, so they must not be zero.
        return std::max(2LL, 4LL * storedScoreOf(taskdata, *skill).value_or(0) / skill->marks + 1);
    };
    const auto lowest = threshold(std::ranges::min(queue, {}, threshold));
    // Those at the lowest threshold stay, so the queue cannot become empty; if all have full
    // marks, all are asked.
    std::erase_if(queue, [&](const PlcEntry* skill) { return threshold(skill) > lowest; });
    return queue;
}

std::optional<int> decodeScore(int totalscore)
{
    // A total of 0 is a real score of 0, while a positive multiple of blankOffset yields nothing,
    // so that no score is recorded for it.
    const int gained = totalscore % blankOffset;
    return gained == 0 && totalscore > 0 ? std::nullopt : std::optional(gained);
}

void storeScore(Results& taskdata, const PlcEntry& skill, int score)
{
    // By the statement alone, as scores are read, so that no entry filed elsewhere keeps an older one.
    for (SkillResult& entry : taskdata)
        for (TaskScore& row : entry.data)
            if (entry.plc == skill.plc && row.task == skill.question) {
                row.score = score;
                entry.asReceived.clear();
            }
}

} // namespace mp
