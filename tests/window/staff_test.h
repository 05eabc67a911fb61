#pragma once

#include "ui/scroll_pane.h"
#include "ui/text_box.h"
#include "window/app_test.h"

#include <QJsonObject>

namespace mp::test {

using testing::Contains;
using testing::ElementsAre;

using testing::IsEmpty;
using testing::Not;

MATCHER_P(HasQText, part, "")
{
    return arg.contains(part);
}

// The whole window, with the demo school's teacher signed in.
class StaffTest : public AppTest
{
protected:
    using AppTest::AppTest;

    void SetUp() override
    {
        AppTest::SetUp();
        signIn("TEACHER");
    }

    // Each takes the screen or panel that holds the list.
    QStringList rowsOf(const QString& holder) const { return user.rows(holder + ".scrollPaneworm"); }
    ui::Item* rowOf(const QString& holder, const QString& words) const
    {
        return user.row(holder + ".scrollPaneworm", words);
    }
    void pick(const QString& holder, const QString& words) { choose(rowOf(holder, words)); }

    // Presses the control, expects the server to answer the page that it opens, and closes that.
    QString readPage(const ui::Item* control, const QString& script)
    {
        choose(control);
        EXPECT_TRUE(isPageOpen());
        EXPECT_EQ(pageScript(), script);
        const QString text = pageText();
        EXPECT_NE(text, "(refused)") << lastPage.toString().toStdString();
        closePage();
        return text;
    }

    QPointF middleOf(const QString& path) const { return user.find(path)->sceneBoundingRect().center(); }

    // The ways in which a call can go wrong.
    static std::vector<Fault> failures()
    {
        return {Fault::refusal(), Fault::errorStatus(), Fault::brokenReply(), Fault::noReply()};
    }
    static std::vector<Fault> fetchFailures()
    {
        return {Fault::refusal(), Fault::errorStatus(), Fault::brokenJson(), Fault::noReply()};
    }
};

} // namespace mp::test
