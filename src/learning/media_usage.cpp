/*
 * Counts watched seconds with a timer that rearms itself each second, and posts them when a
 * presentation is opened or a video closed. Both paths meet in sendvideopowerpointcount, which
 * takes the count out before posting, so that seconds counted during the request stay apart, and
 * puts it back if delivery fails.
 */
#include "learning/media_usage.h"

#include "net/learning_calls.h"
#include "ui/clock.h"

namespace mp {

void MediaUsage::setPlaying(bool playing)
{
    videoplayactive = playing;
    // A pause leaves the last timer pending, so ticking stays true until it fires; a second chain
    // here would count double.
    if (!ticking)
        beginvideotimer();
}

void MediaUsage::beginvideotimer()
{
    ticking = videoplayactive;
    if (!ticking)
        return;
    ++videoplaytime;
    context.clock.after(1000, this, [this] { beginvideotimer(); });
}

void MediaUsage::presentationOpened(int plcid)
{
    powerpointactive = true;
    ++context.session.therapypowerpointlogincount;
    sendvideopowerpointcount(plcid, 0);
}

void MediaUsage::videoClosed(int plcid)
{
    videoplayactive = false;
    sendvideopowerpointcount(0, plcid);
}

void MediaUsage::sendvideopowerpointcount(int therapypp, int therapyvid)
{
    if (context.session.staffmember)
        return;
    const int seconds = std::exchange(videoplaytime, 0);
    // Minutes credited by a failed upload are not added twice: 130 seconds that fail credit 2, and
    // if 60 more follow, 190 / 60 - 2 adds 1.
    context.session.therapyvideologincount += seconds / 60 - std::exchange(minutesCredited, 0);
    const auto ended = [this, seconds](bool delivered) {
        powerpointactive = false;
        if (!delivered) {
            videoplaytime += seconds;
            minutesCredited += seconds / 60;
        }
    };
    context.server.post(mediaUseCall(context.session, {powerpointactive, seconds, therapypp, therapyvid}, ended));
}

} // namespace mp
