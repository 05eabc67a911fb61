#pragma once

#include "questions/question_clip.h"

namespace mp {

// A stretch under a velocity-time graph made of straight pieces, with the area between its two times.
struct GraphPiece {
    double from;
    double to;
    double startHeight;
    double endHeight;
    double area() const { return (startHeight + endHeight) / 2 * (to - from); }
};

// The distance travelled as the area under a velocity-time graph, then a velocity from a distance.
class areaundergraph : public QuestionClip
{
public:
    static constexpr Range question134lowhigh1{1, 3};
    static constexpr Range question134lowhigh2{1, 3};
    static constexpr Range question134lowhigh3{3, 5};
    static constexpr Range question134lowhigh4{5, 10};

    int question134var1 = 1; // the 10 seconds asked about: from 0, 5 or 10 seconds
    int question134var2 = 1; // the stretch of the second graph: 0 to 5, 8 to 15, or 15 to the end
    int question134var3 = 3; // half the length of the second graph's last stretch
    int question134var4 = 5; // the velocity v

    int endTime() const { return 15 + 2 * question134var3; }
    int intervalStart() const { return 5 * (question134var1 - 1); }
    // The straight pieces under the first graph over the interval asked about.
    std::vector<GraphPiece> piecesAsked() const;
    // The first graph, with the pieces shaded and each labelled with its area.
    static Node journey(double width, double height, const std::vector<GraphPiece>& shaded = {});
    // The second graph, whose velocity is marked only as v, with a stretch shaded (1 to 3) or none (0).
    Node carGraph(double width, double height, int shadedStretch = 0) const;

private:
    void setupquestion() override;
};

} // namespace mp
