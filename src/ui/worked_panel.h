#pragma once

#include "ui/label.h"

namespace mp {
class QuestionClip;
}

namespace mp::ui {

class Button;
class SheetView;

// The panel `workingout`, which lies over a marked question and shows the worked solution of one of its parts.
class WorkedPanel : public Panel
{
public:
    explicit WorkedPanel(Item* parent);

    // Opens page n, filled from the question. The panel keeps no hold on the question.
    void workingoutbuttonpress(int n, const QuestionClip& question);
    void closeworkingout();
    // Parks the panel at once.
    void moveworkingout();

private:
    Label* heading;
    Button* close;
    SheetView* steps;
};

} // namespace mp::ui
