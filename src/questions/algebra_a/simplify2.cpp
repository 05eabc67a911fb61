/*
 * Asks three expansion parts, each picked at random from a fixed table whose entries hold a
 * question and the typed forms that count as right. setupquestion draws all the indices first,
 * then one helper turns an entry into a part with its box, accepted forms and names. The third
 * part also depends on the second part's draw, through collectedExpression, so the draws have to
 * be finished before that is called.
 */
#include "questions/algebra_a/simplify2.h"

namespace mp {
namespace {

// The boxes take powers typed with a caret, so no bracket or space can stand in them.
constexpr Filter expansionFilter{"^+-xy.0123456789"};

} // namespace

const std::array<BankExpression, 5> simplify2::byNumber{{
    {"3(x + 2)", {"3x+6", "6+3x"}},
    {"4(x - 2)", {"4x-8", "-8+4x"}},
    {"5(x + 3)", {"5x+15", "15+5x"}},
    {"2(3x + 2)", {"6x+4", "4+6x"}},
    {"4(2x - 3)", {"8x-12", "-12+8x"}},
}};

const std::array<BankExpression, 5> simplify2::byTerm{{
    {"x(2x + 3)", {"2x^2+3x", "3x+2x^2"}},
    {"x(3x - 2)", {"3x^2-2x", "-2x+3x^2"}},
    {"x(4x + 3)", {"4x^2+3x", "3x+4x^2"}},
    {"2x(3x + 2)", {"6x^2+4x", "4x+6x^2"}},
    {"3x(2x - 3)", {"6x^2-9x", "-9x+6x^2"}},
}};

const std::array<BankExpression, 4> simplify2::collected{{
    {"3(x + 2) + 4(x - 2)", {"7x-2", "-2+7x"}},
    {"2(x - 2) + 3(x + 4)", {"5x+8", "8+5x"}},
    {"8(x - 2) - 3(x - 6)", {"5x+2", "2+5x"}},
    {"3(x - 2) - 5(x - 2)", {"4-2x", "-2x+4"}},
}};

// Draws 1 and 2 stand for themselves, while 3 and 4 both leave the choice to U2fqu5g: h = 4 with g
// = 3 gives 3, and h = 3 with g = 5 gives 4. Before the draws it gives 0, for which the lookup
// at(0 - 1) would throw.
int simplify2::collectedExpression() const
{
    if (U2fqu5h <= 2)
        return U2fqu5h;
    return U2fqu5g == 3 ? 3 : 4;
}

void simplify2::setupquestion()
{
    U2fqu5f = randomInRange({1, 5});
    U2fqu5g = randomInRange({1, 5});
    U2fqu5h = randomInRange({1, 4});

    say(text("Expand and simplify. Give each answer in its simplest form."));
    const auto askExpansion = [this](const BankExpression& expansion, int number) -> Part& {
        const std::string n = std::to_string(number);
        // The simplest form is asked for, so 6.0x is not simplified: numbers keep the spelling of the forms.
        Part& part = ask(maths(expansion.question).named("U2fqu5qu" + n), box("U2fqu5ansbox" + n, expansionFilter, 9))
                         .onOneLine()
                         .equalsExpression(expansion.forms, {.numbersByValue = false})
                         .demands("simplest form");
        // The name is put on the value shown holds at this point, so a later step that replaced
        // shown would lose it.
        part.shown = part.shown.named("U2fqu5ans" + n);
        return part;
    };
    askExpansion(byNumber.at(U2fqu5f - 1), 6).page(375);
    askExpansion(byTerm.at(U2fqu5g - 1), 7)
        .hint(text("Type {} for a power: {} for $x^2$.", typed("^"), typed("x^2")))
        .page(376);
    askExpansion(collected.at(collectedExpression() - 1), 8).page(377);
}

REGISTER_QUESTION(simplify2);

} // namespace mp
