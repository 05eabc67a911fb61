#include "revision/revision_calendar.h"
#include "support/user.h"

namespace mp {

TEST(RevisionCalendar, LaysEachMonthOutInWeeksFromMonday)
{
    // The first of the month, its first column, its length and its rows.
    const std::tuple<QDate, int, int, int> cases[] = {
        {QDate(2026, 3, 1), 6, 31, 6},  // a Sunday
        {QDate(2026, 11, 1), 6, 30, 6}, // a Sunday
        {QDate(2027, 5, 1), 5, 31, 6},  // a Saturday
        {QDate(2027, 2, 1), 0, 28, 4},  // a Monday
        {QDate(2100, 2, 1), 0, 28, 4},  // no leap year, so 1 March is the Monday after the 28th
        {QDate(2028, 2, 1), 1, 29, 5},
    };
    for (const auto& [first, column, length, rows] : cases) {
        SCOPED_TRACE(first.toString(Qt::ISODate).toStdString());
        ui::Clock clock(first.addDays(length - 1).startOfDay());
        ui::Canvas canvas(clock);
        test::User user(canvas);
        auto* calendar = new RevisionCalendar(canvas.root(), {}, [](QDate) { return DayPlan(); });
        calendar->setupcalendar();

        const auto cell = [&](int day) { return user.find<Day>(QString("settingmonth.day%1").arg(day)); };
        const QSizeF size = cell(1)->rect().size();
        EXPECT_EQ(cell(1)->pos(), QPointF(column * size.width(), 0));
        EXPECT_EQ(cell(length)->pos().y(), (rows - 1) * size.height());
        EXPECT_EQ(cell(length)->date, first.addDays(length - 1));
        for (int day = 28; day <= 31; ++day)
            EXPECT_EQ(cell(day)->isVisible(), day <= length) << day;
        EXPECT_EQ(user.text("settingmonth.monthtext") + ' ' + user.text("settingmonth.yeartext"),
                  first.toString("MMMM yyyy"));
    }
}

} // namespace mp
