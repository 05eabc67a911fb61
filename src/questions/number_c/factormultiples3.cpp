#include "questions/number_c/factormultiples3.h"

#include <numeric>

namespace mp {

void factormultiples3::setupquestion()
{
    // Some factors are drawn as 1 or 2, then stand for a prime of their own pair.
    const auto oneOf = [this](int first, int second) { return randomInRange({1, 2}) == 1 ? first : second; };
    // The first number of a pair or triple is f x g x h x i, the last a x b x c x d; f x g also divides the first.
    const auto drawNumbers = [&](int& first, int& firstTwo, int& last) {
        const int a = randomInRange({1, 2});
        const int b = randomInRange({2, 3});
        const int c = randomInRange({1, 2});
        const int d = randomInRange({2, 3});
        const int f = oneOf(2, 3);
        const int g = oneOf(3, 3);
        const int h = oneOf(2, 3);
        const int i = oneOf(3, 5);
        first = f * g * h * i;
        firstTwo = f * g;
        last = a * b * c * d;
    };
    int unused = 0;
    drawNumbers(U2fqu3j, unused, U2fqu3e);
    drawNumbers(U2fqu3jb, U2fqu3jc, U2fqu3eb);
    U2fqu3k = std::gcd(U2fqu3j, U2fqu3e);
    U2fqu3l = std::lcm(U2fqu3j, U2fqu3e);
    U2fqu3kb = std::gcd(std::gcd(U2fqu3jb, U2fqu3jc), U2fqu3eb);
    U2fqu3lb = std::lcm(std::lcm(U2fqu3jb, U2fqu3jc), U2fqu3eb);

    const char* opening = "Calculate the highest common factor (HCF) and the lowest common multiple (LCM) of ";
    say(text("{}{} and {}:", opening, U2fqu3j, U2fqu3e).named("U2fqu3dqu"));
    ask(maths("HCF = {}", box(digitsPointAndMinus, 5))).equals(U2fqu3k).page(475);
    ask(maths("LCM = {}", box(digitsPointAndMinus, 5))).equals(U2fqu3l).page(476);
    say(text("{}{}, {} and {}:", opening, U2fqu3jb, U2fqu3jc, U2fqu3eb).named("U2fqu3equ"));
    ask(maths("HCF = {}", box(digitsPointAndMinus, 5))).equals(U2fqu3kb).page(477);
    ask(maths("LCM = {}", box(digitsPointAndMinus, 5))).equals(U2fqu3lb).page(478);
}

REGISTER_QUESTION(factormultiples3);

} // namespace mp
