#pragma once

#include "staff/screen.h"

namespace mp::staff {

// The bar of six buttons that leads to the screens of the students' accounts, and stays in view over them.
class ClassListMenu : public ui::Item
{
public:
    ClassListMenu(Context& context, const Screens& screens);

    void open();
    void close();
    // The screen under the menu is leaving, and no other takes its place.
    void standAlone();

private:
    void choose(ui::Button* button, const ui::Action& openScreen);

    Context& context;
    std::vector<ui::Button*> buttons;
    ui::Button* bulkedit;
    ui::Label* hint;
};

} // namespace mp::staff
