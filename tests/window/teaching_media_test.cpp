#include "learning/video_display.h"
#include "support/unloadable_modules.h"
#include "window/keyboard_walk.h"
#include "window/learning_test.h"

#include <QDir>
#include <QTest>
#include <atomic>
#include <thread>

namespace mp::test {

class TeachingMediaTest : public LearningTest
{
protected:
    inline static const QString upload = "QuenSvidpowerpointcount.php";

    // Whether the process has loaded a library of that name.
    static bool hasLoaded(const QString& library)
    {
        QFile maps("/proc/self/maps");
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains('/' + library.toUtf8());
    }

    VideoDisplay& display() { return *user.find<VideoDisplay>("webplayer3"); }

    bool showsGreenAt(QPoint point)
    {
        const QColor colour = app.canvas.grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0);
        return colour.green() > 200 && colour.red() < 60;
    }

    // The player has slid in before the video has loaded, so exactly one second has then been counted.
    void watch(const PlcEntry* skill)
    {
        app.context.learning->loadtherapyvid(*skill, skill->plcid);
        clock.advance(1100);
        ASSERT_TRUE(user.waitFor([this] { return display().isLoaded() && showsGreenAt({400, 360}); }));
    }

    // The release comes well away from the button.
    void hold(const QString& button, int milliseconds)
    {
        QWidget* viewport = app.canvas.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, user.find(button)->sceneBoundingRect().center().toPoint());
        user.wait(milliseconds);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, {5, 400});
    }

    bool comesTo(qint64 position)
    {
        return user.waitFor([&] { return std::abs(display().position() - position) < 600; });
    }

    QString lastUpload() const
    {
        QStringList values;
        for (const char* variable : {"powerpoint", "vidcount", "therapypp", "therapyvid"})
            values << sent(upload, variable);
        return values.join(' ');
    }
};

TEST_F(TeachingMediaTest, AVideoPlaysOverTheFeedForwardWindow)
{
    installVideo({.seconds = 20});
    choose("gapanalysis");
    choose("aqa");
    choose("dataentry");
    choose(partOf(user.row("gapsheetcomplete.scrollPaneworm", ui::qs(bidmas->plc)), "feedforward"));
    choose("downloadvideo");
    EXPECT_TRUE(user.waitFor([this] { return display().position() > 0 && showsGreenAt({400, 360}); }));
    user.screenshot("video-feed-forward");
    choose("webplayer5.closewebview");
    EXPECT_EQ(sent(upload, "therapyvid"), "112");
    EXPECT_TRUE(app.canvas.isReachable(user.find("takeatestbutton")));
}

// The player's module, and the media libraries with it, are loaded as the first video opens.
TEST_F(TeachingMediaTest, ThePlayerIsLoadedAsTheFirstVideoOpens)
{
    if (VideoDisplay::installedPlayer().hasTried())
        GTEST_SKIP() << "An earlier test of this process has opened a video.";
    installVideo({.seconds = 20});
    begin({bidmas});
    EXPECT_FALSE(hasLoaded("video-player.so"));
    EXPECT_FALSE(hasLoaded("libQt6Multimedia"));
    watch(bidmas);
    EXPECT_TRUE(hasLoaded("video-player.so"));
    EXPECT_TRUE(hasLoaded("libQt6Multimedia"));
}

