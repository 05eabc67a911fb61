#pragma once

#include "questions/question_clip.h"

namespace mp {

// An estimate of the distance under a curved velocity-time graph, by trapezia, and whether it is too small or too
// large.
class areaundergraph2 : public QuestionClip
{
public:
    static constexpr Range question134lowhigh1{1, 2};

    int question134var1 = 1; // the curve: 1 bends down, so the strips lie under it; 2 bends up
    int question134var2 = 1; // the strips: four from 0 to 8 seconds, or three from 0 to 6

    double velocity(double time) const;
    std::vector<double> stripEdges() const;
    double estimate() const;
    // The graph with the strips of the estimate, as the question and both its pages show it.
    Node curveGraph(double width, double height) const;

private:
    void setupquestion() override;
};

} // namespace mp
