#pragma once

#include "screen/context.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace mp {

// Where a student changes the e-mail address and the password.
class ProfileForm : public ui::Item
{
public:
    explicit ProfileForm(Context& context);

    void editprofilebuttonpress();
    // Empties every box and text.
    void clear();

private:
    void saveeditprofilebuttonpress();
    void onLoginCompleteeditprofile(bool saved);
    void canceleditprofilebuttonpress();
    void shownewpasswordbuttonpress();
    void revealNewPassword(bool on);
    // The old password's box and its note as they stand before any save.
    void showOldPasswordHint();

    Context& context;
    ui::Label* schoolid; // the school id as typed
    ui::Label* username;
    ui::Label* classname;
    ui::Label* yeargroup;
    ui::TextBox* emailaddress;
    ui::TextBox* oldpassword;
    ui::TextBox* newpassword;
    ui::TextBox* newpasswordshow;
    ui::Button* shownewpassword;
    ui::Label* oldpasswordshake;
    ui::Button* savebutton;
    ui::Button* cancelbutton;
};

} // namespace mp
