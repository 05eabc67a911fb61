/*
 * Reports lines of a worked page that put "=" before a value which is only a rounding of the
 * calculation on its left. The question is answered wrongly and marked, then the page of each part
 * is filled, and texts that split one line of working are joined before the check. Each " = " in a
 * line pairs the calculation that closes the text before it with the plain number that opens the
 * text after it. One small recursive parser reads both sides, moving a single cursor from sums
 * down to single numbers. A side that it cannot read is passed over without a report.
 */
#include "sweep/entries.h"
#include "sweep/sweep.h"
#include "worked/worked_solution_steps.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <numbers>
#include <optional>

namespace mp {
namespace {

// Reads a calculation as a page prints it, such as "29.375 ÷ (35)/(60)" or "43% of 68": numbers, brackets, stacked
// fractions, + - × ÷ and powers. Anything else, such as a letter inside the calculation, is not a calculation.
class Calculation
{
public:
    explicit Calculation(std::string_view text) : text(text) {}

    // The value of the whole text, which may end on a unit, and whether it holds an operation at all.
    std::optional<double> value()
    {
        const auto result = sum();
        skipUnit();
        skipSpaces();
        // Text left over after one closing unit means that this was not wholly a calculation. A
        // bare number such as "68" has no operation, so it gives nothing either.
        return result && at == text.size() && operations > 0 ? result : std::nullopt;
    }

    // The plain number that the text starts with, such as the 29.2 of "29.2%, so", unless a calculation goes on.
    std::optional<double> leadingNumber(int& decimals, bool& percent)
    {
        skipSpaces();
        const bool negative = take("-") || take("−");
        const std::size_t start = at;
        const auto number = unsignedNumber();
        if (!number)
            return std::nullopt;
        const std::string_view digits = text.substr(start, at - start);
        const std::size_t point = digits.find('.');
        decimals = point == std::string_view::npos ? 0 : static_cast<int>(digits.size() - point - 1);
        percent = take("%");
        skipUnit();
        skipSpaces();
        // After the number and its unit, any of these signs means that the line prints a further
        // step, not a result: in "6 + 1 = 7" the 6 must not be compared. Dots mark a decimal that
        // runs on, so "3.333..." is not taken as a final value.
        for (const char* going :
             {"+", "-", "−", "×", "÷", "/", "^", "(", "x ", "r ", "remainder", "…", "...", "π", "√"})
            if (text.substr(at).starts_with(going))
                return std::nullopt;
        // A second number makes a compound value: "5 hours 20 minutes" must not be read as 5.
        if (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        return negative ? -*number : *number;
    }

private:
    std::optional<double> sum()
    {
        auto total = product();
        for (;;) {
            skipSpaces();
            const std::size_t before = at;
            const bool plus = take("+");
            if (!plus && !take("-") && !take("−"))
                return total;
            const auto term = product();
            if (!term || !total) {
                at = before;
                return std::nullopt;
            }
            ++operations;
            total = plus ? *total + *term : *total - *term;
        }
    }

    std::optional<double> product()
    {
        auto total = signedPower();
        for (;;) {
            skipSpaces();
            const bool divides = take("÷") || take("/");
            // Steps run from left to right, so 12 ÷ 3 × 2 is 8. The x needs a space after it to
            // count as a times sign.
            if (!divides && !take("×") && !take("x ") && !take("* ") && !take("of "))
                return total;
            const auto factor = signedPower();
            if (!factor || !total)
                return std::nullopt;
            ++operations;
            total = divides ? *total / *factor : *total * *factor;
        }
    }

    std::optional<double> signedPower()
    {
        skipSpaces();
        // The minus is applied after the power, so -3^2 is -9. The index is read by this same
        // method, so 2^-1 works and 2^3^2 is 2^9.
        if (take("-") || take("−")) {
            const auto inner = signedPower();
            return inner ? std::optional(-*inner) : std::nullopt;
        }
        const auto base = atom();
        if (!base || !take("^"))
            return base;
        const auto index = signedPower();
        if (!index)
            return std::nullopt;
        ++operations;
        return std::pow(*base, *index);
    }

    std::optional<double> atom()
    {
        skipSpaces();
        take("£");
        if (take("(")) {
            const auto inner = sum();
            if (!inner || !take(")"))
                return std::nullopt;
            // A stacked fraction binds tighter than the operations either side of it.
            if (text.substr(at).starts_with("/(")) {
                // So 29.375 ÷ (35)/(60) divides by 0.5833 and gives 50.357; taken from left to
                // right it would give 0.01399.
                take("/");
                const auto under = atom();
                if (!under)
                    return std::nullopt;
                ++operations;
                return *inner / *under;
            }
            return inner;
        }
        if (take("½"))
            return 0.5;
        if (take("π")) {
            // π counts as an operation although it stands alone, so that "π = 3.14" is compared as
            // a calculation. The same holds for √ below.
            ++operations;
            return std::numbers::pi;
        }
        if (take("√")) {
            const auto under = atom();
            ++operations;
            return under && *under >= 0 ? std::optional(std::sqrt(*under)) : std::nullopt;
        }
        auto number = unsignedNumber();
        if (!number)
            return std::nullopt;
        // 56π is 56 times π.
        if (take("π")) {
            ++operations;
            *number *= std::numbers::pi;
        }
        // A percentage of something is that share of it; elsewhere the sign is only the unit.
        if (take("%") && text.substr(at).starts_with(" of "))
            *number /= 100;
        return number;
    }

    std::optional<double> unsignedNumber()
    {
        const std::size_t start = at;
        std::string digits;
        // A point belongs to the number only when a digit follows it, so the full stop of "is 5."
        // is left unread.
        while (at < text.size() &&
               (std::isdigit(static_cast<unsigned char>(text[at])) ||
                (text[at] == '.' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]))))) {
            digits += text[at];
            ++at;
        }
        if (digits.empty())
            return std::nullopt;
        // Thousands are grouped by commas, as in 10,000.
        while (digits.find('.') == std::string::npos && isThousandsAt(at)) {
            digits += text.substr(at + 1, 3);
            at += 4;
        }
        if (at < text.size() && std::isalpha(static_cast<unsigned char>(text[at])) && !isUnitAt(at)) {
            // The cursor goes back to the start, so that a refused 3x leaves nothing half read.
            at = start;
            return std::nullopt;
        }
        return std::stod(digits);
    }

