#include "window/gap_test.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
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

    // The scroll bar of the document that the page shows, once it has one to scroll: a PDF is shown by the view
    // itself, in place of the engine's own view.
    QScrollBar* documentBar() const
    {
        QScrollBar* bar = nullptr;
        const auto scrolls = [&] {
            const auto* document = webView ? webView->findChild<QAbstractScrollArea*>() : nullptr;
            bar = document && document->isVisible() ? document->verticalScrollBar() : nullptr;
            return bar && bar->maximum() > 0;
        };
        return QTest::qWaitFor(scrolls, 60'000) ? bar : nullptr;
    }
    // A key as the user presses it, to the widget that has the keyboard.
    void pressInPage(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    // With SCREENSHOTS set, keeps what the screen shows, the page over the window included.
    static void after(const QString& name)
    {
        if (const QString folder = qEnvironmentVariable("SCREENSHOTS"); !folder.isEmpty()) {
            QTest::qWait(2000); // for the pages to be drawn
            QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/engine-pdf-" + name + ".png");
        }
    }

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

// A report shown as a PDF is read whole by keys, as an HTML page is, once Tab has taken the keyboard into it: each key
// brings another part of the document into sight, Home its top again, and Escape closes it. The engine hands the file
// over once.
TEST_F(EnginePages, AReportShownAsAPdfScrollsByKeys)
{
    app.canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&app.canvas));
    const std::tuple<QString, const char*, std::function<void()>> reports[] = {
        {"class-analysis", "QuenSclassanalysispdf.php",
         [this] {
             choose("classanalysis");
             pick("yeargroupselect", "11");
             pick("groupselect2", "11A");
             choose(part(user.row("topicselection4.scrollPaneworm", "Analysis of all PLC skills"), "activity2"));
         }},
        {"paper-report", "QuenSexportgapanalysispdf2.php",
         [this] {
             signOut();
             signIn("AMIRA");
             choose("gapanalysis");
             choose("edexcel");
             choose(button(mock, "report"));
         }},
    };
    for (const auto& [name, script, open] : reports) {
        SCOPED_TRACE(name.toStdString());
        open();
        ASSERT_TRUE(isPageOpen());
        QScrollBar* bar = documentBar();
        ASSERT_TRUE(bar);
        EXPECT_EQ(requests(script).size(), 1u);
        // Out of the page to its bar, and back in.
        pressInPage(Qt::Key_Tab);
        ASSERT_FALSE(webView->isAncestorOf(QApplication::focusWidget()));
        user.press(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(webView->isAncestorOf(QApplication::focusWidget()));
        after(name + "-top");
        std::map<Qt::Key, int> moved;
        for (const Qt::Key each : {Qt::Key_PageDown, Qt::Key_Down, Qt::Key_Space, Qt::Key_End}) {
            pressInPage(each);
            moved[each] = bar->value();
            if (each == Qt::Key_End) {
                EXPECT_EQ(bar->value(), bar->maximum());
                after(name + "-end");
            }
            pressInPage(Qt::Key_Home);
            EXPECT_EQ(bar->value(), 0) << QTest::toString(each);
        }
        EXPECT_GT(moved[Qt::Key_Down], 0);
        EXPECT_GT(moved[Qt::Key_PageDown], moved[Qt::Key_Down]);
        EXPECT_EQ(moved[Qt::Key_Space], moved[Qt::Key_PageDown]);
        // Escape closes the page from inside the document too.
        pressInPage(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !isPageOpen(); }, 5'000));
    }
}

} // namespace
} // namespace mp::test
