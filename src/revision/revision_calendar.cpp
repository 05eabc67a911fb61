/*
 * Shows one month of a schedule as a grid of day cells, with buttons and arrow keys to change the
 * month. The 31 cells are made once and reused: setupcalendar() moves each to its weekday, hides
 * those beyond the month's end and gives the rest a fresh plan from planOf. Everything hangs on
 * shownMonth, which is either the first of a month or invalid, and an invalid one is replaced by
 * today's month at the next setup. A change to the schedule is not seen until setupcalendar() runs
 * again.
 */
#include "revision/revision_calendar.h"

#include "screen/rating_look.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/paint.h"

#include <QLocale>

namespace mp {
namespace {

using namespace ui;

constexpr QSizeF cell{58, 64};
// Seven columns of 58 leave 13 on either side of the panel's 432. Six rows of 64 end at 468, just
// above the legend at 474.
constexpr QPointF gridCorner{13, 84};

void drawWeekDayTitles(QPainter& painter, const QRectF& area)
{
    for (int column = 0; column < 7; ++column)
        drawText(painter, {column * cell.width(), 0, cell.width(), area.height()},
                 QLocale::c().dayName(column + 1, QLocale::ShortFormat), theme::note, Qt::AlignCenter);
}

void drawLegend(QPainter& painter, const QRectF& area)
{
    const std::pair<Rating, const char*> keys[] = {
        {Rating::Red, "Needs work"}, {Rating::Amber, "Nearly there"}, {Rating::Green, "Secure"}};
    // The keys are body text, so each takes the room that its words need.
    const QFontMetricsF metrics(theme::font(theme::note));
    double x = 6;
    for (const auto& [rating, words] : keys) {
        // Each key moves x on by the sign's 11, its own words and a gap of 14. The sample count is
        // then fitted into whatever width remains.
        const double wide = metrics.horizontalAdvance(words);
        drawRatingSign(painter, {x, area.center().y()}, inkOf(rating), 6);
        drawText(painter, {x + 11, 0, wide + 2, area.height()}, words, theme::note);
        x += 11 + wide + 14;
    }
    drawText(painter, {x, 0, area.width() - x, area.height()}, "2 = 2 skills", theme::note,
             Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

void Day::showPlan(QDate newDate, DayPlan newPlan, QDate now)
{
    date = newDate;
    plan = std::move(newPlan);
    today = now;
    update();
}

void Day::draw(QPainter& painter)
{
    const QRectF card = rect().adjusted(2, 2, -2, -2);
    const bool isToday = date == today;
    // A past day can still be pressed, so it loses its colour and its edge, but its words stay readable.
    const bool isPast = date < today;
    // Being past outweighs the rating. An upcoming day takes the tint of its rating, or plain
    // paper when nothing is planned.
    const Ink fill = isPast ? Ink::Desk : plan.rating ? tintOf(*plan.rating) : Ink::Paper;
    const Ink edge = isPast ? Ink::None : plan.rating ? inkOf(*plan.rating) : Ink::Rule;
    const Ink words = isPast ? Ink::Muted : Ink::Text;
    // Today has the accent edge at double width, and a hovered day the same colour at single
    // width.
    drawRounded(painter, card, 7, theme::colour(fill), isToday || isHovered() ? Ink::Accent : edge, isToday ? 2 : 1);
    if (showsFocus())
        drawFocusRing(painter, card, 7);
    drawText(painter, card.adjusted(7, 4, 0, -34), QString::number(date.day()),
             {16, isToday ? QFont::Bold : QFont::Normal, isToday ? Ink::Accent : words});
    // A day without a plan has no rating, so it shows neither a sign nor a 0. Past days keep both,
    // as this does not ask about the date.
    if (plan.rating) {
        drawRatingSign(painter, card.bottomLeft() + QPointF(14, -16), inkOf(*plan.rating), 6);
        drawText(painter, card.adjusted(22, 30, -4, -2), text(), {18, QFont::Bold, words}, Qt::AlignCenter);
    }
}

RevisionCalendar::RevisionCalendar(Item* parent, QPointF at, std::function<DayPlan(QDate)> planOf)
    : Panel(parent, "settingmonth", {at, size}), planOf(std::move(planOf))
{
    monthtext = new Label(this, "monthtext", {20, 12, 115, 40}, {}, theme::heading);
    yeartext = new Label(this, "yeartext", {135, 12, 70, 40}, {}, {20, QFont::Normal, Ink::Muted});
    new Button(this, "monthdown", {width() - 203, 14, 96, 36}, "‹  Earlier", Button::Secondary,
               [this] { moveMonth(-1); });
    new Button(this, "monthup", {width() - 101, 14, 86, 36}, "Later  ›", Button::Secondary, [this] { moveMonth(1); });
    new Picture(this, {}, {gridCorner.x(), 58, 7 * cell.width(), 24}, drawWeekDayTitles);
    new Picture(this, "exampledate", {gridCorner.x(), height() - 38, 7 * cell.width() - 4, 28}, drawLegend);

    auto* calendarmovie = new Item(this, "calendarmovie", {gridCorner, QSizeF()});
    // There are enough cells for the longest month.
    for (int index = 0; index < 31; ++index) {
        Day* day = days[index] = new Day(calendarmovie, QString("day%1").arg(index + 1), {{}, cell});
        // The second click would start practising the skill that the first has just placed.
        day->ignoresSecondClick = true;
        day->setKeyGroup("days");
        day->arm([this, day] { onClick(*day); });
    }
    calendarmovie->onPastGroupEnd = [this](const Item& member, int key) { crossMonth(member, key); };
}

void RevisionCalendar::crossMonth(const Item& from, int key)
{
    // The cell's place in the array is also its distance in days from the first of the month.
    const auto index = std::distance(days.begin(), std::ranges::find(days, &from));
    const int step = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : key == Qt::Key_Down ? 7 : -7;
    // The target must be worked out before moveMonth() changes shownMonth. Down from 29 April is
    // index 28 + 7, which is 6 May; counted from 1 May that is index 5. The clamp keeps the focus
    // on a visible cell of the new month.
    const QDate to = shownMonth.addDays(index + step);
    moveMonth(step > 0 ? 1 : -1);
    days[std::clamp<qint64>(shownMonth.daysTo(to), 0, shownMonth.daysInMonth() - 1)]->setFocus(Qt::TabFocusReason);
}

void RevisionCalendar::moveMonth(int by)
{
    // As shownMonth is the first of a month, adding months lands on a first again and is never cut
    // short by a shorter month.
    shownMonth = shownMonth.addMonths(by);
    setupcalendar();
}

void RevisionCalendar::focusDay()
{
    firstDay()->setFocus(Qt::TabFocusReason);
}

Day* RevisionCalendar::firstDay() const
{
    const qint64 index = shownMonth.daysTo(canvas().clock().now().date());
    // The index is negative when today lies before the month on show and too large when it lies
    // after. With May on show and today 3 June it is 33, so the first cell is taken.
    return days[0 <= index && index < shownMonth.daysInMonth() ? index : 0];
}

void RevisionCalendar::setupcalendar()
{
    const QDate today = canvas().clock().now().date();
    // The month is chosen only when there is none, so that one the student has moved to survives a
    // redraw.
    if (!shownMonth.isValid())
        shownMonth = QDate(today.year(), today.month(), 1);
    monthtext->setText(QLocale::c().monthName(shownMonth.month()));
    yeartext->setText(QString::number(shownMonth.year()));
    // Month names differ in width, so the year is set just behind the one on show.
    yeartext->setX(monthtext->x() +
                   QFontMetricsF(theme::font(theme::heading)).horizontalAdvance(monthtext->text() + ' ') + 2);

    for (int index = 0; index < 31; ++index) {
        const QDate date = shownMonth.addDays(index);
        // Cells are counted from the Monday of the first row. In a month that begins on a
        // Saturday, the 1st is at position 5 and the 3rd at position 7, the start of the second
        // row.
        const int position = shownMonth.dayOfWeek() - 1 + index;
        Day* day = days[index];
        day->setVisible(index < shownMonth.daysInMonth());
        day->setPos(position % 7 * cell.width(), position / 7 * cell.height());
        day->showPlan(date, planOf(date), today);
    }
    // Tab comes into the month on today, or on its first day.
    canvas().enterGroupBy(firstDay());
}

} // namespace mp
