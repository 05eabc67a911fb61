#pragma once

#include "ui/button.h"
#include "ui/label.h"
#include "ui/sheet_view.h"

namespace mp {
class QuestionClip;
}

namespace mp::ui {

// One question on its panel, named by its key. It is as wide as the canvas, and slides in and out along x.
class QuestionView : public Item
{
public:
    static constexpr double homeY = 118;

    QuestionView(Item* parent, std::unique_ptr<QuestionClip> question, const QString& title);
    ~QuestionView() override;

    QuestionClip& question() const { return *clip; }
    // Marks the question, shows the marks, and gives its totalscore.
    int markitbuttonpress();

    Label* quno;
    Button* backtomenu;
    SheetView* sheet;

private:
    std::unique_ptr<QuestionClip> clip;
};

} // namespace mp::ui
