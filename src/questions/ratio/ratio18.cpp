/*
 * Draws two areas and two volumes and hands them to askConversions() as rows built by
 * conversions(), which reads the members and so must run after the draws.
 */
#include "questions/ratio/ratio18.h"

namespace mp {

// A factor here is the square or cube of the one for length, and the sentence beside it spells
// that out, so the two must agree. U2qu13b = 25 is 2.5 km^2, or 2,500,000 m^2.
std::vector<UnitConversion> ratio18::conversions() const
{
    return {
        {U2qu13a, "cm^2", "m^2", false, 10000, "Divide it by 10,000",
         "A square metre is 100cm by 100cm, so it holds 100 x 100 = 10,000 square centimetres.", "m^2", true},
        {Exact(U2qu13b, 10), "km^2", "m^2", true, 1000000, "Multiply it by 1,000,000",
         "A square kilometre is 1,000m by 1,000m, so it holds 1,000 x 1,000 = 1,000,000 square metres.", "m^2", true},
        {U2qu13c, "cm^3", "mm^3", true, 1000, "Multiply it by 1,000",
         "A cubic centimetre is 10mm by 10mm by 10mm, so it holds 10 x 10 x 10 = 1,000 cubic millimetres.", "mm^3",
         true},
        {U2qu13d, "mm^3", "cm^3", false, 1000, "Divide it by 1,000",
         "A cubic centimetre is 10mm by 10mm by 10mm, so it holds 10 x 10 x 10 = 1,000 cubic millimetres.", "cm^3",
         true},
    };
}

void ratio18::setupquestion()
{
    U2qu13a = randomInRange({21000, 89000});
    U2qu13b = randomInRange({11, 99});
    U2qu13c = randomInRange({1, 9});
    // Dividing by 1,000 gives between 2.1 and 8.9 cm^3, so the answer is often a decimal.
    U2qu13d = randomInRange({2100, 8900});
    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    askConversions(conversions(), 327);
}

REGISTER_QUESTION(ratio18);

} // namespace mp
