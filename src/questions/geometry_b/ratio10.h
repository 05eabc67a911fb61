#pragma once

#include "questions/question_clip.h"

namespace mp {

// The scale factor between two similar shapes, and a missing length of the smaller one.
class ratio10 : public QuestionClip
{
public:
    int U3fqu6a; // the small shape's given length
    int U3fqu6b; // ten times the scale factor
    int U3fqu6c; // its missing length
    int U3fqu6d; // which shape is drawn

    double factor() const { return U3fqu6b / 10.0; }
    // The two shapes, with something between them if given.
    Node ratioshapes(Node between = {}) const;

private:
    void setupquestion() override;
};

} // namespace mp
