#pragma once

#include "learning/question_queue.h"
#include "session/scores.h"

namespace mp {

// The rating of the key-area and skill lists: green from nine tenths, amber from a half.
Rating listRating(int score, int marks);

// The topics of the topic list, in order.
std::vector<std::string_view> listedTopics();

// A key area, with the marks of the skills that the user is offered in it.
struct KeyArea {
    std::string_view name;
    std::optional<int> score; // nothing until one of them has been attempted
    int marks = 0;

    bool operator==(const KeyArea&) const = default;
};

std::vector<KeyArea> offeredKeyAreas(const Session& session, std::string_view topic);

// In the catalogue's current order.
Skills offeredSkills(const Session& session, const Catalogue& allplc, std::string_view topic, std::string_view keyarea);

// The offered skills whose statement, key area or topic holds the text in any case, in the order of their statements.
Skills searchSkills(const Session& session, const QString& text);

// The built-in rows of the skills that pass the test, in the catalogue's current order.
template <class Test>
Skills skillsWhere(const Catalogue& allplc, Test takes)
{
    Skills skills;
    for (const PlcEntry& skill : allplc)
        if (takes(skill))
            skills.push_back(skillById(skill.plcid));
    return skills;
}

} // namespace mp
