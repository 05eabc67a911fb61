#pragma once

#include "staff/screen.h"
#include "ui/question_view.h"

namespace mp::staff {

// Shows a question of each chosen task in turn, unmarked. The item itself is the bar of two buttons in the footer.
class HomeworkPreview : public ui::Item
{
public:
    explicit HomeworkPreview(Context& context);

    // Every key must have a generator. `leaving` runs as the last question starts to go, and `gone` when it has.
    void start(QuestionKeys tasks, ui::Action leaving, ui::Action gone);
    void putAway();

private:
    void showTask();
    void nextpreviewtaskbuttonpress();
    void backpreviewtaskbuttonpress();
    void removeQuestion();

    Context& context;
    ui::Button* nextpreviewtask;
    ui::QuestionView* question = nullptr;
    QuestionKeys previewtaskarray;
    std::size_t shown = 0; // the place of the task on show
    ui::Action onLeaving;
    ui::Action onGone;
};

} // namespace mp::staff
