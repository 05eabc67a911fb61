#pragma once

#include "ui/item.h"

#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>

class QMediaPlayer;

namespace mp {

// The picture and sound of one video. At the end it rewinds and stands still.
class VideoDisplay : public ui::Item
{
public:
    // Starts to fetch and play. `changed` runs whenever the state or the position changes.
    VideoDisplay(Item* parent, const QUrl& video, ui::Action changed);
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
    // The player can read the file but not play it: the sentence stands in place of the picture, and the log names
    // the file with the reason.
    void cannotPlay(const QString& sentence, const QString& why);
    void sendNextSeek();
    void draw(QPainter& painter) override;

    QUrl source;
    QMediaPlayer* player;
    QVideoFrame undrawn;
    QImage picture;
    // A seek sent before the last one has shown its frame would freeze the window, so it waits its turn.
    std::optional<qint64> nextSeek;
    QTimer seekUnderWay;
    QString reason;      // the sentence that says why it cannot be played
    qint64 furthest = 0; // the furthest position that it has played to, in milliseconds
    bool loaded = false;
    bool failed = false;
    bool meantToPlay = true;
};

} // namespace mp
