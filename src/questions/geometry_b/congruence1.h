#pragma once

#include "questions/question_clip.h"

#include <array>

namespace mp {

// Picking out congruent shapes, similar shapes, and the transformations that give them.
class congruence1 : public QuestionClip
{
public:
    // A shape and three to compare it with, in squares of the paper. Matching corners are listed in the same order.
    struct Picture {
        std::vector<Point> model;
        std::array<std::vector<Point>, 3> candidates;
        const char* right;
    };

    static const std::array<Picture, 3> congruentPictures;
    static const std::array<Picture, 3> similarPictures;

private:
    void setupquestion() override;
    void askPicture(const Picture& picture, const char* relation, int number);
};

} // namespace mp
