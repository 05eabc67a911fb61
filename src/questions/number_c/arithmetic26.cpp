/*
 * Asks for two square numbers, then for one of them written as a product. The second part is built
 * on the first: its own answer comes from the first part's model, and its follow-through from what
 * the student typed there.
 */
#include "questions/number_c/list_of_nine.h"

namespace mp {

// Square numbers.
class arithmetic26 : public ListOfNine
{
    // The root is cut to a whole number, so 50 gives 7, and 7 * 7 is not 50.
    static int rootOf(int number) { return static_cast<int>(std::sqrt(number)); }
    static std::string timesItself(int side) { return std::to_string(side) + "x" + std::to_string(side); }

    void setupquestion() override
    {
        const auto isSquare = [](int numeracysquare) {
            return rootOf(numeracysquare) * rootOf(numeracysquare) == numeracysquare;
        };
        const Part& squares = askTwoOfAKind("Write two different square numbers from 1 to 99.", isSquare, {2, 99});

        // This follows the student's own squares, whatever their mark.
        ask(text("Write one of your two square numbers as a number times itself, using the letter x."),
            box(Filter{"0123456789x"}))
            .hint(text("For example, 100 would be written 10*x*10."))
            .matches({timesItself(rootOf(std::stoi(squares.model.front())))})
            .showsWords()
            .followsThrough(
                squares,
                [](Part& part, const Entry& own) {
                    // Entries of 16 and 81 allow 4x4 or 9x9; 16 and 50 allow 4x4 alone. Side 9 is
                    // enough, since 10 * 10 is past 99.
                    std::vector<std::string> products;
                    for (int side = 1; side <= 9; ++side)
                        if (own.is(0, side * side) || own.is(1, side * side))
                            products.push_back(timesItself(side));
                    // Neither entry is a square, so there is no product to follow.
                    if (products.empty())
                        return false;
                    part.matchesAnyOf(products).showsWords();
                    return true;
                },
                Follows::OnlyTheStudentsOwn);
    }
};

REGISTER_QUESTION(arithmetic26);

} // namespace mp
