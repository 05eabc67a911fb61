#pragma once

#include "questions/question_clip.h"

namespace mp {

// The base of the questions whose answers are lengths, angles or areas to 2 decimal places.
class TwoPlacesQuestion : public QuestionClip
{
protected:
    struct Measure {
        Node prompt;
        Node figure;
        Node unknown;     // stands before the equals sign
        const char* unit; // stands after the box
        const char* box;  // the names of the box and of the shown answer
        const char* shown;
        double value;
        int page;
        Filter filter = digitsPointAndMinus;
    };

    // A question of one part, with its figure across the sheet.
    void askAlone(const Measure& measure);
    void askSideBySide(const Measure& left, const Measure& right);

private:
    Part& askMeasure(Node prompt, const Measure& measure);
};

} // namespace mp
