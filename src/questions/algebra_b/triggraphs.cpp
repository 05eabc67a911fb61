#include "questions/question_clip.h"
#include "sheet/graph_sketch.h"

#include <array>
#include <cmath>
#include <numbers>

namespace mp {
namespace {

struct TrigFunction {
    const char* name;
    double (*value)(double radians);
};

// As the pictures and the instruction number them.
const std::array<TrigFunction, 3> functions{{
    {"sin", [](double r) { return std::sin(r); }},
    {"cos", [](double r) { return std::cos(r); }},
    {"tan", [](double r) { return std::tan(r); }},
}};

Node sketchOf(int function)
{
    const auto value = functions.at(function - 1).value;
    // Numbered at the quarter turns and at 1 and -1, which is all that tells the three apart.
    return graphSketch([value](double x) { return value(x * std::numbers::pi / 180); }, {0, 360, 90, 0}, {-2, 2, 1, 0},
                       {180, 130});
}

} // namespace

// Picks the sketch of sin x, cos x or tan x out of two.
class triggraphs : public QuestionClip
{
public:
    int fp1 = 1; // the picture of the first sketch
    int fp2 = 2; // of the second
    int fp4 = 1; // the function asked for

private:
    void setupquestion() override
    {
        names = {"dynamic", "input", "ans", 1};
        do {
            fp1 = randomInRange({1, 3});
            fp2 = randomInRange({1, 3});
            fp4 = randomInRange({1, 3});
        } while ((fp1 == fp4) == (fp2 == fp4));

        const Node asked =
            text("Select the sketch of {}.", maths("y = {} x", functions.at(fp4 - 1).name)).named("dynamic1");
        ask(asked, Choice("graph", {sketchOf(fp1), sketchOf(fp2)}).optionsNamed("dot"))
            .isOption(fp1 == fp4 ? 1 : 2)
            .keepsOptionHidden()
            .showsWords();
    }
};

REGISTER_QUESTION(triggraphs);

} // namespace mp
