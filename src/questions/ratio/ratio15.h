#pragma once

#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

namespace mp {

// One of three curves, at one point, as one of twelve pictures.
struct CurvePicture {
    int curve; // 1 to 3
    int x;     // where the rate of change is asked

    double y(double at) const;
    double gradient() const;
    // The run of the triangle under the tangent: 1, or half a square where a whole one would leave the grid.
    double run() const;
};

// The instantaneous rate of change of a curve, read off its tangent.
class ratio15 : public QuestionClip
{
public:
    int U2qu13a; // the curve
    int U2qu13b; // x of the point

    CurvePicture picture() const { return {U2qu13a, U2qu13b}; }
    // Which of the twelve pictures the question shows.
    int graph() const;
    // The curve, the point and its tangent; for the page, with the rise and run drawn.
    Chart curveGraph(bool withTriangle) const;

private:
    void setupquestion() override;
};

} // namespace mp
