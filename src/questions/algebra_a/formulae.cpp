#include "questions/algebra_a/formulae.h"

#include "sheet/figure.h"

#include <cmath>

namespace mp {
namespace {

// Follow-through needs every box of the earlier part to hold a number.
bool allNumbers(const Entry& entry)
{
    for (std::size_t box = 0; box < entry.values.size(); ++box)
        if (std::isnan(entry.number(box)))
            return false;
    return true;
}

} // namespace

Node formulae::rectangle(int a, int b, int c, int d)
{
    // Not to scale: the first side runs along the bottom, the second up the right.
    Figure drawing(230, 140);
    const Point corners[] = {{0, 0}, {150, 0}, {150, 90}, {0, 90}};
    drawing.polygon({corners[0], corners[1], corners[2], corners[3]})
        .side(corners[0], corners[1], maths("({}x + {})", a, b).named("qu13qu1"))
        .side(corners[1], corners[2], maths("({}x + {})", c, d).named("qu13qu2"));
    return notToScale(drawing);
}

void formulae::setupquestion()
{
    U3qu13b = randomInRange({2, 9});
    U3qu13a = randomInRange({2, 3});
    U3qu13c = randomInRange({2, 3});
    U3qu13d = randomInRange({2, 9});
    const int a = U3qu13a, b = U3qu13b, c = U3qu13c, d = U3qu13d;

    names = {.prompt = "formulaequ", .box = "alginput", .shown = "U3hqu13ans"};
    sayBeside(rectangle(a, b, c, d), text("The rectangle has sides $({}x + {})$ and $({}x + {})$.", a, b, c, d));

    const Control squared = box(digitsPointAndMinus, 3);
    const Control linear = box(digitsPointAndMinus, 3);
    const Control number = box(digitsPointAndMinus, 3);
    Part& area =
        ask(text("Write an expression for the area."), maths("Area = {}x^2 + {}x + {}", squared, linear, number))
            .equalsEach({1.0 * a * c, 1.0 * (a * d + c * b), 1.0 * b * d})
            .blankWhen(anyEmpty)
            .page(158);
    // The value at x = 2 of the student's own expression is right too: the powers of 2 of its terms, from the
    // highest, times the coefficients typed. A cross still shows the true value.
    const auto askAtTwo = [this](const char* words, const Part& expression, int value) -> Part& {
        return ask(text(words), box(digitsPointAndMinus, 4))
            .onOneLine()
            .equals(value)
            .blankWhileEmpty(expression.inputs())
            .followsThrough(
                expression,
                [value](Part& own, const Entry& typed) {
                    if (!allNumbers(typed))
                        return false;
                    double atTwo = 0;
                    for (std::size_t term = 0; term < typed.values.size(); ++term)
                        atTwo = 2 * atTwo + typed.number(term);
                    own.equals(atTwo);
                    return true;
                },
                Follows::AlsoTheTrueAnswerShowingIt);
    };
    askAtTwo("Work out the area when $x$ = 2.", area, (2 * a + b) * (2 * c + d)).page(159);

    const Control perimeterLinear = box(digitsPointAndMinus, 3);
    const Control perimeterNumber = box(digitsPointAndMinus, 3);
    Part& perimeter = ask(text("Write an expression for the perimeter."),
                          maths("Perimeter = {}x + {}", perimeterLinear, perimeterNumber))
                          .equalsEach({2.0 * (a + c), 2.0 * (b + d)})
                          .blankWhen(anyEmpty)
                          .page(160);
    askAtTwo("Work out the perimeter when $x$ = 2.", perimeter, 2 * (2 * a + b + 2 * c + d)).page(161);
}

REGISTER_QUESTION(formulae);

} // namespace mp
