#include "questions/geometry_a/trigonometry1.h"
#include "worked/page.h"

namespace mp
{
namespace
{

// The three ratios, with the one in use picked out.
Node sohCahToa(std::string_view used)
{
    std::vector<Node> words;
    for (const std::string_view ratio : {"SOH", "CAH", "TOA"}) {
        const Node word = text(ratio).sized(26).bold();
        words.push_back(ratio == used ? highlighted(word.inked(Ink::Accent)) : word.inked(Ink::Muted));
    }
    return row(words, 10).named("formula");
}

Page sideBySine(const char* heading, const RightTriangle& triangle)
{
    return page(heading)
        .show(row({triangle.figure(true), sohCahToa("SOH")}, 70))
        .step("The two sides in the question are the opposite and the hypotenuse, so use sine.",
              maths("sin θ = {}", frac("opposite", "hypotenuse")));
}

Page oppositeBySine(const trigonometry1& q)
{
    return sideBySine("Finding the opposite side with sine", q.first("?"))
        .step("Put in the numbers of the question.",
              maths("{} {}", working(1, "sin({}) =", q.U3qu16e), frac(working(2, "?"), working(3, "{}", q.U3qu16d))))
        .step(text("Multiply both sides by {}.", q.U3qu16d), working(4, "sin({}) x {} = ?", q.U3qu16e, q.U3qu16d))
        .step("Use a calculator set to degrees.", maths("? = {}", q.trig1ans))
        .answer(working(5, "? = {} to 2dp", fixedText(q.trig1ans, 2)));
}

Page hypotenuseBySine(const trigonometry1& q)
{
    return sideBySine("Finding the hypotenuse with sine", q.second("?"))
        .step("Put in the numbers of the question.",
              maths("{} {}", working(1, "sin({}) =", q.U3qu16e), frac(working(2, "{}", q.U3qu16d), working(3, "?"))))
        .step(text("Multiply both sides by the unknown, then divide by sin({}).", q.U3qu16e),
              working(4, "? = {} ÷ sin({})", q.U3qu16d, q.U3qu16e))
        .step("Use a calculator set to degrees.", maths("? = {}", q.trig2ans))
        .answer(working(5, "? = {} to 2dp", fixedText(q.trig2ans, 2)));
}

} // namespace

REGISTER_PAGE(426, oppositeBySine);
REGISTER_PAGE(427, hypotenuseBySine);

} // namespace mp
