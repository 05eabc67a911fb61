#pragma once

#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {

// Vectors between the points of a lattice, written in the two vectors a and b, and a proof that three points lie on
// a line.
class vector4 : public QuestionClip
{
public:
    int U3qu9; // the route that part 1 asks about, 1 to 8

    // The two letters of a route: "BG".
    static std::string route(int number);
    // Where a lettered point lies, one unit to each square, x to the right and y up; and which point lies there.
    static Point at(char letter);
    static char letterAt(Point point);
    // The vector of option n, such as 2b - a.
    static Node option(int number);
    // The lattice with a and b marked, and, for a route, the way along its lines from one end to the other.
    static Figure lattice(int number = 0);

private:
    void setupquestion() override;
};

} // namespace mp
