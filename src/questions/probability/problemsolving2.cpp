#include "questions/question_clip.h"
#include "sheet/figure.h"

namespace mp {

// Three identical isosceles triangles side by side on one base: from two corners, the third, and the area of all three.
class problemsolving2 : public QuestionClip
{
public:
    int tricoord1 = 0;     // A's x, a
    int tricoord3 = 0;     // A's y
    int tricoord4 = 0;     // the digits that follow A's y in C's y
    int tricoord2 = 0;     // C's x, 6a
    std::string tricoord5; // C's y: the digits of A's y, then those of tricoord4 (3 and 7 give 37)
    int Bx = 0;
    std::string By;
    int trianglearea = 0;

    int cy() const { return std::stoi(tricoord5); }

private:
    // The base runs from A along three bases of one unit; the apexes stand midway over each, all at one height.
    static Node triangles()
    {
        constexpr double height = 1.3;
        const Point a{0, 0}, b{1.5, height}, c{2.5, height};
        Figure figure(340, 170);
        for (int i = 0; i < 3; ++i) {
            const Point left{1.0 * i, 0}, apex{i + 0.5, height}, right{i + 1.0, 0};
            figure.polygon({left, right, apex}).equalMark(left, apex).equalMark(apex, right);
        }
        for (const Point point : {a, b, c})
            figure.dot(point);
        return notToScale(
            figure.label(a, text("A"), {-1, -0.6}).label(b, text("B"), {0, 1}).label(c, text("C"), {0, 1}));
    }

    void setupquestion() override
    {
        tricoord1 = randomInRange({1, 5});
        tricoord3 = randomInRange({1, 5});
        tricoord4 = randomInRange({2, 10});
        tricoord2 = 6 * tricoord1;
        tricoord5 = std::to_string(tricoord3) + std::to_string(tricoord4);
        // Each base is (C's x - A's x) / 2.5; B's apex stands one and a half bases from A, at C's height.
        Bx = tricoord1 + 3 * tricoord1;
        By = tricoord5;
        trianglearea = 3 * tricoord1 * (cy() - tricoord3);

        names = {"psprompt", "psinput", "psans"};
        sayBeside(triangles(), text("The diagram shows three identical isosceles triangles side by side on a "
                                    "horizontal line. A is the left end of their base, and B and C are the tops of "
                                    "the second and third triangles."));
        const Control x = box(digitsPointAndMinus, 4);
        // A pair of coordinates is kept on one line.
        const auto pair = [](int x, int y) { return maths("({}, {})", x, y); };
        ask(text("If coordinate A is {} and C {}, what are the coordinates of B?", pair(tricoord1, tricoord3),
                 pair(tricoord2, cy()))
                .named("triangle1"),
            maths("B = ({}, {})", x, box(digitsPointAndMinus, 4)))
            .equalsCoordinates({1.0 * Bx, 1.0 * cy()});
        ask(text("What is the total area of the three triangles?"), box(digitsPointAndMinus, 6)).equals(trianglearea);
    }
};

REGISTER_QUESTION(problemsolving2);

} // namespace mp
