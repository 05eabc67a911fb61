#pragma once

#include "sheet/node.h"

namespace mp {

// How far an animation has played. Whatever shows the sheet moves it on.
struct Playback {
    double length = 0; // in seconds
    double time = 0;
    bool playing = false;

    // Stops at the end.
    void advance(double seconds);
};

// A picture that is a function of time. As a node it stands over its Play and Replay buttons.
struct Animation {
    double seconds = 0;
    // The picture at that many seconds. Every frame must be the same size.
    std::function<Node(double)> frame;
    int number = 1; // ends the names of its buttons: playbutton1, replaybutton1
    bool playsAtOnce = false;

    operator Node() const;
};

// From 0 before that stretch of time to 1 after it, starting and ending gently.
double eased(double time, double start, double end);

} // namespace mp
