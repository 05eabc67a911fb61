#pragma once

#include "questions/question_clip.h"

namespace mp {

// A product and a quotient that follow by powers of ten from a product that is given.
class relatedcalculation : public QuestionClip
{
public:
    // a x b = c is given. g, h and i are a, b and c times 10 to the powers d, e and f.
    int U2qu1a = 0, U2qu1b = 0, U2qu1c = 0, U2qu1d = 0, U2qu1e = 0, U2qu1f = 0;
    double U2qu1j = 0, U2qu1k = 0, U2qu1l = 0; // the scale factors
    double U2qu1g = 0, U2qu1h = 0, U2qu1i = 0;
    // The answers: g x h and i ÷ h, to 8 decimal places.
    double related1 = 0, related2 = 0;

private:
    void setupquestion() override;
};

} // namespace mp
