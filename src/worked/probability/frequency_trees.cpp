/*
 * Writes the worked pages for a frequency tree, a problem on combined percentages and three picks
 * without replacement. The two frequency tree pages share counts, which fixes the order and the
 * names of the six nodes; the later lines of working carry on from those numbers. The percentage
 * page uses exact fractions and rounds in its answer, and the tins page builds its own tree of
 * branches, whose named fractions reappear in no other order than the one its numbering sets.
 */
#include "questions/probability/probability11.h"
#include "questions/probability/probability9.h"
#include "sheet/tree_diagram.h"
#include "worked/page.h"

namespace mp {
namespace {

// The six counts of the tree, named as the page's first six lines.
std::array<Node, 6> counts(const probability9& q)
{
    // The order is predicted pass, predicted fail, then passed and failed under the first, and
    // passed and failed under the second. Code that replaces a node by index depends on this
    // order.
    const std::array<int, 6> values{
        q.freqtree1 + q.freqtree2, q.freqtree3 + q.freqtree4, q.freqtree1, q.freqtree2, q.freqtree3, q.freqtree4};
    std::array<Node, 6> nodes;
    // The index counts from 0 and the names from 1, so index 4 is working5.
    for (std::size_t i = 0; i < values.size(); ++i)
        nodes[i] = working(static_cast<int>(i) + 1, "{}", values[i]);
    return nodes;
}

Page completeTheTree(const probability9& q)
{
    // Passed adds the first count of each side, as it cuts across the two predictions.
    const int t = q.total(), predictedPass = q.freqtree1 + q.freqtree2, passed = q.freqtree1 + q.freqtree3;
    std::array<Node, 6> nodes = counts(q);
    // A count that the story does not give is what a subtraction leaves.
    const auto worked = [&](std::size_t node, Node sum) { nodes[node] = maths("{} = {}", sum, nodes[node]); };
    // The first argument is an index into the six nodes, not a working number. Each call puts the
    // subtraction in front of the existing node, which keeps its name inside the new one. With
    // counts 30, 10, 5 and 15 the lines are 35 - 30 = 5, 60 - 40 = 20, 40 - 30 = 10 and 20 - 5 =
    // 15. The last needs the results of the first two, so they are worked before it.
    worked(4, working(7, "{} - {}", passed, q.freqtree1));
    worked(1, working(8, "{} - {}", t, predictedPass));
    worked(3, working(9, "{} - {}", predictedPass, q.freqtree1));
    worked(5, working(10, "{} - {}", t - predictedPass, q.freqtree3));
    return page("Completing a frequency tree")
        .show(q.story())
        .step(text("The story gives three counts: {} predicted a pass, {} of them passed, and {} passed in all. Each "
                   "other count is what is left when one part is taken from its whole.",
                   predictedPass, q.freqtree1, passed),
              centred(q.tree(nodes, {}, 60)))
        .step(text("Predicted a fail and passed: those who passed, less those who predicted a pass and passed. "
                   "Predicted a fail: everyone, less those who predicted a pass. The failures on each side are what "
                   "the passes leave of that side."))
        .answer(text("{}, {}, {}, {}, {} and {}", predictedPass, t - predictedPass, q.freqtree1, q.freqtree2,
                     q.freqtree3, q.freqtree4),
                "The counts, parts a to f");
}

Page failedFromTheTree(const probability9& q)
{
    // Failures are the second count of each side: with 10 and 15 failing among 60, the answer is
    // 25/60, left unsimplified.
    const int failed = q.freqtree2 + q.freqtree4, t = q.total();
    const Node tree = q.tree(counts(q), {}, 110);
    return page("A probability from a frequency tree")
        .show(centred(tree))
        .step(text("The people who failed stand at two ends of the tree: {} who predicted a pass and {} who predicted "
                   "a fail.",
                   q.freqtree2, q.freqtree4),
              working(7, "{} + {}", q.freqtree2, q.freqtree4))
        .step(text("Anyone of the {} people at the top may be chosen, so they make the denominator.", t),
              maths("{} = {}", frac(working(7, "{} + {}", q.freqtree2, q.freqtree4), working(8, "{}", t)),
                    frac(working(9, "{}", failed), working(10, "{}", t))))
        .answer(frac(failed, t), "P(failed)");
}

Page boyForTennis(const probability11& q)
{
    // The boys are the rest of 100%, so every share on this page is measured against all the
    // students until the last step turns it into a probability.
    const int g = q.number1, tn = q.number2, bd = q.number3, boys = 100 - g;
    // A percentage of a percentage is the product over 100. With bd = 30 and 40% boys, badminton
    // is 1200 / 100 = 12% and tennis is 40 - 12 = 28%, which matches 0.4 x 0.7 = 0.28 in the last
    // step.
    const Exact badminton = Exact(bd * boys, 100);
    const Exact tennis = Exact(boys) - badminton;
    // The question supplies this value itself, so the steps above it must keep describing the same
    // calculation.
    const Exact answer = q.boyForTennis();
    return page("Combining percentages")
        .step("Think of all the students as 100%.", working(1, "100%"))
        .step("The girls are given as a percentage of all the students.", working(2, "{}%", g))
        .step("The rest of the students are boys.", working(3, "100% - {}% = {}%", g, boys))
        .step(text("{}% of the girls prefer tennis, but no girl is a boy, so they do not count here.", tn),
              working(4, "{}% of {}% = {}%", tn, g, Exact(g * tn, 100).decimal()))
        .step(text("{}% of the boys prefer badminton. Work that out as a share of all the students.", bd),
              working(5, "{}% of {}% = {}%", bd, boys, badminton.decimal()))
        .step("The boys who prefer tennis are the boys less those who prefer badminton.",
              maths("{}  {}", working(6, "P(boy who prefers tennis) = {}% - {}%", boys, badminton.decimal()),
                    working(7, "= {}%", tennis.decimal())))
        .step("As a probability: the share of boys, times the share of them that prefer tennis.",
              working(8, "P(boy who prefers tennis) = {} x {} = {}", Exact(boys, 100).decimal(),
                      Exact(100 - bd, 100).decimal(), answer.decimal()))
        .answer(maths("{}", answer.fixed(2)), "P(boy who prefers tennis), to 2 decimal places");
}

Page threeTins(const probability11& q)
{
    const int t = q.number4, v = q.number5, n = t + v;
    // This is the denominator of every full path, one tin fewer at each pick. It needs at least
    // three tins, or it is 0.
    const int all = n * (n - 1) * (n - 2);
    const auto w = [](int line, int value) { return working(line, "{}", value); };
    // A fraction takes two names, line for the top and line + 1 for the bottom, so callers move on
    // by 2. The same holds for product. Inserting a fraction means renumbering those after it, up
    // to the 37 of the answer.
    const auto fraction = [&](int line, int top, int bottom) { return frac(w(line, top), w(line + 1, bottom)); };
    const auto product = [&](int line, int a, int b, int c) {
        return frac(working(line, "{} x {} x {}", a, b, c), working(line + 1, "{} x {} x {}", n, n - 1, n - 2));
    };
    const Node tomato = text("Tomato").sized(16), vegetable = text("Vegetable").sized(16);
    // Only the branches of the four orders with at least two vegetable tins are drawn, each carrying its fraction.
    std::vector<Branch> tree{
        {fraction(1, t, n),
         tomato,
         {{fraction(5, v, n - 1), vegetable, {{fraction(7, v - 1, n - 2), vegetable, {}, product(9, t, v, v - 1)}}}}},
        {fraction(3, v, n),
         vegetable,
         {{fraction(11, t, n - 1), tomato, {{fraction(13, v - 1, n - 2), vegetable, {}, product(15, v, t, v - 1)}}},
          {fraction(17, v - 1, n - 1),
           vegetable,
           {{fraction(19, t, n - 2), tomato, {}, product(21, v, v - 1, t)},
            {fraction(23, v - 2, n - 2), vegetable, {}, product(25, v, v - 1, v - 2)}}}}},
    };
    // The three mixed orders multiply the same numbers in a different sequence but stay apart,
    // since each has its own path on the tree. With 4 tomato and 6 vegetable tins each is 120, and
    // vvv is 6 * 5 * 4 = 120.
    const int tvv = t * v * (v - 1), vtv = v * t * (v - 1), vvt = v * (v - 1) * t, vvv = v * (v - 1) * (v - 2);
    // All four paths have the same denominator, so their tops can be added: 480 / 720 in that
    // example, shown as 0.67 in the answer.
    const Exact answer(tvv + vtv + vvt + vvv, all);
    return page("Three picks without replacement")
        .show(centred(treeDiagram({}, tree, 96)))
        .step("At least two vegetable tins happens in four orders, and the tree shows only their branches. Along "
              "each, one tin fewer is left at every pick, and one fewer of the kind just opened. Multiply along each "
              "path.",
              maths("{} + {} + {} + {}", fraction(27, tvv, all), fraction(29, vtv, all), fraction(31, vvt, all),
                    fraction(33, vvv, all)))
        .step("The four orders cannot happen together, so add them.",
              maths("{} = {}", fraction(35, tvv + vtv + vvt + vvv, all), numberText(answer.value())))
        .answer(working(37, "{}", answer.fixed(2)), "To 2 decimal places");
}

} // namespace

REGISTER_PAGE(268, completeTheTree);
REGISTER_PAGE(269, failedFromTheTree);
REGISTER_PAGE(270, boyForTennis);
REGISTER_PAGE(271, threeTins);

} // namespace mp
