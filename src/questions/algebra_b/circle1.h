#pragma once

#include "questions/question_clip.h"

namespace mp {

// Circles centred at the origin: a centre and a radius, a point inside or outside, and a circle from its diameter.
class circle1 : public QuestionClip
{
public:
    static constexpr Range question137range1{2, 12};
    static constexpr Range question137range2{5, 12};
    static constexpr Range question137range3{3, 6};
    static constexpr Range question137range4{3, 6};
    static constexpr Range question137range5{3, 9};
    static constexpr Range question137range6{3, 9};

    int question137var1 = 2; // radius of the first circle
    int question137var2 = 5; // radius of the second circle
    int question137var3 = 3; // the point tested against the second circle
    int question137var4 = 3;
    int question137var5 = 3; // A; B is the point through the origin from it
    int question137var6 = 3;
    int question137var7 = -3;
    int question137var8 = -3;
    double inoroutcalculation = 0; // the tested point's distance from the origin
    int radius = 18;               // despite its name, the square of the third circle's radius

    bool pointIsOutside() const { return inoroutcalculation > question137var2; }

private:
    void setupquestion() override;
};

} // namespace mp
