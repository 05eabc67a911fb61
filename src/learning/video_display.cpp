#include "learning/video_display.h"

#include "ui/paint.h"

#include <QAudioOutput>
#include <QDebug>
#include <QMediaPlayer>
#include <QVideoSink>

namespace mp {
namespace {

constexpr qint64 noLength = 1000; // milliseconds: a teaching video that ends sooner has not really been played

// GStreamer's libsoup source can crash in its own thread when a player is deleted while it is still reading, as a
// video closed as it loads is. Its curl source is preferred, and the libsoup one is left only as a fallback; ranks set
// before are kept. The media back end reads them once, as it starts with the first player.
QMediaPlayer* makePlayer(QObject* parent)
{
    static const QByteArray ranks = [] {
        const QByteArray given = qgetenv("GST_PLUGIN_FEATURE_RANK");
        return given.isEmpty() ? QByteArray("souphttpsrc:MARGINAL") : "souphttpsrc:MARGINAL," + given;
    }();
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
    return new QMediaPlayer(parent);
}

} // namespace

VideoDisplay::VideoDisplay(Item* parent, const QUrl& video, ui::Action changed)
    : Item(parent, "webplayer3"), source(video), player(makePlayer(this))
{
    auto* sink = new QVideoSink(player);
    player->setVideoSink(sink);
    player->setAudioOutput(new QAudioOutput(player));
    // The frame is converted only when it is drawn: the stream breaks if this handler is slow to return.
    connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (frame.isValid())
            undrawn = frame;
        update();
        if (seekUnderWay.isActive())
            seekUnderWay.start(0);
    });
    seekUnderWay.setSingleShot(true);
    connect(&seekUnderWay, &QTimer::timeout, this, [this] { sendNextSeek(); });

    // Queued, so that no report arrives in the middle of a call to the player.
    const auto statusChanged = [this, changed](QMediaPlayer::MediaStatus status) {
        loaded |= status == QMediaPlayer::LoadedMedia;
        if (status == QMediaPlayer::EndOfMedia) {
            // A file whose frames all stand at its start, as some encoders write them, shows its first picture and
            // ends at once, and the player says nothing of it.
            if (furthest < noLength && duration() < noLength)
                cannotPlay("This video cannot be played here: the player finds no length in it, so it cannot time its "
                           "pictures.",
                           "it has no length");
            pause();
            seek(0);
        }
        update();
        changed();
    };
    // The first error says why; those after it follow from it.
    const auto errorOccurred = [this, changed](QMediaPlayer::Error, const QString& given) {
        // A reply's status line comes with its line end.
        const QString words = given.simplified();
        if (reason.isEmpty() && !words.isEmpty())
            cannotPlay(QString("This video cannot be played here. The player says: “%1”").arg(words), words);
        failed = true;
        update();
        changed();
    };
    const auto positionChanged = [this, changed](qint64 position) {
        furthest = std::max(furthest, position);
        changed();
    };
    connect(player, &QMediaPlayer::mediaStatusChanged, this, statusChanged, Qt::QueuedConnection);
    connect(player, &QMediaPlayer::errorOccurred, this, errorOccurred, Qt::QueuedConnection);
    connect(player, &QMediaPlayer::positionChanged, this, positionChanged, Qt::QueuedConnection);
    connect(player, &QMediaPlayer::durationChanged, this, changed, Qt::QueuedConnection);

    failed = !player->isAvailable();
    player->setSource(video);
    player->play();
}

VideoDisplay::~VideoDisplay()
{
    // Before the members go, since a player that stops sends one last frame.
    delete player;
}

void VideoDisplay::play()
{
    meantToPlay = true;
    player->play();
}

void VideoDisplay::pause()
{
    meantToPlay = false;
    player->pause();
}

void VideoDisplay::seek(qint64 milliseconds)
{
    // The pipeline can stall when it is sent to the very end, where there is no frame left to show.
    constexpr qint64 lastSecond = 1000;
    nextSeek = std::max<qint64>(0, std::min(milliseconds, duration() - lastSecond));
    if (!seekUnderWay.isActive())
        sendNextSeek();
}

void VideoDisplay::sendNextSeek()
{
    constexpr int longestWait = 1000;
    if (const auto target = std::exchange(nextSeek, std::nullopt); target && isLoaded()) {
        player->setPosition(*target);
        seekUnderWay.start(longestWait);
    }
}

qint64 VideoDisplay::position() const
{
    return nextSeek.value_or(player->position());
}

qint64 VideoDisplay::duration() const
{
    return std::max<qint64>(0, player->duration());
}

void VideoDisplay::cannotPlay(const QString& sentence, const QString& why)
{
    failed = true;
    reason = sentence;
    qWarning().noquote() << "The video" << source.toString() << "cannot be played:" << why;
}

QString VideoDisplay::text() const
{
    if (!reason.isEmpty())
        return reason;
    return failed ? "This video could not be fetched or played." : loaded ? "" : "Loading the video…";
}

void VideoDisplay::draw(QPainter& painter)
{
    painter.fillRect(rect(), ui::theme::colour(Ink::Text));
    if (!isLoaded())
        return ui::drawText(painter, rect().adjusted(40, 0, -40, 0), text(), {18, QFont::Normal, Ink::Paper},
                            Qt::AlignCenter);
    if (undrawn.isValid())
        picture = std::exchange(undrawn, {}).toImage();
    QRectF fitted({}, QSizeF(picture.size()).scaled(rect().size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect().center());
    painter.drawImage(fitted, picture);
}

} // namespace mp
