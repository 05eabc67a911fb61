/*
 * Builds the whole application and moves it between signed out, browsing by the menu and doing a
 * run. The constructor makes the screens and four flows, whose pointers go into a shared context
 * through which the menu's handlers reach them. Signing in, starting or ending a run and signing
 * out are each passed to every flow in turn. Screens are put away by one shared reset, which needs
 * all of them to exist.
 */
#include "shell/app_shell.h"

#include "gap/gap.h"
#include "learning/learning.h"
#include "revision/revision.h"
#include "screen/learning_flow.h"
#include "screen/staff_flow.h"
#include "shell/emblem.h"
#include "shell/first_time_user.h"
#include "shell/footer.h"
#include "shell/login_screen.h"
#include "shell/logout_options.h"
#include "shell/main_menu.h"
#include "shell/new_version.h"
#include "shell/profile_form.h"
#include "shell/report_viewer.h"
#include "staff/staff.h"
#include "ui/paint.h"

namespace mp {
namespace {

// Used when a run ends, to light the button of the section it came from. An origin without a case
// of its own, such as FeedForward, gives gapanalysis.
MenuButton sectionOf(RunOrigin origin)
{
    switch (origin) {
    case RunOrigin::SkillLists: return MenuButton::takeatest;
    case RunOrigin::ChallengeMenu: return MenuButton::skillsoverview;
    case RunOrigin::OwnCalendar: return MenuButton::None;
    default: return MenuButton::gapanalysis;
    }
}

} // namespace

// The parameter has the member's name and is moved from in the first initialiser, so the body must
// say this->desktop to reach the filled one.
AppShell::AppShell(ui::Clock& clock, RandomSource& random, Desktop desktop)
    : desktop(std::move(desktop)), canvas(clock),
      overlays(canvas.root()), context{canvas.root(), clock, overlays, server, session, allplc, random, this}
{
    overlays.isServerDiskFull = [this] { return server.saidDiskFull(); };
    // The splash floats over everything made after it, so that the window can show it first.
    showSplash();
    if (this->desktop.showWindow)
        this->desktop.showWindow(canvas);
    // From the bottom of the stacking order to its top.
    makeMenu();
    // The lambda captures this and reads reports only when pressed, which is why the footer can be
    // made before the report viewer.
    footer = new Footer(context.root, [this] { reports->privacypolicybuttonpress(); });
    firsttimeuser = new FirstTimeUser(context.root);
    context.reports = reports = new ReportViewer(context, this->desktop);
    makeFlows();
    editingprofile = new ProfileForm(context);
    loginscreen = new LoginScreen(context, this->desktop, [this](const LoginReply& reply) { goforit(reply); });
    newversion = new NewVersion(context.root);
    logoutoptions = new LogoutOptions(context.root, [this] { yeslogoutbuttonpress(); });
    // Must stay last: it goes through the menu, footer, profile form, logout box and every flow,
    // and the raw pointers among them hold nothing until assigned above.
    resetpositions();
}

AppShell::~AppShell()
{
    // A box that lost the focus later would call into a family that has gone.
    canvas.dropFocus();
}

void AppShell::makeMenu()
{
    // The flows do not exist yet when this runs. Each handler looks its flow up in the context at
    // the press; capturing the flow's pointer here instead would keep an unset one.
    menu = std::make_unique<MainMenu>(context,
                                      MainMenu::Handlers{
                                          .takeatest = [this] { context.learning->takeatestbuttonpress(); },
                                          .skillsoverview = [this] { context.learning->skillsoverviewbuttonpress(); },
                                          .gapanalysis = [this] { context.gap->gapanalysisbuttonpress(); },
                                          .scoreboard = [this] { context.staff->scoreboardbuttonpress(); },
                                          .summaryprofile = [this] { context.learning->summaryprofilebuttonpress(); },
                                          .editprofile = [this] { editprofilebuttonpress(); },
                                          .classlists = [this] { context.staff->classlistsbuttonpress(); },
                                          .classanalysis = [this] { context.staff->classanalysisbuttonpress(); },
                                          .logout = [this] { logoutbuttonpress(); },
                                      });
}

void AppShell::makeFlows()
{
    // Takes the raw pointer before the move empties the unique_ptr. The vector then owns the flow,
    // while the context gets a plain pointer of the flow's own type.
    const auto own = [this](auto flow) {
        auto* family = flow.get();
        flows.push_back(std::move(flow));
        return family;
    };
    // This order is also the order in which the loops over flows call them.
    context.gap = own(makeGapFlow(context));
    context.revision = own(makeRevisionFlow(context));
    context.learning = own(makeLearningFlow(context));
    context.staff = own(makeStaffFlow(context));
}

void AppShell::showSplash()
{
    const auto paint = [](QPainter& painter, const QRectF& area) {
        painter.fillRect(area, ui::theme::colour(Ink::Banner));
        // The emblem's place is fixed, with its middle at x = 336 + 64 = 400. It ends at y = 270 +
        // 128 = 398, which leaves 22 pixels above the title's box.
        drawEmblem(painter, {336, 270, 128, 128});
        ui::drawText(painter, {0, 420, area.width(), 60}, "Maths Practice", {40, QFont::Bold, Ink::Paper},
                     Qt::AlignCenter);
    };
    auto* splashscreen = new ui::Picture(context.root, "splashscreen", context.root->rect(), paint);
    splashscreen->floatOnTop();
    splashscreen->animate({.alpha = 0, .seconds = 1, .easing = ui::elastic(QEasingCurve::InOutElastic, 0.8, 2)});
}

void AppShell::resetpositions()
{
    canvas.dropFocus();
    server.screensReset();
    overlays.reset();
    menu->light(MenuButton::None);
    footer->hideDisclaimer();
    firsttimeuser->park();
    editingprofile->park();
    logoutoptions->dismiss();
    for (const auto& flow : flows)
        flow->resetpositions();
}

void AppShell::clearWindow()
{
    // Unlike the plain reset, this also takes away the daily challenge.
    resetpositions();
    context.learning->removedailychallenge();
}

void AppShell::hideMenu()
{
    menu->hideButtons();
}

void AppShell::showMenu()
{
    // Lets callers ask for the menu at any time: without a signed-in session the buttons stay as
    // they are.
    if (session.isSignedIn())
        menu->showButtons();
}

void AppShell::lightMenuButton(MenuButton button)
{
    menu->light(button);
}

void AppShell::startRun(RunOrigin origin)
{
    hideMenu();
    // The title stays faded for the whole run, until backtomainmenu brings it back.
    menu->title->animate({.alpha = 0});
    for (const auto& flow : flows)
        flow->runStarting(origin);
}

void AppShell::backtomainmenu(RunOrigin origin)
{
    canvas.dropFocus();
    context.learning->loadallplc();
    // After a FeedForward run the buttons are not shown here, though the title still returns and a
    // section is still lit.
    if (origin != RunOrigin::FeedForward)
        showMenu();
    menu->title->animate({.alpha = 1});
    menu->light(sectionOf(origin));
    overlays.reset();
    for (const auto& flow : flows)
        flow->runEnded(origin);
}

void AppShell::screenOpened(ui::Item* screen)
{
    canvas.openScreen(screen);
}

void AppShell::screenLeft(ui::Item* screen)
{
    canvas.closeDialog(screen);
}

bool AppShell::openUserAdministration()
{
    if (desktop.userAdministration.isEmpty())
        return false;
    desktop.openInBrowser(desktop.userAdministration);
    return true;
}

void AppShell::goforit(const LoginReply& reply)
{
    // Has to come before showMenu, which shows nothing until the session is signed in.
    session = reply.session;
    // Now, and not once the menu has faded in, when it would park a screen that the user had already chosen.
    resetpositions();
    context.learning->loadallplc();
    for (const auto& flow : flows)
        flow->signedIn();

    menu->greybanner->animate({.alpha = 1, .seconds = 0.2});
    // Staff are welcomed at every login, others only when lastaccess is the text "0"; everyone
    // else lands on the summary profile.
    showMenu();
    if (session.staffmember || session.lastaccess == "0")
        firsttimeuser->welcome(session.staffmember);
    else
        context.learning->summaryprofilebuttonpress();
    newversion->announce(reply.newestversion);
}

void AppShell::editprofilebuttonpress()
{
    clearWindow();
    editingprofile->editprofilebuttonpress();
}

void AppShell::logoutbuttonpress()
{
    // Only asks. The session lasts until yeslogoutbuttonpress runs.
    context.learning->removedailychallenge();
    logoutoptions->ask();
}

void AppShell::yeslogoutbuttonpress()
{
    resetpositions();
    server.signedOut();
    // Back to the default session the shell started with, before the flows hear of the sign-out.
    session = {};
    for (const auto& flow : flows)
        flow->signedOut();
    reports->signedOut();
    editingprofile->clear();
    newversion->newversionclosed();

    hideMenu();
    menu->greybanner->animate({.alpha = 0, .seconds = 1});
    loginscreen->enter();
}

} // namespace mp
