/*
 * Asks for two numbers to be written in standard form and two to be written out as ordinary
 * numbers. The set-up draws all the values into the members, and two local helpers then build the
 * parts from them. The helpers number the shown answers by how many parts exist already, so the
 * order in which the parts are asked matters.
 */
#include "questions/number_c/sform1.h"

#include "maths/sampling.h"
#include "sheet/powers.h"
#include "sheet/stem.h"

namespace mp {
namespace {

// The question's own numbers are named standf1b, standf2b and so on.
Node field(int number, const Node& value)
{
    return value.named("standf" + std::to_string(number) + "b");
}
constexpr Stem shownAnswer{"U2fqu4ans"};

} // namespace

void sform1::setupquestion()
{
    // An exponent of 0 would multiply by 1 and leave nothing to convert.
    const auto nonZeroExponent = [this] {
        return drawUntil(randomSource(), {-3, 3}, [](int exponent) { return exponent != 0; });
    };
    U2fqu4f = randomInRange({11, 99});
    U2fqu4g = randomInRange({1, 3});
    U2fqu4h = static_cast<int>(std::pow(10, U2fqu4g));
    U2fqu4j = randomInRange({11, 99});
    U2fqu4k = randomInRange({2, 4});
    U2fqu4l = static_cast<int>(std::pow(10, U2fqu4k));
    U2fqu4n = randomInRange({11, 99});
    U2fqu4o = nonZeroExponent();
    U2fqu4r = randomInRange({11, 99});
    U2fqu4s = nonZeroExponent();

    const auto inStandardForm = [this](int fieldNumber, double number, double mantissa, int exponent) -> Part& {
        // Each of these parts shows two numbers, so the first part uses 7 and 8 and the second 9
        // and 10. The single answers of asOrdinary go on with 11 and 12.
        const int first = 2 * static_cast<int>(parts().size()) + 7;
        // The mantissa box is made before the exponent box, so that the boxes match the order of
        // the values in equalsEach.
        const Control mantissaBox = box(digitsPointAndMinus, 4);
        return ask(maths("{} = {}", field(fieldNumber, number), standardForm(mantissaBox, box(digitsPointAndMinus, 2))))
            .equalsEach({mantissa, 1.0 * exponent})
            .demands("standard form")
            .shows(standardForm(shownAnswer(first, mantissa), shownAnswer(first + 1, exponent)));
    };
    const auto asOrdinary = [this](int fieldNumber, double mantissa, int exponent) -> Part& {
        const double value = mantissa * std::pow(10.0, exponent);
        const int shownNumber = static_cast<int>(parts().size()) + 9;
        return ask(maths("{} = {}", standardForm(field(fieldNumber, mantissa), field(fieldNumber + 1, exponent)),
                         box(digitsPointAndMinus, 7)))
            .equals(value)
            .shows(shownAnswer(shownNumber, value));
    };

    say(text("Write each number in standard form."));
    // The mantissa has one digit before the point, which adds one to the exponent: 47 x 100 = 4700
    // is 4.7 x 10^3, from a power of 2.
    inStandardForm(1, U2fqu4i(), U2fqu4f / 10.0, U2fqu4g + 1).page(354);
    // Here 47 ÷ 1000 = 0.047 is 4.7 x 10^-2, and 1 - 3 = -2.
    inStandardForm(2, U2fqu4m(), U2fqu4j / 10.0, 1 - U2fqu4k).page(355);
    say(text("Write each as an ordinary number."));
    asOrdinary(3, U2fqu4q(), U2fqu4o).page(356);
    asOrdinary(5, U2fqu4u(), U2fqu4s).page(357);
}

REGISTER_QUESTION(sform1);

} // namespace mp
