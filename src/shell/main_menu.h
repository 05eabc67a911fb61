#pragma once

#include "screen/context.h"
#include "screen/navigation.h"
#include "ui/button.h"

namespace mp {

// The dark bar and its buttons. They are armed only while they are shown.
class MainMenu
{
public:
    struct Handlers {
        ui::Action takeatest;
        ui::Action skillsoverview;
        ui::Action gapanalysis;
        ui::Action scoreboard;
        ui::Action summaryprofile;
        ui::Action editprofile;
        ui::Action classlists;
        ui::Action classanalysis;
        ui::Action logout;
    };

    MainMenu(Context& context, Handlers handlers);

    void showButtons();
    void hideButtons();
    void light(MenuButton lit);

    ui::Item* const greybanner;
    ui::Item* title; // the application's name, which gives way only to the buttons of a run

private:
    enum class Role { Anyone, Student, Staff };
    struct Entry {
        ui::Button* button;
        ui::Action handler;
        Role role;
        MenuButton section;
    };

    const Session& session;
    ui::Item* const buttons;
    std::vector<Entry> entries;
};

} // namespace mp
