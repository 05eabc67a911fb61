// The module that plays videos. The program loads it only as the first video opens, since the media back end and the
// sound libraries that it links are needed by nothing else.
#include "learning/video_stream.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>

namespace mp {
namespace {

// GStreamer's libsoup source can crash in its own thread when a player is deleted while it is still reading, as a
// video closed as it loads is. Its curl source is preferred, and the libsoup one is left only as a fallback; ranks set
// before are kept. The media back end reads them once, as it starts with the first player.
std::unique_ptr<QMediaPlayer> makePlayer()
{
    static const QByteArray ranks = [] {
        const QByteArray given = qgetenv("GST_PLUGIN_FEATURE_RANK");
        return given.isEmpty() ? QByteArray("souphttpsrc:MARGINAL") : "souphttpsrc:MARGINAL," + given;
    }();
    qputenv("GST_PLUGIN_FEATURE_RANK", ranks);
    return std::make_unique<QMediaPlayer>();
}

class MediaStream : public QObject, public VideoStream
{
public:
    MediaStream(const QUrl& video, const Reports& reports) : player(makePlayer())
    {
        auto* sink = new QVideoSink(player.get());
        player->setVideoSink(sink);
        player->setAudioOutput(new QAudioOutput(player.get()));
        // The frame is converted only when it is drawn: the stream breaks if this handler is slow to return.
        connect(sink, &QVideoSink::videoFrameChanged, this, [this, reports](const QVideoFrame& frame) {
            if (frame.isValid())
                undrawn = frame;
            reports.frame();
        });
        // Queued, so that no report arrives in the middle of a call to the player.
        connect(
            player.get(), &QMediaPlayer::mediaStatusChanged, this,
            [reports](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::LoadedMedia)
                    reports.status(Status::Loaded);
                else if (status == QMediaPlayer::EndOfMedia)
                    reports.status(Status::Ended);
            },
            Qt::QueuedConnection);
        connect(
            player.get(), &QMediaPlayer::errorOccurred, this,
            [reports](QMediaPlayer::Error, const QString& words) { reports.error(words); }, Qt::QueuedConnection);
        connect(player.get(), &QMediaPlayer::positionChanged, this, reports.position, Qt::QueuedConnection);
        connect(player.get(), &QMediaPlayer::durationChanged, this, reports.duration, Qt::QueuedConnection);
        player->setSource(video);
    }

    // The player is taken down only once it has come to rest: taken down while its threads still read and decode,
    // the media back end can crash in one of them. Meanwhile it is paused and silent, and reports to nothing.
    ~MediaStream() override
    {
        constexpr int rest = 1000; // milliseconds
        // Or at the latest with the application, should it end sooner.
        QMediaPlayer* leaving = player.release();
        leaving->setParent(QCoreApplication::instance());
        leaving->audioOutput()->setMuted(true);
        leaving->pause();
        QTimer::singleShot(rest, leaving, &QObject::deleteLater);
    }

    bool isAvailable() const override { return player->isAvailable(); }
    void play() override { player->play(); }
    void pause() override { player->pause(); }
    void setPosition(qint64 milliseconds) override { player->setPosition(milliseconds); }
    qint64 position() const override { return player->position(); }
    qint64 duration() const override { return player->duration(); }
    QImage takeFrame() override { return undrawn.isValid() ? std::exchange(undrawn, {}).toImage() : QImage(); }

private:
    std::unique_ptr<QMediaPlayer> player;
    QVideoFrame undrawn;
};

} // namespace
} // namespace mp

extern "C" Q_DECL_EXPORT mp::VideoStream* makeVideoStream(const QUrl& video, mp::VideoStream::Reports reports)
{
    return new mp::MediaStream(video, reports);
}
static_assert(std::is_same_v<decltype(&makeVideoStream), mp::MakeVideoStream>);
