/*
 * Builds a two-part question on counting ordered choices without repeats. The set-up draws all the
 * numbers first, and washes and deals then read them from the members to work out the answers. The
 * selection is looked up by U3qu18d, so washes works only once that has been drawn; at its
 * starting value of 0 the lookup throws.
 */
#include "questions/number_c/productrule.h"

#include "sheet/stem.h"

namespace mp {

// The sentence is what the student reads and the picks are what washes counts, so the two must be
// changed together.
const std::array<productrule::Selection, 4> productrule::selections{{
    {"3 different pre-washes and 2 different main washes.", {{PreWash, 3}, {MainWash, 2}}},
    {"2 different pre-washes and 3 different main washes.", {{PreWash, 2}, {MainWash, 3}}},
    {"2 different main washes and 2 different coats of polish.", {{MainWash, 2}, {Polish, 2}}},
    {"A pre-wash, 3 different main washes and 2 different coats of polish.",
     {{PreWash, 1}, {MainWash, 3}, {Polish, 2}}},
}};

// Each further pick of a kind has one type fewer to choose from. With 5 pre-washes and 4 main
// washes, the first selection gives 5 x 4 x 3 x 4 x 3 = 720. At least 3 types of a kind are drawn
// and at most 3 are picked, so no factor falls to 0.
long long productrule::washes() const
{
    long long ways = 1;
    for (const auto [kind, count] : selection().picks)
        for (int pick = 0; pick < count; ++pick)
            ways *= typesOf(kind) - pick;
    return ways;
}

// For 3 friends this is 52 x 51 x 50 = 132600.
long long productrule::deals() const
{
    long long ways = 1;
    for (int friendNumber = 0; friendNumber < U3qu18e; ++friendNumber)
        ways *= cards - friendNumber;
    return ways;
}

void productrule::setupquestion()
{
    constexpr Stem dynamic{"dynamic"};
    U3qu18a = randomInRange({3, 6});
    U3qu18b = randomInRange({3, 6});
    U3qu18c = randomInRange({3, 6});
    U3qu18d = randomInRange({1, 4});
    U3qu18e = randomInRange({2, 5});

    say(text("Priya's car wash offers:\n{}\n{}\n{}", dynamic(1, text("{} different types of pre-wash.", U3qu18a)),
             dynamic(2, text("{} different types of main wash.", U3qu18b)),
             dynamic(3, text("{} different types of wax or polish.", U3qu18c))));
    ask(text("A customer picks, one after another: {}\nNo type can be picked twice, and the order of the picks "
             "matters. In how many ways can the customer pick?",
             dynamic(4, text(selection().sentence))),
        box(digitsPointAndMinus, 9))
        .equals(static_cast<double>(washes()))
        .demands("order")
        .page(272);

    say(text("Sam has a pack of 52 different playing cards."));
    ask(text("{}\nEach friend gets a different card, and it matters which friend gets which. In how many ways can "
             "she give out the cards?",
             dynamic(5, text("She gives 1 to each of her {} friends.", U3qu18e))),
        box(digitsPointAndMinus, 9))
        .equals(static_cast<double>(deals()))
        .page(273);
}

REGISTER_QUESTION(productrule);

} // namespace mp
