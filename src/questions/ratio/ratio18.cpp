#include "questions/ratio/ratio18.h"

namespace mp {

std::vector<UnitConversion> ratio18::conversions() const
{
    return {
        {U2qu13a, "cm sq", "m sq", false, 10000, "Divide it by 10,000",
         "A square metre is 100cm by 100cm, so it holds 100 x 100 = 10,000 square centimetres.", "m sq"},
        {Exact(U2qu13b, 10), "km sq", "m sq", true, 1000000, "Multiply it by 1,000,000",
         "A square kilometre is 1000m by 1000m, so it holds 1000 x 1000 = 1,000,000 square metres.", "m sq"},
        {U2qu13c, "cubic cm", "cubic mm", true, 1000, "Multiply it by 1,000",
         "A cubic centimetre is 10mm by 10mm by 10mm, so it holds 10 x 10 x 10 = 1,000 cubic millimetres.", "cubic mm"},
        {U2qu13d, "cubic mm", "cubic cm", false, 1000, "Divide it by 1,000",
         "A cubic centimetre is 10mm by 10mm by 10mm, so it holds 10 x 10 x 10 = 1,000 cubic millimetres.", "cubic cm"},
    };
}

void ratio18::setupquestion()
{
    U2qu13a = randomInRange({21000, 89000});
    U2qu13b = randomInRange({11, 99});
    U2qu13c = randomInRange({1, 9});
    U2qu13d = randomInRange({2100, 8900});
    names = {"question", "U2qu13ansbox", "U2hqu13ans"};
    askConversions(conversions(), 327);
}

REGISTER_QUESTION(ratio18);

} // namespace mp
