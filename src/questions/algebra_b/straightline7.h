#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// A lettered point of the grid of straightline7.
struct LetteredPoint {
    const char* letter;
    Point at;
};

// The coordinates of four lettered points, one in each quadrant of a fixed grid.
class straightline7 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu12a{1, 5};
    static constexpr Range lowhighU2qu12b{1, 5};
    static constexpr Range lowhighU2qu12c{1, 5};
    static constexpr Range lowhighU2qu12d{1, 4};

    int U2qu12a = 1; // the letter asked in the first quadrant
    int U2qu12b = 1; // x positive, y negative
    int U2qu12c = 1; // both negative
    int U2qu12d = 1; // x negative, y positive

    // The letters asked, one for each part.
    std::array<LetteredPoint, 4> asked() const;
    // The grid with all its letters, the points given picked out in red, numbered at every step given.
    static Node grid(double width, double height, const std::vector<Point>& picked = {}, double numberStep = 1);

private:
    void setupquestion() override;
};

} // namespace mp
