#include "questions/algebra_a/simplify1.h"

namespace mp {
namespace {

// Only the first box takes a caret; no right answer needs one, so a power typed there is simply another form.
constexpr Filter withCaret{"^+-xy.0123456789"};
constexpr Filter termFilter{"+-xy.0123456789"};

} // namespace

const std::array<BankExpression, 6> simplify1::oneLetter{{
    {"x + x + x + x + x + x", {"6x"}},
    {"x + x + x + x + x", {"5x"}},
    {"y + y + y", {"3y"}},
    {"x + x + x + x - x - x", {"2x"}},
    {"x + x + x - x + x", {"3x"}},
    {"y - y + y + y", {"2y"}},
}};

const std::array<BankExpression, 6> simplify1::likeTerms{{
    {"2x + 3x", {"5x"}},
    {"5y - 2y", {"3y"}},
    {"6x - 3x", {"3x"}},
    {"7x - 3x", {"4x"}},
    {"8y - 3y + 2y", {"7y"}},
    {"2x + x + 4x", {"7x"}},
}};

// The first form is the one that a cross shows, which is not always the order of the question.
const std::array<BankExpression, 5> simplify1::twoLetters{{
    {"2x + 3x + 2y", {"5x+2y", "2y+5x"}},
    {"6y - 2x + 4x", {"6y+2x", "2x+6y"}},
    {"4x - 2x + 3y", {"3y+2x", "2x+3y"}},
    {"7y + 6x - 3y", {"4y+6x", "6x+4y"}},
    {"3y - 4x + 2y", {"5y-4x", "-4x+5y"}},
}};

const std::array<BankProduct, 5> simplify1::products{{
    {"2y × 3y", "6y", "2"},
    {"y × 2y", "2y", "2"},
    {"7y × 2y", "14y", "2"},
    {"2y × 3y × 4y", "24y", "3"},
    {"4y × 3y × y", "12y", "3"},
}};

const std::array<BankExpression, 3> simplify1::quotients{{
    {"14y ÷ 2", {"7y"}},
    {"15y^2 ÷ 3y", {"5y"}},
    {"16y^2 ÷ 2y", {"8y"}},
}};

void simplify1::setupquestion()
{
    U2fqu5a = randomInRange({1, 6});
    U2fqu5b = randomInRange({1, 6});
    U2fqu5c = randomInRange({1, 5});
    U2fqu5d = randomInRange({1, 5});
    U2fqu5e = randomInRange({1, 3});

    names.shown = "U2fqu5ans";
    say(text("Simplify each expression. Give each answer in its simplest form."));
    // The simplest form is asked for, so 6.0x or 06x is not simplified: numbers keep the spelling of the forms.
    const auto askSimplified = [this](const BankExpression& entry, int number, Filter filter) -> Part& {
        const std::string n = std::to_string(number);
        return ask(maths(entry.question).named("U2fqu5qu" + n), box("U2fqu5ansbox" + n, filter, 7))
            .onOneLine()
            .equalsExpression(entry.forms, {.numbersByValue = false})
            .demands("simplest form");
    };
    askSimplified(oneLetter.at(U2fqu5a - 1), 1, withCaret).page(370);
    askSimplified(likeTerms.at(U2fqu5b - 1), 2, termFilter).page(371);
    askSimplified(twoLetters.at(U2fqu5c - 1), 3, termFilter).page(372);

    const BankProduct& product = products.at(U2fqu5d - 1);
    const Control term = box("U2fqu5ansbox4", termFilter, 5);
    const Control power = box("U2fqu5ansbox4b", termFilter, 2);
    ask(maths(product.question).named("U2fqu5qu4"), maths("{}{}", term, raised(power)))
        .onOneLine()
        .hint(text("Type the power in the small raised box."))
        .equalsExpressions({{product.term}, {product.power}}, {.numbersByValue = false})
        .shows(maths("{}{}", product.term, raised(maths(product.power))))
        .demands("simplest form")
        .blankWhen(firstEmpty)
        .page(373);

    askSimplified(quotients.at(U2fqu5e - 1), 5, termFilter).page(374);
}

REGISTER_QUESTION(simplify1);

} // namespace mp
