/*
 * Draws eight numbers already in ascending order, shows them shuffled by a fixed order, and asks
 * for mean, mode, median and range. Keeping the array sorted lets the median and range be read
 * straight from fixed places.
 */
#include "questions/statistics/mmmr1.h"

#include <numeric>

namespace mp {

Node mmmr1::list(bool ascending) const
{
    std::string written;
    // listed holds places in the ascending array, so the first number written is MMMR[2] and the
    // second MMMR[7].
    for (int place = 0; place < 8; ++place)
        written += (place ? ",  " : "") + std::to_string(MMMR[ascending ? place : listed[place]]);
    return maths(written);
}

int mmmr1::sum() const
{
    return std::accumulate(MMMR.begin(), MMMR.end(), 0);
}

void mmmr1::setupquestion()
{
    // The ranges meet only at 5, so the numbers are drawn in order, and the second is repeated: the mode.
    constexpr Range ranges[] = {{1, 5}, {5, 8}, {9, 13}, {14, 18}, {19, 22}, {23, 25}, {26, 35}};
    MMMR[0] = randomInRange(ranges[0]);
    MMMR[1] = MMMR[2] = randomInRange(ranges[1]);
    for (int place = 3; place < 8; ++place)
        MMMR[place] = randomInRange(ranges[place - 1]);

    names = {"", "mmmrinput", "mmmransa"};
    say(column({text("Here are eight numbers."), Node(list()).named("MMMRnumbers").sized(20)}, 10));
    ask(text("Work out the exact mean, not rounded."), box(digitsAndPoint, 7)).equalsExactly(Exact(sum(), 8)).page(200);
    ask(text("What is the mode?"), box(digitsAndPoint, 5)).equals(MMMR[1]).page(201);
    // An even count takes the middle pair, and Exact keeps a possible half.
    ask(text("What is the median?"), box(digitsAndPoint, 5)).equalsExactly(Exact(MMMR[3] + MMMR[4], 2)).page(202);
    ask(text("What is the range?"), box(digitsAndPoint, 5)).equals(MMMR[7] - MMMR[0]).page(203);
}

REGISTER_QUESTION(mmmr1);

} // namespace mp
