#include "gallery/kit_samples.h"

#include "sheet/coordinate_grid.h"
#include "sheet/machine.h"
#include "sheet/shaded_parts.h"

namespace mp {
namespace {

class KitSamples : public QuestionClip
{
    void setupquestion() override
    {
        say(functionMachine(maths("x"), {maths("x 3"), maths("+ 5")}, maths("y")));
        say(functionMachine(box(digitsAndMinus, 3), {maths("- 5"), maths("÷ 3")}, 17, Running::Backwards));
        say(termRow({3, 6, 9, 12, box(digitsAndMinus, 3)}, {"+3", "+3", "+3", "+3"}));
        say(differenceRows({{4, 9, 16, 25}, {5, 7, 9}, {2, 2}}));
        say(row({pieChart({{text("Cheese and Tomato"), 180},
                           {text("Ham and Pineapple"), 90},
                           {text("Mushroom"), 60},
                           {text("Pepperoni"), 30}},
                          150),
                 column({row({text("Category 1"), pictogramRow(3.5)}), row({text("Category 2"), pictogramRow(2.25)}),
                         pictogramKey(text("2 people"))},
                        8)},
                40));
        Figure grid = squaredPaper(8, 5, 22);
        grid.vectorArrow({1, 1}, {3, 5}, maths("*a*")).vectorArrow({4, 4}, {7, 1}, maths("*b*"));
        say(row({grid, tally(7), counter("tallynext", 1, 15, [](int count) { return tally(count); })}, 40));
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
