/*
 * Fills two worked pages on stratified samples, one going from the school to the sample and one
 * going back. The page functions take an exact result from the question, show it through shareOf,
 * then round it to a whole number of people for the answer. The registrations at the end tie them
 * to their page numbers.
 */
#include "questions/statistics/stratified1.h"
#include "worked/page.h"

namespace mp {
namespace {

// A share that ends within 2 places as it is; otherwise to 2 places, as it recurs.
Node shareOf(Exact value)
{
    const std::string exact = value.decimal();
    // The lengths are compared as text: "12.5" is shorter than "12.50", so it is shown with an
    // equals sign, while "12.125" is longer and gets two places and ≈.
    if (exact != "?" && exact.size() <= value.fixed(2).size())
        return maths("= {}", exact);
    return maths("≈ {}", value.fixed(2));
}

Page stratumInSample(const stratified1& q)
{
    // The exact value is kept so that the answer is rounded once: 12.496 shows as about 12.50 but
    // still gives 12, where rounding the shown text would give 13.
    const Exact share = q.yearSevenInSample();
    return page("A stratified sample")
        .step(text("A stratified sample takes each year group in proportion to its size. Year 7 is {} of the {} "
                   "students of the school.",
                   q.strat3, q.strat1))
        .step("So year 7 takes the same share of the 100 students in the sample.",
              maths("{} x 100", frac(Node(q.strat3).named("working1"), Node(q.strat1).named("working2"))))
        .step("Work it out.", shareOf(share).named("working4"))
        .answer(text("Therefore {} need to be taken from year 7 since the context is people and the answer needs to be "
                     "an integer.",
                     share.rounded(0).decimal())
                    .named("working5"));
}

Page stratumInSchool(const stratified1& q)
{
    const Exact size = q.yearTenInSchool();
    return page("A year group from its share of a sample")
        .step(text("The sample takes each year group in proportion to its size. Year 10 is {} of the 100 in the "
                   "sample, so it is the same share of the {} students of the school.",
                   q.strat2, q.strat1),
              maths("{} x {}", frac(Node(q.strat2).named("working1"), Node(100).named("working2")), q.strat1))
        .step("Work it out.", shareOf(size).named("working4"))
        .answer(text("Therefore {} are in year 10 since the context is people and the answer needs to be an integer.",
                     size.rounded(0).decimal())
                    .named("working5"));
}

} // namespace

REGISTER_PAGE(499, stratumInSample);
REGISTER_PAGE(500, stratumInSchool);

} // namespace mp
