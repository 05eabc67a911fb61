/*
 * Signs the user in and hands the server's reply to the callback given at construction. The
 * constructor builds the card and slides it in, and shortly afterwards fills in the remembered ids
 * and asks for the notice. An attempt runs from a button or the Enter key through a check for
 * empty boxes to the server call. The buttons are disarmed while the call is out; a refusal arms
 * them again, and success slides the screen away. Entering the screen again makes it ready for the
 * next user.
 */
#include "shell/login_screen.h"

#include "screen/fields.h"
#include "shell/emblem.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/overlays.h"

#include <QKeyEvent>

namespace mp {

using namespace ui;

// The sign-in card and the forgotten-password form share this area, so the form covers the card
// exactly.
constexpr QRectF cardArea(170, 140, 460, 464);

LoginScreen::LoginScreen(Context& context, const Desktop& desktop, std::function<void(const LoginReply&)> onSignedIn)
    : Item(context.root, "loginscreen", context.root->rect()), context(context), onSignedIn(std::move(onSignedIn)),
      store(desktop.storageFolder)
{
    new Picture(this, "emblem", {236, 48, 64, 64}, drawEmblem);
    new Label(this, "title", {316, 48, 300, 64}, "Maths Practice", {34, QFont::Bold, Ink::Banner});
    makeCard();

    noticemessage = new Panel(this, "noticemessage", {170, 618, 460, 120}, Ink::AmberTint, Ink::Amber);
    noticemessage->hide();

    // The handler holds a reference to the caller's Desktop, which must therefore outlive this
    // button.
    auto* button1 = new Button(this, "button1", {600, 760, 184, 28}, "Follow us on social media", Button::Link,
                               [&desktop] { desktop.openInBrowser(desktop.socialMedia); });
    button1->setVisible(!desktop.socialMedia.isEmpty());
    button1->setAlpha(0);
    button1->animate({.alpha = 1, .seconds = 1, .delay = 1.5, .easing = elastic(QEasingCurve::OutElastic)});

    forgottenpasswordscreen = new ForgottenPasswordScreen(context, cardArea);

    // Parking first gives the slide its starting point. The card and its message must exist by
    // now, since entering the screen writes to them.
    park();
    enter(1);
    // Neither may keep the first window waiting.
    context.clock.after(100, this, [this] {
        restoreLastLogin();
        this->context.server.post(loginNoticeCall([this](const QString& text) { onLoginCompleteloginnotice(text); }));
    });
}

void LoginScreen::makeCard()
{
    auto* card = new Panel(this, "card", cardArea);
    const double width = card->width() - 64;
    new Label(card, "heading", {32, 20, width, 36}, "Sign in", theme::title);

    const auto box = [&](const char* name, double y, const char* caption, const QString& admitted, const char* prompt) {
        TextBox* made = labelledBox(card, name, {32, y}, width, caption, admitted);
        made->setPrompt(prompt);
        // The captures are copies, because the locals they come from are gone by the time the box
        // loses the keyboard.
        made->onFocusOut = [=] { made->setPrompt(prompt); };
        return made;
    };
    schoolname = box("schoolname", 68, "School id", idCharacters, "Please enter your school id");
    username = box("username", 146, "User id", idCharacters, "Please enter your userid");
    passwordid = box("passwordid", 224, "Password", passwordCharacters, "Please enter your password");
    passwordid->setMasked(true);

    message = new Label(card, "message", {32, 296, width, 60}, {}, theme::note, Qt::AlignCenter);
    loginbutton = new Button(card, "loginbutton", {32, 362, width, 44}, "Sign in");
    forgotpassword = new Button(card, "forgotpassword", {115, 416, 230, 34}, "Forgotten your password?", Button::Link);
}

// Only the password is emptied. The two ids stay, so after a sign-out the same user has just the
// password to type.
void LoginScreen::enter(double delay)
{
    animate({.y = 0, .delay = delay, .easing = elastic(QEasingCurve::OutElastic)});
    message->setStyle(theme::note);
    message->setText("Please sign in using your central register/ Torv login details.");
    passwordid->setText({});
    armButtons();
    armEnterKey(true);
    focusFirstEmptyBox();
}

// With both ids filled in, the keyboard goes to the password; with only the school id, it goes to
// the user id.
void LoginScreen::focusFirstEmptyBox()
{
    for (TextBox* box : {schoolname, username, passwordid})
        if (box->text().isEmpty())
            return box->takeFocus();
    // When all three are full, the password is the box to correct.
    passwordid->takeFocus();
}

// Leaves the boxes as they are when the store has no ids to give.
void LoginScreen::restoreLastLogin()
{
    const auto ids = store.openDatabase();
    if (!ids)
        return;
    schoolname->setText(ids->school);
    username->setText(ids->user);
    schoolname->setPrompt("Please enter your Tessel id");
    username->setPrompt("Please enter the userid");
    store.addnew(*ids);
    // The keyboard was put in the school box before the ids arrived, and now moves on to the
    // password. It is moved only if it is inside this screen. The forgotten-password form is a
    // child of the root, so someone typing there is not interrupted.
    if (scene()->focusItem() && isAncestorOf(scene()->focusItem()))
        focusFirstEmptyBox();
}

// Each call adds a label to the panel, so this is meant for the single request that the
// constructor sends.
void LoginScreen::onLoginCompleteloginnotice(const QString& notice)
{
    new Label(noticemessage, "message", noticemessage->rect().adjusted(16, 8, -16, -8), notice, theme::body,
              Qt::AlignCenter);
    noticemessage->show();
    // The panel is made transparent as it is shown, so that it fades in after a second rather than
    // appearing at once.
    noticemessage->setAlpha(0);
    noticemessage->animate({.alpha = 1, .delay = 1, .easing = elastic(QEasingCurve::OutElastic)});
}

void LoginScreen::armEnterKey(bool on)
{
    // Enter signs in from the three boxes, or when nothing has the keyboard. A focused button or link hears it
    // itself, and the forgotten-password form sends its own boxes, never the ones hidden behind it.
    const auto keyDownHandler = [this](const QKeyEvent& event) {
        if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter)
            return false;
        const QGraphicsItem* focus = scene()->focusItem();
        // With no focus item, inBoxes is false, and the test below lets Enter through because
        // focus is null.
        const bool inBoxes =
            std::ranges::any_of(std::initializer_list<const TextBox*>{schoolname, username, passwordid},
                                [focus](const TextBox* box) { return box->isAncestorOf(focus); });
        if (forgottenpasswordscreen->isOpen() || (focus && !inBoxes))
            return false;
        goforlogin();
        return true;
    };
    // The canvas has one handler of this kind, so disarming is simply clearing it.
    canvas().onKeyDown = nullptr;
    if (on)
        canvas().onKeyDown = keyDownHandler;
}

