#include "window/keyboard_walk.h"
#include "window/staff_test.h"

namespace mp::test {
namespace {

// A list that scrolls and holds nothing to press, as a table of places, is one Tab stop that the keys scroll.
class ScrollKeys : public KeyboardWalk<StaffTest>
{
protected:
    void SetUp() override { AppTest::SetUp(); }

    // A table of that many places, for the teacher's scoreboard, each place a point apart.
    static Fault places(int count)
    {
        QStringList rows;
        for (int place = 1; place <= count; ++place)
            rows.append(QString(R"({"username":"S%1","score":"%2","totalscore":"%2","achievementscore":"1",
                                    "idvalue":"0"})")
                            .arg(place)
                            .arg(1000 - place));
        return Fault::reply({{"var1", '[' + rows.join(',') + ']'}});
    }

    // How far the bottom of the table stands below the bottom of what the pane shows.
    static double belowTheFold(const ui::List* list, double pitch, double gap)
    {
        return list->count() * pitch - gap - list->position() - list->height();
    }
};

// As a student: the scoreboard's eleven places, the last three below the fold, read by keys alone.
TEST_F(ScrollKeys, TheStudentsScoreboardIsATabStopThatTheKeysScroll)
{
    signIn("AMIRA");
    choose("scoreboard");
    auto* table = user.find<ui::List>("topicselection3.scrollPaneworm");
    ASSERT_EQ(table->count(), 11);
    // Rows of 68 pixels, 60 of them the card: the ninth place's card ends at 8 × 68 + 60.
    EXPECT_LT(table->height(), 8 * 68 + 60);

    key(Qt::Key_Tab);
    ASSERT_EQ(focused(), table) << focusName().toStdString();
    EXPECT_TRUE(showsRing());
    user.screenshot("scroll-keys-scoreboard-ring");
    key(Qt::Key_PageDown);
    EXPECT_EQ(belowTheFold(table, 68, 8), 0);
    user.screenshot("scroll-keys-scoreboard-paged");
    key(Qt::Key_Home);
    EXPECT_EQ(table->position(), 0);
    key(Qt::Key_Down);
    EXPECT_GT(table->position(), 0);
    EXPECT_GT(belowTheFold(table, 68, 8), 0);
    key(Qt::Key_Up);
    EXPECT_EQ(table->position(), 0);
    key(Qt::Key_End);
    EXPECT_EQ(belowTheFold(table, 68, 8), 0);
    key(Qt::Key_PageUp);
    EXPECT_EQ(table->position(), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(belowTheFold(table, 68, 8), 0);
    key(Qt::Key_Space, Qt::ShiftModifier);
    EXPECT_EQ(table->position(), 0);
    EXPECT_EQ(focused(), table);

    // Tab goes on past it, and Shift and Tab comes back to it.
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), table);
    key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), table);
    EXPECT_TRUE(showsRing());
}

// As a teacher, a table of forty places: a page is what the pane shows, both ways, and only a table that scrolls is
// a stop.
TEST_F(ScrollKeys, APageOfATableIsWhatItsPaneShows)
{
    signIn("TEACHER");
    choose("scoreboard");
    pick("yeargroupselect", "11");
    inject("QuenSstaffscoreboard.php", places(40));
    choose(partOf(rowOf("groupselect", "11A"), "onscreenbutton"));
    auto* table = user.find<ui::List>("textselection3b.scrollPaneworm");
    ASSERT_EQ(table->count(), 40);
    ASSERT_TRUE(tabTo(table));
    EXPECT_TRUE(showsRing());
    const double page = table->height();
    for (const auto& [press, position] : std::vector<std::pair<Qt::Key, double>>{{Qt::Key_PageDown, page},
                                                                                 {Qt::Key_PageDown, 2 * page},
                                                                                 {Qt::Key_PageUp, page},
                                                                                 {Qt::Key_Space, 2 * page},
                                                                                 {Qt::Key_Home, 0}}) {
        key(press);
        EXPECT_EQ(table->position(), position) << QTest::toString(press);
    }
    key(Qt::Key_End);
    EXPECT_EQ(belowTheFold(table, 68, 8), 0);
    user.screenshot("scroll-keys-staff-scoreboard-end");
    key(Qt::Key_PageUp);
    EXPECT_EQ(belowTheFold(table, 68, 8), page);

    // Two places fit, so the table is no stop: Tab goes from the switch past it.
    choose("textselection3b.backtomenu");
    inject("QuenSstaffscoreboard.php", places(2));
    choose(partOf(rowOf("groupselect", "11A"), "onscreenbutton"));
    ASSERT_EQ(table->count(), 2);
    for (int n = 0; n < 12; ++n) {
        key(Qt::Key_Tab);
        EXPECT_NE(focused(), table);
    }
}

} // namespace
} // namespace mp::test
