/*
 * Puts a video display in a panel with a seek bar and buttons, and slides the panel in and out of
 * the window. The display, webplayer3, lives only from open to close, while the panel and its
 * controls stay for the next video. Buttons act on the display, and showState then sets the
 * controls from it and reports through onPlaying whether it plays; the display runs showState too,
 * whenever its state or position changes.
 */
#include "learning/video_player.h"

#include <QGraphicsScene>

#include "learning/seek_bar.h"
#include "learning/video_display.h"
#include "ui/canvas.h"
#include "ui/clock.h"

namespace mp {

using namespace ui;

namespace {

constexpr QRectF smallArea(theme::margin, 118, theme::contentWidth, 626);
constexpr double headerHeight = 64;
constexpr double controlsHeight = 108;
constexpr double away = 2000;
constexpr qint64 seekStep = 2000; // milliseconds of video, at each tick of a held button
// Milliseconds between ticks: a button held for one second makes four seeks of 2000, so it passes
// 8 seconds of video.
constexpr int seekTick = 250;

} // namespace

VideoPlayer::VideoPlayer(Item* parent, const QString& name, Size size) : Panel(parent, name, {}), size(size)
{
    shadowed = size == Small;
    constexpr double tall = theme::controlHeight;
    title = new Label(this, "title", {}, {}, {17, QFont::Bold});
    fullscreen = new Button(this, "fullscreen", {0, 0, 120, tall}, "Fill window", Button::Secondary);
    fullscreen->setVisible(size == Small);
    closewebview = new Button(this, "closewebview", {0, 0, 84, tall}, "Close", Button::Secondary);
    closewebview->pressedByEscape();
    // While it is open, Tab goes round its controls alone.
    tabsFirst = true;
    holdsTab = true;
    seekbar = new SeekBar(this, [this](qint64 position) { webplayer3->seek(position); });

    commandBtn = new Item(this, "commandBtn", {0, 0, 414, tall});
    playBtn =
        new Button(commandBtn, "playBtn", {142, 0, 130, tall}, "Play", Button::Primary, [this] { setPlaying(true); });
    pauseBtn = new Button(commandBtn, "pauseBtn", {142, 0, 130, tall}, "Pause", Button::Primary,
                          [this] { setPlaying(false); });
    // These work by being held: press and release do the work, and the click itself does nothing.
    const auto addSeekButton = [this](const char* name, double x, const QString& text, qint64 step) {
        auto* button = new Button(commandBtn, name, {x, 0, 130, tall}, text, Button::Secondary, [] {});
        button->onPress = [this, step] { beginSeek(step); };
        button->onRelease = [this] { endSeek(); };
    };
    addSeekButton("rw", 0, "«  Rewind", -seekStep);
    addSeekButton("ff", 284, "Forward  »", seekStep);

    hide();
    canvas().whenResized([this] {
        // With no display there is nothing to lay out, and layOut would follow a null pointer;
        // open lays out afresh anyway.
        if (webplayer3) {
            layOut();
            place(home().x(), home().y());
        }
    });
}

// The player must be closed when this is called, since webplayer3 is overwritten without being
// deleted. TeachingMedia::play sees to that.
void VideoPlayer::open(const QUrl& video, const QString& heading)
{
    title->setText(heading);
    webplayer3 = new VideoDisplay(this, video, [this] { showState(); });
    layOut();
    showState();
    setEnabled(true);
    show();
    surface();
    canvas().dropFocus();
    // Or a page opened during the slide would end up modal under it, where it could never be closed.
    if (size == Large)
        canvas().setModal(this, true);
    // The small player rises from below and later leaves over the top; the large one comes from
    // the right and goes back there.
    setPos(size == Small ? QPointF(home().x(), away) : QPointF(away, home().y()));
    animate({.x = home().x(), .y = home().y(), .seconds = 1, .easing = elastic(QEasingCurve::OutElastic, 0.2, 2)});
    canvas().openDialog(this, webplayer3->hasFailed() ? closewebview : playBtn->isVisible() ? playBtn : pauseBtn);
}

void VideoPlayer::close()
{
    // A held seek ends first, as its next tick would use the display deleted below.
    heldSeek.reset();
    if (scene()->focusItem() && isAncestorOf(scene()->focusItem()))
        canvas().dropFocus();
    delete std::exchange(webplayer3, nullptr);
    // The deleted display reports no stop of its own, so it is told here.
    onPlaying(false);
    canvas().setModal(this, false);
    canvas().closeDialog(this);
    // During the slide out the buttons are still in sight but have no display to act on.
    setEnabled(false);
    animate({.x = size == Small ? home().x() : away,
             .y = size == Small ? -away : home().y(),
             .seconds = 1,
             .easing = elastic(QEasingCurve::InElastic, 0.2, 2),
             .done = [this] { hide(); }});
}

QRectF VideoPlayer::home() const
{
    // The large player's rounded corners lie outside the window.
    constexpr double over = theme::panelRadius / 2;
    return size == Small ? smallArea : canvas().windowArea().adjusted(-over, -over, over, over);
}

void VideoPlayer::layOut()
{
    resize(home().size());
    const double side = size == Small ? theme::margin : theme::inset;
    const double top = size == Small ? 12 : 16;
    const double inner = width() - 2 * side;
    closewebview->setPos(width() - side - closewebview->width(), top);
    fullscreen->setPos(closewebview->x() - 8 - fullscreen->width(), top);
    title->setPos(side, top - 4);
    // The title ends 8 short of the nearest button, which is Close in the large player, where Fill
    // window is hidden.
    title->resize({(size == Small ? fullscreen : closewebview)->x() - side - 8, 48});

    // In the small player this is 64 + 12 - 12 = 64, which leaves the picture 626 - 108 - 64 = 454
    // high.
    const double pictureTop = headerHeight + top - 12;
    const double pictureInset = size == Small ? side : 0;
    webplayer3->setPos(pictureInset, pictureTop);
    webplayer3->resize({width() - 2 * pictureInset, height() - controlsHeight - pictureTop});
    seekbar->setPos(side, height() - controlsHeight + 10);
    seekbar->resize({inner, 32});
    commandBtn->setPos((width() - commandBtn->width()) / 2, height() - controlsHeight + 50);
}

void VideoPlayer::showState()
{
    // A held seek pauses the display, so the state from before it is shown, or Pause would turn
    // into Play under the user's hand.
    const bool playing = heldSeek ? playingBeforeSeek : webplayer3->isMeantToPlay();
    Button* shown = playing ? pauseBtn : playBtn;
    Button* hidden = playing ? playBtn : pauseBtn;
    // Shown before the other is hidden, since a hidden button can neither take the focus nor keep
    // it.
    shown->show();
    if (hidden->hasFocus())
        shown->setFocus(hidden->isUnderMouse() ? Qt::MouseFocusReason : Qt::TabFocusReason);
    hidden->hide();

    // Read before the loop, because disabling a control takes the focus from it.
    const QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
    bool hadFocus = false;
    for (Item* control : std::initializer_list<Item*>{commandBtn, seekbar}) {
        hadFocus |= focus && (focus == control || control->isAncestorOf(focus));
        control->setEnabled(!webplayer3->hasFailed());
        control->setAlpha(webplayer3->hasFailed() ? 0.4 : 1);
    }
    // A video that fails leaves the keyboard on Close, not nowhere.
    if (hadFocus && webplayer3->hasFailed())
        closewebview->takeFocus();
    seekbar->setPosition(webplayer3->position(), webplayer3->duration());
    // A video still loading does not count as playing, even when it is meant to play.
    onPlaying(playing && webplayer3->isLoaded());
}

void VideoPlayer::setPlaying(bool playing)
{
    if (playing)
        webplayer3->play();
    else
        webplayer3->pause();
    showState();
}

void VideoPlayer::beginSeek(qint64 step)
{
    // Read before the pause, which clears it.
    playingBeforeSeek = webplayer3->isMeantToPlay();
    webplayer3->pause();
    heldSeek = std::make_unique<QObject>();
    continueSeek(webplayer3->position() + step, step);
}

// Each target is reckoned from the last one, not from the display's position, which can lag
// behind. Forward held at 10000 seeks to 12000 after 250 ms, then to 14000 after 500; the display
// keeps targets within the video.
void VideoPlayer::continueSeek(qint64 target, qint64 step)
{
    canvas().clock().after(seekTick, heldSeek.get(), [=, this] {
        webplayer3->seek(target);
        continueSeek(target + step, step);
    });
}

void VideoPlayer::endSeek()
{
    // A release with no seek held, as after close has dropped it, does nothing; setPlaying would
    // need a display.
    if (std::exchange(heldSeek, nullptr))
        setPlaying(playingBeforeSeek);
}

} // namespace mp
