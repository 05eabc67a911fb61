#pragma once

#include "questions/question_clip.h"

#include <array>
#include <span>

namespace mp {

// The enlargement that maps one lettered triangle onto another.
struct Enlargement {
    char from;
    char to;
    double factor;
    Point centre;
};

// The scale factor and the centre of three enlargements, read from one grid of triangles.
class EnlargementQuestion : public QuestionClip
{
public:
    explicit EnlargementQuestion(std::span<const Enlargement> scenarios) : scenarios(scenarios) {}

    // The corners of the triangle A to L, its right angle first.
    static const std::array<Point, 3>& triangle(char letter);

    const std::span<const Enlargement> scenarios;

private:
    void setupquestion() override;
    Node grid() const;
};

} // namespace mp
