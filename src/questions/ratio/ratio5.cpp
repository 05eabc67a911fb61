/*
 * Draws two mixes as amounts for one patio, scales them up to the number of patios that the
 * question states, and asks for the amounts for another number. The answers go back through the
 * amount for one patio, so drawing and answering have to agree on that multiple.
 */
#include "questions/ratio/ratio5.h"

namespace mp {

void ratio5::setupquestion()
{
    // Each ingredient is 20 to 50kg a patio, so every answer is whole.
    const auto drawMix = [this](int& patios, int& sand, int& cement, int& water, int& wanted) {
        patios = randomInRange({2, 3});
        sand = randomInRange({2, 5});
        cement = randomInRange({2, 5});
        water = randomInRange({2, 5});
        // The patios wanted start at 4 and the patios stated end at 3, so the two numbers always
        // differ and the answer is never just the stated amounts.
        wanted = randomInRange({4, 8});
        for (int* amount : {&sand, &cement, &water})
            *amount *= patios * 10;
    };
    drawMix(U2fqu6f, U2fqu6g, U2fqu6h, U2fqu6i, U2fqu6jb);
    drawMix(U2fqu26f, U2fqu26g, U2fqu26h, U2fqu26i, U2fqu26jb);

    names = {"qu6part", "U2fqu6ansbox", "U2fqu6ans"};
    const auto scale = [this](Node problem, int patios, std::vector<int> amounts, int wanted, int page) {
        std::vector<double> needed;
        // Dividing before multiplying loses nothing, as each amount is a multiple of the patios:
        // 120kg for 3 patios is 40kg for one, and 200kg for 5.
        for (const int amount : amounts)
            needed.push_back(amount / patios * wanted);
        // The boxes are made in the order of the amounts, sand, cement and water, which is also
        // the order of the expected values.
        const Control sand = box(digitsPointAndMinus, 4);
        const Control cement = box(digitsPointAndMinus, 4);
        const Control water = box(digitsPointAndMinus, 4);
        ask(problem, row({text("sand {} kg", sand), text("cement {} kg", cement), text("water {} kg", water)}))
            .blankWhen(anyEmpty)
            .equalsEach(needed)
            .shows(text("sand {}kg, cement {}kg, water {}kg", needed[0], needed[1], needed[2]))
            .page(page);
    };
    scale(text("A concrete mix requires {}kg of sand, {}kg of cement and {}kg of water to make {} patios. How much of "
               "each ingredient would you need for {} patios?",
               U2fqu6g, U2fqu6h, U2fqu6i, U2fqu6f, U2fqu6jb),
          U2fqu6f, {U2fqu6g, U2fqu6h, U2fqu6i}, U2fqu6jb, 292);
    scale(text("For a different mixture, you need {}kg of sand, {}kg of cement and {}kg of water to make {} patios. "
               "How much of each ingredient would you need for {} patios?",
               U2fqu26g, U2fqu26h, U2fqu26i, U2fqu26f, U2fqu26jb),
          U2fqu26f, {U2fqu26g, U2fqu26h, U2fqu26i}, U2fqu26jb, 293);
}

REGISTER_QUESTION(ratio5);

} // namespace mp
