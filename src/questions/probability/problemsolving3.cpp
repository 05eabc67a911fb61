#include "maths/reading.h"
#include "questions/question_clip.h"
#include "sheet/figure.h"

#include <cmath>
#include <numbers>

namespace mp {

// Four equal circles packed two by two in a square: from the area of one, the perimeter of the square.
class problemsolving3 : public QuestionClip
{
public:
    int circleradiusinsquare = 0;
    std::string circleinsquarearea;   // the area of one circle, to 1 decimal place
    std::string circleinsquareanswer; // the perimeter, worked from the area as shown, to 1 decimal place

private:
    // The side is two diameters, so each circle touches its neighbours and two sides.
    static Node circlesInSquare()
    {
        Figure figure(220, 220);
        figure.polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}}, Ink::None);
        for (const Point centre : {Point{1, 1}, Point{3, 1}, Point{1, 3}, Point{3, 3}})
            figure.circle(centre, 1);
        return figure;
    }

    void setupquestion() override
    {
        circleradiusinsquare = randomInRange({2, 9});
        const double r = circleradiusinsquare;
        circleinsquarearea = fixedText(std::numbers::pi * r * r, 1);
        const double area = leadingNumber(circleinsquarearea);
        circleinsquareanswer = fixedText(16 * std::sqrt(area / std::numbers::pi), 1);

        names = {"psprompt", "psinput", "psans"};
        sayBeside(circlesInSquare(), text("Four equal circles fit exactly inside a square, two by two. Each circle "
                                          "touches its neighbours and two sides of the square."));
        ask(text("What is the perimeter of the square if 1 circle has an area of {} square units? Give your answer to "
                 "1 d.p.?",
                 circleinsquarearea)
                .named("circle1"),
            box(digitsAndPoint, 6))
            .onOneLine()
            .equalsRounded(leadingNumber(circleinsquareanswer), 1);
    }
};

REGISTER_QUESTION(problemsolving3);

} // namespace mp
