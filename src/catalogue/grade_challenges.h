/*
 * Lists the bands of grades that make up the challenges, and tests whether a skill falls within
 * one on the scale of the band's region.
 */
#pragma once

#include "catalogue/catalogue.h"

namespace mp {

// The skills of a band of grades.
struct GradeChallenge {
    const char* name;
    int region;
    int lowest; // on the region's scale
    int highest;
    std::string_view tiers; // that are offered it

    bool takes(const PlcEntry& skill) const
    {
        // Both ends are included, so a band with 6 as lowest and highest takes exactly grade 6.
        const int grade = region == 0 ? skill.grade : skill.welshgrade;
        return lowest <= grade && grade <= highest;
    }
};

// Within a region the bands meet without gap or overlap, over 1 to 9 in region 0 and 1 to 10 in
// region 1. A changed limit therefore needs its neighbour changed too, or skills fall into two
// bands or none.
inline constexpr GradeChallenge gradeChallenges[] = {
    {"Grade 1/2/3 challenge", 0, 1, 3, "0IF"}, {"Grade 4 challenge", 0, 4, 4, "0IFH"},
    {"Grade 5 challenge", 0, 5, 5, "0IFH"},    {"Grade 6 challenge", 0, 6, 6, "0IH"},
    {"Grade 7/8/9 challenge", 0, 7, 9, "0IH"}, {"Grade G/F/E challenge", 1, 1, 5, "0IF"},
    {"Grade D challenge", 1, 6, 6, "0IFH"},    {"Grade C challenge", 1, 7, 7, "0IFH"},
    {"Grade B challenge", 1, 8, 8, "0IH"},     {"Grade A/A* challenge", 1, 9, 10, "0IH"},
};

} // namespace mp
