#include "maths/expression.h"

#include <chrono>
#include <gtest/gtest.h>

namespace mp {
namespace {

struct Judged {
    std::vector<std::string> forms;
    ExpressionReading reading;
    std::vector<std::string> right;
    std::vector<std::string> wrong;
};

void expectJudged(const std::vector<Judged>& table)
{
    for (const auto& [forms, reading, right, wrong] : table) {
        const AcceptedForms accepted(forms, reading);
        for (const std::string& entry : right)
            EXPECT_TRUE(accepted.accepts(entry)) << entry << " for " << forms.front();
        for (const std::string& entry : wrong)
            EXPECT_FALSE(accepted.accepts(entry)) << entry << " for " << forms.front();
    }
}

constexpr ExpressionReading simplest{.numbersByValue = false};
constexpr ExpressionReading leadingNumber{.ignoresTrailing = true};

} // namespace

TEST(Expression, SpacesAndTheSpellingOfNumbersAreOnlySpelling)
{
    expectJudged({
        {{"3x+6", "6+3x"},
         {},
         {"3x+6", "6+3x", "3x + 6", " 6 + 3 x ", "3x+6.0", "3x+06", "3.x+6"},
         {"3(x+2)", "(3x+6)", "+3x+6", "3x+6+", "3X+6", "6x+3", "3x6", "3*x+6", "3x+-6", "3x+6x", ""}},
        {{"0.5x-1", "-1+0.5x"},
         {},
         {".5x-1", "0.50x-1", "-1+.5x", "0.5x-1.0", "-1 + 0.5 x"},
         {"0.5x+-1", "1/2x-1", "0.5x-1-", "5x-1", "0.5x--1", "0.5.0x-1"}},
        {{"3x+7"}, {}, {"3x+7.0", "3x + 7", "03x+7"}, {"7+3x", "3x+7x^0"}},
        // A coefficient 1 may be written only where a form writes it.
        {{"-x+3", "-1x+3", "3-x", "3-1x"}, {}, {"3 - x", "-1.0x+3", "3-1x"}, {"+3-x", "-x+3+0", "3+-x", "3-x1"}},
        // Where the question asks for the simplest form, 6.0x is not simplified.
        {{"2x^2+3x", "3x+2x^2"},
         simplest,
         {"2x^2+3x", "3x + 2x^2", "2x ^ 2 + 3x"},
         {"2.0x^2+3x", "2x^2+3.0x", "02x^2+3x", "2xx+3x", "2x^2+3x^1", "x(2x+3)", "2x2+3x"}},
    });
}

TEST(Expression, TermsGoInAnyOrderOnlyWhereTheFormsTakeBothOrders)
{
    expectJudged({
        {{"x+1"}, {}, {"x+1"}, {"1+x"}},
        {{"x^2+3x+2", "2+3x+x^2"}, {}, {"3x+x^2+2", "2+x^2+3x"}, {"x^2+2+3x+0", "x^2+3x-2"}},
        {{"4-2x", "-2x+4"}, simplest, {"-2x+4", "4-2x"}, {"4+-2x", "+4-2x", "2x-4", "-(2x-4)"}},
        // Both orders of the bracket free the order inside it; the factors keep theirs.
        {{"3(y+4)", "3(4+y)"},
         {},
         {"3(y+4)", "3( 4 + y )"},
         {"13(y+4)", "-3(y+4)", "3(y+4)+1", "3y+12", "(y+4)3", "3(y+4", "3(4y)", "3(y+4))", "3y(y+4)"}},
        {{"3y(y+4)", "3y(4+y)"}, {}, {"3y(4+y)"}, {"y(3y+12)", "3(y^2+4y)", "y3(y+4)", "3yy+12y"}},
        {{"(x+1)(x-2)"}, {}, {"(x + 1)(x - 2)"}, {"(x-2)(x+1)", "(1+x)(x-2)", "x^2-x-2"}},
        // Both orders of the factors free the factors, not the terms inside them.
        {{"(x+1)(x-2)", "(x-2)(x+1)"}, {}, {"(x-2)(x+1)"}, {"(-2+x)(1+x)", "(x+1)*(x-2)"}},
    });
}

TEST(Expression, ReadsPowersAndImpliedProducts)
{
    expectJudged({
        {{"x^2y"}, {}, {"x^2 y", "x^2y"}, {"yx^2", "x^(2y)", "x^2*y", "xxy"}},
        {{"x^-1"}, {}, {"x^-1", "x ^ -1"}, {"x^(-1)", "1/x", "x-1"}},
        {{"2(x+1)(x-2)"}, {}, {"2 (x+1) (x-2)"}, {"2(x+1)*(x-2)", "(x+1)(x-2)2"}},
        {{"6x/2"}, {}, {"6x÷2", "6 x / 2"}, {"6x*2", "3x", "6/2x"}},
    });
}

TEST(Expression, AnOptionKeepsTheLenientReadingOfTrailingCharacters)
{
    expectJudged({
        {{"7"}, leadingNumber, {"7", "7^2", "7-", "07", "7)", "7 cm", "7x"}, {"7.5", "75", "-7", "x7", "(7", ""}},
        {{"-3"}, leadingNumber, {"-3", "-3.0-", "-3^2"}, {"3", "-3.9", "--3"}},
        {{"7"}, {}, {"7", "7.0"}, {"7^2", "7-", "7x"}},
    });
}

TEST(Expression, BadInputIsJudgedWithoutHarm)
{
    const std::string thirtyDigits = "123456789012345678901234567890";
    const std::string nested = std::string(1000, '(') + "x" + std::string(1000, ')');
    const std::string deep = std::string(90, '(') + "7" + std::string(90, ')');
    const std::string longSum = [] {
        std::string sum = "x";
        while (sum.size() < 190)
            sum += "+x^2^x";
        return sum;
    }();
    const std::pair<std::string, bool> cases[] = {
        // The entry, and whether it is an expression at all.
        {thirtyDigits, true}, {thirtyDigits + "x", true},
        {nested, false},      {deep, false},
        {longSum, true},      {"+", false},
        {"-", false},         {"*", false},
        {"^^", false},        {"x^^2", false},
        {"2^999999", true},   {"2^999999^999999", true},
        {"1/0", true},        {"x/(1-1)", true},
        {"(x+1", false},      {"x+1)", false},
        {")(", false},        {"()", false},
        {".", false},         {"1..2", false},
        {"3x#2", false},      {"½x", false},
        {"", false},          {"   ", false},
    };
    const AcceptedForms forms({"3x+6", "6+3x"});
    const AcceptedForms number({"7"}, leadingNumber);
    for (const auto& [entry, wellFormed] : cases) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Expression::read(entry).has_value(), wellFormed) << entry;
        EXPECT_FALSE(forms.accepts(entry)) << entry;
        EXPECT_FALSE(number.accepts(entry)) << entry;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50)) << entry;
    }
    // A form as long as the thirty digits still matches itself, digit for digit.
    EXPECT_TRUE(AcceptedForms({thirtyDigits + "x"}).accepts(thirtyDigits + "x"));
    EXPECT_FALSE(AcceptedForms({thirtyDigits + "x"}).accepts("123456789012345678901234567891x"));
    EXPECT_THROW(AcceptedForms({"3(x+2"}), std::invalid_argument);
    EXPECT_THROW(AcceptedForms({}), std::invalid_argument);
}

TEST(Expression, IsSpacedAsMathsSetsIt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2x^2+3x", "2x^2 + 3x"},         {"-2x+4", "-2x + 4"}, {"3(y+4)", "3(y + 4)"},
        {"3y(4+y)", "3y(4 + y)"},         {"x^-1", "x^-1"},     {"x^(n+1)", "x^(n + 1)"},
        {"3*x/2", "3 × x ÷ 2"},           {"x^2y", "x^2y"},     {".5x - 1", ".5x - 1"},
        {"(x+1)(x-2)", "(x + 1)(x - 2)"},
    };
    for (const auto& [typed, spaced] : cases)
        EXPECT_EQ(Expression::read(typed)->spaced(), spaced) << typed;
}

} // namespace mp
