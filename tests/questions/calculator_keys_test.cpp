// The keys that a page gives, pressed as a scientific calculator takes them, over every draw of the page's values.

#include "questions/algebra_b/completingthesquare1.h"
#include "questions/algebra_b/quadform1.h"
#include "questions/number_c/calculator.h"
#include "questions/registry.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace mp::test {
namespace {

// A calculator that writes the sum on one line: √ and sin open a bracket of their own, which ) closes; = closes
// whatever is still open and works the line out, with angles in degrees. What it would call a syntax or maths
// error is nullopt.
class LineCalculator
{
public:
    static std::optional<double> press(const std::vector<std::string>& keys)
    {
        LineCalculator calculator;
        for (const std::string& key : keys)
            if (!calculator.take(key))
                return std::nullopt;
        if (calculator.tokens.empty() || calculator.tokens.back() != "=")
            return std::nullopt;
        calculator.tokens.pop_back();
        calculator.tokens.insert(calculator.tokens.end(), calculator.open, ")");
        std::optional<double> value = calculator.sum();
        if (calculator.at != calculator.tokens.size())
            return std::nullopt;
        return value;
    }

private:
    // Digits run on into one number; every other key is a token of its own.
    bool take(const std::string& key)
    {
        const bool digit = key.size() == 1 && (std::isdigit(key[0]) || key[0] == '.');
        if (digit && !tokens.empty() && isNumber(tokens.back())) {
            tokens.back() += key;
            return true;
        }
        if (key == "(" || key == "√" || key == "sin")
            ++open;
        else if (key == ")" && open-- == 0)
            return false;
        tokens.push_back(key == "−" ? "-" : key);
        return true;
    }

    static bool isNumber(const std::string& token)
    {
        return !token.empty() && (std::isdigit(token[0]) || token[0] == '.');
    }

    bool next(const std::string& token)
    {
        if (at < tokens.size() && tokens[at] == token) {
            ++at;
            return true;
        }
        return false;
    }

    using Operation = std::optional<double> (*)(double, double);
    struct Operator {
        const char* key;
        Operation operation;
    };

    // A run of operations of one precedence, worked from the left, on what the next precedence reads.
    std::optional<double> fromTheLeft(std::optional<double> (LineCalculator::*operand)(),
                                      std::initializer_list<Operator> operators)
    {
        std::optional<double> value = (this->*operand)();
        for (bool more = true; value && more;) {
            more = false;
            for (const Operator& each : operators)
                if (next(each.key)) {
                    const std::optional<double> right = (this->*operand)();
                    value = right ? each.operation(*value, *right) : std::nullopt;
                    more = true;
                    break;
                }
        }
        return value;
    }

    std::optional<double> sum()
    {
        return fromTheLeft(&LineCalculator::product, {{"+", [](double a, double b) { return std::optional(a + b); }},
                                                      {"-", [](double a, double b) { return std::optional(a - b); }}});
    }

    std::optional<double> product()
    {
        return fromTheLeft(&LineCalculator::negated,
                           {{"×", [](double a, double b) { return std::optional(a * b); }},
                            {"÷", [](double a, double b) { return b == 0 ? std::nullopt : std::optional(a / b); }}});
    }

    // The negative key takes what follows it, squares and all: (−) 3 x^2 is -9.
    std::optional<double> negated()
    {
        if (next("(−)")) {
            const std::optional<double> value = negated();
            return value ? std::optional(-*value) : std::nullopt;
        }
        std::optional<double> value = atom();
        while (value && next("x^2"))
            value = *value * *value;
        return value;
    }

    std::optional<double> atom()
    {
        if (at >= tokens.size())
            return std::nullopt;
        const std::string token = tokens[at++];
        if (isNumber(token))
            return std::stod(token);
        if (token == "π")
            return std::numbers::pi;
        if (token != "(" && token != "√" && token != "sin")
            return std::nullopt;
        const std::optional<double> inside = sum();
        if (!inside || !next(")"))
            return std::nullopt;
        if (token == "√")
            return *inside < 0 ? std::nullopt : std::optional(std::sqrt(*inside));
        if (token == "sin")
            return std::sin(*inside * std::numbers::pi / 180);
        return inside;
    }

