#pragma once

#include "questions/question_clip.h"

namespace mp {

// The area of an enlarged pentagon, and the volume and surface area of an enlarged cube.
class ratio11 : public QuestionClip
{
public:
    int U3qu8, U3qu8b; // the cube's scale factor and side
    int U3qu9, U3qu9b; // the pentagon's scale factor and area
    int enlargearea;   // of the pentagon
    int enlargedv;     // the enlarged cube's volume
    int surfacearea;   // and its surface area

    // Each shape before and after it is enlarged.
    Node pentagons() const;
    Node cubes() const;

private:
    void setupquestion() override;
};

} // namespace mp
