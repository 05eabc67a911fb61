#pragma once

#include "maths/fraction.h"
#include "questions/question_clip.h"

namespace mp {

// Two balls taken from a bag without putting the first back.
class probability7 : public QuestionClip
{
public:
    int prob4c1 = 0;                      // the balls in the bag
    int prob4c2 = 0;                      // the blue balls; the rest are red
    int U2qu4partc1 = 1, U2qu4partc2 = 1; // the common factors that put the two answers in lowest terms

    int red() const { return prob4c1 - prob4c2; }
    // P(second red, given the first was red), and P(at least one red), before they are simplified.
    Fraction secondRed() const { return {red() - 1, prob4c1 - 1}; }
    Fraction atLeastOneRed() const;
    // The answers as a cross shows them: in lowest terms, or 0 over 9 when the first red was the only one.
    Fraction shownSecondRed() const;
    Fraction shownAtLeastOneRed() const;

    // The tree of the two draws, with what each branch carries, first draw first.
    static Node tree(const std::array<Node, 6>& along, const std::array<Node, 4>& beyond = {});

private:
    void setupquestion() override;
};

} // namespace mp