    bool isDigitAt(std::size_t i) const { return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); }

    bool isThousandsAt(std::size_t i) const
    {
        return i < text.size() && text[i] == ',' && isDigitAt(i + 1) && isDigitAt(i + 2) && isDigitAt(i + 3) &&
               !isDigitAt(i + 4);
    }

    // A unit closes a number: the cm of "4cm", but not the x of "3x + 1", which is algebra.
    bool isUnitAt(std::size_t from) const
    {
        std::size_t end = from;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end])))
            ++end;
        const std::string_view word = text.substr(from, end - from);
        return word.size() > 1 && word != "hrs";
    }

    void skipUnit()
    {
        std::size_t end = at;
        while (end < text.size() && text[end] == ' ')
            ++end;
        const std::size_t start = end;
        while (end < text.size() && (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '%'))
            ++end;
        const std::string_view word = text.substr(start, end - start);
        // These three words carry on a calculation or a division with remainder, so they are left
        // for the caller to see. One word at most is skipped.
        if (!word.empty() && word != "x" && word != "of" && word != "r")
            at = end;
    }

    void skipSpaces()
    {
        while (at < text.size() && text[at] == ' ')
            ++at;
    }

    // Moves past the sign only on a match. Signs such as × and − take several bytes, so the cursor
    // moves by the length of the sign and not by one.
    bool take(std::string_view sign)
    {
        if (!text.substr(at).starts_with(sign))
            return false;
        at += sign.size();
        return true;
    }

    // A view only: the caller's text must outlive this object.
    std::string_view text;
    std::size_t at = 0;
    // Neither this count nor the cursor is ever reset, so each reading needs a new object.
    int operations = 0;
};

bool isLetter(char c)
{
    // The cast matters because the bytes of signs such as × can be negative as char, which isalpha
    // does not allow.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool endsOnOperation(std::string_view head)
{
    return head.empty() || std::string_view("0123456789).+-*/^=%").find(head.back()) != std::string_view::npos ||
           head.ends_with("×") || head.ends_with("÷") || head.ends_with("−");
}

// A variable is a single letter with no letter before it: the x of "y x" counts, the last letter
// of "Area" does not. Without this, "y x 4 + 2" would be read as 4 + 2.
bool endsOnVariable(std::string_view head)
{
    return !head.empty() && isLetter(head.back()) && (head.size() == 1 || !isLetter(head[head.size() - 2]));
}

// The value of the longest calculation that ends the text, such as the "43% of 68" of "Of the girls, 43% of 68".
std::optional<double> closingCalculation(std::string_view text)
{
    // Starts are tried from the left, so the first one that reads through to the end gives the
    // longest calculation.
    for (std::size_t start = 0; start < text.size(); ++start) {
        if (start > 0 && text[start - 1] != ' ' && text[start - 1] != '(')
            continue;
        // A calculation starts on its first number: not inside a mixed number, nor after an operation or a variable.
        std::string_view head = text.substr(0, start);
        head = head.substr(0, head.find_last_not_of(' ') + 1);
        if (start > 0 && (endsOnOperation(head) || endsOnVariable(head)))
            continue;
        const std::string_view rest = text.substr(start);
        // A sign with a space after it is an operator whose left side could not be read. In "y - 3
        // + 5" it would otherwise pass for a negative number and give 2.
        if (rest.starts_with("- ") || rest.starts_with("+ ") || rest.starts_with("− "))
            continue;
        if (const auto value = Calculation(text.substr(start)).value())
            return value;
    }
    return std::nullopt;
}

// Words that say a value is rounded, so that "=" may stand before it.
bool saysItRounds(std::string_view line)
{
    // The words are looked for anywhere in the line, even inside longer words, and one match
    // excuses each "=" in it.
    for (const char* word : {"decimal place", "d.p", "dp", "significant", "s.f", "nearest", "round", "Round", "≈",
                             "about", "approximately", "estimate", "Estimate"})
        if (line.find(word) != std::string_view::npos)
            return true;
    return false;
}

} // namespace

