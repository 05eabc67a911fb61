#pragma once

#include "questions/question_clip.h"
#include "screen/learning_flow.h"
#include "support/results.h"
#include "ui/question_view.h"
#include "ui/row.h"
#include "window/app_test.h"

#include <QDir>
#include <QProcess>

namespace mp::test {

// The window of DEV, a foundation student who has never practised.
class LearningTest : public AppTest
{
protected:
    inline static const QString save = "QuenSsavesecure3.php";
    const PlcEntry* const bidmas = skillByQuestion("bidmas");            // three parts, a video and slides
    const PlcEntry* const complements = skillByQuestion("arithmetic10"); // four parts, and slides

    void SetUp() override
    {
        AppTest::SetUp();
        signIn("DEV");
    }

    void chooseRow(const QString& screen, std::string_view words) { choose(row(screen, words)); }
    ui::Row* row(const QString& screen, std::string_view words)
    {
        return &dynamic_cast<ui::Row&>(*user.row(screen + ".scrollPaneworm", ui::qs(words)));
    }

    // From the menu to the list that holds the skill.
    void openListOf(const PlcEntry* skill)
    {
        choose("takeatest");
        chooseRow("topicselection", skill->topic);
        chooseRow("subtopicselection", skill->keyarea);
    }

    // A run of every question, from the challenge menu.
    void begin(std::vector<const PlcEntry*> skills)
    {
        choose("skillsoverview");
        app.context.learning->transitiontochoosenchallenge(std::move(skills), RunOrigin::ChallengeMenu, Asking::Every);
        finish();
    }

    // The key and the number of the question on show.
    QString asked() { return user.find("quno")->parentObject()->objectName() + ": " + user.text("quno"); }

    // One letter for each part: right, wrong or blank.
    void answer(std::string_view parts)
    {
        const auto& view = dynamic_cast<ui::QuestionView&>(*user.find("quno")->parentObject());
        for (std::size_t n = 0; n < parts.size(); ++n) {
            const Part& part = view.question().parts().at(n);
            if (parts[n] != 'b')
                user.type(ui::qs(part.inputs().front()->name), parts[n] == 'r' ? ui::qs(part.model.front()) : "999");
        }
    }

    void mark(std::string_view parts)
    {
        answer(parts);
        choose("markit");
    }

    // The buttons under the question.
    QString offered()
    {
        QStringList names = {"skipquestion", "markit", "resetquestion", "nextqu"};
        names.removeIf([this](const QString& name) { return !user.sees(name); });
        return names.join(' ');
    }

    struct Video {
        int seconds;
        QString encoding = "openh264enc gop-size=5 ! h264parse";
        QString muxer = "mp4mux faststart=true"; // the index in front
        bool withSound = false;
        QString pattern = "green";
    };

    // Gives the server a clip for the video of the order of operations: by default green H.264 with its index in
    // front, else as the encoder and the muxer given, with a sound of as many seconds muxed in if asked.
    void installVideo(const Video& video)
    {
        const QDir videos(folder.filePath("server/media/videos"));
        videos.mkpath(".");
        QString pipeline = QString("-q videotestsrc pattern=%1 num-buffers=%2 ! "
                                   "video/x-raw,format=I420,width=160,height=90,framerate=5/1 ! %3 ! mux. ")
                               .arg(video.pattern)
                               .arg(video.seconds * 5)
                               .arg(video.encoding);
        if (video.withSound)
            pipeline +=
                QString("audiotestsrc num-buffers=%1 ! audioconvert ! avenc_aac ! mux. ").arg(video.seconds * 44);
        pipeline += video.muxer + " name=mux ! filesink";
        ASSERT_EQ(QProcess::execute("gst-launch-1.0", pipeline.split(' ') << "location=" + videoFile()), 0);
    }
    QString videoFile() const { return folder.filePath("server/media/videos/Skill 6_qtp.mp4"); }
};

} // namespace mp::test
