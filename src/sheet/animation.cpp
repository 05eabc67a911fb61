/*
 * Turns a function of time into a node that can be played. One `Playback` is shared by the node,
 * the presses of its buttons and the block's list of playbacks. A press or `advance` only changes
 * that state; the picture and the bar follow it when the node is next laid out.
 */
#include "sheet/animation.h"

#include "sheet/arrange.h"
#include "sheet/text.h"

#include <algorithm>

namespace mp {
namespace {

constexpr double buttonHeight = 32;
constexpr double gap = 8;

Block layoutButton(const std::string& name, const char* words, std::function<void()> press, const Setting& setting)
{
    Block label = layoutRun(words, setting.sized(16).emboldened().inked(Ink::Accent));
    const Rect area{0, 0, label.width + 28, buttonHeight};
    Block block{area.width, area.height};
    block.addRoundedRect(area, 8, Ink::Tint, {Ink::Accent, 1.2});
    const Point at = area.centre() - Point{label.width / 2, label.height / 2};
    block.place(std::move(label), at);
    block.controls.push_back({.area = area, .name = name, .press = std::move(press)});
    return block;
}

// The two buttons, then a bar that shows how much has played.
Block layoutControls(const std::shared_ptr<Playback>& playback, int number, const Setting& setting)
{
    // Assigns the whole state but keeps the length, so the replay runs as long as before.
    const auto replay = [playback] { *playback = {playback->length, 0, true}; };
    const auto play = [playback, replay] {
        // At the end Play has to start again from 0, or the next `advance` would stop it at once.
        if (playback->time >= playback->length)
            replay();
        playback->playing = true;
    };
    Block block = layoutButton("playbutton" + std::to_string(number), "Play", play, setting);
    block.append(layoutButton("replaybutton" + std::to_string(number), "Replay", replay, setting), gap);

    const Point start{block.width + 2 * gap, buttonHeight / 2};
    const Point track{std::max(0.0, setting.width - start.x - gap), 0};
    block.addLine({start, start + track}, {Ink::Rule, 5});
    // A length of 0 holds the time at 0 too, so this test also keeps the division from being 0 /
    // 0.
    if (playback->time > 0)
        block.addLine({start, start + track * (playback->time / playback->length)}, {Ink::Accent, 5});
    return block;
}

} // namespace

void Playback::advance(double seconds)
{
    if (playing)
        time = std::min(length, time + seconds);
    // Playing ends in the very call that reaches the end: at 3.9 of 4 seconds, a step of 0.2 gives
    // 4 and stops.
    playing = playing && time < length;
}

Animation::operator Node() const
{
    // Made once, outside the lambda, so that a new layout carries on from the time reached instead
    // of starting again.
    const auto playback = std::make_shared<Playback>(Playback{seconds, 0, playsAtOnce});
    return Node::group({}, [playback, frame = frame, number = number](const Setting& setting) {
        Block block = frame(playback->time).layout(setting);
        block.place(layoutControls(playback, number, setting.within(block.width)), {0, block.height + gap});
        block.playbacks.push_back(playback);
        return centredOnLine(std::move(block), setting);
    });
}

double eased(double time, double start, double end)
{
    // `end` must be later than `start`. From 1 to 3, a time of 1.5 gives a share of 0.25 and a
    // result of about 0.16.
    const double share = std::clamp((time - start) / (end - start), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

} // namespace mp
