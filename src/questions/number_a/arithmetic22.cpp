/*
 * Draws two quotients with their divisors and two dividends with theirs, all in one array, and
 * redraws the lot until the conditions hold. The short divisions are built backwards from the
 * quotient; the other two are divided and rounded.
 */
#include "maths/rounding.h"
#include "questions/number_a/written_method.h"

namespace mp {

// Two short divisions with no remainders, and two divisions to one decimal place.
class arithmetic22 : public WrittenMethod
{
    void setupquestion() override
    {
        constexpr Range twoOrThree{2, 3}, digit{2, 9}, dividend{55, 95}, divisor{6, 9};
        // The entries line up with q1 to q12 below: three quotient digits and a divisor, twice,
        // then two pairs for the rounded divisions.
        constexpr std::array ranges{twoOrThree, digit,      digit,    twoOrThree, twoOrThree, digit,
                                    digit,      twoOrThree, dividend, divisor,    dividend,   divisor};
        std::array<int, 12> numeracydivision;
        const auto& [q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12] = numeracydivision;
        int first, second;
        do {
            for (std::size_t i = 0; i < ranges.size(); ++i)
                numeracydivision[i] = randomInRange(ranges[i]);
            first = 100 * q1 + 10 * q2 + q3;
            // No digit of a quotient times its divisor may pass 9, so each step divides exactly:
            // 232 × 3 = 696. The leading digit needs no test, being at most 3 × 3.
            second = 100 * q5 + 10 * q6 + q7;
        } while (first == second || q4 == q8 || q9 == q11 || q10 == q12 || std::max(q2, q3) * q4 > 9 ||
                 std::max(q6, q7) * q8 > 9 || q1 == q2 || q5 == q6);

        sayInColumns(2, text("Work out these divisions. Write one digit in each box."));
        askShortDivision(first, q4);
        askShortDivision(second, q8);
        say(text("Give your answers to 1 decimal place."));
        askRounded(q9, q10);
        askRounded(q11, q12);
    }

    void askShortDivision(int quotient, int divisor)
    {
        const std::vector<Node> dividend = digitFields(quotient * divisor);
        askInDigits(shortDivision(field(divisor), dividend, digitBoxes(quotient)), quotient);
    }

    void askRounded(double dividend, int divisor)
    {
        // The dividend is a double, so the division keeps its fraction: 70 ÷ 8 = 8.75 becomes 8.8.
        ask(field(text("What is {} ÷ {}?", dividend, divisor)), digitsAndPoint)
            .equals(roundHalfUp(dividend / divisor, 1));
    }
};

REGISTER_QUESTION(arithmetic22);

} // namespace mp
