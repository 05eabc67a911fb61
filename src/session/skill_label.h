#pragma once

#include "catalogue/catalogue.h"

#include <string>

namespace mp {

// The grade that the region shows: "1" to "9", or a letter from "G" to "A*".
std::string gradeText(const PlcEntry& skill, int region);

// A skill as the revision and homework lists show it: "7. Expand the product of two or more binomials".
std::string skillLabel(const PlcEntry& skill, int region);

// The region's grade as a number, for lists that run from easy to hard.
int gradeRank(const PlcEntry& skill, int region);

} // namespace mp