void LoginScreen::armButtons()
{
    loginbutton->arm([this] { goforlogin(); });
    forgotpassword->arm([this] { forgottenpasswordscreen->forgotpasswordbuttonpress(); });
}

// Takes a copy of what was typed, then either warns and stays ready or sends one request.
void LoginScreen::goforlogin()
{
    canvas().dropFocus();
    const Credentials typed{schoolname->text(), username->text(), passwordid->text()};
    const bool complete = !typed.schoolname.isEmpty() && !typed.username.isEmpty() && !typed.passwordid.isEmpty();
    message->setStyle(complete ? theme::note : theme::warning);
    message->setText(complete ? "Checking details..." : "PLEASE COMPLETE ALL OF THE FIELDS ABOVE TO LOGIN");
    // Enter keeps working after an incomplete attempt, but is off while a request is out.
    armEnterKey(!complete);
    if (!complete)
        return;

    // A second press during the call would send a second login.
    loginbutton->disarm();
    forgotpassword->disarm();
    context.server.post(loginCall(
        typed, [this](const LoginReply& reply) { onLoginCompletelogin(reply); }, [this] { onFinishloadererror2(); }));
}

// A refusal shows the server's own status text and arms the buttons and the Enter key again. After
// success both stay off until the screen is entered again.
void LoginScreen::onLoginCompletelogin(const LoginReply& reply)
{
    if (!reply.succeeded()) {
        message->setStyle(theme::warning);
        message->setText(reply.status);
        armButtons();
        armEnterKey(true);
        return;
    }

    message->setText("Details confirmed. Logging in.");
    // The ids as the server gives them replace what was typed, and these are the ones remembered.
    // The password is not passed to the store.
    schoolname->setText(reply.session.schoolname);
    username->setText(reply.session.username);
    passwordid->setText({});
    store.addnew({reply.session.schoolname, reply.session.username});
    // The form is a separate item, so it would not leave with this screen.
    forgottenpasswordscreen->park();
    animate({.y = parkedY, .easing = elastic(QEasingCurve::InElastic)});
    onSignedIn(reply);
}

void LoginScreen::onFinishloadererror2()
{
    message->setText({});
    armButtons();
    context.overlays.flash(context.overlays.connectionerror, 2);
}

} // namespace mp