    std::vector<std::string> tokens;
    std::size_t at = 0;
    std::size_t open = 0;
};

// The keys of a row as a page writes it: "[(] [(−)] [7] [=]".
std::optional<std::vector<std::string>> keysOf(const std::string& text)
{
    if (!text.starts_with('[') || !text.ends_with(']'))
        return std::nullopt;
    std::vector<std::string> keys;
    for (std::size_t from = 1;;) {
        const std::size_t end = text.find("] [", from);
        keys.push_back(text.substr(from, (end == std::string::npos ? text.size() - 1 : end) - from));
        if (end == std::string::npos)
            return keys;
        from = end + 3;
    }
}

// A value as the page shows what the calculator shows, "x = -0.1189750324…" or "113.09*7*3355…", with whether it
// runs on past its last digit.
struct Shown {
    double value;
    bool runsOn;
};

std::optional<Shown> shownValue(std::string text)
{
    if (text.starts_with("x = "))
        text.erase(0, 4);
    std::erase(text, '*');
    const std::string ellipsis = "…";
    const bool runsOn = text.ends_with(ellipsis);
    if (runsOn)
        text.resize(text.size() - ellipsis.size());
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        if (used == text.size() && !text.empty())
            return Shown{value, runsOn};
    } catch (const std::logic_error&) {
    }
    return std::nullopt;
}

// Whether the calculator's value reads as the page shows it: exactly, or cut after the last digit shown.
bool readsAs(double value, Shown shown)
{
    const double size = std::max(std::abs(shown.value), 1e-12);
    const double lastDigit = std::pow(10.0, std::floor(std::log10(size)) - 9);
    return std::abs(value - shown.value) <= (shown.runsOn ? lastDigit : 1e-12 * size);
}

struct KeyRow {
    std::vector<std::string> keys;
    std::optional<Shown> solution; // the first value that the page shows after the keys
};

std::vector<KeyRow> keyRowsOf(const QuestionClip& question, int pageNumber)
{
    const auto page = WorkedSolutionSteps::runanswersetup(pageNumber, question);
    std::vector<KeyRow> rows;
    if (!page)
        return rows;
    // A row of keys is the whole working of its step, and the labels of its keys follow it among the texts, so the
    // value is the first text of the next working.
    for (const Page::Line& line : page->lines) {
        std::vector<NamedText> texts;
        line.working.collectTexts(texts);
        if (texts.empty())
            continue;
        if (!rows.empty() && !rows.back().solution)
            rows.back().solution = shownValue(texts.front().text);
        if (const auto keys = keysOf(texts.front().text))
            rows.push_back({*keys, std::nullopt});
    }
    return rows;
}

// Presses every row of keys on the page, each to give the value that the page then shows.
void expectKeysGiveTheSolution(const QuestionClip& question, int pageNumber, std::size_t rowsExpected)
{
    const std::vector<KeyRow> rows = keyRowsOf(question, pageNumber);
    ASSERT_EQ(rows.size(), rowsExpected) << "page " << pageNumber;
    for (const KeyRow& row : rows) {
        ASSERT_TRUE(row.solution) << "page " << pageNumber << " shows no value after "
                                  << testing::PrintToString(row.keys);
        const std::optional<double> pressed = LineCalculator::press(row.keys);
        ASSERT_TRUE(pressed) << testing::PrintToString(row.keys) << " is an error";
        EXPECT_TRUE(readsAs(*pressed, *row.solution))
            << "page " << pageNumber << ": " << testing::PrintToString(row.keys) << " gives " << *pressed
            << ", the page shows " << row.solution->value;
    }
}

std::unique_ptr<QuestionClip> drawn(const std::string& key, const std::vector<int>& draws)
{
    RandomSource random(1, draws);
    return createQuestion(key, random);
}

TEST(CalculatorKeys, TheRootKeyOpensABracketThatTheFirstCloseShuts)
{
    // A close after the root shuts the root's own bracket, so a top's bracket opened before it stays open and the
    // division falls inside it: (-7 + √1 ÷ 12).
    EXPECT_NEAR(*LineCalculator::press(*keysOf("[(] [(−)] [7] [+] [√] [0] [1] [)] [÷] [(] [1] [2] [)] [=]")),
                -7 + 1.0 / 12, 1e-12);
    EXPECT_EQ(LineCalculator::press({"(", "2", ")", ")", "="}), std::nullopt);
    EXPECT_NEAR(*LineCalculator::press({"(−)", "3", "x^2", "+", "sin", "3", "0", "="}), -8.5, 1e-12);
}

TEST(CalculatorKeys, TheQuadraticFormulaKeysGiveThePagesSolution)
{
    // x = (-b + √(b^2 - 4ac)) / 2a: (-7 + √1)/12, (9 + √9)/12, (7 + √9)/10, (-9 + √61)/10.
    const std::pair<int, double> bySeed[] = {{19937, -0.5}, {104729, 1}, {5, 1}, {31, (-9 + std::sqrt(61.0)) / 10}};
    for (const auto& [seed, solution] : bySeed) {
        SCOPED_TRACE(seed);
        const auto question = seededQuestion("quadform1", seed)();
        const std::vector<KeyRow> rows = keyRowsOf(*question, 281);
        ASSERT_EQ(rows.size(), 1u);
        const std::optional<double> pressed = LineCalculator::press(rows[0].keys);
        ASSERT_TRUE(pressed);
        EXPECT_NEAR(*pressed, solution, 1e-12);
        EXPECT_TRUE(rows[0].solution && readsAs(*pressed, *rows[0].solution));
    }
}

