#pragma once

#include "staff/screen.h"

#include <set>

namespace mp::staff {

// The first homework screen: who gets the homework, by year group, class and name; and their results.
class HomeworkStudents : public Screen
{
public:
    HomeworkStudents(Context& context, const Screens& screens);

    void setuphomeworkscreen();
    void selectedstudentsdeselectall();
    void clear() override;

private:
    // A headed card with a list of rows to tick.
    struct Column {
        ui::Panel* panel;
        ui::List* list;
    };
    Column addColumn(const QString& name, const QString& heading, double left, double width, double listBottom);
    void addStudentButtons();
    void addReportBar();

    void selectasearchforclassnames(int year);
    void onLoginCompletegrouplist2(const QStringList& classes);
    void selectedclassnames(const QString& name);
    void onLoginCompletegrouplist3(StudentRegister students);
    void selectedstudents(const QString& id);
    void selectedstudentsselectall();
    void clearsettaskbuttonpress();
    void backtomenuhomeworkset1buttonpress();

    void dropClasses();
    void dropStudents();
    void ticksChanged();
    StudentRegister tickedStudents() const;

    const Screens& screens;
    Column yeargroups;
    Column classnames;
    Column studentnames;
    ui::Panel* control;
    ui::Button* setnewtask;
    ui::Button* clearlastset;

    int tickedYear = 0;
    QStringList classRows; // "ALL", then the classes
    StudentRegister chosenhomeworkstudents;
    std::set<QString> tickedIds;
    bool clearing = false;
};

} // namespace mp::staff
