#pragma once

#include "questions/geometry_a/triangles.h"
#include "questions/geometry_a/two_places_question.h"

namespace mp {

// The base of the four questions on the sine and cosine rules. They draw the same values, and each uses three.
class TriangleRuleQuestion : public TwoPlacesQuestion
{
public:
    int U3qu17b; // sine rule: the side opposite the unknown angle
    int U3qu17c; // the side opposite U3qu17d
    int U3qu17d; // an angle
    int U3qu17e; // the angle opposite the unknown side
    int U3qu17f; // cosine rule: the side opposite the unknown angle
    int U3qu17g; // one side next to the angle
    int U3qu17h; // the other
    int U3qu17i; // the angle opposite the unknown side

    LabelledTriangle triangle;
    double answer;

protected:
    struct Wanted {
        const char* words;
        const char* unit;
    };
    static constexpr Wanted aSide{"length of side", " cm"};
    static constexpr Wanted anAngle{"size of angle", " °"};

    // The letter of a rule's unknown, and the names of its box and its shown answer.
    struct Rule {
        const char* letter;
        const char* box;
        const char* shown;
    };
    static constexpr Rule sineRule{"x", "trigbinput1", "U3hqu17ans1"};
    static constexpr Rule cosineRule{"y", "trigbinput2", "U3hqu17ans2"};

    void drawValues();
    // Asks for the answer, under the triangle.
    void askFor(Wanted wanted, Rule rule, int page);

    // Each takes the size of angle A, and the labels of that angle and of the side opposite it.
    LabelledTriangle sineRuleTriangle(double size, Node angle, Node side) const;
    LabelledTriangle cosineRuleTriangle(double size, Node angle, Node side) const;
};

} // namespace mp
