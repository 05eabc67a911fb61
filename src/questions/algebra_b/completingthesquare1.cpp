#include "questions/algebra_b/completingthesquare1.h"

namespace mp {
namespace {

// The solution p + sign × √q of the student's own p and q, when it has an exact decimal: q must be a square.
bool followsOwnSurd(Part& part, const Entry& own, int sign)
{
    const Exact p = Exact::ofDecimal(own.text(0));
    const Exact q = Exact::ofDecimal(own.text(1));
    if (!p.isValid() || !q.isValid() || p.denominator() != 1 || q.denominator() != 1 || wholeRoot(q.numerator()) < 0)
        return false;
    // Only the check follows: a cross still shows the true solution, which its page works out.
    Part theirs = part;
    part.accepts(theirs.equalsExactly(surd(p.numerator(), sign, q.numerator())).check);
    return true;
}

} // namespace

void completingthesquare1::setupquestion()
{
    names = {"U3qu13qu", "alginput", "U3hqu13ans", 4};
    drawCoefficients();

    const auto equation = [this](Node quadratic, int p, int q, int pages) {
        say(column({text("Solve by completing the square."), maths("{} = 0", quadratic)}, 10));
        const Control whole = box(digitsPointAndMinus, 4);
        const Control underRoot = box(digitsPointAndMinus, 4);
        const Part& exact =
            ask(text("Write the solutions in the form $x = p ± √q$."), maths("x = {} ± {}", whole, root(underRoot)))
                .equalsEach({1.0 * p, 1.0 * q})
                .blankWhen(anyEmpty)
                .page(pages);
        const std::vector<std::shared_ptr<Input>> earlier = exact.inputs();
        for (const int sign : {1, -1}) {
            const Exact solution = surd(p, sign, q);
            Part& solved = ask(text(sign > 0 ? "The solution with +, to 2 decimal places."
                                             : "The solution with -, to 2 decimal places."),
                               maths("x = {}", box(digitsPointAndMinus, 6)))
                               .equalsRounded(solution, 2)
                               .demandsPlaces(2)
                               .page(pages + 1);
            // The true solution is right whatever the form holds; anything else is blank while the form is not
            // filled in, since it may follow what the student has yet to write there.
            solved.blankWhen([isTrue = solved.check, unfinished = anyEmptyWith(earlier)](const Entry& entry) {
                return unfinished(entry) && !isTrue(entry);
            });
            solved.followsThrough(earlier,
                                  [sign](Part& part, const Entry& own) { return followsOwnSurd(part, own, sign); });
        }
    };
    equation(firstQuadratic(), -U3qu13c, q1(), 74);
    equation(secondQuadratic(), -U3qu13e, q2(), 76);
}

REGISTER_QUESTION(completingthesquare1);

} // namespace mp
