/*
 * Opens geometry questions with scripted draws and tells whether their drawings move by comparing
 * pictures of the canvas two seconds apart. Each test gets a fresh clock, canvas and user, and a
 * wait moves the drawings on. The check of the construction tools opens no question and compares
 * the sizes of laid-out frames instead.
 */
#include "questions/geometry_a/constructions.h"
#include "questions/registry.h"
#include "support/user.h"
#include "ui/question_view.h"
#include "ui/worked_panel.h"

namespace mp::ui {

struct GeometryControls : testing::Test {
    QuestionView* open(const char* key, std::vector<int> draws)
    {
        RandomSource random(1, std::move(draws));
        return new QuestionView(canvas.root(), createQuestion(key, random), key);
    }

    // Whether that part of the canvas changes in the next two seconds.
    bool moves(const QRect& area)
    {
        // Each call uses up two seconds, so successive calls look at successive stretches of an
        // animation, not at the same one.
        const QImage before = canvas.picture().copy(area);
        user.wait(2000);
        return canvas.picture().copy(area) != before;
    }

    Clock clock{QDate(2026, 1, 5).startOfDay()};
    Canvas canvas{clock};
    test::User user{canvas};
};

TEST_F(GeometryControls, EachConstructionPlaysOnItsOwnEvenAfterMarking)
{
    const QRect first(40, 280, 340, 220), second(420, 280, 340, 220);
    QuestionView* view = open("loci1", {1});
    EXPECT_FALSE(moves(first | second));

    user.click("playbutton1");
    EXPECT_TRUE(moves(first));
    EXPECT_FALSE(moves(second));
    user.type("U3hqu21ansbox1", "2");
    user.wait(20000);
    EXPECT_FALSE(moves(first));

    EXPECT_EQ(view->markitbuttonpress(), 1);
    user.click("replaybutton2");
    EXPECT_TRUE(moves(second));
}

TEST_F(GeometryControls, TheToolsStayOnThePaperSoThatNothingJumps)
{
    const Setting setting{theme::metrics(), 720};
    for (const Animation& animation :
         {angleBisector(false), angleBisector(true), perpendicularBisector(false), perpendicularBisector(true)}) {
        const Block first = animation.frame(0).layout(setting);
        // Sizes are compared exactly, at 20 frames a second; the first that differs ends the test
        // and prints its time.
        for (double time = 0; time < animation.seconds; time += 0.05) {
            const Block frame = animation.frame(time).layout(setting);
            ASSERT_EQ(std::pair(frame.width, frame.height), std::pair(first.width, first.height)) << time;
        }
    }
}

TEST_F(GeometryControls, TheShapeTurnsAfreshEachTimeItsPageOpens)
{
    const QRect shape(40, 190, 250, 250);
    QuestionView* view = open("shapeprops3", {3});
    auto* panel = new WorkedPanel(canvas.root());
    // By the end of the first round the shape stands still, so movement in the second must come
    // from opening the page again.
    for (int opening = 0; opening < 2; ++opening) {
        panel->workingoutbuttonpress(365, view->question());
        user.wait(600);
        EXPECT_TRUE(moves(shape));
        user.wait(20000);
        EXPECT_FALSE(moves(shape));
    }
}

TEST_F(GeometryControls, MarkingLocksBothRowsOfTheorems)
{
    QuestionView* view = open("circletheorem", {1, 40, 25, 70});
    user.click("circlet1");
    user.click("circlet7");
    // The result packs two counts into one number: 1 for the right answer, and blankOffset for
    // each of two blanks.
    EXPECT_EQ(view->markitbuttonpress(), 1 + 2 * blankOffset);
    EXPECT_FALSE(user.sees("circlet2"));
    EXPECT_FALSE(user.sees("circlet9"));
}

} // namespace mp::ui
