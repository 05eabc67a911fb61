#pragma once

#include "questions/question_clip.h"

namespace mp {

// Two function machines: the output of one from its input, then the input of another from its output.
class functions1 : public QuestionClip
{
public:
    static constexpr Range question134lowhigh1{3, 12};

    int question134var1 = 3; // the first machine's input, which multiplies by var2 and adds var4
    int question134var2 = 3;
    int question134var4 = 3;
    int question134var6 = 3; // the second machine's input, to be found; it multiplies by var7 and takes var9
    int question134var7 = 3;
    int question134var9 = 3;
    int question134var10 = 6; // the second machine's output

private:
    void setupquestion() override;
};

} // namespace mp
