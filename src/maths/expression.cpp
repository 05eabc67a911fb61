/*
 * Reads algebraic text into a tree and decides whether an entry is written in an accepted form.
 * tokenise() cuts up the text, Reader builds the tree, and key() turns the tree into a string that
 * is equal for trees counted as the same form. Nothing is calculated, so x+x and 2x stay
 * different. AcceptedForms works out from its forms which orders are free, then compares an
 * entry's key with theirs. In a sum or product, joins holds one character for each part: the sign
 * written before it, or a space for none.
 */
#include "maths/expression.h"

#include <algorithm>
#include <stdexcept>

namespace mp {
namespace {

struct Token {
    enum class Kind { Number, Letter, Sign };
    Kind kind;
    std::string text; // for a sign, one of + - * / ^ ( )
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The tokens of the text, up to the first character that belongs to no token. Spaces only part tokens.
struct Tokens {
    std::vector<Token> tokens;
    bool whole = true; // false when a character was met that belongs to no token
};

// Each letter is a token of its own, so ab reads as a times b. A run of digits and points is one
// token, even 1.2.3, which isNumber() refuses later.
Tokens tokenise(std::string_view text)
{
    // Different spellings of a sign become one character, so 2×3 and 2*3 give the same tokens.
    // Some spellings take several bytes in UTF-8, hence the match by prefix.
    static constexpr std::pair<std::string_view, char> spelt[] = {
        {"−", '-'}, {"×", '*'}, {"÷", '/'}, {"+", '+'}, {"-", '-'},
        {"*", '*'}, {"/", '/'}, {"^", '^'}, {"(", '('}, {")", ')'},
    };
    Tokens found;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (c == ' ') {
            ++at;
        } else if (isDigit(c) || c == '.') {
            const std::size_t end = std::min(text.find_first_not_of("0123456789.", at), text.size());
            found.tokens.push_back({Token::Kind::Number, std::string(text.substr(at, end - at))});
            at = end;
        } else if (isLetter(c)) {
            found.tokens.push_back({Token::Kind::Letter, std::string(1, c)});
            ++at;
        } else {
            const auto* sign =
                std::ranges::find_if(spelt, [&](const auto& each) { return text.substr(at).starts_with(each.first); });
            if (sign == std::end(spelt)) {
                // The tokens found so far are kept, since a reading that ignores what trails can
                // still use them.
                found.whole = false;
                break;
            }
            found.tokens.push_back({Token::Kind::Sign, std::string(1, sign->second)});
            at += sign->first.size();
        }
    }
    return found;
}

// A number is digits with at most one point and at least one digit: "3", ".5", "2." and "007" are numbers.
bool isNumber(std::string_view text)
{
    return std::ranges::count(text, '.') <= 1 && std::ranges::any_of(text, isDigit);
}

// The shortest spelling of the number's value: "0.50" and ".5" are "0.5", "7.0" and "007" are "7".
std::string valueSpelling(std::string_view text)
{
    std::string whole(text.substr(0, text.find('.')));
    std::string fraction(text.size() > whole.size() ? text.substr(whole.size() + 1) : std::string_view{});
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
    // For a fraction of zeros find_last_not_of gives npos, and npos + 1 wraps to 0, so all of it
    // goes: 7.0 becomes 7.
    fraction.erase(std::min(fraction.find_last_not_of('0') + 1, fraction.size()));
    if (whole.empty())
        whole = "0";
    return fraction.empty() ? whole : whole + "." + fraction;
}

// Recursive descent over the tokens:
//   sum     = [+|-] product {(+|-) product}
//   product = power {[*|/] power}, with no sign only before a letter or a bracket
//   power   = primary [^ exponent]
//   exponent= [+|-] primary [^ exponent]
//   primary = number | letter | ( sum )
class Reader
{
public:
    // Reads only the tokens before end, which lets accepts() try the beginning of an entry without
    // copying it. The tokens are held by reference and must outlive the Reader.
    explicit Reader(const std::vector<Token>& tokens, std::size_t end) : tokens(tokens), end(end) {}

