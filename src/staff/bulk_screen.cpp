/*
 * Shows a sentence and a button that opens the user-administration site in the browser, and says
 * so on the screen if there is no address to open.
 */
#include "staff/bulk_screen.h"

#include "screen/navigation.h"

namespace mp::staff {

using namespace ui;

BulkScreen::BulkScreen(Context& context, const QString& name, const QString& heading, const QString& sentence)
    : Screen(context, name, underBar, heading)
{
    subtitle->setText("The site opens in your web browser.");
    auto* card = new Panel(this, {}, {theme::margin, bodyTop, theme::contentWidth, 132});
    new Label(card, {}, {theme::inset, 20, 720, 32}, sentence);
    new Button(card, "bulklink", {theme::inset, 68, 160, theme::controlHeight}, "Open the site", Button::Primary,
               [this] { bulkeditlinkbuttonpress(); });
    message = new Label(card, "message", {204, 64, 540, 48}, {}, theme::warning);
}

void BulkScreen::open()
{
    // A warning from an earlier visit is removed before the screen comes into view.
    message->setText({});
    rise();
}

void BulkScreen::bulkeditlinkbuttonpress()
{
    // On success nothing changes here, because the site appears outside the program.
    if (!context.navigation->openUserAdministration())
        message->setText("No address has been set for the user-administration site.");
}

} // namespace mp::staff
