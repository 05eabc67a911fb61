/*
 * Works out what a user may practise, by filtering the catalogue on tier and exam board, and how
 * key areas are rated. The key-area list, the skill list and the search share the one test
 * isOffered, so that they agree on what is on offer. Nothing is cached: each call reads the
 * session as it stands.
 */
#include "learning/offered_skills.h"

#include "screen/progress.h"
#include "ui/theme.h"

#include <algorithm>
#include <map>

namespace mp {
namespace {

bool isOffered(const Session& session, const PlcEntry& skill)
{
    // Staff and tier "0" pass without tierTakes being asked, but the exam board below still
    // applies to them.
    const bool inTier =
        session.staffmember || session.chosentier == "0" || tierTakes(session.chosentier, session.region, skill);
    return inTier && (session.Lumoexamboard == "ALL" || session.Lumoexamboard == skill.examboard);
}

} // namespace

Rating listRating(int score, int marks)
{
    // Whole-number products avoid rounding. Of 7 marks, 7 is green (70 >= 63), 6 and 4 are amber
    // (8 >= 7) and 3 is red.
    return 10 * score >= 9 * marks ? Rating::Green : 2 * score >= marks ? Rating::Amber : Rating::Red;
}

std::vector<std::string_view> listedTopics()
{
    // The two topics that have no pie are reached through the search and the challenges.
    std::vector topics(pieTopics.begin(), pieTopics.end());
    std::ranges::sort(topics);
    return topics;
}

std::vector<KeyArea> offeredKeyAreas(const Session& session, std::string_view topic)
{
    // The map merges the skills of one key area and puts the areas in order of name. Marks count
    // unattempted skills too: 3 out of 4 beside an untried skill of 6 marks gives 3 out of 10.
    std::map<std::string_view, KeyArea> byName;
    for (const PlcEntry& skill : builtInCatalogue()) {
        if (skill.topic != topic || !isOffered(session, skill))
            continue;
        KeyArea& area = byName.try_emplace(skill.keyarea, KeyArea{skill.keyarea}).first->second;
        area.marks += skill.marks;
        if (const auto score = scoreOf(session.taskdata, skill))
            area.score = area.score.value_or(0) + *score;
    }
    std::vector<KeyArea> areas;
    for (const auto& [name, area] : byName)
        areas.push_back(area);
    return areas;
}

Skills offeredSkills(const Session& session, const Catalogue& allplc, std::string_view topic, std::string_view keyarea)
{
    return skillsWhere(allplc, [&](const PlcEntry& skill) {
        return skill.topic == topic && skill.keyarea == keyarea && isOffered(session, skill);
    });
}

Skills searchSkills(const Session& session, const QString& text)
{
    // An empty text is contained in any field, so an empty search finds every offered skill.
    const auto holdsText = [&text](std::string_view field) {
        return ui::qs(field).contains(text, Qt::CaseInsensitive);
    };
    Skills found = skillsWhere(builtInCatalogue(), [&](const PlcEntry& skill) {
        return isOffered(session, skill) &&
               (holdsText(skill.plc) || holdsText(skill.keyarea) || holdsText(skill.topic));
    });
    std::ranges::sort(found, {}, &PlcEntry::plc);
    return found;
}

} // namespace mp