TEST(CalculatorKeys, EveryDrawOfTheQuadraticFormula)
{
    // a 5 to 9, b -9 to 9 but not 0, c 1 to 8, with b^2 - 4ac above 0.
    int draws = 0;
    for (int a = 5; a <= 9; ++a)
        for (int b = -9; b <= 9; ++b)
            for (int c = 1; c <= 8; ++c)
                if (b != 0 && b * b - 4 * a * c > 0) {
                    SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
                    const auto question = drawn("quadform1", {a, b, c});
                    const auto& q = dynamic_cast<const quadform1&>(*question);
                    ASSERT_EQ(std::tuple(q.U2qu10a, q.U2qu10b, q.U2qu10c), std::tuple(a, b, c));
                    expectKeysGiveTheSolution(*question, 281, 1);
                    ++draws;
                }
    EXPECT_GT(draws, 50);
}

TEST(CalculatorKeys, EveryDrawOfTheFourCalculatorSums)
{
    // Each page reads its own numbers, so each runs through its whole range while the others stand still:
    // π × r^2; √((p + q^2) ÷ (r × s)); sin of 22° to 99° but 30, 45, 60 and 90; (w + n/d) × √m with n below d
    // and m not 4 or 9.
    const std::vector<int> still{2, 2, 2, 2, 2, 22, 2, 2, 3, 2};
    const auto expectWith = [&](std::vector<int> draws, int page) {
        SCOPED_TRACE(testing::Message() << "draws " << testing::PrintToString(draws));
        const auto question = drawn("calculator", draws);
        const auto& q = dynamic_cast<const calculator&>(*question);
        ASSERT_EQ(std::vector({q.number1, q.number2, q.number3, q.number4, q.number5, q.number6, q.number7, q.number8,
                               q.number9, q.number10}),
                  draws);
        expectKeysGiveTheSolution(*question, page, 1);
    };
    for (int r = 2; r <= 9; ++r)
        expectWith({r, 2, 2, 2, 2, 22, 2, 2, 3, 2}, 55);
    for (int p = 2; p <= 9; ++p)
        for (int q = 2; q <= 9; ++q)
            for (int r = 2; r <= 9; ++r)
                for (int s = 2; s <= 9; ++s)
                    expectWith({2, p, q, r, s, 22, 2, 2, 3, 2}, 56);
    for (int angle = 22; angle <= 99; ++angle)
        if (angle != 30 && angle != 45 && angle != 60 && angle != 90)
            expectWith({2, 2, 2, 2, 2, angle, 2, 2, 3, 2}, 57);
    for (int w = 2; w <= 9; ++w)
        for (int n = 2; n <= 9; ++n)
            for (int d = n + 1; d <= 9; ++d)
                for (int m = 2; m <= 9; ++m)
                    if (m != 4 && m != 9)
                        expectWith({2, 2, 2, 2, 2, 22, w, n, d, m}, 58);
}

TEST(CalculatorKeys, EveryDrawOfCompletingTheSquare)
{
    // The pair c, d with d - c^2, and the pair e, f with 2f - 4e^2, free of the squares 4 to 64; each solution of
    // x = -c ± √(2d + c^2) and x = -e ± √(2f + e^2) has its keys.
    const auto squareFree = [](int n) {
        for (int k = 2; k <= 8; ++k)
            if (n % (k * k) == 0)
                return false;
        return true;
    };
    for (int p = 2; p <= 3; ++p)
        for (int q = 10; q <= 20; ++q) {
            SCOPED_TRACE(testing::Message() << p << ", " << q);
            if (squareFree(q - p * p)) {
                const auto question = drawn("completingthesquare1", {p, q, 2, 11});
                const auto& c = dynamic_cast<const completingthesquare1&>(*question);
                ASSERT_EQ(std::pair(c.U3qu13c, c.U3qu13d), std::pair(p, q));
                expectKeysGiveTheSolution(*question, 75, 2);
            }
            if (squareFree(2 * q - 4 * p * p)) {
                const auto question = drawn("completingthesquare1", {2, 11, p, q});
                const auto& c = dynamic_cast<const completingthesquare1&>(*question);
                ASSERT_EQ(std::pair(c.U3qu13e, c.U3qu13f), std::pair(p, q));
                expectKeysGiveTheSolution(*question, 77, 2);
            }
        }
}

} // namespace
} // namespace mp::test
