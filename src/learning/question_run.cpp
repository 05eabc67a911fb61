/*
 * Drives a run from the chosen skills to the return to the menu. The choice is filtered into a
 * queue; each question is taken from its front, marked, stored in the session and posted, and the
 * server's answer decides which buttons come next. When the queue is empty, the finishing dialog
 * either starts another round on the same choice or leaves. The pointer to the current question is
 * cleared before that question is discarded, and late callbacks compare against it.
 */
#include "learning/question_run.h"

#include "learning/finishing_dialog.h"
#include "learning/teaching_media.h"
#include "net/learning_calls.h"
#include "questions/registry.h"
#include "screen/navigation.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/overlays.h"

namespace mp {

using namespace ui;

namespace {

// Skip and Try again share the left place, Mark it and Next the right one, so the two of a pair
// must not be offered together. The shift of 146 is the width of 134 and a gap of 12.
constexpr QRectF leftButton(504, theme::footerTop, 134, theme::controlHeight);
constexpr QRectF rightButton = leftButton.translated(146, 0);
constexpr QRectF firstMaterial(theme::margin, 16, 130, theme::controlHeight);

// A button that is fading out no longer acts.
void fadeButton(Button* button, bool offered)
{
    // A button already in the wanted state is left alone, so that repeated offers do not restart
    // its fade.
    if (offered == button->isEnabled())
        return;
    button->setEnabled(offered);
    // It must be visible while it fades either way; the end of the animation hides it if it was
    // withdrawn.
    button->show();
    button->animate({.alpha = offered ? 1 : 0, .done = [=] { button->setVisible(offered); }});
    if (offered)
        button->raise();
}

} // namespace

// The working-out panel and the dialog are children of the root, not of this item, so raising or
// moving the run does not carry them along.
QuestionRun::QuestionRun(Context& context, TeachingMedia& media)
    : Item(context.root, "questionrun"), context(context), media(media), workingout(new WorkedPanel(context.root)),
      greatjob(new FinishingDialog(
          context, [this] { cyclethroughbuttonpress(); }, [this] { leave(); }))
{
    const auto add = [this](const char* name, QRectF area, const QString& text, Button::Look look, Action handler) {
        auto* button = new Button(this, name, area, text, look, std::move(handler));
        // Transparent, disabled and hidden is the state that fadeButton takes for a withdrawn
        // button, so the first offer fades it in.
        button->setAlpha(0);
        button->setEnabled(false);
        button->hide();
        return button;
    };
    therapyvideo = add("therapyvideo", firstMaterial, "▶  Video", Button::Menu,
                       [this] { this->media.loadtherapyvid(*skill, skill->plcid); });
    therapypowerpoint = add("therapypowerpoint", firstMaterial, "Slides", Button::Menu,
                            [this] { this->media.loadtherapypp(*skill, skill->plcid); });
    // They stand on the bar, which the first Tab of a question passes.
    therapyvideo->heading = therapypowerpoint->heading = true;
    skipquestion = add("skipquestion", leftButton, "Skip", Button::Secondary, [this] { transitionmaterialnextqu(); });
    markit = add("markit", rightButton, {}, Button::Primary,
                 [this] { markedthetransitionmaterial(question->markitbuttonpress()); });
    resetquestion = add("resetquestion", leftButton, "Try again", Button::Secondary,
                        [this] { transitionmaterialresetquestionbuttonpress(); });
    nextqu = add("nextqu", rightButton, "Next", Button::Primary, [this] { transitionmaterialnextqu(); });
    nextqu->ignoresSecondClick = true; // it appears where the mark button was
}

std::vector<Item*> QuestionRun::tabStops()
{
    // A quick Enter after the last input must mark the question, never skip it.
    std::vector<Item*> stops = Item::tabStops();
    const auto skip = std::ranges::find(stops, skipquestion);
    const auto mark = std::ranges::find(stops, markit);
    // Moves the mark button to just before Skip and keeps the rest in order: input, Skip, Mark
    // becomes input, Mark, Skip. If either is missing, the order stays as it was.
    if (skip < mark && mark != stops.end())
        std::rotate(skip, mark, std::next(mark));
    return stops;
}

void QuestionRun::transitiontochoosenchallenge(Skills designtestarray, RunOrigin origin)
{
    // A second call during a run does nothing, so a double press cannot replace the questions in
    // progress.
    if (std::exchange(running, true))
        return;
    questionstofocuson = std::move(designtestarray);
    takingchallenge = origin;
    daily = false;
    skill = nullptr;
    context.navigation->startRun(origin);
    // The screens that are sliding away take no more input.
    canvas().setModal(this, true);
    // This animation moves nothing; it serves as the wait before the first question, and abandon
    // can stop it.
    animate({.done = [this] { gototransitionmaterial(); }});
}

void QuestionRun::startDailyChallenge(Skills designtestarray)
{
    cyclethrough = Asking::WeakOnly;
    transitiontochoosenchallenge(std::move(designtestarray), RunOrigin::SkillLists);
    // Set after the call, which clears the flag; askTheChoice reads it when it cuts the queue to
    // one question.
    daily = true;
}

void QuestionRun::abandon()
{
    // Stopping the animation matters when the run is abandoned before its first question, which
    // would otherwise still appear. The tidying below also runs when no run is on.
    if (std::exchange(running, false)) {
        stopAnimation();
        canvas().setModal(this, false);
        greatjob->close();
    }
    greatjob->place(greatjob->x(), parkedY);
    workingout->moveworkingout();
    if (question)
        std::exchange(question, nullptr)->discard();
    offer({});
    offerTeachingMaterial(nullptr);
    cyclethrough = Asking::Every;
}

void QuestionRun::gototransitionmaterial()
{
    canvas().setModal(this, false);
    // The lists are put back in their starting positions once the wait is over, not while they are
    // still sliding.
    if (takingchallenge == RunOrigin::SkillLists)
        context.navigation->resetpositions();
    raise();
    // Raising the run puts it above its siblings, so the media have to be brought up again after
    // it.
    media.keepOnTop();
    // Has to come before any marking, or storeScore would find no row for a skill without earlier
    // results.
    checkallplcsareindataarray(context.session.taskdata, questionstofocuson);
    askTheChoice();
}

void QuestionRun::askTheChoice()
{
    // Noted before the filter below, so that an empty choice and a choice without generators get
    // different messages.
    const bool someChosen = !questionstofocuson.empty();
    std::erase_if(questionstofocuson, [](const PlcEntry* each) { return !hasGenerator(each->question); });
    // Scores are read afresh each time, so another round picks its weak skills by the marks just
    // gained.
    taskquestionarray = buildtransitionquestionarray(context.session.taskdata, questionstofocuson, cyclethrough);
    if (taskquestionarray.empty()) {
        backtomainmenu();
        context.overlays.say(someChosen ? "There are no questions for this choice yet."
                                        : "There is nothing to practise here.");
        return;
    }
    // The choice itself is cut down too, so that another round repeats the same skill instead of
    // drawing on the rest.
    if (daily) {
        taskquestionarray.resize(1);
        questionstofocuson = taskquestionarray;
    }
    totalnumberofquestions = static_cast<int>(taskquestionarray.size());
    currentquestionnumber = 0;
    transitiontotransitionquestion();
}

void QuestionRun::transitiontotransitionquestion()
{
    // The queue must hold at least one skill; askTheChoice and transitionmaterialnextqu check this
    // before they come here.
    skill = taskquestionarray.front();
    taskquestionarray.erase(taskquestionarray.begin());
    context.session.selection.menuscreen.clear();

    question = new QuestionView(this, createQuestion(skill->question, context.random), qs(skill->plc));
    question->quno->setText(QString("Question %1 out of %2").arg(++currentquestionnumber).arg(totalnumberofquestions));
    question->backtomenu->arm([this] { leave(); });
    question->sheet->onPage = [this](int n) { workingout->workingoutbuttonpress(n, question->question()); };
    question->sheet->onEnterInLastBox = [this] { markit->press(); };
    // It starts at the right edge of the canvas and slides in to 0.
    question->setX(theme::canvasSize);
    question->animate({.x = 0});
    markit->setText("Mark it");
    offer({skipquestion, markit});
    offerTeachingMaterial(skill);
    // Typing, or the keys of its first control, go into the new question at once.
    question->sheet->focusFirstStop();
}

// Marks gained are stored and posted; a sheet that decodes to nothing is neither, and goes
// straight to the choice of Try again or Next. Of 4 marks, a score of 4 withdraws all the buttons,
// as the run moves on by itself once the save is accepted, while 3 offers both and is saved as
// well.
void QuestionRun::markedthetransitionmaterial(int totalscore)
{
    canvas().dropFocus();
    const std::optional<int> score = decodeScore(totalscore);
    // An empty score compares unequal to any number, so a blank sheet does not count as all right.
    alltransitionright = score == skill->marks;
    if (alltransitionright)
        offer({});
    else
        offer({resetquestion, nextqu});
    if (score) {
        storeScore(context.session.taskdata, *skill, *score);
        submittoservertransition(*score);
    } else {
        focusAfterMarking();
    }
}

// The working-out pages come first and Next is the fallback. The question may be gone by the time
// a reply arrives, hence the test.
void QuestionRun::focusAfterMarking()
{
    // No box keeps the keyboard; it goes on to what a student does next.
    if (question && !question->sheet->focusFirstPage())
        nextqu->takeFocus();
}

// Input stays blocked from here until the server accepts, or until the error path takes over. The
// local score is already stored by then, so a failed save does not lose it from the session.
void QuestionRun::submittoservertransition(int score)
{
    Overlays& overlays = context.overlays;
    overlays.block();
    overlays.saving->setAlpha(0);
    overlays.show(overlays.saving);
    const auto accepted = [this, &overlays](const QString& securitycode) {
        // The reply brings a new code, which must be in the session before the next request is
        // built from it.
        context.session.securitycode = securitycode;
        ++context.session.therapyquestionlogincount;
        overlays.unblock();
        overlays.saving->setAlpha(1);
        overlays.hide(overlays.saving);
        focusAfterMarking();
        if (alltransitionright)
            context.clock.after(1000, question, [this, marked = question] {
                if (question == marked)
                    transitionmaterialnextqu();
            });
    };
    context.server.post(saveResultsCall(context.session, *skill, score, accepted, [this] { errorsavingresults(); }));
}

// The mark button takes the place of Next. Pressing it marks the same sheet again and so goes
// through storing and posting once more.
void QuestionRun::errorsavingresults()
{
    context.overlays.onFinishloadererror();
    markit->setText("Save again"); // the banner's "try again" must not be taken for the button that draws new numbers
    if (alltransitionright)
        offer({markit});
    else
        offer({resetquestion, markit});
    focusAfterMarking();
}

// Skip, Next, Try again and the timer after a full score all pass through here. With nothing left
// to ask, the last question stays behind the dialog until the user chooses another round or
// leaves.
void QuestionRun::transitionmaterialnextqu()
{
    canvas().dropFocus();
    offer({});
    if (!taskquestionarray.empty())
        return removeoldquestion([this] { transitiontotransitionquestion(); });
    greatjob->open();
    media.keepOnTop();
}

void QuestionRun::transitionmaterialresetquestionbuttonpress()
{
    // Undoes the count and puts the skill back in front. On question 3 of 5 the number drops to 2
    // and is raised to 3 again, with a newly created question.
    --currentquestionnumber;
    taskquestionarray.insert(taskquestionarray.begin(), skill);
    transitionmaterialnextqu();
}

void QuestionRun::cyclethroughbuttonpress()
{
    // The weak mode holds just while the choice is made and then goes back to Every, since the
    // skill lists begin their next run in the mode they find.
    removeoldquestion([this] {
        cyclethrough = Asking::WeakOnly;
        askTheChoice();
        cyclethrough = Asking::Every;
    });
}

// Needs a current question. The sheet is disabled so that nothing can be entered while it slides
// out.
void QuestionRun::removeoldquestion(Action then)
{
    workingout->moveworkingout();
    question->sheet->setEnabled(false);
    question->animate({.x = -1000, .easing = elastic(QEasingCurve::InElastic), .done = [this, then] {
                           // Cleared before the next step runs, because that step may put a new
                           // question into the same pointer.
                           std::exchange(question, nullptr)->discard();
                           then();
                       }});
}

void QuestionRun::leave()
{
    canvas().dropFocus();
    workingout->moveworkingout();
    // Taken out at once, though the old view is still sliding away; the animation keeps its own
    // pointer to discard it. A question must be in hand.
    QuestionView* old = std::exchange(question, nullptr);
    old->setEnabled(false);
    old->animate({.x = theme::canvasSize, .done = [old] { old->discard(); }});
    offer({});
    offerTeachingMaterial(nullptr);
    backtomainmenu();
}

void QuestionRun::backtomainmenu()
{
    // From here another run can begin, even before the old question has finished sliding out.
    running = false;
    using enum RunOrigin;
    // These three origins return to the gap analysis, and the selection has to say so before
    // navigation acts on it.
    if (takingchallenge == GapCalendar || takingchallenge == FeedForward || takingchallenge == GapPaper)
        context.session.selection.menuscreen = "Gap analysis";
    context.navigation->backtomainmenu(takingchallenge);
    media.keepOnTop();
}

void QuestionRun::offer(std::initializer_list<Button*> buttons)
{
    for (Button* button : {skipquestion, resetquestion, markit, nextqu})
        fadeButton(button, std::ranges::find(buttons, button) != buttons.end());
    markit->setVisible(markit->isEnabled()); // at once, or its words would show through the next button's
}

// Null withdraws both buttons. Slides stands 12 to the right of Video, or in its place when the
// skill has no video; a button being withdrawn is not moved, so it fades where it stands.
void QuestionRun::offerTeachingMaterial(const PlcEntry* of)
{
    fadeButton(therapyvideo, of && of->therapy != 0);
    fadeButton(therapypowerpoint, of && !of->powerpoint.empty());
    if (therapypowerpoint->isEnabled())
        therapypowerpoint->setX(therapyvideo->isEnabled() ? firstMaterial.right() + 12 : firstMaterial.left());
}

} // namespace mp
