#pragma once

#include "questions/statistics/scatter_diagram.h"

namespace mp {

// The point of a scatter diagram that does not fit the pattern, chosen by clicking it.
class scatter3 : public ScatterDiagram
{
public:
    Choice anomally = Choice::points("anomally", 10).optionsNamed("sdplot");

    Node pointsToClick() const;

private:
    void setupquestion() override;
};

} // namespace mp
