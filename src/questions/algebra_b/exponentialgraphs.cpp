#include "questions/question_clip.h"
#include "sheet/graph_sketch.h"

#include <array>
#include <cmath>

namespace mp {
namespace {

// Picture 1 is the exponential graph; the others are graphs of other kinds. On these axes 2^x would lie within two
// pixels of the x-axis for a third of the way, as if it met its asymptote; growing by 2 every two steps across, the
// curve stays clearly above the axis as it flattens towards it. So does the reciprocal as 2/x, whose tails would
// come within five pixels of the axis as 1/x.
const std::array<double (*)(double), 4> pictures{{
    [](double x) { return 2 * std::pow(2, x / 2); },
    [](double x) { return x * x - 2; },
    [](double x) { return x + 2; },
    [](double x) { return 2 / x; },
}};

Node sketchOf(int picture)
{
    // No number on the axes: where the exponential crosses the y-axis is asked next.
    return graphSketch(pictures.at(picture - 1), {-3, 3, 0, 0}, {-3, 8, 0, 0}, {150, 150});
}

} // namespace

// Picks the exponential graph out of two sketches, then says where y = k^x crosses the y-axis.
class exponentialgraphs : public QuestionClip
{
public:
    int fp1 = 1; // the picture of the first sketch
    int fp2 = 2; // of the second
    int fp4 = 2; // the base written into the equation of part 2

private:
    void setupquestion() override
    {
        names = {"dynamic", "input", "ans", 1};
        do {
            fp1 = randomInRange({1, 4});
            fp2 = randomInRange({1, 4});
        } while ((fp1 == 1) == (fp2 == 1));
        fp4 = randomInRange({2, 9});

        ask(text("Select the exponential graph."), Choice("graph", {sketchOf(fp1), sketchOf(fp2)}).optionsNamed("dot"))
            .isOption(fp1 == 1 ? 1 : 2)
            .keepsOptionHidden()
            .showsWords();
        const Node equation =
            text("If the equation of the exponential graph above was {},", maths("y = {}^x", fp4)).named("dynamic1");
        const Control x = box("input1", digitsAndPoint, 3);
        const Control y = box("input2", digits, 3);
        ask(column({equation, text("where would it cross the y-axis?")}, 6), maths("({}, {})", x, y))
            .equalsCoordinates({0, 1});
    }
};

REGISTER_QUESTION(exponentialgraphs);

} // namespace mp
