/*
 * Turns a UnitConversion into a worked page and registers eleven such pages, 320 to 330. A page
 * function gets ratio17 or ratio18, picks one entry of conversions() by its template argument,
 * counted from 0, and hands it to converted, which lays out the same steps and answer for both
 * questions.
 */
#include "questions/ratio/ratio17.h"
#include "questions/ratio/ratio18.h"
#include "worked/page.h"

namespace mp {
namespace {

// The sign follows multiplies: an amount of 3 with a factor of 60 reads 3 × 60 = 180, while 180
// with multiplies false reads 180 ÷ 60 = 3.
Page converted(const UnitConversion& conversion)
{
    const std::string amount = conversion.shown(conversion.amount);
    const std::string answer = conversion.shown(conversion.answer());
    return page("Converting units")
        .step("Write down what is to be converted.",
              text("Convert {} {} into {}.", amount, conversion.from, conversion.to).named("working1"))
        .step(conversion.reason, text("{}", conversion.step).named("working2"))
        .step("Work it out.", maths("{} {} {} = {}", amount, conversion.multiplies ? "×" : "÷",
                                    conversion.shown(conversion.factor), answer))
        .answer(text("{} {}", answer, conversion.answerUnit).named("working3"));
}

template <int Part>
Page ofTimesAndLengths(const ratio17& q)
{
    return converted(q.conversions().at(Part));
}

template <int Part>
Page ofAreasAndVolumes(const ratio18& q)
{
    return converted(q.conversions().at(Part));
}

} // namespace

REGISTER_PAGE(320, ofTimesAndLengths<0>);
REGISTER_PAGE(321, ofTimesAndLengths<1>);
REGISTER_PAGE(322, ofTimesAndLengths<2>);
REGISTER_PAGE(323, ofTimesAndLengths<3>);
REGISTER_PAGE(324, ofTimesAndLengths<4>);
REGISTER_PAGE(325, ofTimesAndLengths<5>);
REGISTER_PAGE(326, ofTimesAndLengths<6>);
REGISTER_PAGE(327, ofAreasAndVolumes<0>);
REGISTER_PAGE(328, ofAreasAndVolumes<1>);
REGISTER_PAGE(329, ofAreasAndVolumes<2>);
REGISTER_PAGE(330, ofAreasAndVolumes<3>);

} // namespace mp
