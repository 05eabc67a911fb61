#include "learning/video_display.h"

#include "ui/paint.h"

#include <QDebug>

namespace mp {
namespace {

constexpr qint64 noLength = 1000; // milliseconds: a teaching video that ends sooner has not really been played
// Milliseconds short of its length at which a video may end: the last picture stands for a moment of its own.
constexpr qint64 shortOfTheEnd = 1000;

} // namespace

Module& VideoDisplay::installedPlayer()
{
    static Module module(Module::installed("video-player.so"), makeVideoStreamName);
    return module;
}

VideoDisplay::VideoDisplay(Item* parent, const QUrl& video, ui::Action changed, Module& player)
    : Item(parent, "webplayer3"), source(video), changed(std::move(changed))
{
    seekUnderWay.setSingleShot(true);
    connect(&seekUnderWay, &QTimer::timeout, this, [this] { sendNextSeek(); });
    const auto make = reinterpret_cast<MakeVideoStream>(player.load());
    if (!make) {
        cannotPlay(player.unloaded("This video cannot be played", "plays videos"), player.failure());
        return;
    }
    startPlaying(make);
}

VideoDisplay::~VideoDisplay()
{
    // Before the other members go, since a player that stops sends one last frame.
    stream.reset();
}

void VideoDisplay::startPlaying(MakeVideoStream make)
{
    const VideoStream::Reports reports{
        .status = [this](VideoStream::Status status) { reached(status); },
        .error = [this](const QString& words) { failedWith(words); },
        .position =
            [this](qint64 position) {
                furthest = std::max(furthest, position);
                changed();
            },
        .duration = [this] { changed(); },
        .frame =
            [this] {
                update();
                if (seekUnderWay.isActive())
                    seekUnderWay.start(0);
            },
        .fetched =
            [this](int hundredths) {
                fetched = hundredths;
                update();
            },
    };
    stream.reset(make(source, reports));
    failed = !stream->isAvailable();
    stream->play();
}

void VideoDisplay::reached(VideoStream::Status status)
{
    loaded |= status == VideoStream::Status::Loaded;
    if (status == VideoStream::Status::Ended) {
        // A file whose frames all stand at its start, as some encoders write them, shows its first picture and ends at
        // once, and the player says nothing of it; nor of a file that stops part of the way through.
        if (furthest < noLength && duration() < noLength)
            cannotPlay("This video cannot be played here: the player finds no length in it, so it cannot time its "
                       "pictures.",
                       "it has no length");
        else if (furthest < duration() - shortOfTheEnd)
            cannotPlay("This video could not be played to its end: the file stops part of the way through.",
                       QString("it ends after %1 ms of its %2").arg(furthest).arg(duration()));
        pause();
        seek(0);
    }
    update();
    changed();
}

// The first error says why; those after it follow from it.
void VideoDisplay::failedWith(const QString& given)
{
    // A reply's status line comes with its line end.
    const QString words = given.simplified();
    if (reason.isEmpty() && !words.isEmpty())
        cannotPlay(QString("This video cannot be played here. The player says: “%1”").arg(words), words);
    failed = true;
    update();
    changed();
}

void VideoDisplay::play()
{
    meantToPlay = true;
    if (stream)
        stream->play();
}

void VideoDisplay::pause()
{
    meantToPlay = false;
    if (stream)
        stream->pause();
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
        stream->setPosition(*target);
        seekUnderWay.start(longestWait);
    }
}

qint64 VideoDisplay::position() const
{
    return nextSeek.value_or(stream ? stream->position() : 0);
}

qint64 VideoDisplay::duration() const
{
    return stream ? std::max<qint64>(0, stream->duration()) : 0;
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
    if (failed)
        return "This video could not be fetched or played.";
    if (loaded)
        return "";
    return fetched > 0 ? QString("Loading the video… %1%").arg(fetched) : "Loading the video…";
}

void VideoDisplay::draw(QPainter& painter)
{
    painter.fillRect(rect(), ui::theme::colour(Ink::Text));
    if (!isLoaded())
        return ui::drawText(painter, rect().adjusted(40, 0, -40, 0), text(), {18, QFont::Normal, Ink::Paper},
                            Qt::AlignCenter);
    if (QImage frame = stream->takeFrame(); !frame.isNull())
        picture = std::move(frame);
    QRectF fitted({}, QSizeF(picture.size()).scaled(rect().size(), Qt::KeepAspectRatio));
    fitted.moveCenter(rect().center());
    painter.drawImage(fitted, picture);
}

} // namespace mp
