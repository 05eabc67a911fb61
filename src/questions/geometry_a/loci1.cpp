/*
 * Shows a right and a faulty animation of the same bisector and asks for the number of the right
 * one. A single draw settles both which bisector is shown and which place is right.
 */
#include "questions/geometry_a/constructions.h"
#include "questions/question_clip.h"

namespace mp {

// Which of two animations constructs a bisector rightly.
class loci1 : public QuestionClip
{
    void setupquestion() override
    {
        const int U3hqu21a = randomInRange({1, 2});
        const bool bisectsAngle = U3hqu21a == 1;
        // The right place is tied to the construction: the angle bisector is right in animation 2,
        // the perpendicular bisector in animation 1.
        const int right = bisectsAngle ? 2 : 1;

        std::vector<Node> animations;
        for (const int number : {1, 2}) {
            // Both passes call the same function, and the flag is true just for the number that is
            // not the answer, so exactly one of the two is faulty.
            Animation animation = (bisectsAngle ? angleBisector : perpendicularBisector)(number != right);
            animation.number = number;
            animations.push_back(column({text("Animation {}", number).bold(),
                                         Node(animation).named("constructionani" + std::to_string(number))}));
        }
        names = {.box = "U3hqu21ansbox", .shown = "U3hqu21ans"};
        say(column({text("Which of the following two animations correctly shows how to draw {} bisector?",
                         bisectsAngle ? "an angle" : "a perpendicular")
                        .named("U3hqu21question1"),
                    row(animations, 30)},
                   14));
        ask(text("Type the number of the correct animation, 1 or 2."), box(digitsPointAndMinus, 3))
            .onOneLine()
            .equals(right);
    }
};

REGISTER_QUESTION(loci1);

} // namespace mp
