#include "questions/question_clip.h"
#include "sheet/stem.h"

namespace mp {

// A timetable of four trains over three stations.
class traintable : public QuestionClip
{
public:
    int trainprob;   // every train leaves St Neots and Huntingdon at this many minutes past the hour
    int trainprob2;  // the minutes from Huntingdon to Peterborough
    int trainchoice; // 1 to arrive by 10:50, 2 by 12:50

private:
    void setupquestion() override
    {
        trainprob = randomInRange({15, 24});
        trainprob2 = randomInRange({12, 24});
        const int t = trainprob, u = trainprob + trainprob2;

        const Stem time{"pstext"};
        const int hours[] = {8, 9, 11, 12};
        std::vector<std::vector<Node>> rows{{text("St Neots"), text("Huntingdon"), text("Peterborough")}};
        for (int train = 0; train < 4; ++train) {
            const int hour = hours[train];
            rows.push_back({time(3 * train + 1, text("{}:{}", hour, t)),
                            time(3 * train + 2, text("{}:{}", hour + 1, t)),
                            time(3 * train + 3, text("{}:{}", hour + 1, u))});
        }
        // Stations run down the side, trains across, as a printed timetable has them.
        std::vector<std::vector<Node>> byStation(3);
        for (int station = 0; station < 3; ++station)
            for (const auto& row : rows)
                byStation[station].push_back(row[station]);
        say(column({text("Here is part of a train timetable. Every train calls at all three stations."),
                    centred(table(byStation, {.headerColumns = 1, .minColumnWidth = 70}))},
                   10));

        names = {"", "psinput", "psans"};
        ask(text("How many minutes does the journey from St Neots to Peterborough take?"), box(digits, 4))
            .equals(60 + trainprob2);
        trainchoice = randomInRange({1, 2});
        const std::string answer = std::to_string(trainchoice == 1 ? 10 : 12) + ":" + std::to_string(t);
        ask(text(trainchoice == 1 ? "What is the latest train I could catch from Huntingdon if I wanted to arrive at "
                                    "Peterborough by 10:50?"
                                  : "What is time of the latest train I could catch from Huntingdon if I wanted to "
                                    "arrive at Peterborough by 12:50?")
                .named("pstext13"),
            box(Filter{"0123456789:/"}, 6))
            .hint(text("Give the time that it leaves Huntingdon, as hh:mm, such as 11:05."))
            .matches({answer});
    }
};

REGISTER_QUESTION(traintable);

} // namespace mp
