/*
 * Selects skills from the catalogue and matches them with one student's scores. The selections are
 * lists of pointers, which the other functions group by topic, add up or set out as a table.
 */
#include "reports/skill_tables.h"

namespace mp::server {

Skills skillsOfKeys(const QStringList& keys)
{
    Skills skills;
    for (const QString& key : keys)
        if (const PlcEntry* skill = skillByQuestion(key.toStdString()))
            skills.append(skill);
    return skills;
}

Skills skillsWhere(const std::function<bool(const PlcEntry&)>& isWanted)
{
    // The pointers lead into the catalogue itself, so they hold only as long as its entries stay
    // in place.
    Skills skills;
    for (const PlcEntry& skill : builtInCatalogue())
        if (isWanted(skill))
            skills.append(&skill);
    return skills;
}

std::map<QString, Skills> byTopic(const Skills& skills)
{
    std::map<QString, Skills> topics;
    for (const PlcEntry* skill : skills)
        topics[toQString(skill->topic)].append(skill);
    return topics;
}

std::optional<int> scoreIn(const Scores& scores, const PlcEntry& skill)
{
    const auto found = scores.find(skill.plcid);
    // Nothing means not tried, which is kept apart from a score of 0.
    return found == scores.end() ? std::nullopt : std::optional(found->second);
}

Tally tallyOf(const Skills& skills, const Scores& scores)
{
    // Skills not tried add no marks either: 3 out of 5 and one untried skill make 60%, not 30%.
    Tally tally;
    for (const PlcEntry* skill : skills)
        if (const auto score = scoreIn(scores, *skill))
            tally.add(*score, skill->marks);
    return tally;
}

Table scoreList(const QString& heading, const Skills& skills, const Scores& scores)
{
    Table table{heading, {{"Skill", Column::Prose}, {"Score"}}};
    for (const PlcEntry* skill : skills) {
        const auto score = scoreIn(scores, *skill);
        table.rows.append(
            {toQString(skill->plc), score ? ratedScore(*score, skill->marks, progressRating) : "Not tried"});
    }
    return table;
}

} // namespace mp::server