std::vector<std::string> roundedEquals(std::string_view line)
{
    std::vector<std::string> found;
    if (saysItRounds(line))
        return found;
    for (std::size_t sign = line.find(" = "); sign != std::string_view::npos; sign = line.find(" = ", sign + 1)) {
        // In a chain, the calculation starts after the previous " = ". The sign is at 0 when a
        // page's first text is "= 5", joined below to an empty one; the left side is then empty
        // and nothing is reported.
        const std::size_t start = line.rfind(" = ", sign == 0 ? 0 : sign - 1);
        const std::size_t from = start == std::string_view::npos || start >= sign ? 0 : start + 3;
        const auto exact = closingCalculation(line.substr(from, sign - from));
        int decimals = 0;
        bool percent = false;
        auto shown = Calculation(line.substr(sign + 3)).leadingNumber(decimals, percent);
        // Dividing by zero gives an infinity or a NaN, which no printed value can be compared
        // with.
        if (!exact || !shown || !std::isfinite(*exact))
            continue;
        const auto isExact = [&](double value) {
            // The tolerance absorbs floating-point error, so 0.1 + 0.2 = 0.3 counts as exact.
            return std::abs(*exact - value) <= 1e-9 * std::max(1.0, std::abs(*exact));
        };
        // A share may be written as a percentage, as in "(19)/(100) = 19%".
        if (isExact(*shown) || (percent && isExact(*shown / 100)))
            continue;
        // Less than one unit in the last printed place, which covers cutting off as well as
        // rounding: 20 ÷ 3 is caught as 6.66 and as 6.67. A value further away is not a rounding
        // and goes unreported.
        const auto isRounded = [&](double value, int places) {
            return std::abs(*exact - value) < std::pow(10.0, -places);
        };
        // A percentage has two more places as a share: for (7)/(24) = 29.2%, 0.292 is within 0.001
        // of 0.29167.
        if (isRounded(*shown, decimals) || (percent && isRounded(*shown / 100, decimals + 2)))
            found.push_back(fmt::format("\"{}\" prints a rounded value after \"=\": it is {:.12g}", line, *exact));
    }
    return found;
}

// Exceptions from the source or the page setup reach the caller, unlike in markingFaults.
std::vector<std::string> roundedLineFaults(const QuestionSource& source)
{
    std::vector<std::string> faults;
    const auto question = source();
    answerEveryPart(*question, Answering::Wrong);
    question->markitbuttonpress();
    for (const Part& part : question->parts()) {
        const auto page = WorkedSolutionSteps::runanswersetup(part.pageNumber, *question);
        if (!page)
            continue;
        // A line of working may stand in two texts, as "2 + 3 =" and its value, or a sum and "= 5" under it.
        std::vector<std::string> lines;
        std::string previous;
        for (const NamedText& each : page->texts()) {
            lines.push_back(each.text);
            if (each.text.starts_with("= ") || previous.ends_with(" ="))
                lines.push_back(previous + " " + each.text);
            // Keeps the text as it stands, not the joined line, so a join spans two texts at most.
            previous = each.text;
        }
        // Parts may share a page and lines may repeat, so a message already listed is not added
        // again.
        for (const std::string& line : lines)
            for (const std::string& fault : roundedEquals(line))
                if (std::string found = fmt::format("page {}: {}", part.pageNumber, fault);
                    std::ranges::find(faults, found) == faults.end())
                    faults.push_back(std::move(found));
    }
    return faults;
}

} // namespace mp
