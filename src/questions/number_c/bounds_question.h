#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// The base of the two bounds questions: p and q, each rounded to the nearest integer.
class BoundsQuestion : public QuestionClip
{
public:
    int bound1 = 0; // p
    int bound2 = 0; // q

protected:
    BoundsQuestion() { names = {"", "boundinput", "ulbans"}; }

    // Draws p and q and says what they are, over a column of upper bounds and a column of lower bounds.
    void drawNumbers();
    // The upper and lower bound of one calculation, in the two columns; position is the upper bound's box.
    void askBounds(Node calculation, int position, double upper, double lower, std::array<int, 2> pages);
    // As askBounds, to 1 decimal place.
    void askRoundedBounds(Node calculation, int position, double upper, double lower, std::array<int, 2> pages);

private:
    Part& askBound(const char* which, const Node& calculation, int position);
};

} // namespace mp
