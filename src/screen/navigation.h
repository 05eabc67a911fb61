#pragma once

#include "screen/flow.h"

namespace mp {

namespace ui {
class Item;
} // namespace ui

// The four main buttons, of which one may be lit.
enum class MenuButton { None, takeatest, skillsoverview, gapanalysis, scoreboard };

// What the screens may ask of the shell.
class Navigation
{
public:
    virtual ~Navigation() = default;

    // Parks every screen but the dashboard, clears the overlays and drops pending fetches.
    virtual void resetpositions() = 0;
    // The same, and parks the dashboard too: the first step of a main-menu button.
    virtual void clearWindow() = 0;

    // For a screen that takes over the window: the menu fades and is disarmed, and comes back for the role.
    virtual void hideMenu() = 0;
    virtual void showMenu() = 0;
    virtual void lightMenuButton(MenuButton button) = 0;

    // Hides the menu, and tells every family that a run is starting.
    virtual void startRun(RunOrigin origin) = 0;
    // Shows the menu, unless the run was a feed-forward test, and tells every family that the run has ended.
    virtual void backtomainmenu(RunOrigin origin) = 0;

    // A screen that opens over another keeps the control that opened it. Once it has gone by its way back, that
    // control has the keyboard again, with its ring where a key opened the screen.
    virtual void screenOpened(ui::Item* screen) = 0;
    virtual void screenLeft(ui::Item* screen) = 0;

    // Hands the configured address to the system browser. False when there is none.
    virtual bool openUserAdministration() = 0;
};

} // namespace mp
