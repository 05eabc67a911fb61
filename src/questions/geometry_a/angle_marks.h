#pragma once

#include "sheet/figure.h"
#include "sheet/input.h"

namespace mp {

// What the questions about angles share.

Node angleLabel(int degrees, std::string name = {});
// The line "x = [ ]°".
Node angleEntry(const char* letter, const Control& box);
// The request that heads a question, with the warning that its figures cannot be measured.
Node requestNotToScale(const char* request);

// The size at which to draw an angle, so that it holds its label and is plainly acute, right or obtuse.
double legibleAngle(double degrees, double narrowest);

} // namespace mp
