/*
 * Asks for four square roots to be simplified, working backwards from the answers. Each
 * coefficient and prime radicand is drawn first, and the number under the root is made from them.
 */
#include "questions/number_c/surd1.h"

#include <set>

namespace mp {

void surd1::setupquestion()
{
    std::set<int> numbers;
    const auto draw = [&](int& coefficient, int& radicand, std::initializer_list<int> primes) {
        coefficient = randomInRange({3, 7});
        radicand = drawFrom(primes);
        // For 3√2 the number under the root is 3 x 3 x 2 = 18. A prime radicand has no square
        // factor left, so the drawn pair is the full simplification.
        numbers.insert(coefficient * coefficient * radicand);
    };
    do {
        // Numbers left from a rejected round would count towards the four and let a repeat
        // through.
        numbers.clear();
        draw(U2qu4a, U2qu4b, {2, 3});
        draw(U2qu4c, U2qu4d, {5, 7});
        draw(U2qu4e, U2qu4f, {5, 7, 2});
        draw(U2qu4g, U2qu4h, {5, 7, 2});
    } while (numbers.size() < 4);

    const auto simplify = [this](int number, int coefficient, int radicand) -> Part& {
        // The shown answers take two names each: 1 and 2 for the first part, up to 7 and 8 for the
        // fourth.
        return askSurd(root(field(number, coefficient * coefficient * radicand)), 2 * number - 1, coefficient,
                       radicand);
    };
    say(text("Simplify fully, leaving the smallest possible whole number under each root."));
    simplify(1, U2qu4a, U2qu4b).page(480);
    simplify(2, U2qu4c, U2qu4d).page(481);
    simplify(3, U2qu4e, U2qu4f).page(482);
    simplify(4, U2qu4g, U2qu4h).page(483);
}

REGISTER_QUESTION(surd1);

} // namespace mp
