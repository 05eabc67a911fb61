#include "maths/terms.h"

#include <gtest/gtest.h>

namespace mp {

TEST(Terms, WriteEachTermAsATextbookDoes)
{
    struct Case {
        double coefficient;
        const char* multiplies;
        const char* opening; // term()
        const char* after;   // signedTerm()
    };
    const Case cases[] = {
        {3, "x", "3x", " + 3x"},
        {1, "x", "x", " + x"},
        {-1, "x", "-x", " - x"},
        {-4, "y", "-4y", " - 4y"},
        {1, "n^2", "n^2", " + n^2"},
        {1, "√7", "√7", " + √7"},
        {-1, "√(2)", "-√(2)", " - √(2)"},
        {1, "cos(x)", "cos(x)", " + cos(x)"},
        {1, "(x + 5)", "(x + 5)", " + (x + 5)"},
        {-1, "(-3)", "-(-3)", " - (-3)"},
        {0, "x", "0", ""},
        {1, "", "1", " + 1"},
        {-1, "", "-1", " - 1"},
        {-3, "", "-3", " - 3"},
        {0, "", "0", ""},
        {0.5, "x", "0.5x", " + 0.5x"},
        {-0.1 - 0.2, "x", "-0.3x", " - 0.3x"}, // no noise
        {11, "x", "11x", " + 11x"},
        {1e-14, "x", "0", ""}, // noise about 0 is 0
    };
    for (const Case& each : cases) {
        if (*each.multiplies && std::string_view(each.opening) != "0") {
            EXPECT_EQ(coefficient(each.coefficient) + each.multiplies, each.opening) << each.coefficient;
        }
        EXPECT_EQ(term(each.coefficient, each.multiplies), each.opening) << each.coefficient << each.multiplies;
        EXPECT_EQ(signedTerm(each.coefficient, each.multiplies), each.after) << each.coefficient << each.multiplies;
    }
}

TEST(Terms, LeaveOutTermsOfZeroFromASum)
{
    const std::pair<std::string, const char*> cases[] = {
        {sumOfTerms({{1, "x^2"}, {1, "x"}, {-6}}), "x^2 + x - 6"},
        {sumOfTerms({{2, "cos(2x)"}, {-1}}), "2cos(2x) - 1"},
        {sumOfTerms({{0, "x^2"}, {-1, "x"}, {5}}), "-x + 5"},
        {sumOfTerms({{1, "x"}, {0}}), "x"},
        {sumOfTerms({{0, "x"}, {0}}), "0"},
        {sumOfTerms({{0, "x"}, {7}}), "7"},
        {sumOfTerms({{-1, "n^2"}, {0, "n"}, {-2}}), "-n^2 - 2"},
    };
    for (const auto& [sum, expected] : cases)
        EXPECT_EQ(sum, expected);
}

TEST(Terms, PutANumberInPlaceOfALetter)
{
    const std::pair<std::string, const char*> cases[] = {
        {termAt(3, 2), "3(2)"}, {termAt(3, -2), "3(-2)"}, {termAt(1, 2), "2"},
        {termAt(1, -3), "-3"},  {termAt(-1, 4), "-(4)"},  {termAt(-2, -1), "-2(-1)"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Terms, BracketANegativeNumberAfterAnOperation)
{
    const std::pair<double, const char*> cases[] = {{8, "8"}, {-8, "(-8)"}, {0, "0"}, {-2.5, "(-2.5)"}, {-0.0, "0"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(operand(number), text) << number;
}

} // namespace mp
