#pragma once

#include "ui/button.h"

namespace mp::gap {

// A row of buttons under the menu, of which one may be chosen: a student's exam boards, or a teacher's steps.
class ChoiceBar : public ui::Item
{
public:
    struct Choice {
        QString name;
        QString caption;
        ui::Action handler;
    };

    // The hint stands under the bar until a choice is made.
    ChoiceBar(ui::Item* parent, const QString& name, const QString& hint, const std::vector<Choice>& choices);

    void fadeIn();
    void fadeOut();
    // Shows the bar at once, with the button of that name lit.
    void choose(const QString& name);
    // Hides the bar at once, with nothing chosen.
    void resetpositions();

private:
    void showAt(double alpha);

    std::vector<ui::Button*> buttons;
    ui::Item* welcome;
};

} // namespace mp::gap
