#pragma once

#include "learning/choice_list.h"
#include "learning/question_queue.h"
#include "screen/context.h"
#include "ui/text_box.h"

#include <array>

namespace mp {

class QuestionRun;

// The road to a choice of skills: the topics, a topic's key areas and a key area's skills, or else the search.
class SkillLists : public ui::Item
{
public:
    SkillLists(Context& context, QuestionRun& run);

    // Shows the topics, with nothing chosen.
    void open();
    void resetpositions();
    void clear();
    void loadallplc();
    void slideAway();
    // Brings back the list that holds the skill; or, with none, the list that the run began from.
    void returnTo(const PlcEntry* skill);
    // Builds the skill list of the key area in hand, and moves no screen. Returns its skills, in its order.
    Skills recalculateratings();

private:
    enum Direction { Back, Forward };
    void goTo(ChoiceList* list, Direction direction);
    void showSteps();

    void transitiontochoosetopic(Direction direction);
    void transitiontochoosesubtopic();
    void selectatopicbookaddc(const PlcEntry* skill);
    void openSearch();
    void searchplclistrefine();
    void selectatopicfromsearch(const PlcEntry* skill);
    void transitiontochoosenplc();
    ui::Row::State stateOf(const PlcEntry* skill) const;

    Context& context;
    QuestionRun& run;
    Item* steps;
    std::array<ui::Label*, 3> stepLabels;
    std::array<ui::Label*, 2> chevrons;
    ChoiceList* topicselection;
    ChoiceList* subtopicselection;
    ChoiceList* plcselection;
    ChoiceList* searchplclist;
    ui::TextBox* studentname; // the search text
    ui::Button* begintest;

    ChoiceList* current;
    std::string_view chosentopic;
    std::string_view chosensubtopic;
    Skills designtestarray;
};

} // namespace mp
