#pragma once

#include "questions/question_clip.h"

namespace mp {

// One equation ax^2 + bx + c = 0 with two solutions, solved by the quadratic formula.
class quadform1 : public QuestionClip
{
public:
    static constexpr Range lowhighU2qu10a{5, 9};
    static constexpr Range lowhighU2qu10b{-9, 9};
    static constexpr Range lowhighU2qu10c{1, 8};

    int U2qu10a = 5; // the coefficients a, b and c
    int U2qu10b = 9;
    int U2qu10c = 1;

    int discriminant() const { return U2qu10b * U2qu10b - 4 * U2qu10a * U2qu10c; }
    std::string equation() const;
    // The solution with + before the root, or with -, exactly where the root is whole.
    Exact solution(int sign) const;

    // x = (-b ± √(b^2 - 4 × a × c)) / (2 × a), with what stands in each place: b^2 as a whole.
    static Node formula(Node minusB, Node squared, Node a, Node c, Node lowerA);
    // The frame with b^2 left as the square of what stands for b.
    static Node formulaSquaring(Node minusB, Node b, Node a, Node c, Node lowerA);
    // The formula in letters.
    static Node inLetters();
    // x = (-b ± √(b^2 - 4ac)) / 2a with each worked out.
    static Node simplified(Node minusB, Node underRoot, Node twiceA);

private:
    void setupquestion() override;
};

} // namespace mp
