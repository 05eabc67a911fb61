/*
 * Draws two test marks out of different totals and asks for each as a percentage.
 */
#include "questions/number_b/fdp3.h"

namespace mp {

void fdp3::setupquestion()
{
    const auto drawTotal = [this](int taken) {
        int total;
        // This leaves 20, 40 and 50, where a percentage has at most one decimal: 37 out of 40 is
        // 92.5. A total of 30 or 60 could give a recurring one.
        do
            total = 10 * randomInRange({2, 6});
        while (total == 30 || total == 60 || total == taken);
        return total;
    };
    // No total is 0, so nothing is ruled out as taken here.
    U2fqu7n = drawTotal(0);
    // The mark depends on the total, so the total is drawn first; full marks never come up.
    U2fqu7o = randomInRange({10, U2fqu7n - 1});
    U2fqu7nb = drawTotal(U2fqu7n);
    U2fqu7ob = randomInRange({10, U2fqu7nb - 1});

    const auto askResult = [this](const char* subject, int mark, int total, const std::string& number) -> Part& {
        const double percentage = 100.0 * mark / total;
        const Node prompt = text("You recently received your {} result. You got {} out of {}. What is this as a "
                                 "percentage? Where necessary, give the answer to 1d.p.",
                                 subject, mark, total);
        return ask(prompt.named("U2fqu7qu" + number), maths("{} %", box("U2fqu7ansbox" + number, digitsPointAndMinus)))
            .equals(percentage)
            .shows(maths("{}%", Node(percentage).named("U2fqu7ans" + number)));
    };
    askResult("Science", U2fqu7o, U2fqu7n, "11").page(123);
    askResult("RPE", U2fqu7ob, U2fqu7nb, "11b").page(124);
}

REGISTER_QUESTION(fdp3);

} // namespace mp
