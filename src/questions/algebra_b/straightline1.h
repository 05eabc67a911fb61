#pragma once

#include "maths/terms.h"
#include "questions/question_clip.h"

#include <array>

namespace mp {

// One of the five lines that the graph of straightline1 can show, with what is typed for it.
struct FixedLine {
    double gradient;
    double intercept;
    std::vector<std::string> accepted; // the right-hand sides of y = ... that are right
    Point from;                        // two points of the line on crossings of the grid, for a gradient triangle
    Point to;

    // The right-hand side as a textbook writes it: x + 1, -2x - 6.
    std::string expression() const { return sumOfTerms({{gradient, "x"}, {intercept}}); }
};

// The equation, gradient and intercept of a drawn line, then of a line given as px + 2y = q.
class straightline1 : public QuestionClip
{
public:
    static constexpr Range lowhighU2fqu13d{1, 5};
    static constexpr Range lowhighU2fqu13e{-9, 9};
    static constexpr Range lowhighU2fqu13f{2, 9};

    int U2fqu13d = 1; // which fixed line the graph shows
    int U2fqu13e = 0; // half the x coefficient of the given line, never 0
    int U2fqu13f = 0; // half its right-hand side, which is its y-intercept

    const FixedLine& line() const;
    // What a page marks on the graph.
    struct Marked {
        bool gradient; // a triangle between two points on crossings of the grid
        bool intercept;
    };
    // The graph of the fixed line, that many pixels tall.
    Node linegraph(double height, Marked marked = {}) const;

private:
    void setupquestion() override;
};

} // namespace mp
