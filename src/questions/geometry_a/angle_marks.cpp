/*
 * Small builders for angle text, and the rule that bends a drawn angle away from its true size.
 */
#include "questions/geometry_a/angle_marks.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

#include <algorithm>

namespace mp {

Node angleLabel(int degrees, std::string name)
{
    return text("{}°", Node(degrees).named(std::move(name)));
}

Node angleEntry(const char* letter, const Control& box)
{
    return maths("{} = {}°", letter, box);
}

Node requestNotToScale(const char* request)
{
    return row({text(request), text("Not to scale").sized(16).inked(Ink::Muted)}, 16);
}

// Obtuse angles are handled through their supplement. With narrowest 24, 10 is drawn as 24, 170 as
// 156 and 85 as 80. narrowest must not exceed 80, the upper bound of the clamp.
double legibleAngle(double degrees, double narrowest)
{
    if (degrees > 90)
        return 180 - legibleAngle(180 - degrees, narrowest);
    return degrees == 90 ? degrees : std::clamp(degrees, narrowest, 80.0);
}

} // namespace mp
