#pragma once

#include "screen/flow.h"

namespace mp {

// Exam papers: their lists, mark sheets, feed-forward material and templates.
class GapFlow : public Flow
{
public:
    virtual void gapanalysisbuttonpress() = 0;
    // A teacher has chosen a class, or in bulk a year group.
    virtual void showexamboards() = 0;
};

} // namespace mp
