#pragma once

#include "learning/media_usage.h"

#include <memory>

namespace mp {

class VideoPlayer;

// Opens a skill's video or presentation, and has its use counted.
class TeachingMedia
{
public:
    explicit TeachingMedia(Context& context);

    void loadtherapyvid(const PlcEntry& skill, int plcid);
    void loadtherapypp(const PlcEntry& skill, int plcid);
    // Keeps an open player or page in sight and in reach, over whatever has just been raised.
    void keepOnTop();
    // Closes the players, and forgets what has not been reported.
    void signedOut();

private:
    void play(VideoPlayer* player);
    void shutdownwebplayer();

    Context& context;
    std::unique_ptr<MediaUsage> usage;
    VideoPlayer* webplayer5; // the small one
    VideoPlayer* webplayer4; // the large one
    VideoPlayer* openPlayer = nullptr;
    // Of the opening, since the run may move on under the player.
    const PlcEntry* watched = nullptr;
    int watchedPlcid = 0;
};

} // namespace mp
