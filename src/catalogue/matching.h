#pragma once

#include "catalogue/catalogue.h"

namespace mp {

// Whether the skill has a video, a presentation or a worksheet.
bool hasMaterial(const PlcEntry& skill);

enum class Wanted { AnySkill, SkillWithMaterial };

// The skill that the objective of an exam question asks for, or null: the one whose statement is the objective as it
// was received, or else the one whose statement holds most of its words. Of equal scores the earlier in `allplc` wins.
// Where material is wanted and the best skill has none, the last skill to lead before it that has some is given.
// The result is a row of the built-in catalogue, so it outlives the next sort of `allplc`.
const PlcEntry* matchSkill(const Catalogue& allplc, std::string_view objective, std::string_view asReceived,
                           Wanted wanted);

} // namespace mp
