/*
 * Declares the object that owns the window's canvas, the server connection, the session and the
 * flows, and that screens call through the Navigation interface to move about. Its members depend
 * on one another, so their order here decides what is ready during construction and what is still
 * alive during destruction.
 */
#pragma once

#include "net/server.h"
#include "screen/context.h"
#include "screen/navigation.h"
#include "shell/desktop.h"
#include "ui/canvas.h"
#include "ui/overlays.h"

namespace mp {

class FirstTimeUser;
class Footer;
class LoginScreen;
class LogoutOptions;
class MainMenu;
class NewVersion;
class ProfileForm;
class ReportViewer;
struct LoginReply;

// The application: its window, its session, and every screen.
class AppShell : public Navigation
{
public:
    AppShell(ui::Clock& clock, RandomSource& random, Desktop desktop);
    // Defined in the source file, where MainMenu is a complete type, as the unique_ptr needs in
    // order to delete it.
    ~AppShell() override;

    void resetpositions() override;
    void clearWindow() override;
    void hideMenu() override;
    void showMenu() override;
    void lightMenuButton(MenuButton button) override;
    void startRun(RunOrigin origin) override;
    void backtomainmenu(RunOrigin origin) override;
    void screenOpened(ui::Item* screen) override;
    void screenLeft(ui::Item* screen) override;
    bool openUserAdministration() override;

    // Declared before the canvas, since its items refer to them.
    Desktop desktop;
    Server server;
    Session session;
    Catalogue allplc = builtInCatalogue();

    // Overlays are built on this canvas's root, and the context takes both, so these three must
    // keep this order.
    ui::Canvas canvas;
    ui::Overlays overlays;
    Context context;

private:
    void makeMenu();
    void makeFlows();
    void showSplash();
    void goforit(const LoginReply& reply);
    void editprofilebuttonpress();
    void logoutbuttonpress();
    void yeslogoutbuttonpress();

    std::unique_ptr<MainMenu> menu;
    // Declared after the context and canvas, so the flows are destroyed before them.
    std::vector<std::unique_ptr<Flow>> flows;

    // Plain pointers, set in the constructor and not deleted by this class.
    Footer* footer;
    FirstTimeUser* firsttimeuser;
    ProfileForm* editingprofile;
    LoginScreen* loginscreen;
    NewVersion* newversion;
    LogoutOptions* logoutoptions;
    ReportViewer* reports;
};

} // namespace mp
