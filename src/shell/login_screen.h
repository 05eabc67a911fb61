#pragma once

#include "net/account_calls.h"
#include "screen/context.h"
#include "shell/desktop.h"
#include "shell/forgotten_password_screen.h"
#include "shell/remembered_login.h"

namespace mp {

// The first screen, and the one that sign-out returns to.
class LoginScreen : public ui::Item
{
public:
    LoginScreen(Context& context, const Desktop& desktop, std::function<void(const LoginReply&)> onSignedIn);

    // Slides in, waiting for a sign-in.
    void enter(double delay = 0);

private:
    void makeCard();
    void restoreLastLogin();
    void onLoginCompleteloginnotice(const QString& notice);
    void armEnterKey(bool on);
    void armButtons();
    // So that typing goes in at once.
    void focusFirstEmptyBox();
    void goforlogin();
    void onLoginCompletelogin(const LoginReply& reply);
    void onFinishloadererror2();

    Context& context;
    std::function<void(const LoginReply&)> onSignedIn;
    RememberedLogin store;

    ui::TextBox* schoolname;
    ui::TextBox* username;
    ui::TextBox* passwordid;
    ui::Label* message;
    ui::Button* loginbutton;
    ui::Button* forgotpassword;
    ui::Panel* noticemessage;
    ForgottenPasswordScreen* forgottenpasswordscreen;
};

} // namespace mp
