#pragma once

#include "questions/question_clip.h"

namespace mp {

// The most or least liked topping on a pie chart of pizzas, and a count worked out from a half or a quarter of it.
class piecharts2 : public QuestionClip
{
public:
    static constexpr Range lowhighpc1{1, 2};
    static constexpr Range lowhighpc2{31, 65};
    static constexpr Range lowhighpc3{1, 2};

    int pc1 = 1; // 1 asks for the most liked topping, 2 for the least liked
    int pc2 = 0; // the people who liked Ham and Pineapple, a quarter of all
    int pc3 = 1; // 1 gives the Cheese and Tomato count, a half of all; 2 the whole survey

    // The same chart in every question: a half, a quarter, a sixth and a twelfth.
    static Node toppings();

private:
    void setupquestion() override;
};

} // namespace mp
