#pragma once

#include "questions/question_clip.h"
#include "sheet/stem.h"

namespace mp {

// The base of the questions on amounts and percentages, where each part is answered with one number.
class AmountQuestion : public QuestionClip
{
protected:
    // How the box and the shown answer are written.
    struct Unit {
        const char* entry;
        const char* shown;
        bool showsPence;
    };
    static constexpr Unit inPercent{"{} %", "{}%", false};
    static constexpr Unit inPounds{"£ {}", "£{}", false};
    static constexpr Unit inPoundsAndPence{"£ {}", "£{}", true};
    static constexpr Unit noUnit{"{}", "{}", false};
    static constexpr Stem field{"U2qu7box"};

    AmountQuestion() { names = {.box = "U2qu7ansbox"}; }

    Part& askFor(Node prompt, double answer, const Unit& unit);
    // A share "of" an amount, followed by its box.
    Part& askShare(const Node& share, const Node& amount, double answer);
};

} // namespace mp
