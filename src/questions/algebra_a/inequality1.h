#pragma once

#include "questions/question_clip.h"
#include "sheet/number_line.h"

namespace mp {

// One of the number lines of the question, with the inequality that it shows.
struct InequalityLine {
    Bound lower; // or the only bound
    Bound upper; // of a line with two bounds
    bool hasTwoBounds;
    bool rightwards;     // of the arrow from a single bound
    const char* reading; // the inequality, in maths() markup
};

// Reading an inequality off a number line, with one bound and with two.
class inequality1 : public QuestionClip
{
public:
    int U2qu14a;  // the picture of the first line, 1 to 4, and its right option
    int U2qu14aa; // the picture of the second line, 1 to 4, and its right option

    // Picture 1 to 4 of line 1 (one bound) or line 2 (two bounds). The options of each line follow the same order.
    static const InequalityLine& line(int which, int picture);
    static Node figure(int which, int picture);

private:
    void setupquestion() override;
};

} // namespace mp
