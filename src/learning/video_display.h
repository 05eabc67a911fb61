#pragma once

#include "learning/video_stream.h"
#include "modules/module.h"
#include "ui/item.h"

#include <QImage>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <optional>

namespace mp {

// The picture and sound of one video. At the end it rewinds and stands still.
class VideoDisplay : public ui::Item
{
public:
    // The module of the video player that is installed with the program.
    static Module& installedPlayer();

    // Starts to fetch and play, loading the player's module the first time. `changed` runs whenever the state or the
    // position changes.
    VideoDisplay(Item* parent, const QUrl& video, ui::Action changed, Module& player = installedPlayer());
    ~VideoDisplay() override;

    void play();
    void pause();
    void seek(qint64 milliseconds);
    qint64 position() const;
    qint64 duration() const;

    bool isLoaded() const { return loaded && !failed; }
    bool hasFailed() const { return failed; }
    // Whether it is playing, or will once it has loaded.
    bool isMeantToPlay() const { return meantToPlay && !failed; }
    // What stands in place of the picture.
    QString text() const override;

private:
    void startPlaying(MakeVideoStream make);
    void reached(VideoStream::Status status);
    void failedWith(const QString& words);
    // The video cannot be played: the sentence stands in place of the picture, and the log names the file with the
    // reason.
    void cannotPlay(const QString& sentence, const QString& why);
    void sendNextSeek();
    void draw(QPainter& painter) override;

    QUrl source;
    ui::Action changed;
    std::unique_ptr<VideoStream> stream;
    QImage picture;
    // A seek sent before the last one has shown its frame would freeze the window, so it waits its turn.
    std::optional<qint64> nextSeek;
    QTimer seekUnderWay;
    QString reason;      // the sentence that says why it cannot be played
    qint64 furthest = 0; // the furthest position that it has played to, in milliseconds
    bool loaded = false;
    int fetched = 0; // hundredths of the video come so far
    bool failed = false;
    bool meantToPlay = true;
};

} // namespace mp
