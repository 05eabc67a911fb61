/*
 * Builds the row of account buttons and switches between their screens. A press goes through
 * choose, which resets the positions of the screens, puts this menu back in view, lights the
 * pressed button and opens its screen last. With no screen open, standAlone turns the lights off
 * and fades in a hint in the empty space.
 */
#include "screen/navigation.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

ClassListMenu::ClassListMenu(Context& context, const Screens& screens)
    : Item(context.root, "classlistmenu", {theme::margin, underMenu, theme::contentWidth, theme::controlHeight}),
      context(context)
{
    bringsContent = true;
    const auto passwordsbuttonpress = [&] {
        context.session.selection.menuscreen = "Passwords";
        screens.yeargroupselect->prepareyeargroupscreen();
    };
    const RowButton entries[] = {
        {"addastudent", "Add a student", 136, [&] { screens.addastudentmenu->addastudentbuttonpress(); }},
        {"editastudent", "Edit a student", 136, [&] { screens.editastudentmenu->searcheditnames(); }},
        {"bulkadd", "Bulk add", 104, [&] { screens.bulkaddstudents->open(); }},
        {"bulkedit", "Bulk edit", 104, [&] { screens.bulkeditstudents->open(); }},
        {"passwords", "Passwords", 112, passwordsbuttonpress},
        {"admincontrol", "Admin control", 136, [&] { screens.admincontrolscreen->admincontrolbuttonpress(); }},
    };
    double left = 0;
    for (const RowButton& entry : entries) {
        auto* button = new Button(this, entry.name, {left, 0, entry.width, height()}, entry.caption, Button::Secondary);
        // The handler is armed after construction because it needs the pointer to its own button,
        // to light it.
        button->arm([this, button, openScreen = entry.handler] { choose(button, openScreen); });
        buttons.push_back(button);
        // The gap is 8, so after a first button of 136 the second starts at 144.
        left += entry.width + 8;
    }
    // This index follows the order of the entries above, where bulk edit is the fourth.
    bulkedit = buttons[3];
    hint = new Label(this, "hint", {0, 200, width(), 60},
                     "Choose above to add or edit students, hand out their passwords or clear data.", theme::note,
                     Qt::AlignCenter);
    close();
}

void ClassListMenu::open()
{
    show();
    setAlpha(0);
    animate({.alpha = 1, .easing = QEasingCurve::OutQuad});
    // It is withdrawn each time the menu opens, until a first button has been chosen.
    bulkedit->setOffered(false);
    standAlone();
}

void ClassListMenu::close()
{
    stopAnimation();
    hide();
}

void ClassListMenu::standAlone()
{
    for (Button* button : buttons)
        button->setLit(false);
    hint->setAlpha(0);
    hint->animate({.alpha = 1, .delay = 0.3});
}

void ClassListMenu::choose(Button* chosen, const Action& openScreen)
{
    context.navigation->resetpositions();
    show();
    setAlpha(1);
    // The hint may still be waiting out its delay or fading in, and that animation would bring it
    // back after its alpha is set to 0.
    hint->stopAnimation();
    hint->setAlpha(0);
    for (Button* button : buttons)
        button->setLit(button == chosen);
    // Bulk edit answers from here on, but stays dimmed.
    bulkedit->setOffered(true);
    bulkedit->setAlpha(0.5);
    openScreen();
}

} // namespace mp::staff
