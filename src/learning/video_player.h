#pragma once

#include "ui/button.h"
#include "ui/label.h"

#include <QUrl>
#include <memory>

namespace mp {

class SeekBar;
class VideoDisplay;

// A video with its controls. The small player floats over the canvas, and the large one fills the window.
class VideoPlayer : public ui::Panel
{
public:
    enum Size { Small, Large };

    VideoPlayer(Item* parent, const QString& name, Size size);

    // Slides in, and plays from the start.
    void open(const QUrl& video, const QString& heading);
    void close();

    // Told whether a video is really playing. Holding a seek button changes nothing.
    std::function<void(bool)> onPlaying;
    ui::Button* closewebview;
    ui::Button* fullscreen;

private:
    QRectF home() const;
    void layOut();
    void showState();
    void setPlaying(bool playing);
    void beginSeek(qint64 step);
    void continueSeek(qint64 target, qint64 step);
    void endSeek();

    Size size;
    ui::Label* title;
    Item* commandBtn;
    ui::Button* playBtn;
    ui::Button* pauseBtn;
    SeekBar* seekbar;
    VideoDisplay* webplayer3 = nullptr;
    std::unique_ptr<QObject> heldSeek; // owns the seek's timer, while a seek button is held
    bool playingBeforeSeek = false;
};

} // namespace mp
