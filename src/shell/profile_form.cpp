/*
 * Lets a user change the e-mail address and password held in the session and on the server.
 * Opening hides the menu and fills the boxes from the session. Saving first compares the current
 * password with the session's, then blocks input and posts the change. The session is updated only
 * after the server confirms, and the form then closes by the same path as Cancel.
 */
#include "shell/profile_form.h"

#include "net/account_calls.h"
#include "screen/fields.h"
#include "screen/navigation.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/overlays.h"

namespace mp {

using namespace ui;

namespace {
const QString oldPasswordHint = "Needed to save any change.";
} // namespace

ProfileForm::ProfileForm(Context& context)
    : Item(context.root, "editingprofile", context.root->rect()), context(context)
{
    new Label(this, "title", {20, 122, 760, 38}, "Your profile", theme::title);
    new Label(this, "explanation", {20, 160, 760, 26}, "You can change your e-mail address and your password.",
              theme::note);

    auto* details = new Panel(this, "details", {theme::margin, 204, theme::contentWidth, 96});
    // Columns are 184 apart and 172 wide, leaving a gap of 12; column 2 starts 368 beyond the
    // inset. The label returned is the empty one for the value, not its caption.
    const auto detail = [&](int column, const char* name, const char* caption) {
        const double x = theme::inset + 184 * column;
        new Label(details, {}, {x, 20, 172, 24}, caption, theme::note);
        return new Label(details, name, {x, 46, 172, 30}, {}, theme::heading);
    };
    schoolid = detail(0, "schoolid", "School id");
    username = detail(1, "username", "User id");
    classname = detail(2, "classname", "Class");
    yeargroup = detail(3, "yeargroup", "Year group");

    auto* form = new Panel(this, "form", {theme::margin, 314, theme::contentWidth, 324});
    emailaddress = labelledBox(form, "emailaddress", {24, 24}, 400, "E-mail address", emailCharacters);
    new Label(form, {}, {444, 46, 300, 48}, "Used if you forget your password.", theme::note);
    oldpassword = labelledBox(form, "oldpassword", {24, 120}, 400, "Current password", passwordCharacters);
    oldpassword->setMasked(true);
    // What the last save said of the box no longer holds once it is typed in.
    oldpassword->onEdit = [this] { showOldPasswordHint(); };
    oldpasswordshake = new Label(form, "oldpasswordshake", {444, 142, 300, 48}, oldPasswordHint, theme::note);
    newpassword = labelledBox(form, "newpassword", {24, 216}, 310, "New password", idCharacters);
    newpassword->setMasked(true);
    // A second box lies exactly over the masked one and shows the same text unmasked. It is
    // locked, so the text can be edited only in the masked box.
    newpasswordshow = new TextBox(form, "newpasswordshow", {newpassword->pos(), newpassword->rect().size()});
    newpasswordshow->setLocked(true);
    shownewpassword = new Button(form, "shownewpassword", {344, 242, 80, theme::controlHeight}, "Show",
                                 Button::Secondary, [this] { shownewpasswordbuttonpress(); });
    new Label(form, {}, {444, 238, 300, 48}, "Capitals and digits. Leave it empty to keep your password.", theme::note);

    cancelbutton = new Button(this, "cancelbutton", {524, 652, 124, 44}, "Cancel", Button::Secondary);
    cancelbutton->pressedByEscape();
    savebutton = new Button(this, "savebutton", {660, 652, 124, 44}, "Save");
    // Until this call both boxes are in place, so it settles which one is seen.
    revealNewPassword(false);
    park();
}

// Arms the two buttons each time, because closing the form disarms them.
void ProfileForm::editprofilebuttonpress()
{
    context.navigation->hideMenu();
    const Session& session = context.session;
    // Clearing comes before filling in, as it also empties the labels and the address.
    clear();
    schoolid->setText(session.schoolname);
    username->setText(session.username);
    classname->setText(session.classname);
    yeargroup->setText(session.yeargroup);
    emailaddress->setText(session.emailaddress);
    savebutton->arm([this] { saveeditprofilebuttonpress(); });
    cancelbutton->arm([this] { canceleditprofilebuttonpress(); });
    animate({.y = 0});
    canvas().openDialog(this, emailaddress);
}

void ProfileForm::clear()
{
    for (Label* label : {schoolid, username, classname, yeargroup})
        label->setText({});
    for (TextBox* box : {emailaddress, oldpassword, newpassword})
        box->setText({});
    showOldPasswordHint();
    revealNewPassword(false);
}

// Resets the box's outline as well as the words beside it, which undoes both signs of a refused
// save.
void ProfileForm::showOldPasswordHint()
{
    oldpassword->setColours(Ink::Outline);
    oldpasswordshake->setStyle(theme::note);
    oldpasswordshake->setText(oldPasswordHint);
}

void ProfileForm::saveeditprofilebuttonpress()
{
    canvas().dropFocus();
    // Both sides are compared in capitals, so "abc1" matches a session password of "ABC1". The box
    // itself changes to capitals too.
    oldpassword->setText(oldpassword->text().toUpper());
    const bool matches = oldpassword->text() == context.session.passwordid.toUpper();
    oldpassword->setColours(matches ? Ink::Outline : Ink::Red);
    oldpasswordshake->setStyle(matches ? theme::note : theme::warning);
    // Red alone would not say what is wrong with the box.
    oldpasswordshake->setText(matches                         ? oldPasswordHint
                              : oldpassword->text().isEmpty() ? "Type your current password to save."
                                                              : "That is not your current password.");
    // A wrong or empty current password ends here, and nothing is sent.
    if (!matches)
        return oldpasswordshake->shake();

    context.overlays.show(context.overlays.saving, 0.5);
    // Input stays blocked until the answer comes, so the boxes still hold what was sent when the
    // answer is handled.
    context.overlays.block();
    context.server.post(editProfileCall(
        context.session, emailaddress->text(), newpassword->text(),
        [this](bool saved) { onLoginCompleteeditprofile(saved); }, [this] { context.overlays.onFinishloadererror(); }));
}

// Lifts the block before looking at the result, as both outcomes need it gone. If the save was
// refused, the form stays open with its entries, ready for another try.
void ProfileForm::onLoginCompleteeditprofile(bool saved)
{
    context.overlays.unblock();
    context.overlays.hide(context.overlays.saving, 0.5);
    if (!saved)
        return context.overlays.flash(context.overlays.connectionerror, 2);

    // An empty box means no change, so the session keeps its old value. The new password must go
    // into the session, because the next save is checked against it.
    if (!newpassword->text().isEmpty())
        context.session.passwordid = newpassword->text();
    if (!emailaddress->text().isEmpty())
        context.session.emailaddress = emailaddress->text();
    // Closing comes last, since it leads to the boxes being emptied.
    canceleditprofilebuttonpress();
}

// Serves both Cancel and a finished save.
void ProfileForm::canceleditprofilebuttonpress()
{
    canvas().dropFocus();
    savebutton->disarm();
    cancelbutton->disarm();
    context.navigation->showMenu();
    canvas().closeDialog(this);
    // The boxes are cleared only after the slide, so the user does not see them go blank on the
    // way out.
    animate({.y = parkedY, .done = [this] { clear(); }});
}

// Shows the new password for one second. The button is hidden meanwhile, so it cannot be pressed
// again while the text is showing.
void ProfileForm::shownewpasswordbuttonpress()
{
    canvas().dropFocus();
    revealNewPassword(true);
    context.clock.after(1000, this, [this] { revealNewPassword(false); });
}

void ProfileForm::revealNewPassword(bool on)
{
    // The unmasked box holds the text only while it is shown, and is emptied when it is hidden.
    newpasswordshow->setText(on ? newpassword->text() : QString());
    newpasswordshow->setVisible(on);
    newpassword->setVisible(!on);
    shownewpassword->setVisible(!on);
}

} // namespace mp
