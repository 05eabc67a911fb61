#pragma once

#include "questions/geometry_a/polygon_figures.h"
#include "questions/question_clip.h"

#include <array>

namespace mp {

// The missing angle of a pentagon and of a hexagon.
class polygons1 : public QuestionClip
{
public:
    std::array<int, 9> U3fqu11; // the given angles, a to i: four of the pentagon, then five of the hexagon

    PolygonWithMissingAngle pentagon() const { return {std::span(U3fqu11).first(4), 1}; }
    PolygonWithMissingAngle hexagon() const { return {std::span(U3fqu11).last(5), 5}; }

private:
    void setupquestion() override;
};

} // namespace mp
