#pragma once

#include "questions/question_clip.h"
#include "sheet/coordinate_grid.h"

namespace mp {

// One of three journeys on a distance-time graph.
struct Journey {
    std::vector<Point> path;        // hours and kilometres, from the start
    bool stopsAtThree;              // or goes faster
    Point from, to;                 // the stretch marked A
    Point triangleFrom, triangleTo; // the rise and run that the page reads its speed from, on that stretch

    double start() const { return path.front().x; }
    double speed() const { return (to.y - from.y) / (to.x - from.x); }
};

// The start, what happens at 3 hours, and a speed, read off a distance-time graph.
class ratio14 : public QuestionClip
{
public:
    int U2qu13a; // which journey, 1 to 3

    const Journey& journey() const;
    // The graph with stretch A marked; for a page, the start marked or the speed's triangle drawn.
    Chart dtg() const;

private:
    void setupquestion() override;
};

} // namespace mp
