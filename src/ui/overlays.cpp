/*
 * Shows the veil, the progress notices and the error banners over the screens, and shuts off input
 * while a request runs. All are children of the root item, which owns them, and are made once,
 * then shown and hidden by alpha alone. The notices float, so raising the veil never covers them.
 * Being seen and blocking are separate states: show() and hide() change the first, block() and
 * unblock() the second.
 */
#include "ui/overlays.h"

#include "ui/canvas.h"
#include "ui/paint.h"

namespace mp::ui {

// A line of white words on a coloured pill. It never takes a click.
class Overlays::Notice : public Item
{
public:
    Notice(Item* root, const QString& name, const QRectF& area, QString words, Ink fill)
        : Item(root, name, area), words(std::move(words)), fill(fill)
    {
        setAlpha(0);
        floatOnTop();
    }

    QString text() const override { return words; }

    // Overlays writes to this directly, and must call update() afterwards to have the new words
    // painted.
    QString words;

private:
    void draw(QPainter& painter) override
    {
        drawRounded(painter, rect(), theme::panelRadius, theme::colour(fill), Ink::Paper, 1.5);
        drawText(painter, rect().adjusted(20, 4, -20, -4), words, {17, QFont::DemiBold, Ink::Paper}, Qt::AlignCenter);
    }

    Ink fill;
};

namespace {

// The three pills share a centre at x = 400, as in 280 + 240 / 2, so a new width needs a new left
// edge.
constexpr QRectF waitingArea(280, 372, 240, 56);
// In the footer, since a save begins just as a question's marks appear.
constexpr QRectF savingArea(310, theme::footerTop, 180, theme::controlHeight);
constexpr QRectF bannerArea(120, 364, 560, 72);

const QString failedWords = "The server could not be reached, or refused the request.\nPlease try again.";
const QString diskFullWords =
    "The server's disk is full, so nothing can be saved.\nAsk whoever runs the server to make room.";

} // namespace

Overlays::Overlays(Item* root)
    : fadedbackground(new Picture(root, "fadedbackground", root->rect(), drawVeil)),
      saving(new Notice(root, "saving", savingArea, "Saving…", Ink::Banner)),
      checkingdetails(new Notice(root, "checkingdetails", waitingArea, "Fetching details…", Ink::Banner)),
      connectionerror(new Notice(root, "connectionerror", bannerArea, failedWords, Ink::Red)),
      erroruploading(new Notice(root, "erroruploading", bannerArea,
                                "The student could not be saved.\nThe user id may be taken, or a detail may be wrong.",
                                Ink::Red)),
      noactivity(new Notice(root, "noactivity", bannerArea, "There are no questions to practise here.", Ink::Banner)),
      message(new Notice(root, "shortmessage", bannerArea, {}, Ink::Banner))
{
    fadedbackground->setAlpha(0);
}

void Overlays::show(Item* notice, double seconds)
{
    notice->raise();
    // Words that fade in are too faint to read for most of a short save, so a notice shows at full strength at once.
    // Only the veil fades in.
    if (dynamic_cast<Notice*>(notice)) {
        // Without this, a fade begun by hide() would go on and take the notice away again.
        notice->stopAnimation();
        notice->setAlpha(1);
    } else {
        notice->animate({.alpha = 1, .seconds = seconds});
    }
}

void Overlays::hide(Item* notice, double seconds)
{
    notice->animate({.alpha = 0, .seconds = seconds});
}

void Overlays::block()
{
    // This flag is also what isBlocking() reads, so it must change together with the modality. It
    // does not count calls: one unblock() clears it after two of block().
    fadedbackground->setMouseTarget(true);
    fadedbackground->canvas().setModal(fadedbackground, true);
}

void Overlays::unblock()
{
    fadedbackground->setMouseTarget(false);
    fadedbackground->canvas().setModal(fadedbackground, false);
}

void Overlays::explainFailure(Item* banner)
{
    if (banner != connectionerror)
        return;
    auto* notice = static_cast<Notice*>(banner);
    // Asked anew for each failure, so the words about a full disk do not linger into a later one
    // of another kind.
    notice->words = isServerDiskFull() ? diskFullWords : failedWords;
    notice->update();
}

void Overlays::flash(Item* banner, double hold)
{
    explainFailure(banner);
    banner->raise();
    banner->setAlpha(0);
    // With a hold of 1 the banner is gone after three seconds. A second flash ends the first
    // motion without its `done`, so the earlier fade-out cannot cut the new one short.
    banner->animate(
        {.alpha = 1, .seconds = 1, .done = [=] { banner->animate({.alpha = 0, .seconds = 1, .delay = hold}); }});
}

void Overlays::flashAtOnce(Item* banner)
{
    explainFailure(banner);
    banner->raise();
    banner->setAlpha(1);
    banner->animate({.alpha = 0, .seconds = 1, .delay = 2});
}

void Overlays::say(const QString& words)
{
    message->words = words;
    // Needed when a message is still at full strength, since setting the same opacity again
    // repaints nothing.
    message->update();
    flashAtOnce(message);
}

void Overlays::onFinishloadererror()
{
    // The veil is not faded here: it only stops blocking, and keeps its alpha.
    hide(saving);
    hide(checkingdetails);
    unblock();
    flash(connectionerror);
}

void Overlays::reset()
{
    unblock();
    // `message` is left alone as well, so a short message on show runs its course.
    for (Item* overlay : {fadedbackground, saving, checkingdetails, erroruploading, noactivity}) {
        overlay->stopAnimation();
        overlay->setAlpha(0);
    }
}

} // namespace mp::ui
