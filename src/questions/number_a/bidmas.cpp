/*
 * Draws the numbers for three sums, works out their answers and then asks each sum as its own
 * part. Operands and answers stay in members, and the printed sums are built from those same
 * members.
 */
#include "questions/number_a/bidmas.h"

namespace mp {

void bidmas::setupquestion()
{
    const auto draw = [this](int& t, int& u, int& v) {
        t = randomInRange({2, 5});
        u = randomInRange({2, 4});
        v = randomInRange({2, 4});
    };
    draw(U2qu1t, U2qu1u, U2qu1v);
    draw(U2qu1t2, U2qu1u2, U2qu1v2);
    // Odd values are drawn again, so that s ÷ 2 loses nothing in the integer division of answer3.
    do
        U2qu1s = randomInRange({2, 8});
    while (U2qu1s % 2 != 0);
    draw(U2qu1t3, U2qu1u3, U2qu1v3);

    // With t = 2, u = 3 and v = 4 this is 14, where working from left to right would give 20.
    answer1 = U2qu1t + U2qu1u * U2qu1v;
    answer2 = U2qu1t2 + U2qu1u2 * U2qu1u2 - U2qu1v2;
    answer3 = U2qu1s / 2 + U2qu1t3 * (U2qu1u3 + U2qu1v3) * (U2qu1u3 + U2qu1v3);

    names = {.box = "U2qu1ansbox", .shown = "U2hqu1ans"};
    const auto workOut = [this](const Node& sum) -> Part& {
        return ask(text("Work out:"), maths("{} = {}", sum, box(digitsPointAndMinus)));
    };
    workOut(maths("{} + {} x {}", U2qu1t, U2qu1u, U2qu1v).named("U2qu1aqu")).equals(answer1).page(33);
    workOut(maths("{} + {}^2 - {}", U2qu1t2, U2qu1u2, U2qu1v2).named("U2qu1bqu")).equals(answer2).page(34);
    workOut(maths("{} ÷ 2 + {} x ({} + {})^2", U2qu1s, U2qu1t3, U2qu1u3, U2qu1v3).named("U2qu1cqu"))
        .equals(answer3)
        .page(35);
}

REGISTER_QUESTION(bidmas);

} // namespace mp
