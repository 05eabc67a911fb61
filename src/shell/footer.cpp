/*
 * Builds the strip at the foot of the window and runs the disclaimer card that its link brings up.
 * The card belongs to the root and not to the footer, so it can lie in the middle of the canvas.
 * It fades in, stays a while and fades out by itself, unless Escape or a call from outside hides
 * it sooner.
 */
#include "shell/footer.h"

#include "net/account_calls.h"
#include "ui/button.h"
#include "ui/label.h"

namespace mp {

using namespace ui;

namespace {

Item* makeDisclaimer(Item* root)
{
    auto* card = new Panel(root, "disclaimer", {150, 330, 500, 130}, Ink::Banner, Ink::Paper);
    card->shadowed = true;
    card->setMouseTarget(false);
    card->setAlpha(0);
    new Label(card, "heading", {24, 18, 452, 30}, "Disclaimer", {20, QFont::Bold, Ink::Paper}, Qt::AlignCenter);
    new Label(card, "message", {24, 52, 452, 60},
              "Grades and ratings are only a guide.\nThey do not predict exam results.",
              {18, QFont::Normal, Ink::Paper}, Qt::AlignCenter);
    return card;
}

} // namespace

Footer::Footer(Item* root, Action privacypolicybuttonpress)
    : Item(root, "footer", {0, theme::footerTop, 300, theme::canvasSize - theme::footerTop}),
      disclaimer(makeDisclaimer(root))
{
    // A footer's links are read after the screen above it.
    tabsLast = true;
    disclaimer->onEscape = [this] { hideDisclaimer(); };
    new Label(this, "copyrightmessage", {20, 11, 96, 28}, "Version " + version + ".", theme::caption);
    new Button(this, "privacypolicybutton", {116, 11, 66, 28}, "Privacy", Button::Link,
               std::move(privacypolicybuttonpress));
    new Button(this, "disclaimerbutton", {184, 11, 88, 28}, "Disclaimer", Button::Link,
               [this] { disclaimerbuttonpress(); });
}

void Footer::disclaimerbuttonpress()
{
    // One second in, two of waiting and one out: the card is gone four seconds after the press.
    const auto disclaimergo = [this] { disclaimer->animate({.alpha = 0, .seconds = 1, .delay = 2}); };
    disclaimer->raise();
    disclaimer->animate({.alpha = 1, .seconds = 1, .done = disclaimergo});
}

void Footer::hideDisclaimer()
{
    // The fade is stopped first, or one still running could go on to change the alpha set here.
    disclaimer->stopAnimation();
    disclaimer->setAlpha(0);
}

} // namespace mp
