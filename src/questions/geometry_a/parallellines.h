#pragma once

#include "questions/geometry_a/transversal.h"
#include "questions/question_clip.h"

namespace mp {

// Angles where a line crosses two parallel lines, and the reason for one of them.
class parallellines : public QuestionClip
{
public:
    // The angles of the second figure.
    static constexpr Transversal::Place given{Transversal::Lower, Transversal::AboveRight};
    static constexpr Transversal::Place x{Transversal::Upper, Transversal::AboveRight};
    static constexpr Transversal::Place y{Transversal::Upper, Transversal::BelowLeft};
    static constexpr Transversal::Place z{Transversal::Upper, Transversal::BelowRight};

    int U3fqu11a; // how the first figure's given angle is related to w: the number of the right reason
    int U3fqu11b; // the given angle of the first figure
    int U3fqu11c; // the given angle of the second

    int w() const { return U3fqu11a <= 3 ? U3fqu11b : 180 - U3fqu11b; }
    const char* reason() const;

    // With linked, the arms of the two angles are picked out.
    Transversal first(bool linked = false) const;
    Transversal second() const;

private:
    void setupquestion() override;
};

} // namespace mp