    std::optional<Expression> readWhole()
    {
        std::optional<Expression> expression = sum();
        // Tokens left over mean that the text is not one expression: "3 4" stops after the 3, as
        // two numbers side by side do not multiply.
        if (!expression || next != end)
            return std::nullopt;
        return expression;
    }

private:
    const Token* peek() const { return next < end ? &tokens[next] : nullptr; }

    bool peekSign(char sign) const
    {
        const Token* token = peek();
        return token && token->kind == Token::Kind::Sign && token->text[0] == sign;
    }

    std::optional<Expression> sum()
    {
        Expression result{Expression::Kind::Sum};
        // -2x+3 gives the parts 2x and 3 with the joins "-+"; an unsigned start gives a space.
        // Only one sign is taken before a term, so 2--3 fails in primary().
        char join = ' ';
        if (peekSign('+') || peekSign('-'))
            join = tokens[next++].text[0];
        while (true) {
            std::optional<Expression> term = product();
            if (!term)
                return std::nullopt;
            result.parts.push_back(std::move(*term));
            result.joins += join;
            if (!peekSign('+') && !peekSign('-'))
                break;
            join = tokens[next++].text[0];
        }
        return single(std::move(result));
    }

    std::optional<Expression> product()
    {
        Expression result{Expression::Kind::Product};
        char join = ' ';
        while (true) {
            std::optional<Expression> factor = power();
            if (!factor)
                return std::nullopt;
            result.parts.push_back(std::move(*factor));
            result.joins += join;
            // A written sign is kept distinct from none: 2*x has the joins " *" and 2x has two
            // spaces, so they are different forms.
            if (peekSign('*') || peekSign('/'))
                join = tokens[next++].text[0];
            else if (const Token* token = peek(); token && (token->kind == Token::Kind::Letter || token->text == "("))
                join = ' ';
            else
                break;
        }
        return single(std::move(result));
    }

    std::optional<Expression> power()
    {
        std::optional<Expression> base = primary();
        if (!base || !peekSign('^'))
            return base;
        ++next;
        // The exponent goes back through power(), so exponents group to the right: x^2^3 is
        // x^(2^3). A minus before the base belongs to the sum around it, so -x^2 is the negative
        // of x^2.
        std::optional<Expression> exponent = signedPower();
        if (!exponent)
            return std::nullopt;
        Expression result{Expression::Kind::Power};
        result.parts = {std::move(*base), std::move(*exponent)};
        return result;
    }

    std::optional<Expression> signedPower()
    {
        if (!peekSign('+') && !peekSign('-'))
            return power();
        const char sign = tokens[next++].text[0];
        std::optional<Expression> magnitude = power();
        if (!magnitude)
            return std::nullopt;
        // The sign is held as a sum of one part. Even a plus is kept, so x^+2 does not match x^2.
        Expression result{Expression::Kind::Sum};
        result.parts.push_back(std::move(*magnitude));
        result.joins += sign;
        return result;
    }

    std::optional<Expression> primary()
    {
        const Token* token = peek();
        if (!token)
            return std::nullopt;
        if (token->kind == Token::Kind::Number) {
            if (!isNumber(token->text))
                return std::nullopt;
            ++next;
            return Expression{Expression::Kind::Number, token->text};
        }
        if (token->kind == Token::Kind::Letter) {
            ++next;
            return Expression{Expression::Kind::Letter, token->text};
        }
        // The limit on open brackets bounds the recursion. The depth goes down again after each
        // bracket, so brackets side by side do not add up.
        if (token->text != "(" || depth == Expression::maxDepth)
            return std::nullopt;
        ++next;
        ++depth;
        std::optional<Expression> inside = sum();
        --depth;
        if (!inside || !peekSign(')'))
            return std::nullopt;
        ++next;
        // The bracket stays in the tree, so (x) and x are different forms.
        Expression result{Expression::Kind::Bracket};
        result.parts.push_back(std::move(*inside));
        return result;
    }

