/*
 * Builds one worked page for each of four transformations of a graph. The four registered
 * functions only choose a number; transformationPage does the rest, drawing the graph, explaining
 * the move, following the lowest point and giving the answer. The equations, descriptions and
 * points come from the question's own namespace, and only the explanations are kept here.
 */
#include "questions/algebra_b/graphtransformations1.h"
#include "worked/page.h"

namespace mp {
namespace {

// Why each transformation moves the points of y = f(x) as it does.
constexpr std::array<const char*, 4> explained{
    "The 3 is added after $f$ has been worked out, so every $y$ is 3 more. Each point moves 3 up, and the shape stays "
    "the same.",
    "The 3 is taken from $x$ before $f$ is worked out, so the graph reaches each $y$ 3 later along the x-axis. Each "
    "point "
    "moves 3 to the right: inside the brackets, minus moves it the way that looks backwards.",
    "The minus is outside $f$, so every $y$ changes sign. Points above the x-axis go below it and the other way round: "
    "the graph turns upside down over the x-axis.",
    "The minus is inside the brackets, so every $x$ changes sign. A point on the right goes to the same height on "
    "the left: the graph flips over the y-axis.",
};

Page transformationPage(int number)
{
    // Transformations are numbered from 1 and the lists from 0, so number 1 reads entry 0. The
    // same index picks the sentence from explained, so both lists must keep the same order. A
    // number outside 1 to 4 makes explained.at throw std::out_of_range.
    const GraphTransformation& t = graphtransformations1::transformations().at(number - 1);
    const Point from = graphtransformations1::vertex;
    return page("Recognising a transformation of a graph")
        .show(centred(row({graphtransformations1::graph(number, 220, true),
                           column({text("Dashed: $y = f(x)$"), text("Solid: {}", maths(t.equation))}, 8)},
                          24)))
        .step(text(explained.at(number - 1)))
        .step(text("Look at one point, the lowest point of $y = f(x)$ (the grey dot), and where it goes (red)."),
              maths("({}, {}) moves to ({}, {})", from.x, from.y, t.vertex.x, t.vertex.y))
        .step(text("So {} is {}.", maths(t.equation), t.described))
        .answer(text("Transformation {}: {}", number, maths(t.equation)));
}

// The question object is not read, so it has no name: the number alone decides the page.
Page upThree(const QuestionClip&)
{
    return transformationPage(1);
}

Page rightThree(const QuestionClip&)
{
    return transformationPage(2);
}

Page inTheXAxis(const QuestionClip&)
{
    return transformationPage(3);
}

Page inTheYAxis(const QuestionClip&)
{
    return transformationPage(4);
}

} // namespace

REGISTER_PAGE(171, upThree);
REGISTER_PAGE(172, rightThree);
REGISTER_PAGE(173, inTheXAxis);
REGISTER_PAGE(174, inTheYAxis);

} // namespace mp
