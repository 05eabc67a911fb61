// The module that plays videos. The program loads it only as the first video opens, since the media back end and the
// sound libraries that it links are needed by nothing else.
#include "learning/video/download.h"
#include "learning/video_stream.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace mp {
namespace {

// Whether the player is still on its way to a state, loading or buffering, rather than at rest in one.
bool isUnderWay(QMediaPlayer::MediaStatus status)
{
    return status == QMediaPlayer::LoadingMedia || status == QMediaPlayer::BufferingMedia ||
           status == QMediaPlayer::StalledMedia;
}

// The media back end finishes taking a video's pipeline down on threads of its own, and those call back into the
// player that played it: a player deleted meanwhile crashed the program in one of them. Nor does a player given a
// second video always tell what becomes of it. So no player is deleted while the program runs, and none plays twice.
// A closed video's player is paused and silenced, and keeps its video until it has come to rest, loaded, failed or at
// its end; it then drops the video, which is quick once nothing is under way, and stays, idle and small, until the
// application ends. A video that never comes to rest, its server stalled, is dropped at the latest after a while.
void putToRest(QMediaPlayer* player, std::unique_ptr<Download> video)
{
    constexpr int longestRest = 10'000; // milliseconds
    player->audioOutput()->setMuted(true);
    player->pause();
    // The rest ends with this, and the file of the video, if it came, with it.
    auto* rest = new QObject(player);
    if (video)
        video.release()->setParent(rest);
    const auto drop = [player, rest, dropped = std::make_shared<bool>(false)] {
        if (std::exchange(*dropped, true))
            return;
        player->setSource(QUrl());
        rest->deleteLater();
    };
    // Queued, so that the player is not told to drop its video in the middle of a report of its own.
    if (!isUnderWay(player->mediaStatus()) || player->error() != QMediaPlayer::NoError)
        return (void)QMetaObject::invokeMethod(rest, drop, Qt::QueuedConnection);
    QObject::connect(
        player, &QMediaPlayer::mediaStatusChanged, rest,
        [drop](QMediaPlayer::MediaStatus status) {
            if (!isUnderWay(status))
                drop();
        },
        Qt::QueuedConnection);
    QObject::connect(player, &QMediaPlayer::errorOccurred, rest, drop, Qt::QueuedConnection);
    QTimer::singleShot(longestRest, rest, drop);
}

// The video is fetched here, and played from its file once it has come: the media back end reads no network of its own.
class MediaStream : public QObject, public VideoStream
{
public:
    MediaStream(const QUrl& video, const Reports& reports)
        : download(
              std::make_unique<Download>(video, Download::Reports{.ready = [this](const QUrl& file) { give(file); },
                                                                  .failed = reports.error,
                                                                  .fetched = reports.fetched})),
          player(new QMediaPlayer(QCoreApplication::instance()))
    {
        auto* sink = new QVideoSink(player);
        player->setVideoSink(sink);
        player->setAudioOutput(new QAudioOutput(player));
        // The frame is converted only when it is drawn: the stream breaks if this handler is slow to return.
        connect(sink, &QVideoSink::videoFrameChanged, this, [this, reports](const QVideoFrame& frame) {
            if (frame.isValid())
                undrawn = frame;
            reports.frame();
        });
        // Queued, so that no report arrives in the middle of a call to the player.
        connect(
            player, &QMediaPlayer::mediaStatusChanged, this,
            [reports](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia)
                    reports.status(Status::Loaded);
                else if (status == QMediaPlayer::EndOfMedia)
                    reports.status(Status::Ended);
            },
            Qt::QueuedConnection);
        connect(
            player, &QMediaPlayer::errorOccurred, this,
            [reports](QMediaPlayer::Error, const QString& words) { reports.error(words); }, Qt::QueuedConnection);
        connect(player, &QMediaPlayer::positionChanged, this, reports.position, Qt::QueuedConnection);
        connect(player, &QMediaPlayer::durationChanged, this, reports.duration, Qt::QueuedConnection);
    }

    ~MediaStream() override
    {
        player->disconnect(this);
        player->videoSink()->disconnect(this);
        // A fetch still under way is cut off, and tells nothing of it; a fetch that has ended tells nothing more.
        if (!given)
            download.reset();
        putToRest(player, std::move(download));
    }

    bool isAvailable() const override { return player->isAvailable(); }
    void play() override
    {
        meantToPlay = true;
        if (given)
            player->play();
    }
    void pause() override
    {
        meantToPlay = false;
        if (given)
            player->pause();
    }
    void setPosition(qint64 milliseconds) override { player->setPosition(milliseconds); }
    qint64 position() const override { return player->position(); }
    qint64 duration() const override { return player->duration(); }
    QImage takeFrame() override { return undrawn.isValid() ? std::exchange(undrawn, {}).toImage() : QImage(); }

private:
    // The player is given the video once it has come.
    void give(const QUrl& file)
    {
        given = true;
        player->setSource(file);
        if (meantToPlay)
            player->play();
    }

    std::unique_ptr<Download> download;
    QMediaPlayer* player; // goes with the application
    QVideoFrame undrawn;
    bool meantToPlay = false;
    bool given = false;
};

} // namespace
} // namespace mp

extern "C" Q_DECL_EXPORT mp::VideoStream* makeVideoStream(const QUrl& video, mp::VideoStream::Reports reports)
{
    return new mp::MediaStream(video, reports);
}
static_assert(std::is_same_v<decltype(&makeVideoStream), mp::MakeVideoStream>);
