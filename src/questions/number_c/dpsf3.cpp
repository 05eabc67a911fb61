/*
 * Draws four numbers as Decimals and asks for them to the nearest integer, 10, 100 and 1000 in
 * turn, taking each answer from the Decimal itself.
 */
#include "questions/number_c/dpsf3.h"

namespace mp {

void dpsf3::setupquestion()
{
    // In thousandths, so that both ends of each range can be drawn and a half is stored exactly.
    const auto draw = [this](int low, int high) { return Decimal(randomInRange({low * 1000, high * 1000}), 3); };
    const Decimal first = draw(10, 100), second = draw(100, 1000), third = draw(100, 1000), fourth = draw(1000, 10000);
    U2qu1n = first.value();
    U2qu1n2 = second.value();
    U2qu1n3 = third.value();
    U2qu1n4 = fourth.value();

    // unit is only the wording, while place is the power of ten that sets the answer, so the two
    // must agree: "100" goes with 2.
    const auto askNearest = [this](const Names& names, const Decimal& value, const char* unit, int place) -> Part& {
        // Only the prompt uses the trimmed form; the answer is rounded from the full value.
        return askRounded(names, text("{}, to the nearest {}", value.trimmed().text(), unit), value.roundedAt(place));
    };
    say(text("Round each number as it says."));
    askNearest({"U2qu1equ", "U2qu1ansbox5", "U2hqu1ans5"}, first, "integer", 0).page(87);
    askNearest({"U2qu1gqu", "U2qu1ansbox7", "U2hqu1ans7"}, second, "10", 1).page(88);
    askNearest({"U2qu1hqu", "U2qu1ansbox8", "U2hqu1ans8"}, third, "100", 2).page(89);
    askNearest({"U2qu1iqu", "U2qu1ansbox9", "U2hqu1ans9"}, fourth, "1000", 3).page(90);
}

REGISTER_QUESTION(dpsf3);

} // namespace mp
