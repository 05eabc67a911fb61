#pragma once

#include "questions/question_clip.h"
#include "sheet/stem.h"

namespace mp {

// One of the four operations, with its sign and the verb for it.
struct Operation {
    const char* sign;
    const char* verb;
    Fraction (*apply)(Fraction, Fraction);
};

inline constexpr Operation addition{"+", "Add", operator+ };
inline constexpr Operation subtraction{"-", "Subtract", operator- };
inline constexpr Operation multiplication{"x", "Multiply", operator* };
inline constexpr Operation division{"÷", "Divide", operator/ };

// The base of the questions that are answered with fractions. It numbers the terms on show as they are asked for.
class FractionQuestion : public QuestionClip
{
protected:
    // Where a question's run of numbered names begins.
    struct Numbering {
        Stem stem;
        int next = 1;

        Node operator()(const Node& value) { return stem(next++, value); }
        Node operator()(Fraction value) { return stem((next += 2) - 2, value); }
        Node operator()(MixedNumber value) { return stem((next += 3) - 3, value); }
    };

    // The names of the questions on the four operations, which number their fields and boxes on from one another.
    void nameCalculations(int firstField, int firstBox);
    // The names of the arithmetic questions, where a half-filled answer is wrong and not blank.
    void nameAsNumeracy();

    // A line that ends in boxes for the answer in its simplest form.
    Part& askSimplest(Node prompt, const Node& lead, Fraction answer);
    Part& askSimplest(Node prompt, const Node& lead, MixedNumber answer);

    // The two values with the sign between them, each under the next names.
    template <class First, class Second>
    Node calculation(First first, const Operation& operation, Second second)
    {
        const Node left = field(first);
        return maths("{} {} {}", left, operation.sign, field(second));
    }

    // The instruction to work out, in the form given, and which boxes to fill.
    void sayWorkOut(const char* form, const char* boxes);
    // The instruction for the parts that are then asked with workOut.
    void sayWorkOutFractions();
    Part& workOut(Fraction first, const Operation& operation, Fraction second);

    Numbering field;
    Numbering shownAnswer;
    Filter filter = digitsPointAndMinus;
    EntryTest blankRule = anyEmpty;
};

} // namespace mp
