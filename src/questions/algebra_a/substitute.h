#pragma once

#include "maths/exact.h"
#include "questions/question_clip.h"

namespace mp {

// Substituting into three expressions in a, b and c, and into the formula that turns Celsius into Fahrenheit.
class substitute : public QuestionClip
{
public:
    int U2fqu5g = 0;      // a, 2 to 8
    int U2fqu5h = 0;      // b, -7 to -3
    int U2fqu5i = 0;      // c, 2 to 8
    int U3fqu15a = 0;     // the Celsius value of the first conversion, 5 to 20
    int U3fqu15b = 0;     // of the second, -19 to -6
    int U3fqu15c = 0;     // the Celsius answer of the conversion back, 5 to 15
    std::string U3fqu15d; // the Fahrenheit value that it starts from, to one decimal place: 41.0 for 5

    // F = 9C/5 + 32, held exactly: 1.8 × 12 + 32 is 53.6, with no noise.
    static Exact fahrenheit(int celsius);
    static Node formula();

private:
    void setupquestion() override;
};

} // namespace mp
