#pragma once

#include "learning/question_queue.h"
#include "screen/context.h"
#include "ui/question_view.h"
#include "ui/worked_panel.h"

namespace mp {

class FinishingDialog;
class TeachingMedia;

// A run of questions: shows them one by one, marks and saves each, and returns to where it came from.
class QuestionRun : public ui::Item
{
public:
    QuestionRun(Context& context, TeachingMedia& media);

    // Each lets the screens slide away, and then shows the first question.
    void transitiontochoosenchallenge(Skills designtestarray, RunOrigin origin);
    void startDailyChallenge(Skills designtestarray);
    // Ends the run at once, and returns nowhere.
    void abandon();

    // The skill of the question shown last; null when the run had none to show.
    const PlcEntry* skillInHand() const { return skill; }
    bool isDailyChallenge() const { return daily; }

    // It outlasts a run: the skill lists begin theirs in the mode that they find.
    Asking cyclethrough = Asking::Every;

    // Mark it comes straight after the inputs, before Skip, which stands to its left.
    std::vector<ui::Item*> tabStops() override;

private:
    void gototransitionmaterial();
    void askTheChoice();
    void transitiontotransitionquestion();
    void markedthetransitionmaterial(int totalscore);
    void focusAfterMarking();
    void submittoservertransition(int score);
    void errorsavingresults();
    void transitionmaterialnextqu();
    void transitionmaterialresetquestionbuttonpress();
    void cyclethroughbuttonpress();
    void removeoldquestion(ui::Action then);
    void leave();
    void backtomainmenu();

    // Shows those of the four buttons under the question, and withdraws the others.
    void offer(std::initializer_list<ui::Button*> buttons);
    void offerTeachingMaterial(const PlcEntry* of);

    Context& context;
    TeachingMedia& media;
    ui::WorkedPanel* workingout;
    FinishingDialog* greatjob;
    ui::Button* therapyvideo;
    ui::Button* therapypowerpoint;
    ui::Button* skipquestion;
    ui::Button* resetquestion;
    ui::Button* markit;
    ui::Button* nextqu;
    ui::QuestionView* question = nullptr;

    bool running = false;
    bool daily = false;
    RunOrigin takingchallenge = RunOrigin::SkillLists;
    Skills questionstofocuson;
    Skills taskquestionarray; // still to ask
    const PlcEntry* skill = nullptr;
    int currentquestionnumber = 0;
    int totalnumberofquestions = 0;
    bool alltransitionright = false;
};

} // namespace mp