    // A sum of one unsigned term is that term, and a product of one factor is that factor.
    static Expression single(Expression&& list)
    {
        // The test on joins keeps a lone signed term as a sum; without it -x would lose its minus.
        if (list.parts.size() == 1 && list.joins == " ")
            return std::move(list.parts.front());
        return std::move(list);
    }

    const std::vector<Token>& tokens;
    std::size_t end;
    std::size_t next = 0;
    int depth = 0;
};

enum class Order { AsWritten, TermsFree, FactorsFree, BothFree };

// Builds the string by which forms are compared. With the terms free, x+3 and 3+x both become
// S[+#3;,+x,]. The marks round numbers and lists keep neighbouring pieces from running together.
std::string key(const Expression& expression, bool numbersByValue, Order order)
{
    switch (expression.kind) {
    case Expression::Kind::Number:
        return "#" + (numbersByValue ? valueSpelling(expression.text) : expression.text) + ";";
    case Expression::Kind::Letter: return expression.text;
    case Expression::Kind::Bracket: return "(" + key(expression.parts[0], numbersByValue, order) + ")";
    case Expression::Kind::Power:
        return "^[" + key(expression.parts[0], numbersByValue, order) + "," +
               key(expression.parts[1], numbersByValue, order) + "]";
    case Expression::Kind::Sum:
    case Expression::Kind::Product: break;
    }
    const bool isSum = expression.kind == Expression::Kind::Sum;
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i < expression.parts.size(); ++i) {
        char join = expression.joins[i];
        // A first term without its sign is added, like every later term that has "+".
        if (isSum && join == ' ')
            join = '+';
        // The sign goes into the piece before sorting and so travels with its term: -x+3 and 3-x
        // match once the terms are free.
        pieces.push_back(join + key(expression.parts[i], numbersByValue, order));
    }
    const bool termsFree = order == Order::TermsFree || order == Order::BothFree;
    // Only products without a written sign are sorted: 6/x must not match x/6, and 2*x keeps its
    // order too.
    const bool factorsFree = (order == Order::FactorsFree || order == Order::BothFree) &&
                             std::ranges::all_of(expression.joins, [](char join) { return join == ' '; });
    if (isSum ? termsFree : factorsFree)
        std::ranges::sort(pieces);
    // A sum that begins with a written "+" is another form, whatever the order of its terms.
    std::string result = isSum ? (expression.joins[0] == '+' ? "S+[" : "S[") : "P[";
    for (const std::string& piece : pieces)
        result += piece + ",";
    return result + "]";
}

Order orderOf(bool termsFree, bool factorsFree)
{
    if (termsFree && factorsFree)
        return Order::BothFree;
    return termsFree ? Order::TermsFree : factorsFree ? Order::FactorsFree : Order::AsWritten;
}

// Writes the tree with spaces round the signs: 2*x-3 becomes 2 × x - 3. Multiplication without a
// sign stays closed up, as in 2x.
std::string spacedText(const Expression& expression)
{
    switch (expression.kind) {
    case Expression::Kind::Number:
    case Expression::Kind::Letter: return expression.text;
    case Expression::Kind::Bracket: return "(" + spacedText(expression.parts[0]) + ")";
    case Expression::Kind::Power: // an exponent is one signed term, or a bracket that it keeps
        return spacedText(expression.parts[0]) + "^" + spacedText(expression.parts[1]);
    case Expression::Kind::Product: {
        std::string result;
        for (std::size_t i = 0; i < expression.parts.size(); ++i) {
            const char join = expression.joins[i];
            result += join == '*' ? " × " : join == '/' ? " ÷ " : "";
            result += spacedText(expression.parts[i]);
        }
        return result;
    }
    case Expression::Kind::Sum: break;
    }
    std::string result;
    for (std::size_t i = 0; i < expression.parts.size(); ++i) {
        const char join = expression.joins[i];
        // An opening sign stands close to its term, as in -x + 3 and in the exponent of x^-2.
        if (i == 0)
            result += join == ' ' ? "" : std::string(1, join);
        else
            result += std::string(" ") + join + " ";
        result += spacedText(expression.parts[i]);
    }
    return result;
}

} // namespace

