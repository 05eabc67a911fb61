#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace mp {

// How a textbook writes a term and a signed number, in the markup of maths(), whose "-" is a minus sign.
//
// A term is a coefficient and what it multiplies: letters, a power, a root, a function or a bracket ("x", "n^2",
// "√7", "cos(x)", "(x + 5)"). A coefficient of 1 is not written ("x", "-x", "√7"), nor is a term of 0 after another.

// The coefficient alone, before something that maths() sets itself, such as a root: "3", "-3", nothing for 1, "-"
// for -1.
std::string coefficient(double value);

// A term that opens an expression: "3x", "x", "-x", "-3"; "0" for a coefficient of 0.
std::string term(double coefficient, std::string_view multiplies = {});

// A term after another, its sign spaced as an operation: " + 3x", " - x", " - 3"; nothing for a coefficient of 0.
std::string signedTerm(double coefficient, std::string_view multiplies = {});

struct Term {
    // Any number may stand as a coefficient, a whole one as well, without narrowing it inside braces.
    template <typename Number>
    requires std::is_arithmetic_v<Number> Term(Number coefficient, std::string_view multiplies = {})
        : coefficient(static_cast<double>(coefficient)), multiplies(multiplies)
    {
    }

    double coefficient;
    std::string_view multiplies;
};

// The terms as one expression, those of 0 left out: {2, "x^2"}, {-1, "x"}, {0} give "2x^2 - x"; all 0 give "0".
std::string sumOfTerms(std::initializer_list<Term> terms);

// A term that opens an expression, with a number put in place of what it multiplies: "3(-2)", "-(4)", and "-2" for a
// coefficient of 1, whose number then needs no bracket.
std::string termAt(double coefficient, double number);

// A number after an operation in arithmetic, a negative one bracketed: "8", "(-8)", as in 8 + (-8) and 6 × (-2).
std::string operand(double number);

} // namespace mp
