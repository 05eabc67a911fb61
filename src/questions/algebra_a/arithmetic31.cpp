/*
 * Tells five number stories forwards and asks for the number at their start. One array is filled
 * and unpacked into fifteen names, three for each story, and the local puzzle adds the answer box.
 * The first four draw the starting number and compute the result; the fifth draws the result and
 * computes the starting number.
 */
#include "questions/question_clip.h"

namespace mp {

// "Think of a number" puzzles, each undone step by step.
class arithmetic31 : public NumeracyQuestion
{
    void setupquestion() override
    {
        constexpr Range thought{2, 19};
        constexpr Range small{2, 9};
        constexpr Range negative{-5, -2};
        std::array<int, 15> numeracyitoan;
        // The index decides the range, and the names below are one higher: index 9 is t10, the
        // negative number of the fourth story, and index 13 is t14, the amount added in the fifth.
        // Moving a value means changing these tests.
        for (std::size_t i = 0; i < numeracyitoan.size(); ++i)
            numeracyitoan[i] = randomInRange(i == 9                                  ? negative
                                             : i == 0 || i == 3 || i == 6 || i == 13 ? thought
                                                                                     : small);
        const auto [t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15] = numeracyitoan;

        const auto puzzle = [this](Node story, Filter filter) -> Part& {
            return ask(story, text("My number is {}", box(filter, 4)));
        };
        say(text("Work out the number that I thought of in each puzzle."));
        puzzle(text("I think of a number, I multiply it by {}, I add {} and my answer is {}", t2, t3, t1 * t2 + t3),
               digits)
            .equals(t1);
        // The result told in the story can be negative, as in 2 × 2 - 9 = -5, but the number asked
        // for is at least 2, so digits are enough.
        puzzle(
            text("I think of a number, I multiply it by {}, I subtract {} and my answer is {}", t5, t6, t4 * t5 - t6),
            digits)
            .equals(t4);
        puzzle(text("I think of a number, I add {}, I multiply it by {} and my answer is {}", t8, t9, (t7 + t8) * t9),
               digits)
            .equals(t7);
        // t10 is negative, so the subtraction raises the result: -3 multiplied by 4 and taken from
        // 5 gives 17. The answer needs a minus sign.
        puzzle(text("I think of a number, I multiply it by {}, I subtract it from {} and my answer is {}", t12, t11,
                    t11 - t12 * t10),
               digitsAndMinus)
            .equals(t10);
        // Working back from the result keeps the division exact: 3, 10 and 4 give (4 - 10) × 3 =
        // -18, and -18 ÷ 3 + 10 is 4. The answer is 0 when t14 equals t15 and negative when t14 is
        // larger.
        puzzle(text("I think of a number, I divide it by {}, I add {} and my answer is {}", t13, t14, t15),
               digitsAndMinus)
            .equals((t15 - t14) * t13);
    }
};

REGISTER_QUESTION(arithmetic31);

} // namespace mp
