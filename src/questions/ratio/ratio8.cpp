#include "questions/ratio/ratio8.h"

#include "sheet/ratio_row.h"

namespace mp {

Node ratio8::squares() const
{
    std::vector<Symbol> symbols;
    for (const int kind : per)
        symbols.push_back(static_cast<Symbol>(kind));
    return symbolGrid(symbols, 46);
}

void ratio8::setupquestion()
{
    constexpr Range balls{6, 12};
    do {
        numeracyratio1 = randomInRange(balls);
        numeracyratio2 = randomInRange(balls);
        numeracyratio3 = randomInRange(balls);
    } while (numeracyratio1 == numeracyratio2);
    // A pair already in its simplest form is scaled, so that there is always something to divide by.
    if (commonFactor({numeracyratio1, numeracyratio2}) == 1) {
        numeracyratio1 *= numeracyratio3;
        numeracyratio2 *= numeracyratio3;
    }
    ratiosimplify1 = commonFactor({numeracyratio1, numeracyratio2});

    // The fourth square is always a triangle and the ninth a cross, so both of those kinds are there to count.
    prtotaly = prtotalr = 0;
    for (std::size_t square = 0; square < per.size(); ++square) {
        per[square] = square == 3 ? 2 : square == 8 ? 3 : randomInRange({1, 3});
        prtotaly += per[square] == 2;
        prtotalr += per[square] == 3;
    }

    names = {"numeracy", "numeracyinput", "numeracyanswer"};
    const std::vector<int> simplest = dividedBy({numeracyratio1, numeracyratio2}, ratiosimplify1);
    say(text("There are {} blue balls and {} red balls in a bag. Write this information as a ratio in its simplest "
             "form.",
             numeracyratio1, numeracyratio2));
    ask(ratioBoxes(2, digits, {text("blue"), text("red")}))
        .equalsEach({simplest.begin(), simplest.end()})
        .shows(ratioText(simplest))
        .page(302);

    sayBeside(squares(), text("Each of these 16 squares holds a circle {}, a cross {} or a triangle {}.",
                              symbolKey(Symbol::Circle), symbolKey(Symbol::Cross), symbolKey(Symbol::Triangle)));
    ask(text("Write the ratio of circles to crosses to triangles."),
        ratioBoxes(3, digits, {text("circles"), text("crosses"), text("triangles")}))
        .equalsRatio(counts())
        .page(303);
}

REGISTER_QUESTION(ratio8);

} // namespace mp
