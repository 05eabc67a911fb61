#pragma once

#include "screen/context.h"

#include <QObject>

namespace mp {

// Counts the seconds of video watched and the presentations opened, and reports a student's to the server.
class MediaUsage : public QObject
{
public:
    explicit MediaUsage(Context& context) : context(context) {}

    // A start counts its first second at once, unless the last second counted is still running.
    void setPlaying(bool playing);
    void presentationOpened(int plcid);
    void videoClosed(int plcid);

private:
    void beginvideotimer();
    void sendvideopowerpointcount(int therapypp, int therapyvid);

    Context& context;
    bool videoplayactive = false;
    bool ticking = false;
    bool powerpointactive = false;
    int videoplaytime = 0;   // seconds not yet sent
    int minutesCredited = 0; // those of them that the dashboard has already, from an upload that failed
};

} // namespace mp
