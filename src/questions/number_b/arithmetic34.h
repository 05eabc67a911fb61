#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// Comparing two fractions.
class arithmetic34 : public QuestionClip
{
public:
    struct Comparison {
        Fraction first;
        Fraction second; // its denominator is a multiple of the first's

        const char* sign() const;
    };

    std::array<Comparison, 3> numeracyequiv;

private:
    void setupquestion() override;
};

} // namespace mp
