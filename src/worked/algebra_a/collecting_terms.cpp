/*
 * Builds five worked pages on collecting, multiplying and dividing terms, one for each part of
 * simplify1. The questions are rows of fixed banks, and the tables here hold the hand-written
 * working for the same rows. The question's row number counts from 1 and, less 1, indexes both
 * bank and table, so a change to the rows of a bank needs the same change here. A row outside a
 * table makes at() throw.
 */
#include "questions/algebra_a/simplify1.h"
#include "worked/page.h"

namespace mp {
namespace {

// How the terms of each one-letter sum are counted, in the order of the bank.
constexpr std::array<const char*, 6> countingTerms{
    "There are 6 $x$'s added together",
    "There are 5 $x$'s added together",
    "There are 3 $y$'s added together",
    "There are 4 $x$'s added together and 2 $x$'s taken away: 4 - 2 = 2",
    "There are 4 $x$'s added together and 1 $x$ taken away: 4 - 1 = 3",
    "There are 3 $y$'s added together and 1 $y$ taken away: 3 - 1 = 2",
};

// For the page likeTerms. A lone letter enters the sum as 1.
constexpr std::array<const char*, 6> addingNumbers{
    "2 + 3 = 5", "5 - 2 = 3", "6 - 3 = 3", "7 - 3 = 4", "8 - 3 + 2 = 7", "2 + 1 + 4 = 7",
};

// A line of working for a sum in two letters, and why it is the next step.
struct Collecting {
    // The first three rows collect the pair in full. The last two only reorder the terms, so the
    // collecting is left to the answer: 7y - 3y + 6x leads to 4y + 6x.
    const char* working;
    const char* why;
};

constexpr std::array<Collecting, 5> collectingTwoLetters{{
    {"2x + 3x = 5x", "Collect the terms in $x$. The term in $y$ has no like term, so it stays as it is."},
    {"-2x + 4x = 2x", "Collect the terms in $x$, each with its own sign. The term in $y$ stays as it is."},
    {"4x - 2x = 2x", "Collect the terms in $x$. The term in $y$ has no like term, so it stays as it is."},
    {"7y - 3y + 6x",
     "Move the like terms side by side, each with the sign in front of it. Then collect the terms in $y$."},
    {"3y + 2y - 4x",
     "Move the like terms side by side, each with the sign in front of it. Then collect the terms in $y$."},
}};

// Numbers and letters in separate brackets, before either is multiplied out. The fourth row comes
// to 24 and y^3, which the answer shows as two parts.
constexpr std::array<const char*, 5> multiplyingApart{
    "(2 × 3) × (y × y)", "(2) × (y × y)", "(7 × 2) × (y × y)", "(2 × 3 × 4) × (y × y × y)", "(4 × 3 × 1) × (y × y × y)",
};

// The first row divides by a number alone, so its y stays whole. The other two also divide powers,
// which is the case that quotient explains in an extra step.
constexpr std::array<const char*, 3> dividingApart{
    "(14 ÷ 2) × (y)",
    "(15 ÷ 3) × (y^2 ÷ y^1)",
    "(16 ÷ 2) × (y^2 ÷ y^1)",
};

Node sentence(int number, const char* words)
{
    // Named like a line of working, although it is a sentence, so that it fills place 2 between
    // the question and the answer.
    return text(words).named("working" + std::to_string(number));
}

Page startingWith(std::string heading, const BankExpression& entry)
{
    return page(std::move(heading)).step("Start with the expression as it is written.", working(1, entry.question));
}

Page oneLetter(const simplify1& q)
{
    // One index for the bank and for countingTerms. In the fourth row, 4 - 2 = 2 gives the answer
    // 2x. The answer is the first of the entry's forms, so each entry needs at least one.
    const int row = q.U2fqu5a - 1;
    const BankExpression& entry = simplify1::oneLetter.at(row);
    return startingWith("Collecting like terms", entry)
        .step(sentence(2, countingTerms.at(row)))
        .answer(working(3, entry.forms.front()));
}

Page likeTerms(const simplify1& q)
{
    // The table holds only the sum of the numbers; the letter returns with the answer, the entry's
    // first form.
    const BankExpression& entry = simplify1::likeTerms.at(q.U2fqu5b - 1);
    return startingWith("Collecting like terms", entry)
        .step("Every term has the same letter, so add or take away the numbers in front of it, each with its sign. "
              "A letter on its own counts as 1.",
              working(2, addingNumbers.at(q.U2fqu5b - 1)))
        .step("The letter stays as it is.")
        .answer(working(3, entry.forms.front()));
}

Page twoLetters(const simplify1& q)
{
    // The answer is read as an expression and written out spaced. The result of the reading is
    // used without a test, so the first form of each row must be one that Expression::read
    // accepts.
    const BankExpression& entry = simplify1::twoLetters.at(q.U2fqu5c - 1);
    const Collecting& step = collectingTwoLetters.at(q.U2fqu5c - 1);
    return startingWith("Collecting like terms in two letters", entry)
        .step(step.why, working(2, step.working))
        .step("Terms in different letters cannot be collected, so the answer keeps both.")
        .answer(working(3, Expression::read(entry.forms.front())->spaced()));
}

Page product(const simplify1& q)
{
    // The answer is built from two numbered parts, the term and its raised power, so each can be
    // referred to by its own name.
    const BankProduct& product = simplify1::products.at(q.U2fqu5d - 1);
    return page("Multiplying terms")
        .step("Start with the product as it is written.", working(1, product.question))
        .step(text("Multiply the numbers together, and then the letters. A letter on its own counts as 1 of it."),
              working(2, multiplyingApart.at(q.U2fqu5d - 1)))
        .step(text("The power counts the $y$'s multiplied together: $y × y = y^2$ and $y × y × y = y^3$."))
        .answer(maths("{}{}", working(3, product.term), raised(working(4, product.power))));
}

Page quotient(const simplify1& q)
{
    const BankExpression& entry = simplify1::quotients.at(q.U2fqu5e - 1);
    // Kept in a variable because the step on powers is added only for some rows.
    Page worked = page("Dividing terms")
                      .step("Start with the division as it is written.", working(1, entry.question))
                      .step("Divide the numbers, and then the letters.", working(2, dividingApart.at(q.U2fqu5e - 1)));
    // Row 1 has no division of powers to explain.
    if (q.U2fqu5e > 1)
        worked.step(text("To divide powers of the same letter, take away the powers: $y^2 ÷ y^1 = y^1$, which is "
                         "written $y$."));
    return worked.answer(working(3, entry.forms.front()));
}

} // namespace

REGISTER_PAGE(370, oneLetter);
REGISTER_PAGE(371, likeTerms);
REGISTER_PAGE(372, twoLetters);
REGISTER_PAGE(373, product);
REGISTER_PAGE(374, quotient);

} // namespace mp
