/*
 * Decides which challenges a session is shown and which skills each one holds. challengeItems
 * builds the texts of the rows, and challengeFor takes such a text back and finds its skills, so
 * the two must agree on the names. Homework and predicted papers find skills through question
 * keys; the other challenges test the entries of the catalogue.
 */
#include "learning/challenges.h"

#include "catalogue/grade_challenges.h"
#include "learning/offered_skills.h"

#include <algorithm>

namespace mp {
namespace {

const QString arithmeticChallenge = "Arithmetic challenge";
const QStringList topicChallenges = {"Maths in Science", "Problem solving"};

bool isOffered(const PredictedPaper& paper, const Session& session)
{
    // Staff are shown papers for any year group, but the tier test holds for them too. A
    // chosentier of "I" lets papers of any tier through.
    return !paper.paper.isEmpty() && !paper.list.empty() &&
           (session.staffmember || session.yeargroup == paper.targetyeargroup) &&
           (session.chosentier == "I" || session.chosentier == paper.tier);
}

// Each known skill once, in the order of the keys.
Skills skillsOfKeys(std::initializer_list<QuestionKeys> lists)
{
    // Duplicates are found by pointer and across the lists: a skill already taken from
    // homeworkdata is not added again from homeworkdataall.
    Skills skills;
    for (const QuestionKeys& keys : lists)
        for (const std::string& key : keys)
            if (const PlcEntry* skill = skillByQuestion(key); skill && std::ranges::find(skills, skill) == skills.end())
                skills.push_back(skill);
    return skills;
}

void ShuffleArray(Skills& list, RandomSource& random)
{
    // Settles one place per step, from the end. An empty list starts at -1 and a single skill at
    // 0, so neither draws a random number.
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[random.randomInRange({0, last})]);
}

} // namespace

QStringList challengeItems(const Session& session)
{
    QStringList items;
    // Staff get the homework row whatever homeworkdata holds, since for them it opens the screen
    // for setting a task.
    if (session.staffmember)
        items = {homeworkTask};
    else if (!session.homeworkdata.empty())
        items = {homeworkTask, pastHomeworkTasks, homeworkResults};
    for (const PredictedPaper& paper : session.predictedpaperchallenges)
        if (isOffered(paper, session))
            items << paper.paper;
    items << arithmeticChallenge << topicChallenges;
    // The tier must be a single character because find looks for a substring: an empty tier would
    // be found in any list of tiers.
    for (const GradeChallenge& each : gradeChallenges)
        if (each.region == session.region && session.chosentier.size() == 1 &&
            each.tiers.find(session.chosentier) != each.tiers.npos)
            items << each.name;
    return items;
}

Challenge challengeFor(const QString& item, const Session& session, const Catalogue& allplc)
{
    // Only this branch asks for Every; past homework, next, keeps the default WeakOnly.
    if (item == homeworkTask)
        return {skillsOfKeys({session.homeworkdata}), Asking::Every};
    if (item == pastHomeworkTasks)
        return {skillsOfKeys({session.homeworkdata, session.homeworkdataall})};
    if (item == arithmeticChallenge)
        return {skillsWhere(allplc, [](const PlcEntry& skill) { return skill.arithmetic; })};
    // The row's text is also the topic looked for in the catalogue, so rewording the one without
    // the other would leave the challenge with no skills.
    if (topicChallenges.contains(item))
        return {skillsWhere(allplc, [&](const PlcEntry& skill) { return skill.topic == item.toStdString(); })};
    for (const GradeChallenge& each : gradeChallenges)
        if (item == each.name)
            return {skillsWhere(allplc, [&each](const PlcEntry& skill) { return each.takes(skill); })};
    for (const PredictedPaper& paper : session.predictedpaperchallenges)
        if (paper.paper == item && isOffered(paper, session))
            return {skillsOfKeys({paper.list}), Asking::WeakOnly, paper.message};
    // Reached by a text that no branch knows, such as homeworkResults, and by a paper that is not
    // offered: the challenge then has no skills.
    return {};
}

Skills dailyChallengeChoice(const Session& session, const Catalogue& allplc, RandomSource& random)
{
    Skills choice = skillsWhere(
        allplc, [&](const PlcEntry& skill) { return tierTakes(session.chosentier, session.region, skill); });
    ShuffleArray(choice, random);
    return choice;
}

} // namespace mp
