#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace mp {

// One skill. Stored results name it by topic, key area and statement, so those must never be reworded.
struct PlcEntry {
    int plcid;
    std::string_view question; // key of the question generator
    std::string_view topic;
    std::string_view keyarea;
    std::string_view plc; // the statement that users see
    int grade;            // on the scale 9 to 1
    int welshgrade;       // rank on the letter scale, 1 to 10
    int marks;
    bool arithmetic;             // belongs to the arithmetic challenge
    int therapy;                 // video number, or 0
    std::string_view powerpoint; // presentation identifier, or empty
    std::string_view worksheet;  // worksheet number, or empty
    std::string_view examboard = "ALL";
};

using Catalogue = std::vector<PlcEntry>;

// The 246 skills in plcid order.
const Catalogue& builtInCatalogue();

// Each finder gives null when there is no such skill.
const PlcEntry* skillById(int plcid);
const PlcEntry* skillByQuestion(std::string_view question);
const PlcEntry* skillByStatement(std::string_view plc);

enum class SortField { Topic, Keyarea, Plc, Grade, Welshgrade };

// A stable sort that compares every field as text, so rank 10 comes before rank 3.
void sortCatalogue(Catalogue& catalogue, std::initializer_list<SortField> fields);

// The grade that a region goes by: region 0 uses numbers, the others letters.
SortField gradeField(int region);

// Whether a student of tier "F", "H" or "I" is offered the skill. Any other tier is offered none.
bool tierTakes(std::string_view tier, int region, const PlcEntry& skill);

} // namespace mp
