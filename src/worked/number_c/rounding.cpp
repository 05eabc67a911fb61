/*
 * Builds the worked pages for rounding to decimal places, significant figures, whole numbers and
 * powers of ten. Each kind of rounding is first reduced to one description: the value as a
 * Decimal, the place of the digit that decides, and the rounded result. From it the shared
 * functions mark the digit, word the verdict, compare the two neighbouring values and lay out the
 * steps in one fixed order. The registrations at the end choose the number and the accuracy for
 * each page.
 */
#include "questions/number_c/arithmetic3.h"
#include "questions/number_c/arithmetic4.h"
#include "questions/number_c/dpsf.h"
#include "questions/number_c/dpsf2.h"
#include "questions/number_c/dpsf3.h"
#include "sheet/marked_digit.h"
#include "worked/page.h"

#include <array>

namespace mp {
namespace {

// One rounding: the value as the question shows it, the place of the digit that decides, and the place to keep.
struct Rounding {
    // Digits are read by place, counted in powers of ten: 0 is the units, 1 the tens and -1 the
    // tenths.
    Decimal value;
    // One place below the last digit kept, so rounding 3.847 to one decimal place has -2 here, the
    // digit 4.
    int deciding;
    Decimal result;
    std::string resultText; // as the question expects it to be typed
};

std::string counted(int count, const char* noun)
{
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

bool roundsUp(const Rounding& rounding)
{
    // One digit is enough: a 5 goes up whatever follows it, and a 4 goes down even when 9s follow.
    return rounding.value.digitAt(rounding.deciding) >= 5;
}

Node markedValue(int number, const Rounding& rounding)
{
    const std::string digits = rounding.value.text();
    return withMarkedDigit(digits, rounding.value.characterAt(rounding.deciding))
        .named("working" + std::to_string(number));
}

// The two values either side with nothing after the last digit kept, and which is nearer.
Node between(const Rounding& rounding)
{
    // The neighbours are taken at the last place kept, so 3.847 with -2 deciding lies between 3.8
    // and 3.9.
    const int kept = rounding.deciding + 1;
    const Decimal down = rounding.value.cutAt(kept);
    const Decimal up = rounding.value.nextUpAt(kept);
    // A 5 alone is not enough; nothing may follow it. To one decimal place 2.45 is halfway, but
    // 2.451 changes when cut after the 5, so it is nearer 2.5.
    const bool halfway = rounding.value.digitAt(rounding.deciding) == 5 &&
                         rounding.value.cutAt(rounding.deciding).value() == rounding.value.value();
    // Halfway is tested first because roundsUp is true for it as well, and calling it nearer the
    // upper value would be wrong.
    return text("{} lies between {} and {}. {}", rounding.value.text(), down.text(), up.text(),
                halfway              ? text("It is exactly halfway, and a half rounds up.")
                : roundsUp(rounding) ? text("It is nearer {}, so it rounds up.", up.text())
                                     : text("It is nearer {}, so it rounds down.", down.text()));
}

// The steps from the value to the answer. The two sentences say, in the question's own terms, what the digit decides.
Page roundingSteps(std::string heading, const Rounding& rounding, Node accuracy, Node verdict, std::string label)
{
    // The names run 1, 4, 2, 3 down the page. The accuracy and the verdict are placed here as they
    // come, so callers must already have named them working4 and working2.
    return page(std::move(heading))
        .step("Start with the number as the question shows it.", markedValue(1, rounding))
        .step("Decide how many digits to keep.", std::move(accuracy))
        .step(text("The highlighted digit, the first one not kept, decides: 5 or more rounds up, less than 5 rounds "
                   "down."),
              std::move(verdict))
        .step(between(rounding))
        .answer(maths("{}", rounding.resultText).named("working3"), std::move(label));
}

// The deciding digit, named by the opening, and what it decides: "The next digit is 4, less than 5, so round down".
Node digitVerdict(const char* opening, const Rounding& rounding)
{
    const int digit = rounding.value.digitAt(rounding.deciding);
    // A 5 is tested before roundsUp and has its own wording, because it is neither more nor less
    // than 5.
    return text("{}{}{}", opening, digit,
                digit == 5           ? ", so round up"
                : roundsUp(rounding) ? ", more than 5, so round up"
                                     : ", less than 5, so round down")
        .named("working2");
}

Page toDecimalPlaces(const Decimal& value, int places)
{
    const Rounding rounding{value, -places - 1, value.roundedToPlaces(places), value.roundedToPlaces(places).text()};
    return roundingSteps("Rounding to decimal places", rounding,
                         text("Degree of accuracy is {}{}", places,
                              places == 1 ? " digit after the decimal point" : " digits after the decimal point")
                             .named("working4"),
                         digitVerdict("The next digit is ", rounding),
                         "Answer, to " + counted(places, "decimal place"));
}

Page toSignificantFigures(const Decimal& value, int figures)
{
    const Decimal result = value.roundedToFigures(figures);
    // The deciding place depends on where the value starts, so it is asked of the value and not of
    // the result, which may have gained a digit, as when 9.96 rounds to 10.
    const Rounding rounding{value, value.placeAfterFigures(figures), result, result.text()};
    Page steps = roundingSteps("Rounding to significant figures", rounding,
                               text("Degree of accuracy is {}{}", figures,
                                    figures == 1 ? " digit, counting from the first non-zero digit"
                                                 : " digits, counting from the first non-zero digit")
                                   .named("working4"),
                               digitVerdict("The next digit is ", rounding),
                               "Answer, to " + counted(figures, "significant figure"));
    // A first place below 0 means leading zeros, as in 0.0473. The note goes in third, after the
    // step on how many digits to keep, so at least two lines must already be there.
    if (value.firstPlace() < 0)
        steps.lines.insert(steps.lines.begin() + 2,
                           {text("Zeros before the first non-zero digit only hold its place. They are not counted, "
                                 "and they stay in the answer.")});
    return steps;
}

// The number of dpsf3, with one decimal at least, so that the first decimal place is on show.
Page toNearest(double value, int place, const char* opening, const char* unit)
{
    // Adding 0.5 before the cast rounds to the nearest thousandth, so a product that falls just
    // under 4350 does not become 4349. This holds for values from 0 up.
    Decimal digits = Decimal(static_cast<std::int64_t>(value * 1000 + 0.5), 3).trimmed();
    // A whole number such as 7 becomes 70 with 1 decimal, shown as 7.0, so that there is a tenths
    // digit to mark. Larger places decide on a digit of the whole part and need no padding.
    if (place == 0 && digits.decimals == 0)
        digits = {digits.units * 10, 1};
    const Rounding rounding{digits, place - 1, digits.roundedAt(place), digits.roundedAt(place).trimmed().text()};
    const std::string accuracy = std::string("Round to the nearest ") + unit;
    return roundingSteps("Rounding to the nearest " + std::string(unit), rounding,
                         text("{}", accuracy).named("working4"), digitVerdict(opening, rounding),
                         "Answer, to the nearest " + std::string(unit));
}

// The pages of the two rounding questions outside the catalogue, which say only "highlighted digit".
Page numeracyRounding(std::string heading, const Rounding& rounding, std::string accuracy)
{
    const Node verdict = text(roundsUp(rounding) ? "Since the highlighted digit is 5 or more, round up."
                                                 : "Since the highlighted digit is smaller than 5, round down.")
                             .named("working2");
    return roundingSteps(std::move(heading), rounding, text("{}", accuracy), verdict, "Answer");
}

Page toNearestPower(double number, int place)
{
    const Decimal value(static_cast<std::int64_t>(number), 0);
    const Decimal result = value.roundedAt(place);
    const std::string unit = Decimal(1, -place).text();
    // The empty first entry lines the index up with the place, so 1 is the tens. A place outside 0
    // to 4 makes at() throw.
    constexpr std::array digitNames{"", "tens", "hundreds", "thousands", "ten thousands"};
    return numeracyRounding("Rounding to the nearest " + unit, {value, place - 1, result, result.text()},
                            "Round to the nearest " + unit + ": keep the digits down to the " + digitNames.at(place) +
                                " digit.");
}

Page numeracyDecimal(double variable, int decimals, int place, std::string heading, std::string accuracy)
{
    // The variable holds the number without its decimal point: 347 with 1 decimal means 34.7. The
    // cast truncates, so the variable has to be whole.
    const Decimal value = Decimal(static_cast<std::int64_t>(variable), decimals).trimmed();
    const Decimal result = value.roundedAt(place);
    return numeracyRounding(std::move(heading), {value, place - 1, result, result.text()}, std::move(accuracy));
}

} // namespace

REGISTER_PAGE(83, [](const dpsf& q) { return toDecimalPlaces(q.shownM, q.U2qu1q); });
REGISTER_PAGE(84, [](const dpsf& q) { return toDecimalPlaces(q.shownM2, q.U2qu1q2); });
REGISTER_PAGE(85, [](const dpsf2& q) { return toSignificantFigures(q.shownN, q.U2qu1r); });
REGISTER_PAGE(86, [](const dpsf2& q) { return toSignificantFigures(q.shownN2, q.U2qu1r2); });
// The opening must name the digit one place below the place passed: 0 goes with the first decimal
// place, 2 with the tens digit.
REGISTER_PAGE(87, [](const dpsf3& q) { return toNearest(q.U2qu1n, 0, "The first decimal place is ", "integer"); });
REGISTER_PAGE(88, [](const dpsf3& q) { return toNearest(q.U2qu1n2, 1, "The units digit is ", "10"); });
REGISTER_PAGE(89, [](const dpsf3& q) { return toNearest(q.U2qu1n3, 2, "The tens digit is ", "100"); });
REGISTER_PAGE(90, [](const dpsf3& q) { return toNearest(q.U2qu1n4, 3, "The hundreds digit is ", "1000"); });

REGISTER_PAGE(464, [](const arithmetic3& q) { return toNearestPower(q.numeracydecrounding1, 1); });
REGISTER_PAGE(465, [](const arithmetic3& q) { return toNearestPower(q.numeracydecrounding2, 2); });
REGISTER_PAGE(466, [](const arithmetic3& q) { return toNearestPower(q.numeracydecrounding3, 3); });
REGISTER_PAGE(467, [](const arithmetic3& q) { return toNearestPower(q.numeracydecrounding4, 4); });
REGISTER_PAGE(468, [](const arithmetic4& q) {
    return numeracyDecimal(q.numeracydecrounding21, 1, 0, "Rounding to the nearest whole number",
                           "Round to the nearest whole number: keep the digits down to the units digit.");
});
REGISTER_PAGE(469, [](const arithmetic4& q) {
    return numeracyDecimal(q.numeracydecrounding22, 2, -1, "Rounding to 1 decimal place",
                           "Round to 1 decimal place: keep one digit after the decimal point.");
});
REGISTER_PAGE(470, [](const arithmetic4& q) {
    return numeracyDecimal(q.numeracydecrounding23, 3, -2, "Rounding to 2 decimal places",
                           "Round to 2 decimal places: keep two digits after the decimal point.");
});
REGISTER_PAGE(471, [](const arithmetic4& q) {
    // Place 3 is fixed, and it matches 1 significant figure only for numbers from 1000 to under
    // 10000: 347250 with 2 decimals is 3472.5, whose 4 sends it down to 3000.
    return numeracyDecimal(q.numeracydecrounding24, 2, 3, "Rounding to 1 significant figure",
                           "Round to 1 significant figure: the first digit is in the thousands, so keep the digits "
                           "down to the thousands digit.");
});

} // namespace mp
