#pragma once

#include "questions/geometry_b/solid_question.h"

namespace mp {

// The volume of a frustum, as a cone less the similar cone cut off its top.
class volume3 : public SolidQuestion
{
public:
    int U3qu7a;         // the small cone's height
    int U3qu7b;         // the scale factor from the small cone to the whole one, which is also the small cone's radius
    int U3qu7c;         // the whole cone's height
    int U3qu7d;         // the whole cone's base radius
    std::string frustv; // the frustum's volume to 2 decimal places

    // With the small radius, which only the page gives.
    Figure frustum(bool withSmallRadius = false) const;

private:
    void setupquestion() override;
};

} // namespace mp
