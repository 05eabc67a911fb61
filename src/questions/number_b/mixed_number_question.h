#pragma once

#include "questions/number_b/fraction_question.h"

namespace mp {

// Two mixed numbers and their result, whose fraction part is still to be divided by its highest common factor.
struct MixedCalculation {
    MixedNumber first;
    MixedNumber second;
    MixedNumber result;
    int commonFactor;
};

// The base of the questions that hold two calculations with mixed numbers.
class MixedNumberQuestion : public FractionQuestion
{
public:
    // The earlier one: aa ac/ab and ad af/ae give ai ag/ah, with ooooo the common factor. The later one adds a b.
    int U2fqu8aa, U2fqu8ab, U2fqu8ac, U2fqu8ad, U2fqu8ae, U2fqu8af, U2fqu8ag, U2fqu8ah, U2fqu8ai, U2fqu8ooooo;
    int U2fqu8aab, U2fqu8abb, U2fqu8acb, U2fqu8adb, U2fqu8aeb, U2fqu8afb, U2fqu8agb, U2fqu8ahb, U2fqu8aib, U2fqu8ooooob;

    MixedCalculation earlier() const;
    MixedCalculation later() const;

protected:
    void drawEarlier(const Operation& operation);
    void drawLater(const Operation& operation);
    // Asks both, with the page given and the one after it.
    void askMixedNumbers(const Operation& earlierOperation, const Operation& laterOperation, int firstPage);

private:
    Fraction drawMixed(int& whole, int& denominator, int& numerator);
};

} // namespace mp
