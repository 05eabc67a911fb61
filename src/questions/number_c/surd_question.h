#pragma once

#include "questions/question_clip.h"
#include "sheet/stem.h"

namespace mp {

// The base of the three questions on surds.
class SurdQuestion : public QuestionClip
{
protected:
    static constexpr Stem field{"surd"};
    static constexpr Stem shownAnswer{"U2hqu4ans"};

    // Boxes and shown answers are numbered alike, from the number given.
    explicit SurdQuestion(int firstBox) { names = {.box = "U2qu4ansbox", .firstBox = firstBox}; }

    int drawFrom(std::initializer_list<int> values);
    Control numberBox() { return box(digitsPointAndMinus, 3); }
    // The next two boxes, for a multiple of a root.
    Node surdBoxes();
    // An expression that equals coefficient √radicand. The part is blank while the coefficient is.
    Part& askSurd(const Node& expression, int firstShown, int coefficient, int radicand);
};

// A multiple of a root, its two numbers named in turn. A coefficient of 1 is not written, and its name is not used.
Node surdTerm(const Stem& stem, int first, int coefficient, int radicand);

} // namespace mp
