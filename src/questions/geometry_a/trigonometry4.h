#pragma once

#include "questions/question_clip.h"

namespace mp {

// The exact values of sine, cosine and tangent at 0, 30, 45, 60 and 90 degrees.
class trigonometry4 : public QuestionClip
{
public:
    // A ratio whose value is 0, 0.5 or 1.
    struct Plain {
        const char* ratio;
        double value;
    };

    // A ratio whose value is a fraction with a square root over one of its numbers.
    struct Surd {
        const char* ratio;
        int numerator;
        int denominator;
        bool rootOnTop;

        // The fraction, with these in the places of its numbers.
        Node written(Node top, Node bottom) const;
    };

    int U3qu16k; // the number of the plain ratio, from 1
    int U3qu16l; // the number of the surd ratio

    const Plain& plain() const;
    const Surd& surd() const;

private:
    void setupquestion() override;
};

} // namespace mp
