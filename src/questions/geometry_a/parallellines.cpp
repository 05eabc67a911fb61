/*
 * Sets two questions on parallel lines cut by a transversal: one angle with the reason for it,
 * then three angles from a single given one. A table of relations drives the first, supplying the
 * reason, the place of the given angle and the name of its label. The drawings take their slope
 * from the same values that the answers use.
 */
#include "questions/geometry_a/parallellines.h"

#include "questions/geometry_a/angle_marks.h"

namespace mp {
namespace {

using enum Transversal::Crossing;
using enum Transversal::Quarter;

struct Relation {
    const char* reason;
    Transversal::Place place; // of the given angle
    const char* field;
};

constexpr Transversal::Place placeOfW{Lower, AboveRight};
// The order sets the option numbers of the reasons, counted from 1. The numbers in the field names
// do not follow it: the second entry has value5.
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

// The sought angle stays in one place, and the relation alone moves the given one. A linked
// drawing also joins the two places.
Transversal parallellines::first(bool linked) const
{
    const Relation& relation = relations[U3fqu11a - 1];
    Transversal lines(w());
    lines.given(relation.place, angleLabel(U3fqu11b, relation.field)).sought(placeOfW, "w");
    return linked ? lines.linking(relation.place, placeOfW) : lines;
}

// The angle given also sets the slope of the lines.
Transversal parallellines::second() const
{
    return Transversal(U3fqu11c)
        .given(given, angleLabel(U3fqu11c, "value6"))
        .sought(x, "x")
        .sought(y, "y")
        .sought(z, "z");
}

void parallellines::setupquestion()
{
    U3fqu11a = randomInRange({1, 5});
    U3fqu11b = randomInRange({20, 100});
    U3fqu11c = randomInRange({20, 100});

    std::vector<Node> reasons;
    // The options come from the same table as the drawing, so U3fqu11a is the right choice without
    // any conversion.
    for (const Relation& relation : relations)
        reasons.push_back(atLeast({160, 0}, text(relation.reason)));
    const Choice dots("dotpress", reasons);

    names = {.box = "U3fqu11ansbox", .shown = "U3fqu11ans"};
    const auto entry = [this](const char* letter) { return angleEntry(letter, box(digitsPointAndMinus, 3)); };
    sayBeside(first(), requestNotToScale("Work out the lettered angles."));
    // One mark needs two values in this order, the angle and then the number of the reason: with
    // corresponding angles the second must be 3. The factors make doubles of both ints.
    ask(entry("w").sized(20), dots)
        .hint(text("Choose the reason too. You need both for the mark."))
        .markedAtTop()
        .equalsEach({1.0 * w(), 1.0 * U3fqu11a})
        .showsWords(w())
        .blankWhen(firstEmpty)
        .page(225);
    sayBeside(second());
    ask(entry("x")).markedAtTop().equals(U3fqu11c).page(226);
    ask(entry("y")).markedAtTop().equals(U3fqu11c).page(227);
    // The angle z lies on a straight line with one equal to the given angle: 70 gives 70 for x and
    // y, and 110 here.
    ask(entry("z")).markedAtTop().equals(180 - U3fqu11c).page(228);
}

REGISTER_QUESTION(parallellines);

} // namespace mp
