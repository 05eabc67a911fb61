#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QUrl;

namespace mp {

// One video played with its sound, as the video player's module plays it. The module links nothing of the program:
// this is all that it is told.
class VideoStream
{
public:
    enum class Status { Loaded, Ended };

    // Each comes on a later turn of the event loop than what caused it, and none after the stream has gone.
    struct Reports {
        std::function<void(Status)> status;
        std::function<void(const QString&)> error; // the media back end's own words, which may be empty
        std::function<void(qint64)> position;      // in milliseconds
        std::function<void()> duration;
        std::function<void()> frame;      // a new picture to show
        std::function<void(int)> fetched; // how much of the video has come, in hundredths, while it is fetched
    };

    virtual ~VideoStream() = default;

    // Whether the media back end can play at all.
    virtual bool isAvailable() const = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void setPosition(qint64 milliseconds) = 0;
    virtual qint64 position() const = 0;
    virtual qint64 duration() const = 0;
    // The picture that came last, converted as it is asked for; null if none has come since.
    virtual QImage takeFrame() = 0;
};

// The one function that the module exports, under this name: a stream that fetches the video and plays it once it has
// come.
using MakeVideoStream = VideoStream* (*)(const QUrl& video, VideoStream::Reports reports);
inline constexpr char makeVideoStreamName[] = "makeVideoStream";

} // namespace mp
