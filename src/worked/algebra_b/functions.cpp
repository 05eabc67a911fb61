/*
 * Builds worked pages on function machines, substitution, composite functions and inverses. Most
 * page functions just pick numbers from the question and hand them to a shared builder:
 * substituting, composite or inverseAt. Where a page works backwards, its starting value belongs
 * to a known input, so undoing the steps lands on a whole number. Some results come from the
 * question's own f, g or run while the lines between are worked out here, so the two have to
 * follow the same rule.
 */
#include "maths/terms.h"
#include "questions/algebra_b/functions1.h"
#include "questions/algebra_b/functions2.h"
#include "questions/algebra_b/functions3.h"
#include "questions/algebra_b/functions4.h"
#include "questions/algebra_b/functions5.h"
#include "sheet/machine.h"
#include "worked/equation_steps.h"
#include "worked/page.h"

namespace mp {
namespace {

Node number(int line, int value)
{
    return working(line, "{}", value);
}

Page machineForwards(const functions1& q)
{
    // The machine shows u, then times p, then plus k: 3, 4 and 5 give 12 and then 17. The answer
    // repeats the sum from the last step under number 5.
    const int u = q.question134var1, p = q.question134var2, k = q.question134var4;
    return page("Running a function machine")
        .show(functionMachine(number(1, u), {working(2, "x {}", p), working(4, "+ {}", k)}, maths("?")))
        .step("Put the input through each box in turn, from left to right. First multiply.",
              maths("{} x {} = {}", u, p, number(3, u * p)))
        .step("Then add.", maths("{} + {} = {}", u * p, k, u * p + k))
        .answer(number(5, u * p + k), "Output");
}

Page machineBackwards(const functions1& q)
{
    // The input w is read from the question, not worked out, so the four numbers have to satisfy w
    // * m - s = o. With w = 4, m = 3, s = 2 and o = 10, the page shows 10 + 2 = 12 and 12 ÷ 3 = 4.
    const int w = q.question134var6, m = q.question134var7, s = q.question134var9, o = q.question134var10;
    return page("Running a function machine backwards")
        .show(functionMachine(maths("?"), {working(1, "x {}", m), working(2, "- {}", s)}, number(3, o)))
        .step(text("To find what went in, start from what came out and undo each box, last box first: adding {} "
                   "undoes taking {}, and dividing by {} undoes multiplying by {}.",
                   s, s, m, m),
              functionMachine(number(4, o), {working(5, "+ {}", s), working(7, "÷ {}", m)}, maths("?"),
                              Running::Backwards))
        .step("Undo the subtraction first.", maths("{} + {} = {}", o, s, number(6, o + s)))
        .step("Then undo the multiplication.", maths("{} ÷ {} = {}", o + s, m, w))
        .answer(number(8, w), "Input");
}

// f or g at a number: substitute it for x, multiply, then add or take away.
Page substituting(const std::string& name, const std::string& rule, int times, int at, char sign, int number2)
{
    // Brackets keep a negative number apart from the multiplication sign in front of it, as in 3 x
    // (-2) = -6.
    const std::string bracket = at < 0 ? "(" + std::to_string(at) + ")" : std::to_string(at);
    const int product = times * at;
    // A sign other than '+' means take away. For 3x + 5 at -2 the product is -6 and the value -1.
    // number2 is printed straight after the sign, so it should not be negative itself.
    const int value = sign == '+' ? product + number2 : product - number2;
    Page worked = page("Substituting into a function");
    worked.step("Start with the function.", working(1, rule))
        .step(text("{}.", text("Put {} in place of every $x$", at).named("working2")),
              working(3, "{}({}) = {} {} {}", name, at, termAt(times, at), std::string(1, sign), number2));
    // With no number before x, the line above already holds the product, and there is nothing to multiply.
    if (times == 1)
        worked.step(text("There is no number before $x$, so there is nothing to multiply: {} {}.",
                         sign == '+' ? "add" : "take away", number2));
    // One lot of the number before x is that number itself.
    else if (at == 1)
        worked.step(text(xTermAtOne(times)),
                    working(4, "{}(1) = {} {} {}", name, times, std::string(1, sign), number2));
    else
        worked.step(text("Multiply first: {} x {} = {}.", times, bracket, product),
                    working(4, "{}({}) = {} {} {}", name, at, product, std::string(1, sign), number2));
    return worked.answer(working(5, "{}({}) = {}", name, at, value));
}

Page fAtPositive(const functions2& q)
{
    return substituting("f", q.fRule(), q.question134var14, q.question134var18, '+', q.question134var15);
}

Page fAtNegative(const functions2& q)
{
    // The question stores the size of the number and the minus is put on here. The rule's text
    // comes from fRule, so it has to show the same two numbers that are passed beside it.
    return substituting("f", q.fRule(), q.question134var14, -q.question134var20, '+', q.question134var15);
}

Page gAtPositive(const functions2& q)
{
    return substituting("g", q.gRule(), q.question134var16, q.question134var21, '-', q.question134var17);
}

// fg or gf at a number: the inner function first, then the outer one at what it gives.
Page composite(const functions3& q, bool fOfG, int at)
{
    // f is ax + b and g is cx - d. With a = 2, b = 3, c = 4 and d = 1, fg at 2 does g first,
    // giving 7, and then f, giving 17. gf at 2 also has 7 in the middle but ends at 27, so fOfG
    // must steer the names, the values and the working alike.
    const int a = q.question134var14, b = q.question134var15, c = q.question134var16, d = q.question134var17;
    const std::string inner = fOfG ? "g" : "f", outer = fOfG ? "f" : "g";
    const int middle = fOfG ? q.g(at) : q.f(at);
    const int result = fOfG ? q.f(middle) : q.g(middle);
    const auto substituted = [](int times, int value, char sign, int number2) {
        return maths("{} {} {}", termAt(times, value), std::string(1, sign), number2);
    };
    // Each function keeps its own multiplier and sign, and only the number put into it changes: at
    // for the inner one, middle for the outer one.
    const Node innerWorking = fOfG ? substituted(c, at, '-', d) : substituted(a, at, '+', b);
    const Node outerWorking = fOfG ? substituted(a, middle, '+', b) : substituted(c, middle, '-', d);
    return page("Substituting into a composite function")
        .step("Start with the functions.", column({maths(q.fRule()), maths(q.gRule())}, 6))
        // fg is two variables side by side, so it is set in algebra, italic like f and g alone.
        .step(text("{} means {}: the function next to the bracket is done first.",
                   working(1, "${}{}$({})", outer, inner, at), maths("{}({}({}))", outer, inner, at)))
        .step(text("{}.", text("Substitute $x$ = {} into ${}(x)$", at, inner).named("working2")),
              working(3, "{}({}) = {}", inner, at, innerWorking))
        .step(text("Work it out."), working(4, "{}({}) = {}", inner, at, middle))
        .step(text("{}.", text("Substitute $x$ = {} into ${}(x)$", middle, outer).named("working5")),
              working(6, "{}({}) = {}", outer, middle, outerWorking))
        .step(text("Work it out."), working(7, "{}({}) = {}", outer, middle, result))
        .answer(maths("${}{}$({}) = {}", outer, inner, at, result));
}

Page fgAtPositive(const functions3& q)
{
    return composite(q, true, q.question134var18);
}

Page fgAtNegative(const functions3& q)
{
    return composite(q, true, -q.question134var20);
}

Page gfAtPositive(const functions3& q)
{
    return composite(q, false, q.question134var21);
}

// f^-1(x) = (x - b) / a, or g^-1(x) = (x + d) / c.
Node inverseRule(const std::string& name, char sign, int number2, int divisor, int line)
{
    // The caller passes the sign that undoes the rule, '-' for f and '+' for g. The top takes the
    // number line and the divisor the one after it.
    return maths("{}^-1(x) = {}", name,
                 frac(working(line, "x {} {}", std::string(1, sign), number2), number(line + 1, divisor)));
}

Page inverseOfF(const functions4& q)
{
    // Undoing goes in reverse order, so b is taken away before dividing by a, which must not be 0.
    // For y = 3x + 5 that gives y - 5 = 3x, and the inverse is (x - 5) / 3.
    const int a = q.question134var14, b = q.question134var15;
    return page("Finding an inverse function")
        .step(text("Write $y$ for $f(x)$, then rearrange to find $x$: the inverse undoes $f$."),
              working(1, "y = {}x + {}", a, b))
        .step(text("{}, to leave the $x$ term alone.", text("Subtract {} from both sides", b).named("working2")),
              working(3, "y - {} = {}x", b, a))
        .step(text("{}, to find $x$.", text("Divide both sides by {}", a).named("working4")),
              maths("{} = x", frac(working(5, "y - {}", b), number(6, a))))
        .step(text("The inverse takes $x$ where $y$ stood."))
        .answer(maths("f^-1(x) = {}", frac(working(7, "x - {}", b), number(8, a))));
}

// An inverse at a number: substitute, work out the top, then divide.
Page inverseAt(const std::string& name, char sign, int number2, int divisor, int at)
{
    // The answer uses whole-number division, which drops any remainder, so divisor has to divide
    // top exactly. Both callers see to that by passing a value the function itself gave.
    const int top = sign == '+' ? at + number2 : at - number2;
    return page("Using an inverse function")
        .step("Start with the inverse function.", inverseRule(name, sign, number2, divisor, 1))
        .step(text("{}, on the top of the fraction.", text("Replace $x$ with {}", at).named("working3")),
              maths("{}^-1({}) = {}", name, at,
                    frac(working(4, "{} {} {}", at, std::string(1, sign), number2), number(5, divisor))))
        .step("Work out the top.", maths("{}^-1({}) = {}", name, at, frac(number(6, top), number(7, divisor))))
        .step("Then divide.")
        .answer(working(8, "{}^-1({}) = {}", name, at, top / divisor));
}

Page fInverseAt(const functions4& q)
{
    // q.f turns a chosen input into the number to undo. With f(x) = 3x + 5 and an input of 4, the
    // page starts from 17, has 12 on top and comes back to 4.
    return inverseAt("f", '-', q.question134var15, q.question134var14, q.f(q.question134var21));
}

Page gInverseAt(const functions4& q)
{
    return inverseAt("g", '+', q.question134var17, q.question134var16, q.g(q.question134var19));
}

Page twiceForwards(const functions5& q)
{
    const int m = q.question134var11, s = q.question134var12, w = q.question134var14;
    // run has to multiply by m and then add s, as the printed lines do. For m = 3, s = 2 and w =
    // 4, the first run gives 12 + 2 = 14 and the second 42 + 2 = 44.
    const int once = q.run(w), twice = q.run(once);
    return page("Running a function machine twice")
        .show(column({q.machine(number(1, w), maths("{}", indexed(1))),
                      q.machine(maths("{}", indexed(1)), maths("{}", indexed(2)), "dynamicbox9b", "dynamicbox11b")},
                     10))
        .step(text("The first run: put {} through the machine.", w),
              column({maths("{} x {} = {}", number(3, w), m, number(2, w * m)),
                      maths("{} + {} = {}", number(4, w * m), s, number(5, once))},
                     6))
        .step(text("What comes out goes in again: the second run starts from {}.", once),
              column({maths("{} x {} = {}", number(6, once), m, number(7, once * m)),
                      maths("{} + {} = {}", once * m, s, twice)},
                     6))
        .answer(maths("{} = {}", indexed(2), number(8, twice)));
}

Page twiceBackwards(const functions5& q)
{
    const int m = q.question134var11, s = q.question134var12, e = q.question134var13;
    // The page starts from twice, found by running forwards from the answer e, so both divisions
    // come out whole. With e = 2, m = 3 and s = 2 the runs give 8 and 26, and the undoing goes 24,
    // 8, 6, 2.
    const int once = q.run(e), twice = q.run(once);
    // Taking away comes before dividing, the reverse of the forward machine. The name for the
    // dividing box is passed first although that box stands second, so the two names are easy to
    // swap by mistake. Each use passes its own pair, so the two pictures share no box name.
    const auto undoing = [&](Node in, Node out, const char* divideName, const char* takeName) {
        return functionMachine(std::move(in), {maths("- {}", s).named(takeName), maths("÷ {}", m).named(divideName)},
                               std::move(out), Running::Backwards);
    };
    return page("Running a function machine twice backwards")
        .show(q.machine(maths("{}", indexed(0)), maths("{}", indexed(1))))
        .step(text("Undo the machine: take away {} first, then divide by {}. Run it backwards twice, from {} to {} "
                   "and then to {}.",
                   s, m, indexed(2), indexed(1), indexed(0)),
              column({undoing(number(1, twice), maths("{}", indexed(1)), "dynamicbox9b", "dynamicbox11b"),
                      undoing(maths("{}", indexed(1)), maths("{}", indexed(0)), "dynamicbox9c", "dynamicbox11c")},
                     10))
        .step("The first undoing.", column({maths("{} - {} = {}", twice, s, number(2, twice - s)),
                                            maths("{} ÷ {} = {}", twice - s, m, number(3, once))},
                                           6))
        .step("The second undoing.", column({maths("{} - {} = {}", number(4, once), s, number(5, once - s)),
                                             maths("{} ÷ {} = {}", once - s, m, e)},
                                            6))
        .answer(maths("{} = {}", indexed(0), number(6, e)));
}

} // namespace

REGISTER_PAGE(163, machineForwards);
REGISTER_PAGE(164, machineBackwards);
REGISTER_PAGE(165, fAtPositive);
REGISTER_PAGE(166, fAtNegative);
REGISTER_PAGE(167, gAtPositive);
REGISTER_PAGE(168, fgAtPositive);
REGISTER_PAGE(169, fgAtNegative);
REGISTER_PAGE(170, gfAtPositive);
REGISTER_PAGE(494, inverseOfF);
REGISTER_PAGE(495, fInverseAt);
REGISTER_PAGE(496, gInverseAt);
REGISTER_PAGE(497, twiceForwards);
REGISTER_PAGE(498, twiceBackwards);

} // namespace mp
