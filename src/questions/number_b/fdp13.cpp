/*
 * Asks for the balance of two accounts with simple interest, the first after one year and the
 * second after several.
 */
#include "questions/number_b/fdp13.h"

namespace mp {

void fdp13::setupquestion()
{
    U2qu7a = randomInRange({2, 8});
    U2qu7b = randomInRange({2, 5});
    U2qu7c = randomInRange({2, 8});
    U2qu7d = randomInRange({2, 5});
    U2qu7e = randomInRange({2, 5});

    const auto askBalance = [this](int number, int hundreds, int rate, int years) -> Part& {
        const Node prompt = text(
            "I invest £{} in an account with simple interest of {}%. How much will I have after {} {} in my account?",
            100 * hundreds, rate, years, years == 1 ? "year" : "years");
        // The hundreds cancel the percentage, so balances are whole pounds: £300 at 4% for 5 years
        // is 3 × 120 = 360.
        return askFor(field(number, prompt), hundreds * (100 + rate * years), inPounds);
    };
    // The prompts give no period for the rate, so it is stated once before them.
    say(text("The rates of interest are per year."));
    askBalance(1, U2qu7a, U2qu7b, 1).page(153);
    askBalance(2, U2qu7c, U2qu7d, U2qu7e).page(154);
}

REGISTER_QUESTION(fdp13);

} // namespace mp
