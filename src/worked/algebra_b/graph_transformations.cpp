#include "questions/algebra_b/graphtransformations1.h"
#include "worked/page.h"

namespace mp {
namespace {

// What each transformation does to the points of y = f(x), shown by where the vertex (1, -4) goes.
struct Explained {
    const char* why;    // why the graph moves as it does
    const char* vertex; // where the vertex goes
};

constexpr std::array<Explained, 4> explained{{
    {"The 3 is added after f has been worked out, so every y is 3 more. Each point moves 3 up, and the shape stays "
     "the same.",
     "(1, -4) moves to (1, -1)"},
    {"The 3 is taken from x before f is worked out, so the graph reaches each y 3 later along the x-axis. Each point "
     "moves 3 to the right: inside the brackets, minus moves it the way that looks backwards.",
     "(1, -4) moves to (4, -4)"},
    {"The minus is outside f, so every y changes sign. Points above the x-axis go below it and the other way round: "
     "the graph turns upside down over the x-axis.",
     "(1, -4) moves to (1, 4)"},
    {"The minus is inside the brackets, so every x changes sign. A point on the right goes to the same height on "
     "the left: the graph flips over the y-axis.",
     "(1, -4) moves to (-1, -4)"},
}};

Page transformationPage(int number)
{
    const GraphTransformation& t = graphtransformations1::transformations().at(number - 1);
    const Explained& e = explained.at(number - 1);
    return page("Recognising a transformation of a graph")
        .show(centred(row({graphtransformations1::graph(number, 220),
                           column({text("Dashed: $y = f(x)$"), text("Solid: {}", maths(t.equation))}, 8)},
                          24)))
        .step(text(e.why))
        .step(text("Look at one point, the lowest point of $y = f(x)$."), maths(e.vertex))
        .step(text("So {} is {}.", maths(t.equation), t.described))
        .answer(text("Transformation {}: {}", number, maths(t.equation)));
}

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
