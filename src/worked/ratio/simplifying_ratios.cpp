/*
 * Reduces ratios to their simplest form or to the form 1 : n : m, and sets out the division on the
 * page. dividedRatio draws the row of arrows that the pages share, and dividedBy gives the same
 * numbers again for the answer line. The part, concrete and cake functions pass their fields on to
 * twoTerms, threeTerms or unitForm, while balls and squares build their own pages. squares works
 * out its factor here; the other simplifying pages take theirs from the question.
 */
#include "questions/ratio/ratio2.h"
#include "questions/ratio/ratio3.h"
#include "questions/ratio/ratio8.h"
#include "sheet/ratio_row.h"
#include "worked/page.h"

namespace mp {
namespace {

// The ratio, an arrow under each term dividing it by the factor, and what that leaves.
// With a first working number, the arrows are named from it on.
Node dividedRatio(const std::vector<int>& terms, int factor, std::vector<Node> labels = {}, int firstWorking = 0)
{
    // scaledRatio gets one arrow for each term, so the loop follows terms.size() and serves both
    // two and three terms.
    std::vector<Node> arrows;
    for (std::size_t i = 0; i < terms.size(); ++i)
        arrows.push_back(firstWorking > 0 ? working(firstWorking + static_cast<int>(i), "÷ {}", factor)
                                          : maths("÷ {}", factor));
    return scaledRatio(ratioTerms(terms), arrows, ratioTerms(dividedBy(terms, factor)), std::move(labels));
}

Page twoTerms(const std::vector<int>& terms, int factor)
{
    // The last step speaks of 1 and the second term, so the factor has to equal the first term: 4
    // : 12 with a factor of 4 gives 1 : 3. The two arrows take working2 and working3, which is why
    // the answer is working4.
    const std::vector<int> simplest = dividedBy(terms, factor);
    return page("Simplifying a ratio")
        .step("Write the ratio down.", ratioText(terms).named("working1"))
        .step(text("Find the highest common factor of the terms: {} is the largest number that divides both {} and "
                   "{}. Divide both terms by it.",
                   factor, terms[0], terms[1]),
              dividedRatio(terms, factor, {}, 2))
        .step(text("1 and {} have no common factor but 1, so the ratio is now in its simplest form.", simplest[1]))
        .answer(ratioText(simplest).named("working4"));
}

// Where the factor is 1, dividing by it would change nothing, so the page says the ratio is already simplest.
Node alreadySimplest()
{
    return text("The ratio is already in its simplest form.").named("working2");
}

Page threeTerms(const std::vector<int>& terms, int factor)
{
    Page worked = page("Simplifying a ratio");
    worked.step("Write the ratio down.", ratioText(terms).named("working1"));
    // The sentence for a factor of 1 rests on the first two terms alone. It would not fit 6 : 10 :
    // 15, where the three share only 1 but 6 and 10 share 2. Both branches use up working2, so the
    // answer is working3 either way.
    if (factor == 1)
        worked.step("The first two terms have no common factor but 1, so no number but 1 divides all three terms.",
                    alreadySimplest());
    else
        worked
            .step("Find the highest common factor of all three terms: the largest number that divides each of them.",
                  maths("Divide all terms by {}", factor).named("working2"))
            .step("Divide every term by it, so the ratio keeps its proportions.", dividedRatio(terms, factor));
    // Dividing by a factor of 1 leaves the terms as they were, so both branches can end here.
    return worked.answer(ratioText(dividedBy(terms, factor)).named("working3"));
}

Page unitForm(const std::vector<int>& terms, std::vector<Node> labels)
{
    // The first term is the divisor, so it must not be 0, and the others must be multiples of it
    // because dividedBy gives whole numbers: 2 : 6 : 10 becomes 1 : 3 : 5.
    return page("Writing a ratio in the form 1 : n : m")
        .step("Write the ratio down.", ratioText(terms).named("working1"))
        .step(text("To make the first term 1, divide it by itself: {} ÷ {} = 1.", terms[0], terms[0]),
              maths("Divide all terms by {}", terms[0]).named("working2"))
        .step("Divide the other terms by the same number, so the ratio keeps its proportions.",
              dividedRatio(terms, terms[0], std::move(labels)))
        .answer(ratioText(dividedBy(terms, terms[0])).named("working3"));
}

Page part1(const ratio2& q)
{
    return twoTerms({q.U2fqu6a, q.U2fqu6b}, q.U2fqu6c);
}

Page part2(const ratio2& q)
{
    return twoTerms({q.U2fqu6d, q.U2fqu6e}, q.U2fqu6f);
}

Page part3(const ratio2& q)
{
    return threeTerms({q.U2fqu6g, q.U2fqu6h, q.U2fqu6i}, q.U2fqu6j);
}

Page part4(const ratio2& q)
{
    return threeTerms({q.U2fqu6k, q.U2fqu6l, q.U2fqu6m}, q.U2fqu6n);
}

Page concrete(const ratio3& q)
{
    return unitForm({q.U2fqu6a, q.U2fqu6b, q.U2fqu6c}, {text("sand"), text("cement"), text("water")});
}

Page cake(const ratio3& q)
{
    return unitForm({q.U2fqu6f, q.U2fqu6g, q.U2fqu6h}, {text("egg"), text("flour"), text("water")});
}

Page balls(const ratio8& q)
{
    // Blue is numeracyratio1 and red is numeracyratio2, and the labels further down rely on this
    // order. With 12 and 18 and a factor of 6, the answer is 2 : 3.
    const std::vector<int> stated{q.numeracyratio1, q.numeracyratio2};
    const std::vector<int> simplest = dividedBy(stated, q.ratiosimplify1);
    return page("Simplifying a ratio")
        .step("Write the numbers as a ratio, blue first, as the question asks.", ratioText(stated).named("working1"))
        .step(
            text("{} is the highest common factor of {} and {}.", q.ratiosimplify1, q.numeracyratio1, q.numeracyratio2),
            maths("Divide both terms by {}", q.ratiosimplify1).named("working2"))
        .step("Divide both terms by it.", dividedRatio(stated, q.ratiosimplify1, {text("blue"), text("red")}))
        .answer(ratioText(simplest).named("working3"));
}

Page squares(const ratio8& q)
{
    const std::vector<int> counts = q.counts();
    // A count of 0 is divided by anything, so the factor is that of the other counts.
    const int factor = commonFactor(counts);
    // These must match the order in which counts() returns the three kinds.
    const std::vector<Node> labels{text("circles"), text("crosses"), text("triangles")};
    Page worked = page("Writing a ratio of counts");
    worked.show(q.squares())
        .step("Count each kind of square, in the order the question asks: circles, crosses, then triangles.",
              ratioRow(ratioTerms(counts), labels).named("working1"));
    // Counts of 3, 4 and 5 stop here, with the counts themselves as the answer. Counts of 4, 0 and
    // 6 go on with a factor of 2, and the answer then gives both 4 : 0 : 6 and 2 : 0 : 3.
    if (factor == 1)
        return worked.step("No number but 1 divides all the counts.", alreadySimplest())
            .answer(ratioText(counts).named("working3"));
    return worked
        .step(text("{} is the highest common factor of the counts.", factor),
              maths("Divide all terms by {}", factor).named("working2"))
        .step("Divide every count by it. Any ratio with these proportions is right too.",
              dividedRatio(counts, factor, labels))
        .answer(text("{}, or {} in its simplest form", ratioText(counts),
                     ratioText(dividedBy(counts, factor)).named("working3")));
}

} // namespace

REGISTER_PAGE(284, part1);
REGISTER_PAGE(285, part2);
REGISTER_PAGE(286, part3);
REGISTER_PAGE(287, part4);
REGISTER_PAGE(288, concrete);
REGISTER_PAGE(289, cake);
REGISTER_PAGE(302, balls);
REGISTER_PAGE(303, squares);

} // namespace mp
