/*
 * Asks for the number before a percentage decrease, then before an increase.
 */
#include "questions/number_b/fdp11.h"

namespace mp {

Node fdp11::problem(int change, int hundreds)
{
    // The sign picks the word and is dropped from the percentage: -30 on 2 hundreds reads
    // "decreased by 30% to 140".
    return text("A number was {} by {}% to {}. What was the original number?", change < 0 ? "decreased" : "increased",
                std::abs(change), (100 + change) * hundreds);
}

void fdp11::setupquestion()
{
    U2qu7k = 10 * randomInRange({2, 6});
    U2qu7l = randomInRange({2, 5});
    U2qu7m = 10 * randomInRange({2, 6});
    U2qu7n = randomInRange({2, 5});

    askFor(field(1, problem(-U2qu7k, U2qu7l)), 100 * U2qu7l, noUnit).page(148);
    askFor(field(2, problem(U2qu7m, U2qu7n)), 100 * U2qu7n, noUnit).page(149);
}

REGISTER_QUESTION(fdp11);

} // namespace mp
