/*
 * Plays a two-second animation in a sheet view, using clicks and the standing clock, and records
 * the time passed to each frame that is drawn.
 */
#include "sheet/animation.h"
#include "sheet/text.h"
#include "support/user.h"
#include "ui/sheet_view.h"

namespace mp::ui {

TEST(Animation, PlaysToItsEndAndDrawsNothingWhileAtRest)
{
    Clock clock(QDate(2026, 1, 5).startOfDay());
    Canvas canvas(clock);
    test::User user(canvas);
    std::vector<double> frames;
    const Node film = Animation{2, [&](double time) {
                                    frames.push_back(time);
                                    return text("A frame");
                                }};
    auto* view = new SheetView(canvas.root(), "sheet", {0, 0, 400, 200});
    view->setSheet([&](const Metrics& metrics) { return film.layout({metrics, 400}); });
    user.wait(1000);
    // Unplayed, it draws its opening frame once, however long the clock runs.
    EXPECT_EQ(frames, std::vector{0.0});

    user.click("playbutton1");
    user.wait(1000);
    user.click("playbutton1");
    user.wait(500);
    // Pressing play again while it runs neither pauses nor restarts it: 1000 + 500 ms gives 1.5.
    EXPECT_NEAR(frames.back(), 1.5, 0.02);
    user.click("replaybutton1");
    user.wait(500);
    EXPECT_NEAR(frames.back(), 0.5, 0.02);

    user.wait(2000);
    // 0.5 + 2 seconds would overrun, so the time is held at exactly 2.
    EXPECT_EQ(frames.back(), 2);
    // Emptied so that only frames drawn after the end are counted.
    frames.clear();
    user.wait(5000);
    EXPECT_TRUE(frames.empty());
}

} // namespace mp::ui