std::optional<Expression> Expression::read(std::string_view text)
{
    // The length also bounds the recursion through exponents, which the bracket depth does not
    // count.
    if (text.size() > maxLength)
        return std::nullopt;
    const Tokens found = tokenise(text);
    if (!found.whole)
        return std::nullopt;
    return Reader(found.tokens, found.tokens.size()).readWhole();
}

std::string Expression::spaced() const
{
    return spacedText(*this);
}

AcceptedForms::AcceptedForms(const std::vector<std::string>& forms, ExpressionReading reading) : reading(reading)
{
    if (forms.empty())
        throw std::invalid_argument("no form to accept");
    std::vector<Expression> read;
    for (const std::string& form : forms) {
        std::optional<Expression> expression = Expression::read(form);
        if (!expression)
            throw std::invalid_argument("not an expression: " + form);
        read.push_back(std::move(*expression));
    }
    // The forms show which orders they take: two that differ only in the order of the terms of a sum free that order.
    const auto anyTwoAlike = [&](Order order) {
        // A pair counts only if it differs as written and matches under the order tried. So x+3
        // with 3+x frees the terms, while the same form given twice frees nothing.
        for (std::size_t a = 0; a < read.size(); ++a)
            for (std::size_t b = 0; b < a; ++b)
                if (key(read[a], reading.numbersByValue, Order::AsWritten) !=
                        key(read[b], reading.numbersByValue, Order::AsWritten) &&
                    key(read[a], reading.numbersByValue, order) == key(read[b], reading.numbersByValue, order))
                    return true;
        return false;
    };
    termsInAnyOrder = anyTwoAlike(Order::TermsFree);
    factorsInAnyOrder = anyTwoAlike(Order::FactorsFree);
    // Catches pairs that differ in both ways at once: ab+c and c+ba match only when terms and
    // factors are both free.
    if (!termsInAnyOrder && !factorsInAnyOrder)
        termsInAnyOrder = factorsInAnyOrder = anyTwoAlike(Order::BothFree);
    // The keys must come after the two flags, because keyOf() reads them. Entries are then keyed
    // under the same settings as the forms.
    for (const Expression& expression : read)
        keys.push_back(keyOf(expression));
    for (const std::string& form : forms)
        tokenCounts.push_back(tokenise(form).tokens.size());
}

std::string AcceptedForms::keyOf(const Expression& expression) const
{
    return key(expression, reading.numbersByValue, orderOf(termsInAnyOrder, factorsInAnyOrder));
}

bool AcceptedForms::accepts(std::string_view entry) const
{
    if (entry.size() > Expression::maxLength)
        return false;
    const Tokens found = tokenise(entry);
    const auto isRight = [&](std::size_t end) {
        const std::optional<Expression> expression = Reader(found.tokens, end).readWhole();
        return expression && std::ranges::find(keys, keyOf(*expression)) != keys.end();
    };
    // Here the entry must be used up, with no unknown character in it. Otherwise a beginning is
    // enough: for the form x+3, of 3 tokens, "x+3 = 5" is accepted on its first 3, while x+35 is
    // not, because 35 is one token.
    if (!reading.ignoresTrailing)
        return found.whole && isRight(found.tokens.size());
    // Spelling never changes the number of tokens, so only a beginning as long as a form can be that form.
    return std::ranges::any_of(tokenCounts,
                               [&](std::size_t count) { return count <= found.tokens.size() && isRight(count); });
}

} // namespace mp
