#pragma once

#include "questions/question_clip.h"

namespace mp {

// A table of three meats, their frequencies and their pie chart angles, with two angles and two frequencies missing.
class piecharts1 : public QuestionClip
{
public:
    static constexpr Range lowhighpc{5, 56};

    int pc1 = 0; // beef
    int pc2 = 0; // lamb
    int pc3 = 0; // duck

    int total() const { return pc1 + pc2 + pc3; }
    // A whole number of degrees, since the total divides 360.
    int degreesPerPerson() const { return 360 / total(); }
    int angle(int frequency) const { return degreesPerPerson() * frequency; }
    // The table with the cells given, such as answer boxes, where the question leaves them open.
    Node meatTable(Node cowAngle, Node lambFrequency, Node lambAngle, Node duckFrequency) const;

private:
    void setupquestion() override;
};

} // namespace mp
