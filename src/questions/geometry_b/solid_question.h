#pragma once

#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {

// The base of the volume and surface area generators: a solid beside each part, and answers to 2 decimal places.
class SolidQuestion : public QuestionClip
{
protected:
    enum class Answers { One, Several };
    // Says how the answers are to be given, which the checks insist on.
    void sayHowToAnswer(Answers answers = Answers::Several);
    // One box followed by cm² or cm³, judged to 2 decimal places; the box and its shown answer have names of their own.
    Part& askMeasure(Node prompt, int power, double value, const std::string& boxName, const std::string& shownName);
};

// The solids of these questions in a space of one size, so that the parts beside them line up.
Node solidInView(const Figure& solid);

// The label of a length that is no edge of its own, such as a diameter or a height: "diameter 6cm".
Node namedLength(const char* what, int number, double centimetres);

} // namespace mp
