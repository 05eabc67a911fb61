#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// One transformation of the list, with what it does to y = f(x).
struct GraphTransformation {
    const char* equation;  // as the list writes it
    const char* described; // what it does to the graph
    double (*apply)(double (*f)(double), double x);
    Point vertex; // where the lowest point of f, (1, -4), goes
};

// Three transformed graphs of one parabola, each matched to the number of its transformation in a list of four.
class graphtransformations1 : public QuestionClip
{
public:
    static constexpr Range lowhighU3qu18{1, 6};

    int U3qu18 = 1; // which arrangement of the graphs is shown

    // y = f(x), whose vertex (1, -4) and roots -1 and 3 move differently under each of the four.
    static double f(double x) { return (x - 1) * (x - 1) - 4; }
    static const std::array<GraphTransformation, 4>& transformations();
    // The transformation shown in each of the three graphs that the parts ask about, from 1 to 4.
    std::array<int, 3> shown() const;
    static constexpr Point vertex{1, -4};
    // f, dashed, with its image under transformation n (from 1), or f alone for 0; that many pixels square. A page
    // marks the vertex and its image.
    static Node graph(int transformation, double size, bool marksVertex = false);

private:
    void setupquestion() override;
};

} // namespace mp
