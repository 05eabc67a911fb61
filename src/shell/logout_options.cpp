/*
 * Asks for confirmation over a veil that covers the whole root. Asking makes the card modal and
 * opens it as a dialog, and dismissing undoes both.
 */
#include "shell/logout_options.h"

#include "ui/button.h"
#include "ui/canvas.h"
#include "ui/label.h"
#include "ui/paint.h"

namespace mp {

using namespace ui;

LogoutOptions::LogoutOptions(Item* root, Action yeslogoutbuttonpress) : Item(root, "logoutoptions", root->rect())
{
    auto* card = new Panel(this, "card", {190, 300, 420, 170});
    card->shadowed = true;
    new Label(card, "question", {24, 28, 372, 48}, "Do you want to sign out?", theme::heading, Qt::AlignCenter);
    auto* stay = new Button(card, "nobutton", {28, 100, 176, 44}, "No, stay", Button::Secondary, [this] { dismiss(); });
    stay->pressedByEscape();
    // The caller's action is all that this button runs. The question stays up, and modal, until
    // that action or other code dismisses it.
    yesbutton = new Button(card, "yesbutton", {216, 100, 176, 44}, "Yes, sign out", Button::Primary,
                           std::move(yeslogoutbuttonpress));
    floatOnTop();
    hide();
}

void LogoutOptions::ask()
{
    raise();
    show();
    canvas().setModal(this, true);
    canvas().openDialog(this, yesbutton);
}

void LogoutOptions::dismiss()
{
    // Each step of ask has its opposite here, so the two must change together.
    hide();
    canvas().setModal(this, false);
    canvas().closeDialog(this);
}

void LogoutOptions::draw(QPainter& painter)
{
    drawVeil(painter, rect());
}

} // namespace mp
