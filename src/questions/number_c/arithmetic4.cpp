/*
 * Draws four whole numbers, turns them into decimals and asks for each to be rounded to a stated
 * accuracy.
 */
#include "questions/number_c/arithmetic4.h"

#include "maths/decimal.h"

namespace mp {

void arithmetic4::setupquestion()
{
    int& first = numeracydecrounding21;
    int& second = numeracydecrounding22;
    int& third = numeracydecrounding23;
    int& fourth = numeracydecrounding24;
    // A last digit of 0 would shorten one of the first three decimals to the accuracy asked for.
    // The fourth is redrawn only if it already has one significant figure, as 300000 does.
    do {
        first = randomInRange({111, 999});
        second = randomInRange({1111, 9999});
        third = randomInRange({11111, 99999});
        fourth = randomInRange({111111, 999999});
    } while (first % 10 == 0 || second % 10 == 0 || third % 10 == 0 || fourth % 100000 == 0);

    // The answer is typed with exactly the decimals of its accuracy: 46.0 is right to 1 decimal place, 46 is not.
    const auto askRounded = [this](int variable, int decimals, const char* accuracy, int place) -> Part& {
        // Trimming matters for the fourth number: 123450 is shown as 1234.5.
        const Decimal number = Decimal(variable, decimals).trimmed();
        return ask(text("Round {} to {}.", number.text(), accuracy), digitsAndPoint)
            .matches({number.roundedAt(place).text()});
    };
    askRounded(first, 1, "the nearest whole number", 0).page(468);
    askRounded(second, 2, "1 decimal place", -1).page(469);
    askRounded(third, 3, "2 decimal places", -2).page(470);
    // Six digits over 100 leave four before the point, so the first significant figure is the
    // thousands, place 3.
    askRounded(fourth, 2, "1 significant figure", 3).page(471);
}

REGISTER_QUESTION(arithmetic4);

} // namespace mp
