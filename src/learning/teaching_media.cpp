/*
 * Shows a skill's video in a small or a large player, or its presentation as a page, and passes
 * its use on to MediaUsage. At most one player is open at a time, held in openPlayer, which is
 * null when none is. Fill window hands the video to the large player through play, while Close
 * goes through shutdownwebplayer, which ends the viewing and counts it.
 */
#include "learning/teaching_media.h"

#include "learning/video_player.h"
#include "net/learning_calls.h"
#include "screen/report_pages.h"
#include "ui/canvas.h"

namespace mp {

TeachingMedia::TeachingMedia(Context& context)
    : context(context), usage(std::make_unique<MediaUsage>(context)),
      webplayer5(new VideoPlayer(context.root, "webplayer5", VideoPlayer::Small)),
      webplayer4(new VideoPlayer(context.root->canvas().wholeWindow(), "webplayer4", VideoPlayer::Large))
{
    for (VideoPlayer* player : {webplayer5, webplayer4}) {
        player->onPlaying = [this](bool playing) { usage->setPlaying(playing); };
        player->closewebview->arm([this] { shutdownwebplayer(); });
    }
    webplayer5->fullscreen->arm([this] { play(webplayer4); });
}

void TeachingMedia::loadtherapyvid(const PlcEntry& skill, int plcid)
{
    // A video still open is counted under its own watchedPlcid before that is replaced below.
    shutdownwebplayer();
    watched = skillById(skill.plcid);
    watchedPlcid = plcid;
    play(webplayer5);
}

void TeachingMedia::loadtherapypp(const PlcEntry& skill, int plcid)
{
    const Form query = {{"therapypp", ui::qs(skill.powerpoint)},
                        {"schoolid", context.session.schoolid},
                        {"myuserid", context.session.userid}};
    if (context.reports->openPage("QuenSloadPowerPoint.php", query, PageBar::Close))
        usage->presentationOpened(plcid);
}

void TeachingMedia::keepOnTop()
{
    if (openPlayer)
        openPlayer->surface();
    context.reports->keepOnTop();
}

void TeachingMedia::signedOut()
{
    // The player closes before usage is replaced, since closing reports a stop through onPlaying.
    if (openPlayer)
        std::exchange(openPlayer, nullptr)->close();
    usage = std::make_unique<MediaUsage>(context);
}

void TeachingMedia::play(VideoPlayer* player)
{
    // No videoClosed here, so going from the small player to the large stays one viewing.
    if (openPlayer)
        openPlayer->close();
    openPlayer = player;
    player->open(videoAddress(context.server, watched->therapy), ui::qs(watched->plc));
}

void TeachingMedia::shutdownwebplayer()
{
    if (!openPlayer)
        return;
    std::exchange(openPlayer, nullptr)->close();
    usage->videoClosed(watchedPlcid);
}

} // namespace mp
