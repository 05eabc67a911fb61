/*
 * Lists the challenges that suit the session and starts the chosen one. The rows come from
 * challengeItems, and a press hands the row's text to selectatopicbeginchallenge, which has
 * challengeFor turn it into skills for the run. Homework results lead to a report instead, and for
 * staff the homework task leads to the screen where one is set.
 */
#include "learning/challenge_menu.h"

#include "learning/challenges.h"
#include "learning/paper_message.h"
#include "learning/question_run.h"
#include "screen/report_pages.h"
#include "screen/staff_flow.h"

namespace mp {

using namespace ui;

ChallengeMenu::ChallengeMenu(Context& context, QuestionRun& run, PaperMessage& preparationscreen)
    : ChoiceList(context, "topicselection2", underMenu, "Challenges"), run(run), preparationscreen(preparationscreen)
{
    subtitle->setObjectName("messages");
}

void ChallengeMenu::open()
{
    subtitle->setText(
        context.session.staffmember
            ? "Select 'Homework task' to set a task for a specific class or select a pre-designed challenge."
            : "Below is a range of pre-designed tasks to help you achieve your best. Select one to begin.");
    loadtopiclist2();
    raise();
    rise();
}

void ChallengeMenu::loadtopiclist2()
{
    // The row maker holds its own copy of items, so changes in the session show only after another
    // call; open makes one each time.
    const QStringList items = challengeItems(context.session);
    setRows(items.size(), [=, this](Item* parent, int index, const QRectF& area) {
        const QString& item = items[index];
        const bool isHomework = item == homeworkTask || item == pastHomeworkTasks || item == homeworkResults;
        return new Row(parent, area, item, isHomework ? Row::Highlighted : Row::Plain,
                       [=, this] { selectatopicbeginchallenge(item); });
    });
}

void ChallengeMenu::selectatopicbeginchallenge(const QString& item)
{
    // Comes before challengeFor, so that skills are picked from the sorted catalogue.
    sortCatalogue(context.allplc, {gradeField(context.session.region)});
    if (item == homeworkResults)
        return context.reports->gotohomeworkresults();
    if (item == homeworkTask && context.session.staffmember) {
        leaveLeft();
        return context.staff->setuphomeworkscreen();
    }

    Challenge challenge = challengeFor(item, context.session, context.allplc);
    preparationscreen.announce(challenge.message);
    // Set before the run starts, so that it begins with this challenge's way of asking and not the
    // last one's.
    run.cyclethrough = challenge.cyclethrough;
    run.transitiontochoosenchallenge(std::move(challenge.designtestarray), RunOrigin::ChallengeMenu);
}

} // namespace mp
