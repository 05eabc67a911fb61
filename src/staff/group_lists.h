#pragma once

#include "staff/screen.h"

namespace mp::staff {

// The first step of every flow that works on a class: the school's year groups.
class YearGroupList : public ListScreen
{
public:
    YearGroupList(Context& context, const Screens& screens);

    void prepareyeargroupscreen();

private:
    void selectayeargroup(int year);
    void onLoginCompletegrouplist(const QStringList& classes);

    const Screens& screens;
};

// The second step: the classes of the chosen year, under the rows that stand for the whole year.
class ClassList : public ListScreen
{
public:
    ClassList(Context& context, const Screens& screens, const QString& name);

    void open(const QStringList& datagrouplist);

private:
    ui::Item* makeYearReportRow(ui::Item* parent, const QRectF& area);
    ui::Item* makeClassRow(ui::Item* parent, const QRectF& area, const QString& group);
    void gofromgrouptoyeargroup();

    const Screens& screens;
};

} // namespace mp::staff
