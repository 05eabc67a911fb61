/*
 * Draws two concrete mixes together with a total mass that suits each ratio, then asks for the
 * mass of every ingredient. The mass is built up from the size of one part, and the sharing
 * recovers that size by division.
 */
#include "questions/ratio/ratio4.h"

namespace mp {

void ratio4::setupquestion()
{
    constexpr Range terms{2, 5};
    // One part is 20, 30 or 40kg, so every share is a whole number of kilograms.
    const auto drawMix = [&](int& sand, int& cement, int& water, int& mass) {
        sand = randomInRange(terms);
        cement = sand * randomInRange(terms);
        water = sand * randomInRange(terms);
        // The multiplier times 10 is the size of one part: for 2 : 6 : 4 and a multiplier of 3,
        // the mass is 30 * 12 = 360kg.
        mass = randomInRange({2, 4}) * 10 * (sand + cement + water);
    };
    drawMix(U2fqu6a, U2fqu6b, U2fqu6c, U2fqu6d);
    drawMix(U2fqu26a, U2fqu26b, U2fqu26c, U2fqu26d);

    names = {"qu6part", "U2fqu6ansbox", "U2fqu6ans"};
    const auto share = [this](const char* mix, std::vector<int> ratio, int mass, int page) {
        say(text("{} sand, cement and water in the ratio {} : {} : {}.", mix, ratio[0], ratio[1], ratio[2]));
        // This integer division is exact only because the mass is a multiple of the sum of the
        // terms: 360 / 12 = 30, so the shares are 60, 180 and 120.
        const int part = mass / (ratio[0] + ratio[1] + ratio[2]);
        std::vector<double> shares;
        for (const int term : ratio)
            shares.push_back(term * part);
        ask(text("You need {}kg of concrete for a project. How many kg of each ingredient is required?", mass),
            ratioBoxes(3, digitsPointAndMinus, {text("sand (kg)"), text("cement (kg)"), text("water (kg)")}))
            .blankWhen(anyEmpty)
            .equalsEach(shares)
            .shows(text("sand {}kg, cement {}kg, water {}kg", shares[0], shares[1], shares[2]))
            .page(page);
    };
    share("Concrete is made by mixing", {U2fqu6a, U2fqu6b, U2fqu6c}, U2fqu6d, 290);
    share("A different mix is made from", {U2fqu26a, U2fqu26b, U2fqu26c}, U2fqu26d, 291);
}

REGISTER_QUESTION(ratio4);

} // namespace mp
