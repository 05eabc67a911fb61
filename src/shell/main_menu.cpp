/*
 * Builds the bar and its buttons and keeps one table of entries, from which showing, hiding and
 * lighting all work. The banner and the button group are separate items: showing or hiding the
 * menu fades only the buttons, and the banner's alpha is left to its users.
 */
#include "shell/main_menu.h"

#include "ui/label.h"

#include <QPainter>

namespace mp {

using namespace ui;

constexpr QRectF bar(0, 0, theme::canvasSize, theme::menuHeight);

MainMenu::MainMenu(Context& context, Handlers handlers)
    : greybanner(new Picture(
          context.root, "greybanner", bar,
          [](QPainter& painter, const QRectF& area) { painter.fillRect(area, theme::colour(Ink::Banner)); })),
      session(context.session), buttons(new Item(context.root, "mainmenu", bar))
{
    greybanner->setAlpha(0);
    buttons->setAlpha(0);
    buttons->heading = true;
    title = new Label(greybanner, "title", {20, 10, 300, 34}, "Maths Practice", {20, QFont::Bold, Ink::Paper});

    const auto addSection = [&](const char* name, const char* words, MenuButton section, Action handler) {
        // The place follows from the number of entries so far: the second button starts 194 to the
        // right of the first, which is 186 of width and a gap of 8. Sections must therefore be
        // added before the links.
        const QRectF area(theme::margin + 194.0 * entries.size(), 52, 186, 42);
        entries.push_back({new Button(buttons, name, area, words, Button::Menu), handler, Role::Anyone, section});
    };
    addSection("takeatest", "Practise skills", MenuButton::takeatest, handlers.takeatest);
    addSection("skillsoverview", "Challenges", MenuButton::skillsoverview, handlers.skillsoverview);
    addSection("gapanalysis", "Gap analysis", MenuButton::gapanalysis, handlers.gapanalysis);
    addSection("scoreboard", "Scoreboard", MenuButton::scoreboard, handlers.scoreboard);

    // The links for students and for staff overlap, both sets ending at 692. That works because
    // showButtons makes only one set visible.
    const auto addLink = [&](const char* name, const char* words, double x, double width, Role role, Action handler) {
        entries.push_back(
            {new Button(buttons, name, {x, 10, width, 34}, words, Button::MenuLink), handler, role, MenuButton::None});
    };
    addLink("summaryprofile", "Progress", 520, 92, Role::Student, handlers.summaryprofile);
    addLink("editprofile", "Profile", 616, 76, Role::Student, handlers.editprofile);
    addLink("classlists", "Class lists", 454, 102, Role::Staff, handlers.classlists);
    addLink("classanalysis", "Class analysis", 560, 132, Role::Staff, handlers.classanalysis);
    addLink("logout", "Sign out", 696, 88, Role::Anyone, handlers.logout);
}

void MainMenu::showButtons()
{
    // The role is read from the session at each showing, since another user may have signed in.
    const Role own = session.staffmember ? Role::Staff : Role::Student;
    for (const Entry& entry : entries) {
        entry.button->setVisible(entry.role == Role::Anyone || entry.role == own);
        entry.button->arm(entry.handler);
    }
    buttons->animate({.alpha = 1});
}

void MainMenu::hideButtons()
{
    for (const Entry& entry : entries)
        entry.button->disarm();
    buttons->animate({.alpha = 0});
}

void MainMenu::light(MenuButton lit)
{
    // The links carry None as their section, so without the first test light(MenuButton::None)
    // would light all five of them.
    for (const Entry& entry : entries)
        entry.button->setLit(lit != MenuButton::None && entry.section == lit);
}

} // namespace mp
