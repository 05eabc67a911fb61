#pragma once

#include "screen/context.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/text_box.h"

namespace mp {

// Asks the server to mail a user's details. It slides over the sign-in card.
class ForgottenPasswordScreen : public ui::Item
{
public:
    ForgottenPasswordScreen(Context& context, const QRectF& cardArea);

    void forgotpasswordbuttonpress();
    // From the moment it is asked to slide in until it is asked to slide away.
    bool isOpen() const { return open && y() < ui::parkedY; }

private:
    void cancelforgottenbuttonpress();
    void submitforgottenbuttonpress();
    void onLoginCompleteforgottenpassword(const QString& var1);
    void slideTo(double y, double delay = 0);
    void say(const QString& words, ui::theme::TextStyle style = ui::theme::note);

    Context& context;
    ui::TextBox* schoolname;
    ui::TextBox* username; // holds the e-mail address
    ui::Label* message;
    bool open = false;
};

} // namespace mp
