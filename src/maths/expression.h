#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mp {

// A typed expression read as a tree: numbers, letters, + − × ÷ ^, brackets and implied products (3x, 2(x+1),
// (x+1)(x-2), x^2y). It is never evaluated, so 2^999999 or a division by zero is only a shape.
class Expression
{
public:
    enum class Kind { Number, Letter, Sum, Product, Power, Bracket };

    // Nothing when the text is not one whole expression: a lone sign, "^^", an unclosed bracket, an unknown
    // character, or more than maxLength characters or maxDepth brackets inside one another.
    static std::optional<Expression> read(std::string_view text);

    static constexpr std::size_t maxLength = 200;
    static constexpr int maxDepth = 24;

    // The expression with a space either side of each + and − between terms, as maths() sets it: "2x^2 + 3x".
    std::string spaced() const;

    Kind kind = Kind::Number;
    std::string text; // a number as typed, or a letter
    std::vector<Expression> parts;
    // How each part is joined to what stands before it. In a sum: '+' or '-', or ' ' for a first term with no sign.
    // In a product: ' ' for the first factor and for one written beside the last, '*' or '/' for a sign.
    std::string joins;
};

// How an entry is compared with a form.
struct ExpressionReading {
    // Numbers compare by value, so .5x-1 and 0.50x-1 are 0.5x-1 and 3x+7.0 is 3x+7. Switched off where the question
    // asks for the simplest form, since 6.0x is then not simplified.
    bool numbersByValue = true;
    // An entry that begins with a right form is right whatever follows it, as a number read from the start of a
    // text ignores what follows: for the form 7, the entries 7^2 and 7- are right. A number is never cut, so 7.5 and
    // 75 are still wrong.
    bool ignoresTrailing = false;
};

// The written forms that a part accepts. An entry is right when it is one of them up to spelling: spaces, and the
// spelling of a number when numbers compare by value. Anything else is another form, and wrong: 3x + 6 is not
// 3(x + 2), (3x) + 6 is not 3x + 6. Where two of the forms differ only in the order of the terms of a sum, any
// order of those terms is right; likewise for the order of factors written side by side.
class AcceptedForms
{
public:
    // Throws std::invalid_argument when there is no form, or a form is not an expression.
    explicit AcceptedForms(const std::vector<std::string>& forms, ExpressionReading reading = {});

    bool accepts(std::string_view entry) const;

private:
    std::string keyOf(const Expression& expression) const;

    ExpressionReading reading;
    bool termsInAnyOrder = false;
    bool factorsInAnyOrder = false;
    std::vector<std::string> keys;
    std::vector<std::size_t> tokenCounts; // of each form
};

} // namespace mp
