#pragma once

#include "sheet/animation.h"

namespace mp {

// A construction with compasses and ruler, played a step at a time: each arc is swung with the compasses, then a
// line is ruled through the crossing. Points are in pixels, from the bottom left corner of paper 340 by 280.

// An arc drawn with the compasses, and the words shown while it is drawn.
struct Swing {
    Point needle;
    double radius;
    double from;
    double to;
    const char* caption;
};

struct Construction {
    std::vector<Point> given; // the angle or the line to bisect
    std::vector<Swing> swings;
    Point ruledFrom;
    Point ruledTo;
};

// An arc of 40 degrees centred on the crossing that it must pass through.
Swing swingThrough(Point needle, Point crossing, const char* caption);

Animation playConstruction(const Construction& construction);

} // namespace mp
