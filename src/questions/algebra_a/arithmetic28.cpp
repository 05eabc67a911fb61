/*
 * Draws eight numbers, four with three digits and four from 2 to 15, and spends them in pairs, one
 * pair for each problem. The answers are computed from the same values that go into the wording.
 */
#include "questions/question_clip.h"

#include <algorithm>

namespace mp {

// Four one-line problems in words: a sum, a difference, a product and a sharing.
class arithmetic28 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range threeDigits{111, 999};
        constexpr Range small{2, 15};
        std::array<int, 8> numeracymentalwritten;
        // The four large numbers are redrawn together until neither pair repeats a number, which
        // keeps the difference above 0.
        do {
            for (std::size_t i = 0; i < 4; ++i)
                numeracymentalwritten[i] = randomInRange(threeDigits);
        } while (numeracymentalwritten[0] == numeracymentalwritten[1] ||
                 numeracymentalwritten[2] == numeracymentalwritten[3]);
        for (std::size_t i = 4; i < 8; ++i)
            numeracymentalwritten[i] = randomInRange(small);
        const auto [w1, w2, w3, w4, w5, w6, w7, w8] = numeracymentalwritten;
        // Putting the larger number first means the answer needs no minus sign: 245 and 612 are
        // asked as 612 - 245 = 367.
        const int larger = std::max(w3, w4), smaller = std::min(w3, w4);

        ask(text("Work out the sum of {} and {}.", w1, w2), digits).equals(w1 + w2);
        ask(text("Calculate the difference between {} and {}.", larger, smaller), digits).equals(larger - smaller);
        ask(text("Find the product of {} and {}.", w5, w6), digits).equals(w5 * w6);
        // The amount to share is built from the answer, so it divides exactly: 7 and 12 ask for 84
        // shared by 12.
        ask(text("Share {} by {}.", w7 * w8, w8), digits).equals(w7);
    }
};

REGISTER_QUESTION(arithmetic28);

} // namespace mp
