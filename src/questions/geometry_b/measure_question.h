#pragma once

#include "questions/question_clip.h"

namespace mp {

// The base of the area and perimeter generators, which share their names and their way of asking.
class MeasureQuestion : public QuestionClip
{
protected:
    MeasureQuestion() { names = {"", "U3fqu11ansbox", "U3fqu11ans"}; }

    // A part with one box, followed by its unit.
    Part& askLength(Node prompt);
    Part& askArea(Node prompt);
    // Asks for, and checks, 2 decimal places: for an answer that holds π.
    static Part& toTwoPlaces(Part& part, double value);
};

// The label value1, value2 and so on: 7cm.
Node lengthLabel(int number, double centimetres);

} // namespace mp
