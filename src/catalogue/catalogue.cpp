/*
 * Looks up skills in the built-in catalogue, sorts a caller's catalogue in place and decides which
 * skills a tier is offered. The three finders share findBy, a linear search on one member that
 * gives the first match. Their pointers lead into the built-in catalogue itself, so sorting
 * another Catalogue does not disturb them.
 */
#include "catalogue/catalogue.h"

#include <algorithm>
#include <string>

namespace mp {
namespace {

template <class Field>
const PlcEntry* findBy(Field PlcEntry::*field, const Field& value)
{
    const auto found = std::ranges::find(builtInCatalogue(), value, field);
    return found == builtInCatalogue().end() ? nullptr : &*found;
}

std::strong_ordering compareAsText(const PlcEntry& a, const PlcEntry& b, SortField field)
{
    switch (field) {
    case SortField::Topic: return a.topic <=> b.topic;
    case SortField::Keyarea: return a.keyarea <=> b.keyarea;
    case SortField::Plc: return a.plc <=> b.plc;
    // Compared as a number, which agrees with the order as text because the grades have a single
    // digit.
    case SortField::Grade: return a.grade <=> b.grade;
    case SortField::Welshgrade: return std::to_string(a.welshgrade) <=> std::to_string(b.welshgrade);
    }
    return std::strong_ordering::equal;
}

} // namespace

const PlcEntry* skillById(int plcid)
{
    return findBy(&PlcEntry::plcid, plcid);
}

const PlcEntry* skillByQuestion(std::string_view question)
{
    return findBy(&PlcEntry::question, question);
}

const PlcEntry* skillByStatement(std::string_view plc)
{
    return findBy(&PlcEntry::plc, plc);
}

void sortCatalogue(Catalogue& catalogue, std::initializer_list<SortField> fields)
{
    // A later field counts only when all earlier ones are equal. Rows equal in every field compare
    // as false both ways and keep their order.
    std::ranges::stable_sort(catalogue, [fields](const PlcEntry& a, const PlcEntry& b) {
        for (const SortField field : fields)
            if (const auto order = compareAsText(a, b, field); order != 0)
                return order < 0;
        return false;
    });
}

SortField gradeField(int region)
{
    return region == 0 ? SortField::Grade : SortField::Welshgrade;
}

bool tierTakes(std::string_view tier, int region, const PlcEntry& skill)
{
    // The tiers overlap: in region 0, "F" ends at grade 5 and "H" begins at 4, so both take grades
    // 4 and 5. Elsewhere they share ranks 4 to 7.
    if (tier == "F")
        return region == 0 ? skill.grade < 6 : skill.welshgrade < 8;
    if (tier == "H")
        return (region == 0 ? skill.grade : skill.welshgrade) > 3;
    return tier == "I";
}

} // namespace mp
