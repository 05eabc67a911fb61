/*
 * Shows the questions for a list of keys one at a time, above a bar that goes to the next one or
 * back. start stores the keys and two callbacks, showTask builds the question at index shown, and
 * the next button replaces it until the last one ends the preview. The list of keys must not be
 * empty, since showTask reads an element at once.
 */
#include "staff/homework_preview.h"

#include "questions/registry.h"
#include "screen/navigation.h"

namespace mp::staff {

using namespace ui;

HomeworkPreview::HomeworkPreview(Context& context)
    : Item(context.root, "nextpreviewquestion", {0, 0, theme::canvasSize, theme::controlHeight}), context(context)
{
    auto* back = new Button(this, "backpreviewtask", {472, 0, 160, height()}, "Back to the list", Button::Secondary,
                            [this] { backpreviewtaskbuttonpress(); });
    back->pressedByEscape();
    // The caption is left empty because showTask sets it for each task.
    nextpreviewtask = new Button(this, "nextpreviewtask", {644, 0, 140, height()}, {}, Button::Primary,
                                 [this] { nextpreviewtaskbuttonpress(); });
    // Its two buttons stand next to the question's inputs in the Tab order, not after the footer's links.
    tabsFirst = true;
    putAway();
}

void HomeworkPreview::start(QuestionKeys tasks, Action leaving, Action gone)
{
    previewtaskarray = std::move(tasks);
    onLeaving = std::move(leaving);
    onGone = std::move(gone);
    shown = 0;
    context.navigation->screenOpened(this);
    setEnabled(true);
    showTask();
    place(theme::canvasSize, theme::footerTop + 4);
    animate({.x = 0});
}

void HomeworkPreview::showTask()
{
    // The key must also belong to a skill of the catalogue, because the result of skillByQuestion
    // is dereferenced here.
    const std::string& key = previewtaskarray[shown];
    question = new QuestionView(context.root, createQuestion(key, context.random), qs(skillByQuestion(key)->plc));
    // shown counts from 0: with three tasks, shown 2 reads "Question 3 out of 3" and the button
    // says "Finish".
    question->quno->setText(QString("Question %1 out of %2").arg(shown + 1).arg(previewtaskarray.size()));
    question->backtomenu->hide();
    // The badge takes the place of the hidden menu button, whose area is first converted into the
    // question's coordinates.
    auto* badge = new Panel(question, {}, question->backtomenu->mapRectToParent(question->backtomenu->rect()),
                            Ink::Tint, Ink::None);
    new Label(badge, {}, badge->rect(), "Preview", {16, QFont::DemiBold, Ink::Accent}, Qt::AlignCenter);
    question->raise();
    question->setX(theme::canvasSize);
    question->animate({.x = 0});
    nextpreviewtask->setText(shown + 1 < previewtaskarray.size() ? "Next" : "Finish");
    // The keyboard goes into the question, as in a run.
    if (!question->sheet->focusFirstStop())
        nextpreviewtask->takeFocus();
}

void HomeworkPreview::nextpreviewtaskbuttonpress()
{
    if (shown + 1 == previewtaskarray.size())
        return backpreviewtaskbuttonpress();
    // The old question is removed once it has slid out, and before showTask puts a new one into
    // the same pointer.
    question->animate({.x = -theme::canvasSize, .done = [this] {
                           removeQuestion();
                           ++shown;
                           showTask();
                       }});
}

void HomeworkPreview::backpreviewtaskbuttonpress()
{
    // The bar is disabled for the length of the slide, so neither button acts on a question that
    // is already going.
    setEnabled(false);
    animate({.x = theme::canvasSize});
    question->animate({.x = theme::canvasSize, .done = [this] {
                           // The preview is emptied and parked before the callback runs, so the
                           // caller finds it ready for another start.
                           putAway();
                           onGone();
                           context.navigation->screenLeft(this);
                       }});
    onLeaving();
}

void HomeworkPreview::removeQuestion()
{
    // The pointer is emptied before the discard, so a second call does nothing. The constructor
    // relies on this too, as it calls putAway before there is a question.
    if (question)
        std::exchange(question, nullptr)->discard();
}

void HomeworkPreview::putAway()
{
    removeQuestion();
    previewtaskarray.clear();
    setEnabled(false);
    park();
}

} // namespace mp::staff
