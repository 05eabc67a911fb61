#pragma once

#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/question_view.h"
#include "ui/worked_panel.h"

namespace mp {

// One question on a canvas of its own, drawn as the application draws it.
class Easel
{
public:
    explicit Easel(std::unique_ptr<QuestionClip> question);

    QuestionClip& question() const { return view->question(); }
    // Each throws std::invalid_argument for a name that the question does not have.
    void type(const std::string& box, const std::string& text);
    void press(const std::string& name);

    void openPage(int number);
    // Lets animations play for that long.
    void wait(int milliseconds);
    void save(const QString& file);

private:
    ui::Clock clock{QDateTime::currentDateTime()};
    ui::Canvas canvas{clock};
    ui::QuestionView* view;
    ui::WorkedPanel* panel;
};

} // namespace mp
