#pragma once

#include "ui/button.h"
#include "ui/label.h"

namespace mp {

// The notice that the server knows of a newer version than this one.
class NewVersion : public ui::Item
{
public:
    explicit NewVersion(ui::Item* root);

    // Shows the notice if that version is newer, and otherwise parks it.
    void announce(double newestversion);
    void newversionclosed();

private:
    void newversionclosebuttonpress();

    ui::Label* message;
    ui::Button* closebutton;
};

} // namespace mp
