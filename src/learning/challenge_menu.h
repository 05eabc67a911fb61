#pragma once

#include "learning/choice_list.h"
#include "screen/context.h"

namespace mp {

class PaperMessage;
class QuestionRun;

// The screen `topicselection2`: homework, predicted papers and the ready-made challenges.
class ChallengeMenu : public ChoiceList
{
public:
    ChallengeMenu(Context& context, QuestionRun& run, PaperMessage& preparationscreen);

    void open();

private:
    void loadtopiclist2();
    void selectatopicbeginchallenge(const QString& item);

    QuestionRun& run;
    PaperMessage& preparationscreen;
};

} // namespace mp
