/*
 * Shows the start of five sequences and asks for the term that follows in each. The answer is
 * worked out apart from the terms shown, so changing how many are shown means changing the answer
 * too.
 */
#include "questions/algebra_b/sequences3.h"

#include "questions/algebra_b/sequence_terms.h"

#include <utility>

namespace mp {

int sequences3::sumOfTwoBefore(int n) const
{
    int before = U2qu11f, term = U2qu11g;
    if (n == 1)
        return before;
    // The sum is taken before term is overwritten, and the old term moves into before. From 1 and
    // 4, n = 4 goes through 5 to 9.
    for (int k = 2; k < n; ++k)
        before = std::exchange(term, before + term);
    return term;
}

void sequences3::setupquestion()
{
    names = {"U2qu11qu", "U2qu11ansbox", "U2hqu11ans", 2};
    U2qu11b = randomInRange(lowhighU2qu11b);
    U2qu11c = randomInRange(lowhighU2qu11b);
    U2qu11d = randomInRange(lowhighU2qu11b);
    U2qu11e = randomInRange(lowhighU2qu11e);
    U2qu11f = randomInRange(lowhighU2qu11f);
    U2qu11g = randomInRange(lowhighU2qu11g);
    const int b = U2qu11b, c = U2qu11c, d = U2qu11d, e = U2qu11e;

    say(text("Write the next term of each sequence."));
    const auto next = [this](int number, std::string shown, int answer, int page) {
        ask(maths(shown).named("sequence" + std::to_string(number)), digitsPointAndMinus)
            .onOneLine()
            .equals(answer)
            .page(page);
    };
    // Each shift doubles: 3 gives 3, 6, 12, 24, and the fifth term is 16 x 3 = 48.
    next(1, firstTerms([b](int n) { return b << (n - 1); }, 4), 16 * b, 344);
    next(2, firstTerms([c, d](int n) { return c + (n - 1) * d; }, 4), c + 4 * d, 345);
    next(3, firstTerms([e](int n) { return e * n * n; }, 4), 25 * e, 346);
    next(4, firstTerms([this](int n) { return sumOfTwoBefore(n); }, 5), sumOfTwoBefore(6), 347);
    next(5, firstTerms([](int n) { return n * (n + 1) / 2; }, 5), 21, 348);
}

REGISTER_QUESTION(sequences3);

} // namespace mp
