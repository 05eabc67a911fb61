/*
 * Tells the user of a newer version, in a card that is parked and transparent while not in use. An
 * announcement first returns to that state, so it can safely be repeated, and then fades the card
 * in. Closing fades it out before parking it.
 */
#include "shell/new_version.h"

#include "net/account_calls.h"

#include <QLocale>

namespace mp {

using namespace ui;

NewVersion::NewVersion(Item* root) : Item(root, "newversion", {0, 0, theme::canvasSize, 260})
{
    auto* card = new Panel(this, "card", {150, 0, 500, 260}, Ink::Paper, Ink::Outline);
    card->shadowed = true;
    new Label(card, "heading", {28, 20, 444, 36}, "A new version is available", theme::heading);
    message = new Label(card, "message", {28, 60, 444, 124});
    closebutton = new Button(card, "closebutton", {352, 196, 120, theme::controlHeight}, "Close");
    newversionclosed();
}

void NewVersion::announce(double newestversion)
{
    newversionclosed();
    // An equal version is not newer. Written this way round, the test also turns away a value that
    // is not a number.
    if (!(newestversion > version.toDouble()))
        return;
    message->setText("We are always keen to listen to our users and are continually making improvements to the app "
                     "based on their experiences. Version " +
                     QString::number(newestversion, 'g', QLocale::FloatingPointShortest) +
                     " can now  downloaded from your App Store by going to your 'Updates' or 'My Apps' area.");
    closebutton->arm([this] { newversionclosebuttonpress(); });
    place(0, 160);
    raise();
    animate(
        {.alpha = 1, .seconds = 1, .delay = 1, .easing = elastic(QEasingCurve::InOutElastic, 0.8, 2), .done = [this] {
             // Raised again, since another item may have come on top during the delay and the
             // fade.
             raise();
         }});
}

void NewVersion::newversionclosebuttonpress()
{
    // Further presses during the fade would start it over.
    closebutton->disarm();
    animate({.alpha = 0, .seconds = 1, .easing = elastic(QEasingCurve::InOutElastic, 0.8, 2), .done = [this] {
                 newversionclosed();
             }});
}

void NewVersion::newversionclosed()
{
    park();
    setAlpha(0);
}

} // namespace mp
