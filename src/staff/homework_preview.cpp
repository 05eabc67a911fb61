#include "staff/homework_preview.h"

#include "questions/registry.h"

namespace mp::staff {

using namespace ui;

HomeworkPreview::HomeworkPreview(Context& context)
    : Item(context.root, "nextpreviewquestion", {0, 0, theme::canvasSize, theme::controlHeight}), context(context)
{
    new Button(this, "backpreviewtask", {472, 0, 160, height()}, "Back to the list", Button::Secondary,
               [this] { backpreviewtaskbuttonpress(); });
    nextpreviewtask = new Button(this, "nextpreviewtask", {644, 0, 140, height()}, {}, Button::Primary,
                                 [this] { nextpreviewtaskbuttonpress(); });
    putAway();
}

void HomeworkPreview::start(QuestionKeys tasks, Action leaving, Action gone)
{
    previewtaskarray = std::move(tasks);
    onLeaving = std::move(leaving);
    onGone = std::move(gone);
    shown = 0;
    showTask();
    setEnabled(true);
    place(theme::canvasSize, theme::footerTop + 4);
    animate({.x = 0});
}

void HomeworkPreview::showTask()
{
    const std::string& key = previewtaskarray[shown];
    question = new QuestionView(context.root, createQuestion(key, context.random), qs(skillByQuestion(key)->plc));
    question->quno->setText(QString("Question %1 out of %2").arg(shown + 1).arg(previewtaskarray.size()));
    question->backtomenu->hide();
    auto* badge = new Panel(question, {}, question->backtomenu->mapRectToParent(question->backtomenu->rect()),
                            Ink::Tint, Ink::None);
    new Label(badge, {}, badge->rect(), "Preview", {16, QFont::DemiBold, Ink::Accent}, Qt::AlignCenter);
    question->raise();
    question->setX(theme::canvasSize);
    question->animate({.x = 0});
    nextpreviewtask->setText(shown + 1 < previewtaskarray.size() ? "Next" : "Finish");
}

void HomeworkPreview::nextpreviewtaskbuttonpress()
{
    if (shown + 1 == previewtaskarray.size())
        return backpreviewtaskbuttonpress();
    question->animate({.x = -theme::canvasSize, .done = [this] {
                           removeQuestion();
                           ++shown;
                           showTask();
                       }});
}

void HomeworkPreview::backpreviewtaskbuttonpress()
{
    setEnabled(false);
    animate({.x = theme::canvasSize});
    question->animate({.x = theme::canvasSize, .done = [this] {
                           putAway();
                           onGone();
                       }});
    onLeaving();
}

void HomeworkPreview::removeQuestion()
{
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
