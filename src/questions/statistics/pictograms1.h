#pragma once

#include "questions/question_clip.h"

namespace mp {

// A tally chart and a pictogram of three categories to complete, and a frequency, the mode and a fraction read off
// them.
class pictograms1 : public QuestionClip
{
public:
    static constexpr Range lowhighfreq1{2, 6};
    static constexpr Range lowhighfreq2{2, 6};
    static constexpr Range lowhighfreq3{4, 7};
    static constexpr int pictomultiply = 1; // the pets that one symbol stands for
    static constexpr const char* pets[] = {"Cats", "Dogs", "Rabbits"};

    int freqno1 = 0;
    int freqno2 = 0;
    int freqno3 = 0; // always the largest

private:
    void setupquestion() override;
};

} // namespace mp
