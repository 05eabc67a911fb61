/*
 * Asks for two percentage changes, the first with large rises and the second with smaller ones.
 */
#include "questions/number_b/fdp10.h"

namespace mp {

void fdp10::setupquestion()
{
    const auto askChange = [this](int number, Range fifths, int& factor, int& tens) -> Part& {
        do {
            // A factor of 15 with tens of 6 asks for 60 to 90, and 10 × (15 - 10) gives 50%.
            factor = 5 * randomInRange(fifths);
            tens = randomInRange({4, 12});
        } while (factor == tens);
        const Node amounts = field(number, text("{} to {}", 10 * tens, factor * tens));
        return askFor(text("Find the percentage change from {}.", amounts), 10 * (factor - 10), inPercent);
    };
    askChange(1, {11, 19}, U2qu7i, U2qu7j).page(146);
    askChange(2, {2, 9}, U2qu7k, U2qu7l).page(147);
}

REGISTER_QUESTION(fdp10);

} // namespace mp
