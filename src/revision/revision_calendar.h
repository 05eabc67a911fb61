#pragma once

#include "revision/planning.h"
#include "ui/button.h"
#include "ui/label.h"

namespace mp {

// One cell of the calendar: its date, how many skills are planned, and how well they have been answered.
class Day : public ui::Pressable
{
public:
    using Pressable::Pressable;

    void showPlan(QDate date, DayPlan plan, QDate today);
    // The number of skills planned.
    QString text() const override { return QString::number(plan.activitycounter); }

    QDate date;
    DayPlan plan;

private:
    void draw(QPainter& painter) override;

    QDate today;
};

// One month of a schedule. The month on show is kept from one opening to the next.
class RevisionCalendar : public ui::Panel
{
public:
    static constexpr QSizeF size{432, 512};

    RevisionCalendar(ui::Item* parent, QPointF at, std::function<DayPlan(QDate)> planOf);

    // Redraws the month on show.
    void setupcalendar();
    // The next redraw shows today's month.
    void returnToToday() { shownMonth = {}; }
    // Gives the keyboard to today, or in another month to its first day.
    void focusDay();

    std::function<void(const Day&)> onClick;

private:
    void moveMonth(int by);
    // An arrow past the first or last day goes on into the month before or after.
    void crossMonth(const ui::Item& from, int key);
    // Today, or the first day shown when today is in another month.
    Day* firstDay() const;

    std::function<DayPlan(QDate)> planOf;
    QDate shownMonth; // its first day
    ui::Label* monthtext;
    ui::Label* yeartext;
    std::array<Day*, 31> days;
};

} // namespace mp
