/*
 * Runs the form that asks for help with a lost password, from sliding in to the server's answer.
 * Opening, cancelling and success all go through one slide method, which also sets the open flag
 * and decides when the dialog is closed. A message line under the boxes carries each outcome
 * except a failed connection, which goes to the overlays.
 */
#include "shell/forgotten_password_screen.h"

#include "net/account_calls.h"
#include "screen/fields.h"
#include "ui/canvas.h"
#include "ui/overlays.h"

namespace mp {

using namespace ui;

ForgottenPasswordScreen::ForgottenPasswordScreen(Context& context, const QRectF& cardArea)
    : Item(context.root, "forgottenpasswordscreen", context.root->rect()), context(context)
{
    auto* card = new Panel(this, "card", cardArea);
    const double width = card->width() - 64;
    new Label(card, "heading", {32, 20, width, 36}, "Forgotten password", theme::title);
    new Label(
        card, "explanation", {32, 64, width, 66},
        "Give your school id and the e-mail address of your account, and help with signing in will be sent there.",
        theme::note);
    schoolname = labelledBox(card, "schoolname", {32, 146}, width, "School id");
    schoolname->setPrompt("Please enter your school id");
    username = labelledBox(card, "username", {32, 224}, width, "E-mail address");
    username->setPrompt("Please enter your email address");
    message = new Label(card, "message", {32, 296, width, 60}, {}, theme::note, Qt::AlignCenter);
    new Button(card, "submitbutton", {32, 362, width, 44}, "Send", Button::Primary,
               [this] { submitforgottenbuttonpress(); });
    auto* closebutton = new Button(card, "closebutton", {115, 416, 230, 34}, "Back to sign in", Button::Link,
                                   [this] { cancelforgottenbuttonpress(); });
    closebutton->pressedByEscape();
    for (TextBox* box : {schoolname, username})
        box->onEnter = [this] { submitforgottenbuttonpress(); };
    // It lies over the sign-in card, whose boxes it hides.
    tabsFirst = true;
    park();
}

// Starts from empty boxes and an empty message, so nothing is left over from an earlier request.
void ForgottenPasswordScreen::forgotpasswordbuttonpress()
{
    schoolname->setText({});
    username->setText({});
    say({});
    slideTo(0);
    canvas().openDialog(this, schoolname);
}

void ForgottenPasswordScreen::cancelforgottenbuttonpress()
{
    schoolname->setText({});
    username->setText({});
    slideTo(parkedY);
}

void ForgottenPasswordScreen::submitforgottenbuttonpress()
{
    canvas().dropFocus();
    for (TextBox* box : {schoolname, username})
        if (box->text().isEmpty()) {
            // The first empty box gets the keyboard, and nothing is sent while either is empty.
            box->takeFocus();
            return say("Please complete all fields.", theme::warning);
        }

    say("Searching for your account. Please wait.");
    context.server.post(forgottenPasswordCall(
        schoolname->text(), username->text(), [this](const QString& var1) { onLoginCompleteforgottenpassword(var1); },
        [this] { context.overlays.onFinishloadererror(); }));
}

// Only the exact text "true" means success. Whatever else the server sends is shown to the user as
// it stands.
void ForgottenPasswordScreen::onLoginCompleteforgottenpassword(const QString& var1)
{
    if (var1 != "true")
        return say(var1, theme::warning);
    say("Please check your email inbox.");
    // The second's delay leaves time to read the message before the form moves.
    slideTo(parkedY, 1);
}

// A y of 0 opens the form and parkedY closes it. Closing with no delay closes the dialog before
// the slide starts; slideTo(parkedY, 1) leaves that to the end of the animation.
void ForgottenPasswordScreen::slideTo(double y, double delay)
{
    canvas().dropFocus();
    open = y < parkedY;
    // Away at once, the form gives the keyboard back to the link that opened it; after a pause, once it has gone.
    const Action given = [this] { canvas().closeDialog(this); };
    if (!open && delay == 0)
        given();
    animate({.y = y,
             .delay = delay,
             .easing = elastic(QEasingCurve::InOutElastic),
             .done = !open && delay > 0 ? given : Action{}});
}

void ForgottenPasswordScreen::say(const QString& words, theme::TextStyle style)
{
    // The style is set with each message, so a plain one after a warning does not keep the
    // warning's look.
    message->setStyle(style);
    message->setText(words);
}

} // namespace mp
