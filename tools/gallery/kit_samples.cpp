/*
 * Builds a question whose sheet is a fixed set of sample figures, some with boxes to type in, and
 * sets it up under the key "kit".
 */
#include "gallery/kit_samples.h"

#include "sheet/coordinate_grid.h"
#include "sheet/machine.h"

namespace mp {
namespace {

class KitSamples : public QuestionClip
{
    void setupquestion() override
    {
        say(functionMachine(maths("x"), {maths("x 3"), maths("+ 5")}, maths("y")));
        say(functionMachine(box(digitsAndMinus, 3), {maths("- 5"), maths("÷ 3")}, 17, Running::Backwards));
        // Five terms have four jumps between them; the box stands where 12 + 3 = 15 belongs.
        say(termRow({3, 6, 9, 12, box(digitsAndMinus, 3)}, {"+3", "+3", "+3", "+3"}));
        // Each row holds the differences of the one above: 9 - 4 = 5, then 7 - 5 = 2.
        say(differenceRows({{4, 9, 16, 25}, {5, 7, 9}, {2, 2}}));
        Figure grid = squaredPaper(8, 5, 22);
        grid.vectorArrow({1, 1}, {3, 5}, maths("*a*")).vectorArrow({4, 4}, {7, 1}, maths("*b*"));
        say(grid);
    }
};

} // namespace

std::unique_ptr<QuestionClip> kitSamples()
{
    auto samples = std::make_unique<KitSamples>();
    RandomSource random(1);
    samples->setUp("kit", random);
    return samples;
}

} // namespace mp
