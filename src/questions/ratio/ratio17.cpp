/*
 * Draws seven quantities and hands them to askConversions() as rows. Tenths are held as whole
 * numbers and made into decimals by Exact, so 45 stands for 4.5 hours. conversions() reads the
 * members, so it must run after the draws.
 */
#include "questions/ratio/ratio17.h"

namespace mp {

// In each row the flag is true for multiplying and false for dividing, so flag, factor and wording
// must change together.
std::vector<UnitConversion> ratio17::conversions() const
{
    return {
        {Exact(U2qu13a, 10), "hours", "minutes", true, 60, "Multiply it by 60", "There are 60 minutes in an hour.",
         "minutes"},
        {U2qu13b * 60, "minutes", "hours", false, 60, "Divide it by 60", "Every 60 minutes make an hour.", "hours"},
        {Exact(U2qu13c, 10), "litres", "millilitres", true, 1000, "Multiply it by 1000",
         "There are 1000 millilitres in a litre.", "millilitres"},
        {Exact(U2qu13d, 10), "kilograms", "grams", true, 1000, "Multiply it by 1000",
         "There are 1000 grams in a kilogram.", "grams"},
        {Exact(U2qu13e, 10), "centimetres", "metres", false, 100, "Divide it by 100",
         "Every 100 centimetres make a metre.", "metres"},
        {U2qu13f, "metres", "kilometres", false, 1000, "Divide it by 1000", "Every 1000 metres make a kilometre.",
         "kilometres"},
        {U2qu13g, "millimetres", "metres", false, 1000, "Divide it by 1000", "Every 1000 millimetres make a metre.",
         "metres"},
    };
}

void ratio17::setupquestion()
{
    U2qu13a = randomInRange({21, 89});
    // Drawn in hours and shown times 60, so the answer is whole: 7 is shown as 420 minutes.
    U2qu13b = randomInRange({3, 12});
    U2qu13c = randomInRange({21, 89});
    U2qu13d = randomInRange({21, 89});
    U2qu13e = randomInRange({11, 999});
    U2qu13f = randomInRange({1001, 9999});
    U2qu13g = randomInRange({1001, 9999});
    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    // ratio16 ends at page 319 and ratio18 passes 327, which leaves seven numbers for these seven
    // rows.
    askConversions(conversions(), 320);
}

REGISTER_QUESTION(ratio17);

} // namespace mp
