/*
 * Writes the worked pages for seven basic probability questions: a word on the scale, relative
 * frequency, complements and a two-way table. Each builder reads the numbers of its question,
 * recomputes the intermediate values and chains them into a Page. Pairs of parts that differ only
 * in their inputs share a builder, greenBalls or fromTheTable. The registrations at the end tie
 * each builder to a question number.
 */
#include "questions/probability/probability1.h"
#include "questions/probability/probability2.h"
#include "questions/probability/probability3.h"
#include "questions/probability/probability8.h"
#include "sheet/figure.h"
#include "worked/page.h"

namespace mp {
namespace {

// The probability scale from 0 to 1 in quarters, with its five words and a mark at the probability given.
Node wordScale(int quarters)
{
    constexpr double length = 400;
    Figure scale(length + 80, 130);
    scale.line({{0, 0}, {length, 0}});
    constexpr std::array<const char*, 5> ticks{"0", "¼", "½", "¾", "1"};
    for (int q = 0; q <= 4; ++q) {
        // The length is a double, so the division keeps any fraction. Tick 3 stands at 400 * 3 / 4
        // = 300, and the blue mark below uses the same formula, so it lands exactly on a tick.
        const Point at{length * q / 4, 0};
        scale.line({at + Point{0, -6}, at + Point{0, 6}}, markPen)
            .label(at + Point{0, 8}, text(ticks[q]), {0, 1})
            .label(at + Point{0, -8}, text(probability1::words[q]).sized(16), {0, -1});
    }
    const Point blue{length * quarters / 4, 0};
    scale.circle(blue, 6, Ink::Accent, {Ink::Accent, 1})
        .arrow(blue + Point{0, 52}, blue + Point{0, 10}, {Ink::Accent, 1.5});
    scale.label(blue + Point{0, 54}, maths("P(Blue)").inked(Ink::Accent), {0, 1});
    return centred(scale);
}

Page blueWord(const probability1& q)
{
    // The probabilities are held as whole quarters. With red = 1 the line reads 1 - 1/4 = 3/4;
    // with red = 2 it gains a third term, 1/2. The position of blue on the scale comes from the
    // same count.
    const int red = q.totalno2b, blue = 4 - red;
    // Two quarters are a half, which the scale calls even.
    const Node difference = red == 2 ? maths("P(Blue) = 1 - {} = {} = {}", frac(2, 4), frac(2, 4), frac(1, 2))
                                     : maths("P(Blue) = 1 - {} = {}", frac(red, 4), frac(blue, 4));
    // The question counts its words from 1 and the array counts from 0, hence the 1 taken off the
    // index in the answer.
    return page("Describing a probability in words")
        .step("Every ball is red or blue, so the two probabilities add up to 1.", working(1, "P(Blue) = 1 - P(Red)"))
        .step("Put in the probability of red from the question.", difference.named("working2"))
        .step("Find that probability on the scale: the word nearest to it describes it.", wordScale(blue))
        .answer(text(probability1::words[q.blueWord() - 1]).named("working3"), "The word");
}

Page greenBalls(int n, int f)
{
    // The factor of 10 cancels the tenths in the relative frequency, so the product is a whole
    // number. With n = 3 and f = 4 there are 120 balls, and 0.4 x 120 = 48, which is n * f * f.
    const int balls = n * f * 10;
    return page("Using relative frequency")
        .step("The relative frequency is the share of the picks that were green. Write it as a percentage.",
              working(1, "P(green) = {} = {}% chance", fixedText(f / 10.0, 1), f * 10))
        .step("That share of all the balls is expected to be green.", working(2, "Find {}% of {}", f * 10, balls))
        .step("Multiply the number of balls by the relative frequency.",
              working(3, "{} x {} = {}", fixedText(f / 10.0, 1), balls, n * f * f))
        .answer(maths("{}", n * f * f), "Green balls");
}

Page firstBag(const probability2& q)
{
    return greenBalls(q.probability1b, q.probability2b);
}

Page secondBag(const probability2& q)
{
    return greenBalls(q.probability1bb, q.probability2bb);
}

Page tail(const probability3& q)
{
    // The tail is taken from whole tenths before dividing, so 3 gives 0.3 and 7 / 10 = 0.7, with
    // no subtraction of rounded doubles.
    const double head = q.probability1b / 10.0, tail = (10 - q.probability1b) / 10.0;
    return page("The probability of the other outcome")
        .step("A toss gives a head or a tail, and nothing else, so P(head) and P(tail) add up to 1.",
              maths("P(tail) = 1 - P(head)"))
        .step("Take the probability of a head away from 1.",
              working(1, "1 - {} = {}", fixedText(head, 1), fixedText(tail, 1)))
        .answer(maths("P(tail) = {}", fixedText(tail, 1)));
}

Page notRed(const probability3& q)
{
    const int total = q.total();
    // The total appears four times, once over itself for the 1 and once under each of the other
    // two fractions. Each appearance is a new node, so each can carry its own name.
    const auto over = [total](const char* name) { return Node(total).named(name); };
    return page("The probability that something does not happen")
        .step("A counter is red or not red, so the two probabilities add up to 1.", maths("P(not red) = 1 - P(red)"))
        .step(text("Write 1 as {} over {}, so that both fractions have the same denominator.", total, total),
              maths("{} - {} = {}", frac(over("probtext1"), over("probtext2")),
                    frac(Node(q.probability1bb).named("probtext3"), over("probtext4")),
                    frac(Node(q.probability2bb).named("probtext5"), over("probtext6"))))
        .answer(maths("P(not red) = {}", frac(q.probability2bb, total)));
}

Page fromTheTable(const probability8& q, bool amongTennis)
{
    // For the tennis part the column total replaces the grand total as the denominator, because
    // the choice is made among tennis players only. With twtno2 = 8 and twtno5 = 12 the fraction
    // is 12/20.
    const int top = amongTennis ? q.twtno5 : q.twtno1 + q.twtno2;
    const int bottom = amongTennis ? q.twtno2 + q.twtno5 : q.twttotal;
    Page steps = page("Probabilities from a two-way table");
    steps.step("Complete the table: each total is the sum of its row or column, and the other cells are what a total "
               "leaves. The cells worked out are in blue.",
               centred(q.table(true)));
    if (amongTennis)
        steps.step("Only the students who prefer tennis can be chosen, so the column total of tennis is the "
                   "denominator. The girls among them are the numerator.");
    else
        steps.step("Any of the students can be chosen, so all of them make the denominator. The boys, the total of "
                   "their row, are the numerator.");
    // The probability is named for what is chosen, and simplified where it can be; any fraction of it is right.
    const Fraction simplest = Fraction{top, bottom}.lowestTerms();
    const Node found = frac(working(1, "{}", top), working(2, "{}", bottom));
    const char* named = amongTennis ? "P(tennis player is a girl)" : "P(boy)";
    // An unchanged denominator means that nothing cancelled, so the simplified form is left out.
    // 12/20 becomes 3/5 and is shown as a second step; 7/20 stays as it is.
    return steps.answer(simplest.denominator == bottom ? text("{} = {}", named, found)
                                                       : text("{} = {} = {}", named, found, frac(simplest)));
}

Page boy(const probability8& q)
{
    return fromTheTable(q, false);
}

Page girlAmongTennis(const probability8& q)
{
    return fromTheTable(q, true);
}

} // namespace

// Each line initialises a static bool, so registration happens as a side effect of start-up. The
// question type is deduced from the builder's parameter, and a number paired with a question of
// another type makes the reference cast throw when the page is filled. The number is also part of
// the variable's name, so using one twice here does not compile.
REGISTER_PAGE(249, blueWord);
REGISTER_PAGE(250, firstBag);
REGISTER_PAGE(251, secondBag);
REGISTER_PAGE(252, tail);
REGISTER_PAGE(253, notRed);
REGISTER_PAGE(266, boy);
REGISTER_PAGE(267, girlAmongTennis);

} // namespace mp
