#include "window/gap_test.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

namespace mp::test {
namespace {

// The window with the web engine itself, which asks the server for each page that it shows. It needs a display, so
// these tests run under Xvfb.
class EnginePages : public GapTest
{
protected:
    EnginePages() { realPages = true; }

    void SetUp() override
    {
        GapTest::SetUp();
        signIn("TEACHER");
    }

    void pick(const QString& screen, const QString& words) { choose(user.row(screen + ".scrollPaneworm", words)); }

    // Opens a file's page from the control, and waits for its text to show.
    bool showsFile(const ui::Item* control)
    {
        choose(control);
        return QTest::qWaitFor([this] { return webView && webView->findChild<QPlainTextEdit*>(); }, 60'000);
    }
};

TEST_F(EnginePages, EachFileIsAskedForOnceWithEachFieldOnce)
{
    choose("classanalysis");
    pick("yeargroupselect", "11");
    pick("groupselect2", "11A");
    const QString analysis = user.rows("topicselection4.scrollPaneworm").at(3);
    ASSERT_TRUE(showsFile(part(user.row("topicselection4.scrollPaneworm", analysis), "activity3")));
    closePage();

    choose("gapanalysis");
    choose("retrieveresults");
    pick("yeargroupselect", "11");
    pick("groupselect2", "11A");
    pick("examboardselect", "Edexcel");
    ASSERT_TRUE(showsFile(button(mock, "dataexport")));
    closePage();

    choose("gapanalysis");
    choose("edittemplate");
    ASSERT_TRUE(showsFile(part(user.row("gapeditlist.scrollPaneworm", mock), "templatecsv")));
    user.screenshot("engine-template-csv");
    closePage();

    for (const char* script : {"QuenSclassanalysiscsv.php", "QuenSexportgapanalysiscsv.php", "QuenSgapeditcsv.php"}) {
        SCOPED_TRACE(script);
        const std::vector<Form> asked = requests(script);
        ASSERT_EQ(asked.size(), 1u);
        for (const auto& [name, value] : asked.front().variables)
            EXPECT_EQ(std::ranges::count(asked.front().variables, name, &Form::Variable::first), 1)
                << name.toStdString();
    }
}

// Once a page has loaded it has the keyboard, and a click on the e-mail box takes it back for the typing.
TEST_F(EnginePages, AClickOnTheEmailBoxTakesTheTypingFromThePage)
{
    app.canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.canvas));
    choose("scoreboard");
    pick("yeargroupselect", "11");
    choose(part(user.row("groupselect.scrollPaneworm", "11A"), "pdf"));
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return webView && webView->isAncestorOf(QApplication::focusWidget()); }, 60'000));
    user.click("emailittome");
    QTest::keyClicks(app.canvas.window()->focusWidget(), "abc");
    EXPECT_EQ(user.text("emailittome"), "abc");
    user.screenshot("engine-email-typed");
}

} // namespace
} // namespace mp::test
