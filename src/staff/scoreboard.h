#pragma once

#include "staff/rules.h"
#include "staff/screen.h"

namespace mp::staff {

class ViewSwitch;

// The points table that a student sees, with their own row marked.
class StudentScoreboard : public ListScreen
{
public:
    explicit StudentScoreboard(Context& context);

    void open();
};

// The points table of a class, by engagement or by achievement. It lies over the class list.
class StaffScoreboard : public ListScreen
{
public:
    explicit StaffScoreboard(Context& context);

    void showstaffscoreboard();
    void clear() override;

private:
    void draw(QPainter& painter) override;
    void scoreboardtoggling();
    void processthescoreboard();

    ui::Label* scoreboardmessage;
    ViewSwitch* scoreboardtoggle;
    ui::Item* scoreboardtoggledot;
    std::vector<ScoreboardRow> datascoreboard;
    ScoreboardView scoreboardtogglevariable = ScoreboardView::Engagement;
};

} // namespace mp::staff
