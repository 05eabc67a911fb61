/*
 * Draws pairs of mixed numbers, works out their results and asks for them. Values pass from the
 * draws into the public fields, and earlier() and later() gather them again for the asking, so
 * both draws must come before askMixedNumbers.
 */
#include "questions/number_b/mixed_number_question.h"

namespace mp {

namespace {

// 10/4 splits into 2, 2 and 4 with common factor 2. The numerator comes before the denominator
// here, the reverse of drawMixed, and a swap would still compile.
void split(Fraction result, int& whole, int& numerator, int& denominator, int& commonFactor)
{
    const MixedNumber number = toMixed(result);
    whole = number.whole;
    numerator = number.part.numerator;
    denominator = number.part.denominator;
    commonFactor = number.part.commonFactor();
}

} // namespace

MixedCalculation MixedNumberQuestion::earlier() const
{
    return {{U2fqu8aa, {U2fqu8ac, U2fqu8ab}},
            {U2fqu8ad, {U2fqu8af, U2fqu8ae}},
            {U2fqu8ai, {U2fqu8ag, U2fqu8ah}},
            U2fqu8ooooo};
}

MixedCalculation MixedNumberQuestion::later() const
{
    return {{U2fqu8aab, {U2fqu8acb, U2fqu8abb}},
            {U2fqu8adb, {U2fqu8afb, U2fqu8aeb}},
            {U2fqu8aib, {U2fqu8agb, U2fqu8ahb}},
            U2fqu8ooooob};
}

// Each call overwrites all ten fields, so a caller can repeat it until the result suits.
void MixedNumberQuestion::drawEarlier(const Operation& operation)
{
    const Fraction first = drawMixed(U2fqu8aa, U2fqu8ab, U2fqu8ac);
    const Fraction second = drawMixed(U2fqu8ad, U2fqu8ae, U2fqu8af);
    split(operation.apply(first, second), U2fqu8ai, U2fqu8ag, U2fqu8ah, U2fqu8ooooo);
}

void MixedNumberQuestion::drawLater(const Operation& operation)
{
    const Fraction first = drawMixed(U2fqu8aab, U2fqu8abb, U2fqu8acb);
    const Fraction second = drawMixed(U2fqu8adb, U2fqu8aeb, U2fqu8afb);
    split(operation.apply(first, second), U2fqu8aib, U2fqu8agb, U2fqu8ahb, U2fqu8ooooob);
}

void MixedNumberQuestion::askMixedNumbers(const Operation& earlierOperation, const Operation& laterOperation,
                                          int firstPage)
{
    const auto askOne = [this](const MixedCalculation& sum, const Operation& operation) -> Part& {
        return askSimplest({}, calculation(sum.first, operation, sum.second), sum.result);
    };
    // The order of the two asks matters, as each uses up six field numbers and three answer
    // numbers.
    sayWorkOut("a mixed number", "all three boxes");
    askOne(earlier(), earlierOperation).page(firstPage);
    askOne(later(), laterOperation).page(firstPage + 1);
}

Fraction MixedNumberQuestion::drawMixed(int& whole, int& denominator, int& numerator)
{
    whole = randomInRange({1, 4});
    denominator = randomInRange({3, 8});
    // Drawn after the denominator, which limits it. The part is proper but may simplify, as 2/4
    // does.
    numerator = randomInRange({1, denominator - 1});
    // 2 3/5 is returned as 13/5, ready for the operation.
    return MixedNumber{whole, {numerator, denominator}}.improper();
}

} // namespace mp
