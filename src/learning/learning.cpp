/*
 * Creates the learning screens, the teaching media and the question run, and passes calls from
 * outside to the one concerned. The menu handlers clear the stage and then open their screen. A
 * run names its origin when it starts and when it ends, and the origin settles which screen leaves
 * and which comes back. The screens share one run, so its state, such as the skill in hand, also
 * decides what happens at the end.
 */
#include "learning/learning.h"

#include "learning/challenge_menu.h"
#include "learning/dashboard.h"
#include "learning/paper_message.h"
#include "learning/question_run.h"
#include "learning/skill_lists.h"
#include "learning/teaching_media.h"
#include "screen/navigation.h"
#include "ui/clock.h"

namespace mp {
namespace {

// Joins the learning screens to one another and to the shell.
class Learning : public LearningFlow
{
public:
    // Members are initialised in the order of their declaration below, and that order has to stay:
    // run takes media, and the screens after it take *run or *preparationscreen.
    explicit Learning(Context& context)
        : context(context), media(context), run(new QuestionRun(context, media)),
          preparationscreen(new PaperMessage(context, media)), lists(new SkillLists(context, *run)),
          topicselection2(new ChallengeMenu(context, *run, *preparationscreen)),
          dailychallenge(new Dashboard(context, *run))
    {
    }

    void resetpositions() override
    {
        // The dashboard is not touched here; clearFor parks it by a call of its own.
        lists->resetpositions();
        topicselection2->putAway();
        // A reset makes way for a screen, which an open video or message must not end up under.
        context.clock.after(0, run, [this] {
            if (preparationscreen->isVisible())
                preparationscreen->surface();
            // Comes after the message has surfaced, so that open media end up above it.
            media.keepOnTop();
        });
    }

    void signedOut() override
    {
        media.signedOut();
        run->abandon();
        preparationscreen->cancel();
        preparationscreen->removepreparationmessage();
        lists->clear();
        topicselection2->clear();
        dailychallenge->clear();
    }

    void runStarting(RunOrigin origin) override
    {
        // A run from the dashboard needs no step here, because Dashboard slides itself away before
        // it starts one.
        if (origin == RunOrigin::SkillLists)
            lists->slideAway();
        else if (origin == RunOrigin::ChallengeMenu)
            topicselection2->leaveLeft();
    }

    void runEnded(RunOrigin origin) override
    {
        // Null when the run ends with no skill in hand. Only then is the message cancelled and a
        // daily challenge sent back to the dashboard; with a skill in hand, even a daily challenge
        // is handled by its origin.
        const PlcEntry* asked = run->skillInHand();
        if (!asked)
            preparationscreen->cancel();
        if (!asked && run->isDailyChallenge()) {
            context.navigation->lightMenuButton(MenuButton::None);
            dailychallenge->restore();
        } else if (origin == RunOrigin::SkillLists)
            lists->returnTo(asked);
        else
            lists->recalculateratings(); // for the order in which it leaves the catalogue
        // Stands after the chain above, so that a run from the menu has had the ratings
        // recalculated before the menu comes back.
        if (origin == RunOrigin::ChallengeMenu)
            returnToChallengeMenu();
    }

    void takeatestbuttonpress() override
    {
        clearFor(MenuButton::takeatest);
        lists->open();
    }

    void skillsoverviewbuttonpress() override
    {
        clearFor(MenuButton::skillsoverview);
        topicselection2->open();
    }

    void summaryprofilebuttonpress() override
    {
        clearFor(MenuButton::None);
        dailychallenge->open();
    }

    void loadallplc() override { lists->loadallplc(); }
    void removedailychallenge() override { dailychallenge->park(); }
    void restoreDashboard() override { dailychallenge->restore(); }
    void returnToChallengeMenu() override { topicselection2->comeBack(); }

    void transitiontochoosenchallenge(Skills designtestarray, RunOrigin origin, Asking asking) override
    {
        // The run keeps this setting between starts, so it has to be replaced before the new one
        // begins.
        run->cyclethrough = asking;
        run->transitiontochoosenchallenge(std::move(designtestarray), origin);
    }

    void loadtherapyvid(const PlcEntry& skill, int plcid) override { media.loadtherapyvid(skill, plcid); }
    void loadtherapypp(const PlcEntry& skill, int plcid) override { media.loadtherapypp(skill, plcid); }

private:
    void clearFor(MenuButton button)
    {
        // All this has to be done before the caller opens its screen: removedailychallenge parks
        // the same dashboard that summaryprofilebuttonpress opens next.
        context.navigation->resetpositions();
        context.navigation->lightMenuButton(button);
        removedailychallenge();
    }

    Context& context;
    TeachingMedia media;
    // This class does not delete what these pointers refer to; the dashboard, for one, is made
    // with context.root as its parent.
    QuestionRun* run;
    PaperMessage* preparationscreen;
    SkillLists* lists;
    ChallengeMenu* topicselection2;
    Dashboard* dailychallenge;
};

} // namespace

std::unique_ptr<LearningFlow> makeLearningFlow(Context& context)
{
    return std::make_unique<Learning>(context);
}

} // namespace mp
