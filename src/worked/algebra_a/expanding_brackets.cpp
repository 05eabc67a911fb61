/*
 * Builds the worked solutions for expanding one bracket, and for expanding two brackets and
 * collecting like terms. The question holds a row number counted from 1, which picks both the
 * expression from the bank in simplify2 and the matching row of prepared working held here. The
 * two are matched by position only, so a row added, moved or edited in the bank needs the same
 * change in these tables.
 */
#include "questions/algebra_a/simplify2.h"
#include "worked/page.h"

namespace mp {
namespace {

// The term outside times each term inside, as a line of working goes on from the bracket.
constexpr std::array<const char*, 5> byNumberProducts{
    "3 × x + 3 × 2", "4 × x + 4 × (-2)", "5 × x + 5 × 3", "2 × 3x + 2 × 2", "4 × 2x + 4 × (-3)",
};

// Only the products are written here; the final answer is taken from the bank. Row 1 works out to
// 2x^2 + 3x, and the bank's first row has to say the same.
constexpr std::array<const char*, 5> byTermProducts{
    "x × 2x + x × 3", "x × 3x + x × (-2)", "x × 4x + x × 3", "2x × 3x + 2x × 2", "3x × 2x + 3x × (-3)",
};

// Two brackets expanded, and then their like terms collected.
struct Collecting {
    const char* expanded;
    const char* why;
    const char* letters;
    const char* numbers;
    // Compared as text with the bank's spaced answer, so its spacing and the order of its terms
    // matter.
    const char* collected;
};

constexpr std::array<Collecting, 4> collecting{{
    {"3x + 6 + 4x - 8", "Multiply each term of the first bracket by 3, and each term of the second by 4.",
     "3x + 4x = 7x", "6 - 8 = -2", "7x - 2"},
    {"2x - 4 + 3x + 12", "Multiply each term of the first bracket by 2, and each term of the second by 3.",
     "2x + 3x = 5x", "-4 + 12 = 8", "5x + 8"},
    {"8x - 16 - 3x + 18",
     "Multiply the first bracket by 8. The second is taken away, so multiply it by -3: -3 × (-6) = +18.",
     "8x - 3x = 5x", "-16 + 18 = 2", "5x + 2"},
    {"3x - 6 - 5x + 10",
     "Multiply the first bracket by 3. The second is taken away, so multiply it by -5: -5 × (-2) = +10.",
     "3x - 5x = -2x", "-6 + 10 = 4", "-2x + 4"},
}};

// The first form is the one that the question shows after a cross.
std::string shownAnswer(const BankExpression& expansion)
{
    // Reading the form and writing it out again gives the spacing used on the page. The list of
    // forms must not be empty, since front() needs an element.
    return Expression::read(expansion.forms.front())->spaced();
}

Page oneBracket(std::string heading, const BankExpression& expansion, const char* products, Piece why)
{
    return page(std::move(heading))
        .step("Start with the expression as it is written.", working(1, expansion.question))
        .step(why, maths("{} = {}", working(2, expansion.question), products))
        .answer(working(3, shownAnswer(expansion)));
}

Page expandByNumber(const simplify2& q)
{
    // A row number of 0, or one past the table, ends in an exception from at() and not in a page
    // with the wrong working.
    const int row = q.U2fqu5f - 1;
    return oneBracket("Expanding a bracket", simplify2::byNumber.at(row), byNumberProducts.at(row),
                      "Multiply each term inside the bracket by the number outside it, then work out each product.");
}

Page expandByTerm(const simplify2& q)
{
    const int row = q.U2fqu5g - 1;
    return oneBracket("Expanding a bracket with a letter outside", simplify2::byTerm.at(row), byTermProducts.at(row),
                      text("Multiply each term inside the bracket by the term outside it, then work out each product. "
                           "A letter times itself is "
                           "that letter squared: $x × x = x^2$."));
}

Page expandAndCollect(const simplify2& q)
{
    const int row = q.collectedExpression() - 1;
    const BankExpression& expansion = simplify2::collected.at(row);
    const Collecting& steps = collecting.at(row);
    Page worked = page("Expanding brackets and collecting like terms")
                      .step("Start with the expression as it is written.", working(1, expansion.question))
                      .step(text("Expand each bracket in turn. {}", steps.why),
                            maths("{} = {}", working(2, expansion.question), working(3, steps.expanded)))
                      .step(text("Collect the terms in $x$, then the numbers."),
                            column({maths(steps.letters), maths(steps.numbers)}));
    const std::string answer = shownAnswer(expansion);
    // The bank's form may put the terms in another order. Row 4 collects to -2x + 4; if the bank
    // gives 4 - 2x, the texts differ and an extra step explains the change before the answer.
    if (answer == steps.collected)
        return worked.answer(working(4, steps.collected));
    return worked
        .step("Together they make this. Written with its positive term first, it is the same expression.",
              working(4, steps.collected))
        .answer(maths(answer));
}

} // namespace

REGISTER_PAGE(375, expandByNumber);
REGISTER_PAGE(376, expandByTerm);
REGISTER_PAGE(377, expandAndCollect);

} // namespace mp
