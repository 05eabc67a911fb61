/*
 * Draws six monthly visitor numbers and asks for the four averages of three consecutive months.
 * The answer boxes are made first, so that the table can hold them and the questions can then
 * refer to them.
 */
#include "questions/question_clip.h"
#include "sheet/stem.h"

#include <set>

namespace mp {

// Three-point moving averages of six monthly values.
class timeseries1 : public QuestionClip
{
public:
    std::array<int, 6> pc{}; // the values in time order, all different

private:
    void setupquestion() override
    {
        // A set drops duplicates, so a size below 6 means that some value was repeated and all six
        // are drawn again.
        do {
            for (int& value : pc)
                value = randomInRange({1001, 9999});
        } while (std::set(pc.begin(), pc.end()).size() < 6);

        const char* const months[] = {"January", "February", "March", "April", "May", "June"};
        const Stem shown{"f"};
        std::vector<Control> averages;
        for (int k = 1; k <= 4; ++k)
            averages.push_back(box("fpinput" + std::to_string(k), digitsAndPoint, 7));
        // Each average stands level with the middle month of its three.
        std::vector<std::vector<Node>> rows{{text("Month"), text("Visitors"), text("3-point moving average")}};
        // January and June are never the middle of three months, so their cells stay empty.
        // February, month 1, takes averages[0].
        for (int month = 0; month < 6; ++month)
            rows.push_back({text(months[month]), shown(month + 1, pc[month]),
                            month >= 1 && month <= 4 ? Node(averages[month - 1]) : Node{}});
        say(column({text("The table shows how many people visited a museum each month. Work out the 3-point moving "
                         "averages, each to 2 decimal places."),
                    centred(table(rows, {.headerRows = 1, .minColumnWidth = 110, .padding = {10, 3}}))},
                   10));
        names.shown = "cfans";
        for (int k = 0; k < 4; ++k) {
            // Kept as an exact fraction until it is rounded: 1200, 1500 and 1900 give 4600/3,
            // shown as 1533.33. The last k is 3, so k + 2 stops at June.
            const Exact mean(pc[k] + pc[k + 1] + pc[k + 2], 3);
            ask(text("The average of {} to {}", months[k], months[k + 2]), Node{})
                .boxIn(averages[k])
                .equalsRounded(mean, 2)
                .shows(mean.rounded(2).decimal());
        }
    }
};

REGISTER_QUESTION(timeseries1);

} // namespace mp
