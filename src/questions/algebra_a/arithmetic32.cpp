#include "maths/reading.h"
#include "questions/question_clip.h"

#include <cmath>

namespace mp {

// Balances m + x = y - n, which any pair of entries that balances will do.
class arithmetic32 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range given{2, 9};
        std::array<int, 8> numeracymissnum;
        do {
            for (int& value : numeracymissnum)
                value = randomInRange(given);
        } while (numeracymissnum[0] == numeracymissnum[1] || numeracymissnum[2] == numeracymissnum[3] ||
                 numeracymissnum[0] == numeracymissnum[4] || numeracymissnum[1] == numeracymissnum[5] ||
                 numeracymissnum[2] == numeracymissnum[6] || numeracymissnum[3] == numeracymissnum[7]);

        say(text("Write a number in each box so that the two sides balance. Any pair of numbers that balances will "
                 "do."));
        // Five characters keep every sum well inside the exact range of a double.
        const Filter entry = digitsAndMinus.atMost(5);
        for (std::size_t part = 0; part < 4; ++part) {
            const int m = numeracymissnum[2 * part], n = numeracymissnum[2 * part + 1];
            const Control x = box(entry, 4);
            const Control y = box(entry, 4);
            const auto balances = [m, n](const Entry& typed) { return m + typed.integer(0) == typed.integer(1) - n; };
            ask(maths("{} + {} = {} - {}", m, x, y, n))
                .matches({"0", std::to_string(m + n)})
                .accepts(balances)
                .followsThrough(
                    {x.input, y.input},
                    [m, n, balances](Part& own, const Entry& typed) {
                        // A cross shows the two sides as they stand, and a side that cannot be read as "?".
                        const auto side = [](double value) { return std::isnan(value) ? "?" : numberText(value); };
                        own.accepts(balances).showsWords(
                            text("{} not equal to {}", side(m + typed.integer(0)), side(typed.integer(1) - n)));
                        return true;
                    },
                    Follows::OnlyTheStudentsOwn);
        }
    }
};

REGISTER_QUESTION(arithmetic32);

} // namespace mp
