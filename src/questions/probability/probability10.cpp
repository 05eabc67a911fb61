#include "questions/question_clip.h"

#include <algorithm>

namespace mp {

// A sample space of the sums of two four-sided dice, five of its cells to fill, then one probability.
class probability10 : public QuestionClip
{
public:
    int number1 = 0, number2 = 0; // the lowest faces of the two dice
    int number3 = 0, number4 = 0; // the target lies number3 + number4 above the lowest sum
    int number5b = 0;             // the target
    int number5 = 0;              // the outcomes that make it

private:
    void setupquestion() override
    {
        number1 = randomInRange({3, 9});
        number2 = randomInRange({3, 9});
        number3 = randomInRange({0, 3});
        number4 = randomInRange({0, 3});
        number5b = number1 + number2 + number3 + number4;
        const int k = number3 + number4;
        number5 = 4 - std::abs(k - 3);

        // The asked cells, row by row, with the sum that each holds above the lowest.
        constexpr std::array<std::pair<int, int>, 5> asked{{{0, 2}, {1, 1}, {2, 2}, {3, 1}, {3, 3}}};
        const int lowest = number1 + number2;
        std::vector<Control> boxes;
        for (std::size_t i = 0; i < asked.size(); ++i)
            boxes.push_back(box("numberinput" + std::to_string(4 * asked[i].first + asked[i].second + 1), digits, 2));

        std::vector<std::vector<Node>> grid{{text("*+*")}};
        for (int j = 0; j < 4; ++j)
            grid[0].push_back(Node(number2 + j).named("numberbox" + std::to_string(j + 1) + "b"));
        for (int i = 0; i < 4; ++i) {
            std::vector<Node> row{Node(number1 + i).named("numberbox" + std::to_string(i + 1))};
            for (int j = 0; j < 4; ++j) {
                const auto box = std::ranges::find(asked, std::pair{i, j});
                row.push_back(box != asked.end()
                                  ? Node(boxes[box - asked.begin()])
                                  : Node(lowest + i + j).named("numberinput" + std::to_string(4 * i + j + 1)));
            }
            grid.push_back(row);
        }
        say(column(
            {text("Two dice each have four faces, numbered as shown. Both are rolled and their scores are added. "
                  "Complete the table of the sums."),
             centred(table(grid, {.headerRows = 1, .headerColumns = 1, .minColumnWidth = 64}))},
            12));
        for (std::size_t i = 0; i < asked.size(); ++i)
            ask(text("The sum of {} and {}", number1 + asked[i].first, number2 + asked[i].second), Node{})
                .boxIn(boxes[i])
                .equals(lowest + asked[i].first + asked[i].second);

        names = {.box = "numberinput", .firstBox = 17};
        ask(text("What is the probability of scoring {} from rolling 2 dice? Give your answer as a fraction.", number5b)
                .named("question1"),
            fractionBoxes(digits))
            .equalsAnyFraction({number5, 16});
    }
};

REGISTER_QUESTION(probability10);

} // namespace mp
