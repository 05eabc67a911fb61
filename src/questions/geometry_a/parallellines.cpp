#include "questions/geometry_a/parallellines.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp
{
namespace
{

using enum Transversal::Crossing;
using enum Transversal::Quarter;

struct Relation {
    const char* reason;
    Transversal::Place place; // of the given angle
    const char* field;
};

constexpr Transversal::Place placeOfW{Lower, AboveRight};
constexpr Relation relations[] = {
    {"Alternate", {Upper, BelowLeft}, "value1"},          {"Vertically opposite", {Lower, BelowLeft}, "value5"},
    {"Corresponding", {Upper, AboveRight}, "value2"},     {"Co-interior", {Upper, BelowRight}, "value3"},
    {"On a straight line", {Lower, AboveLeft}, "value4"},
};

} // namespace

const char* parallellines::reason() const
{
    return relations[U3fqu11a - 1].reason;
}

Node parallellines::first(bool linked) const
{
    const Relation& relation = relations[U3fqu11a - 1];
    Transversal lines(w());
    lines.given(relation.place, angleLabel(U3fqu11b, relation.field)).sought(placeOfW, "w");
    return notToScale(linked ? lines.linking(relation.place, placeOfW) : lines);
}

Transversal parallellines::second(Node yLabel) const
{
    return Transversal(U3fqu11c)
        .given(given, angleLabel(U3fqu11c, "value6"))
        .sought(x, "x")
        .sought(y, std::move(yLabel))
        .sought(z, "z");
}

void parallellines::setupquestion()
{
    U3fqu11a = randomInRange({1, 5});
    U3fqu11b = randomInRange({20, 100});
    U3fqu11c = randomInRange({20, 100});

    std::vector<Node> reasons;
    for (const Relation& relation : relations)
        reasons.push_back(atLeast({150, 0}, text(relation.reason)));
    const Choice dots("dot", reasons);

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    const auto entry = [this](const char* letter) { return angleEntry(letter, box(digitsPointAndMinus, 3)); };
    sayBeside(first());
    ask(text("Find $w$ and choose the reason. You need both."), column({entry("w"), column(dots.options(), 4)}, 8))
        .matches({numberText(w()), numberText(U3fqu11a)})
        .accepts([this](const Entry& typed) { return typed.is(0, w()) && typed.is(1, U3fqu11a); })
        .showsWords(w())
        .blankWhen(firstEmpty)
        .page(225);
    sayBeside(notToScale(second()));
    ask(text("Find $x$, $y$ and $z$."), entry("x")).equals(U3fqu11c).page(226);
    ask(entry("y")).equals(U3fqu11c).page(227);
    ask(entry("z")).equals(180 - U3fqu11c).page(228);
}

REGISTER_QUESTION(parallellines);

} // namespace mp
