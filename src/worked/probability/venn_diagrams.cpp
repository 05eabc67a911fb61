/*
 * Writes the worked pages for two Venn diagram questions, one about pets and one about nine
 * numbers. The pet pages complete the diagram, shade the region asked for and subtract to find it.
 * The number pages sort the list, shade the regions of an event and put their count over nine. In
 * both groups a shared builder makes the page, and the small functions supply the regions, wording
 * and counts, which have to describe the same event.
 */
#include "questions/probability/probability4.h"
#include "questions/probability/probability5.h"
#include "sheet/notation.h"
#include "worked/page.h"

namespace mp {
namespace {

// The diagram of the question, complete, with the region of the answer shaded.
Page completedDiagram(const probability4& q, VennRegion region)
{
    // The count for dog only is left unnamed here, while the overlap, cat only and neither get
    // names.
    VennDiagram venn = q.diagram(Node(q.question135var2).named("qu6text"), Node(q.question135var3).named("qu7text"),
                                 Node(q.question135var4).named("qu8text"));
    venn.shaded = {region};
    return page("Completing a Venn diagram").show(row({q.facts(), venn}, 30));
}

// A circle holds everyone with that pet, so taking away the other region of the circle leaves the answer.
Page circleLess(const probability4& q, VennRegion region, const char* pet, int inOther, const char* other, int answer,
                std::string label)
{
    // The circle's total is rebuilt from its two regions, so the subtraction always returns the
    // answer: 12 and 5 make 17, and the page shows 17 - 12 = 5.
    const int total = inOther + answer;
    return completedDiagram(q, region)
        .step(text("The {} circle holds all {} students with a {}. The {} {}, so take them away.", pet, total, pet,
                   inOther, other),
              working(1, "{} {}s - {} = {}", total, pet, inOther, answer))
        .answer(maths("{}", answer), std::move(label));
}

Page dogAndCat(const probability4& q)
{
    // The dog circle is dog only plus the overlap, so taking away dog only leaves the overlap.
    return circleLess(q, VennRegion::Both, "dog", q.question135var1, "with no cat stand outside the overlap",
                      q.question135var2, "In the overlap");
}

Page catOnly(const probability4& q)
{
    // The cat circle shares that overlap, which is now the part taken away.
    return circleLess(q, VennRegion::RightOnly, "cat", q.question135var2, "in the overlap have a dog too",
                      q.question135var3, "Cat only");
}

Page neither(const probability4& q)
{
    // The four regions do not overlap, so their sum counts each student once.
    const int asked = q.question135var1 + q.question135var2 + q.question135var3 + q.question135var4;
    return completedDiagram(q, VennRegion::Neither)
        .step(text("The rectangle holds all {} students asked. Take away the three regions inside the circles.", asked),
              working(1, "{} in total - {} - {} - {} = {}", asked, q.question135var1, q.question135var2,
                      q.question135var3, q.question135var4))
        .answer(maths("{}", q.question135var4), "Neither");
}

// The nine numbers sorted into the diagram, and the count of those in the shaded regions over 9.
Page countOverNine(const probability5& q, std::vector<VennRegion> regions, const char* event, Node counted, int count,
                   Node sum = {})
{
    // The diagram arrives with the numbers already sorted; only the shading is set for the event.
    VennDiagram venn = q.sorted();
    venn.shaded = std::move(regions);
    std::string list;
    // The comma goes before each number except the first, so the list has none at either end.
    for (const int number : q.question136var)
        list += (list.empty() ? "" : ", ") + std::to_string(number);
    // Names run in reading order: the list is working1, the sentence from howMany is working2 and
    // the count is working3. The event text is used both in the step and in the answer's label.
    return page("Probability from a Venn diagram")
        .show(centred(venn))
        .step("Each of the nine numbers is equally likely to be chosen.", working(1, "{}", list))
        .step(counted, column({sum, text("P({}) = {}", event, frac(working(3, "{}", count), 9))}, 8))
        .answer(frac(count, 9), text("P({})", event).flat());
}

// How many numbers of the list are of a kind, in the singular for one of them.
Node howMany(int count, const char* one, const char* many)
{
    // Only a count of 1 takes the singular, so 0 reads as a plural.
    return (count == 1 ? text("There is 1 {} in this list.", one) : text("There are {} {} in this list.", count, many))
        .named("working2");
}

Page multipleOf3(const probability5& q)
{
    const int count = q.answermultiplesof3;
    // The right circle holds the multiples of 3, so it takes both the overlap and the part outside
    // it.
    return countOverNine(q, {VennRegion::Both, VennRegion::RightOnly}, "a multiple of 3",
                         howMany(count, "multiple of 3", "multiples of 3"), count);
}

Page notMultipleOf3(const probability5& q)
{
    // The complement is shaded as the two regions outside the right circle. With 3 multiples of 3
    // the count is 9 - 3 = 6.
    const int count = 9 - q.answermultiplesof3;
    return countOverNine(q, {VennRegion::LeftOnly, VennRegion::Neither}, "not a multiple of 3",
                         howMany(count, "number that is not a multiple of 3", "numbers that are not multiples of 3"),
                         count);
}

Page evenOrMultipleOf3(const probability5& q)
{
    // Numbers in both circles would be counted twice without the subtraction: 4 even, 3 multiples
    // of 3 and 1 in both give 6. The optional sum passed below shows this on the page.
    const int count = q.answermultiplesof3 + q.answermultiplesof2 - q.combocount;
    return countOverNine(
        q, {VennRegion::LeftOnly, VennRegion::Both, VennRegion::RightOnly}, "even or a multiple of 3, or both",
        column({howMany(count, "number that is either even or a multiple of 3 or both",
                        "numbers that are either even or multiples of 3 or both"),
                text("The numbers in the overlap are counted with the even numbers and again with the multiples of "
                     "3, so take them away once.")},
               4),
        count, maths("{} + {} - {} = {}", q.answermultiplesof2, q.answermultiplesof3, q.combocount, count));
}

Page evenAndMultipleOf3(const probability5& q)
{
    // Only the overlap satisfies both conditions, so its count needs no arithmetic.
    const int count = q.combocount;
    return countOverNine(
        q, {VennRegion::Both}, "even and a multiple of 3",
        howMany(count, "number that is even and a multiple of 3", "numbers that are even and multiples of 3"), count);
}

} // namespace

REGISTER_PAGE(254, dogAndCat);
REGISTER_PAGE(255, catOnly);
REGISTER_PAGE(256, neither);
REGISTER_PAGE(257, multipleOf3);
REGISTER_PAGE(258, notMultipleOf3);
REGISTER_PAGE(259, evenOrMultipleOf3);
REGISTER_PAGE(260, evenAndMultipleOf3);

} // namespace mp
