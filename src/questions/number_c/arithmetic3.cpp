/*
 * Draws four numbers of three to six digits and asks for each to be rounded to a larger power of
 * ten.
 */
#include "questions/number_c/arithmetic3.h"

#include "maths/decimal.h"

namespace mp {

void arithmetic3::setupquestion()
{
    // The short names are references, so the draws fill the public fields.
    int& first = numeracydecrounding1;
    int& second = numeracydecrounding2;
    int& third = numeracydecrounding3;
    int& fourth = numeracydecrounding4;
    // One number that is already round causes all four to be drawn again.
    do {
        first = randomInRange({111, 999});
        second = randomInRange({1111, 9999});
        third = randomInRange({11111, 99999});
        fourth = randomInRange({111111, 999999});
    } while (first % 10 == 0 || second % 100 == 0 || third % 1000 == 0 || fourth % 10000 == 0);

    const auto askNearest = [this](int number, int place, const char* unit) -> Part& {
        // The place is a power of ten: 4567 at place 2 becomes 4600.
        return ask(text("Round {} to the nearest {}.", number, unit), digits)
            .equals(Decimal(number, 0).roundedAt(place).value());
    };
    askNearest(first, 1, "10").page(464);
    askNearest(second, 2, "100").page(465);
    askNearest(third, 3, "1000").page(466);
    askNearest(fourth, 4, "10000").page(467);
}

REGISTER_QUESTION(arithmetic3);

} // namespace mp