TEST_F(TeachingMediaTest, AVideoPlaysPausesAndSeeks)
{
    installVideo({.seconds = 120});
    watch(bidmas);
    EXPECT_TRUE(user.waitFor([this] { return display().position() > 300; }));
    user.screenshot("video-small");
    user.click("pauseBtn");

    const QRectF bar = user.find("seekbar")->sceneBoundingRect();
    const QPointF halfWay = bar.center() - QPointF(58, 0); // the times take up the bar's right end
    user.drag(halfWay - QPointF(100, 0), halfWay);
    EXPECT_TRUE(comesTo(60'000));
    hold("ff", 2000);
    EXPECT_TRUE(comesTo(76'000));
    hold("rw", 500);
    user.wait(5000);
    EXPECT_TRUE(comesTo(72'000));
    EXPECT_TRUE(user.sees("playBtn") && !display().isMeantToPlay());

    user.click("playBtn");
    hold("ff", 250);
    EXPECT_TRUE(user.waitFor([this] { return display().position() > 74'600; }));
    EXPECT_TRUE(user.sees("pauseBtn"));
    choose("webplayer5.closewebview");
    EXPECT_EQ(lastUpload(), "0 2 0 112"); // one second at each start, and none while paused
}

TEST_F(TeachingMediaTest, NothingIsCountedAfterTheEndOrForAMissingVideo)
{
    begin({bidmas});
    user.click("therapyvideo");
    ASSERT_TRUE(user.waitFor([this] { return display().hasFailed(); }));
    user.wait(600'000);
    EXPECT_EQ(user.text("webplayer3"), "This video cannot be played here. The player says: “Not Found”");
    user.screenshot("video-missing");
    choose("webplayer5.closewebview");
    EXPECT_EQ(lastUpload(), "0 0 0 112");

    installVideo({.seconds = 2});
    watch(bidmas);
    ASSERT_TRUE(user.waitFor([this] { return user.sees("playBtn"); }));
    EXPECT_TRUE(comesTo(0));
    EXPECT_FALSE(display().hasFailed()) << user.text("webplayer3").toStdString();
    user.wait(600'000);
    choose("webplayer5.closewebview");
    EXPECT_EQ(lastUpload(), "0 1 0 112");
}

TEST_F(TeachingMediaTest, ThePlayerKeepsItsSkillAndItsPlaceWhileTheRunMovesOn)
{
    installVideo({.seconds = 120});
    begin({bidmas, complements});
    watch(bidmas);
    choose("skipquestion");
    EXPECT_TRUE(showsGreenAt({400, 360}));
    choose("skipquestion"); // brings the finishing dialog up under the player

    app.canvas.resize(1400, 800);
    choose("fullscreen");
    EXPECT_TRUE(user.waitFor([this] { return showsGreenAt({200, 400}) && showsGreenAt({1200, 400}); }));
    user.screenshot("video-large");
    EXPECT_TRUE(requests(upload).empty());
    choose("webplayer4.closewebview");
    EXPECT_EQ(sent(upload, "therapyvid"), "112");
    choose("greatjob.submitbutton");
    EXPECT_TRUE(user.sees("topicselection2"));
}

TEST_F(TeachingMediaTest, NoPageOpensUnderTheLargePlayerAsItSlidesIn)
{
    begin({bidmas});
    choose("therapyvideo");
    user.click("webplayer5.fullscreen");
    choose("therapypowerpoint");
    EXPECT_FALSE(isPageOpen());
    choose("webplayer4.closewebview");
    EXPECT_TRUE(app.canvas.isReachable(user.find("markit")));
}

TEST_F(TeachingMediaTest, SecondsAreSentAndCreditedOnceWhateverBecomesOfAnUpload)
{
    installVideo({.seconds = 120});
    inject(upload, Fault::errorStatus());
    watch(bidmas);
    user.wait(124'000);
    choose("webplayer5.closewebview");
    EXPECT_EQ(lastUpload(), "0 125 0 112");
    EXPECT_EQ(session.therapyvideologincount, 2);

    inject(upload, Fault::late());
    watch(bidmas);
    user.wait(59'000);
    watch(bidmas); // closes the first
    awaitReplies();
    EXPECT_EQ(lastUpload(), "0 185 0 112");
    user.wait(9000);
    releaseLateReply();
    choose("webplayer5.closewebview");
    EXPECT_EQ(lastUpload(), "0 10 0 112");
    EXPECT_EQ(session.therapyvideologincount, 3);
}

TEST_F(TeachingMediaTest, SigningOutClosesThePlayerAndCreditsNobodyWithItsSeconds)
{
    installVideo({.seconds = 120});
    signOut();
    signIn("TEACHER");
    watch(bidmas);
    user.wait(600'000);
    choose("webplayer5.closewebview");
    watch(bidmas);
    signOut();
    EXPECT_FALSE(user.sees("webplayer5"));
    EXPECT_TRUE(requests(upload).empty());

    signIn("DEV");
    begin({complements});
    choose("therapypowerpoint");
    EXPECT_EQ(lastUpload(), "1 0 146 0");
}

TEST_F(TeachingMediaTest, APresentationIsCountedOnceAndCanBeClosedAfterTheRunHasEnded)
{
    begin({bidmas});
    answer("rrr");
    user.click("markit");
    awaitReplies();
    choose("therapypowerpoint");
    app.context.learning->loadtherapypp(*complements, complements->plcid);
    finish();
    EXPECT_EQ(pageScript(), "QuenSloadPowerPoint.php");
    EXPECT_EQ(pageQuery().find("therapypp"), "1112");
    EXPECT_EQ(pageQuery().find("myuserid"), session.userid);
    EXPECT_EQ(requests(upload).size(), 1u);
    EXPECT_EQ(session.therapypowerpointlogincount, 1);

    ASSERT_TRUE(user.sees("greatjob"));
    closePage();
    EXPECT_FALSE(isPageOpen());
    choose("greatjob.submitbutton");
    EXPECT_TRUE(user.sees("topicselection2"));
}

// Closed at any moment of its loading or playing, on a busy machine, a video takes nothing down with it: first one that
// the player reads but cannot play, then one that plays. Its player comes to rest and drops the video and its file.
TEST_F(TeachingMediaTest, AVideoClosedAsItLoadsTakesNothingDownWithIt)
{
    const QDir kept(folder.filePath("temporary"));
    kept.mkpath(".");
    qputenv("TMPDIR", kept.path().toUtf8());
    // Each player that holds a video, by the name of the class, since this program does not link the player.
    const auto holdingVideos = [] {
        const auto objects = qApp->findChildren<QObject*>(Qt::FindDirectChildrenOnly);
        return std::ranges::count_if(objects, [](const QObject* object) {
            return qstrcmp(object->metaObject()->className(), "QMediaPlayer") == 0 &&
                   !object->property("source").toUrl().isEmpty();
        });
    };
    begin({bidmas});
    std::atomic<bool> busy = true;
    std::vector<std::jthread> load;
    for (int n = 0; n < 3; ++n)
        load.emplace_back([&busy] {
            for (std::atomic<unsigned> spins = 0; busy; ++spins) {
            }
        });
    for (int n = 0; n < 200; ++n) {
        if (n % 100 == 0)
            installVideo(n == 0 ? Video{.seconds = 10, .encoding = "avenc_mpeg4", .muxer = "mp4mux faststart=false"}
                                : Video{.seconds = 10});
        app.context.learning->loadtherapyvid(*bidmas, bidmas->plcid);
        QTest::qWait(n * 37 % 200); // from at once to after it has failed, or played a while
        user.settle();
        user.click("webplayer5.closewebview");
    }
    busy = false;
    finish();
    EXPECT_FALSE(user.sees("webplayer5"));
    EXPECT_EQ(requests(upload).size(), 200u);
    EXPECT_TRUE(user.waitFor([&] { return holdingVideos() == 0 && kept.isEmpty(); }))
        << holdingVideos()
        << " players still hold a video; files left: " << kept.entryList(QDir::Files).join(' ').toStdString();
    qunsetenv("TMPDIR");
}

// MPEG-4 Part 2 from this encoder, with its index at the end, is a file that the player reads but cannot play; where
// it can say why, its words are shown. H.264 with its index at the end plays.
TEST_F(TeachingMediaTest, AVideoThatCannotBePlayedSaysWhyAndTheLogNamesTheFile)
{
    static QString logged;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged += text + '\n'; });
    const std::pair<bool, QString> cases[] = {
        {false, "This video cannot be played here: the player finds no length in it, so it cannot time its pictures."},
        {true, "This video cannot be played here. The player says: “This file contains no playable streams.”"}};
    for (const auto& [withSound, words] : cases) {
        SCOPED_TRACE(words.toStdString());
        logged.clear();
        installVideo(
            {.seconds = 10, .encoding = "avenc_mpeg4", .muxer = "mp4mux faststart=false", .withSound = withSound});
        app.context.learning->loadtherapyvid(*bidmas, bidmas->plcid);
        finish();
        ASSERT_TRUE(user.waitFor([this] { return display().hasFailed(); }));
        EXPECT_EQ(user.text("webplayer3"), words);
        EXPECT_FALSE(app.canvas.isReachable(user.find("webplayer5.commandBtn")));
        EXPECT_TRUE(logged.contains("Skill 6_qtp.mp4")) << logged.toStdString();
        user.screenshot(withSound ? "video-cannot-play-with-sound" : "video-cannot-play");
        choose("webplayer5.closewebview");
    }
    qInstallMessageHandler(previous);

    installVideo({.seconds = 10, .muxer = "mp4mux faststart=false"});
    watch(bidmas);
    EXPECT_TRUE(user.waitFor([this] { return display().position() > 300; }));
    EXPECT_FALSE(display().hasFailed());
    choose("webplayer5.closewebview");
}

// A file cut short plays to where it stops, and then says that it could not be played to its end; its index, at its
// front, gives the whole length.
TEST_F(TeachingMediaTest, AVideoCutShortSaysThatItCouldNotBePlayedToItsEnd)
{
    installVideo({.seconds = 6, .pattern = "snow"}); // of pictures that take room, so that the index is a small part
    QFile file(videoFile());
    ASSERT_TRUE(file.resize(file.size() / 2));
    app.context.learning->loadtherapyvid(*bidmas, bidmas->plcid);
    finish();
    EXPECT_TRUE(user.waitFor([this] { return display().position() > 1000; }));
    ASSERT_TRUE(user.waitFor([this] { return display().hasFailed(); }));
    EXPECT_GT(display().duration(), 5000);
    EXPECT_EQ(user.text("webplayer3"),
              "This video could not be played to its end: the file stops part of the way through.");
    EXPECT_FALSE(app.canvas.isReachable(user.find("webplayer5.commandBtn")));
    user.screenshot("video-cut-short");
    choose("webplayer5.closewebview");
    EXPECT_EQ(sent(upload, "therapyvid"), "112");
}

// Where the player's module cannot be loaded, a video says so in place of its picture, and why.
TEST_F(TeachingMediaTest, AVideoSaysSoWhereThePlayerCannotBeLoaded)
{
    const auto cases = unloadableModules(folder.path());
    ASSERT_EQ(cases.size(), 2u);
    for (const auto& [path, reason] : cases) {
        Module module(path, makeVideoStreamName);
        VideoDisplay display(
            user.find("webplayer5"), QUrl("http://127.0.0.1:9/none.mp4"), [] {}, module);
        EXPECT_TRUE(display.hasFailed());
        EXPECT_EQ(display.text(), "This video cannot be played: the part of Maths Practice that plays videos did not "
                                  "load, and may need to be installed again.\n\n" +
                                      reason);
    }
}

// The player, opened by a key, holds the keyboard on its controls until it closes, and gives it back.
class VideoKeys : public KeyboardWalk<TeachingMediaTest>
{
protected:
    bool isInPlayer() const
    {
        const ui::Item* player = user.find("webplayer5");
        return focused() && player->isAncestorOf(focused());
    }
    // Presses the question's video button by the keyboard.
    ui::Item* openByKeys()
    {
        ui::Item* video = user.find("therapyvideo");
        for (int n = 0; n < 40 && focused() != video; ++n)
            key(Qt::Key_Tab);
        EXPECT_EQ(focused(), video);
        key(Qt::Key_Space);
        return video;
    }
};

TEST_F(VideoKeys, ThePlayerOpensOnPlayAndKeepsTheTabUntilItCloses)
{
    installVideo({.seconds = 120});
    begin({bidmas});
    ui::Item* video = openByKeys();
    ASSERT_TRUE(user.waitFor([this] { return display().isLoaded(); }));
    EXPECT_EQ(focusName(), "pauseBtn"); // Play, while the video plays
    EXPECT_TRUE(showsRing());
    user.screenshot("video-keys-open");
    for (const Qt::KeyboardModifiers each : {Qt::NoModifier, Qt::ShiftModifier})
        for (int n = 0; n < 8; ++n) {
            key(Qt::Key_Tab, each);
            EXPECT_TRUE(isInPlayer()) << focusName().toStdString();
        }
    key(Qt::Key_Escape);
    EXPECT_FALSE(user.sees("webplayer5"));
    EXPECT_EQ(focused(), video);
    EXPECT_TRUE(showsRing());
}

// Where the video cannot be had, the keyboard is on Close.
TEST_F(VideoKeys, APlayerWithNoVideoOpensOnClose)
{
    begin({bidmas});
    openByKeys();
    ASSERT_TRUE(user.waitFor([this] { return display().hasFailed(); }));
    finish();
    EXPECT_EQ(focusName(), "closewebview");
    EXPECT_TRUE(showsRing());
    user.screenshot("video-keys-missing");
}

} // namespace mp::test
