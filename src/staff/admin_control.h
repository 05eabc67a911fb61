#pragma once

#include "staff/screen.h"
#include "ui/text_box.h"

namespace mp::staff {

// The sign of how a job has ended.
class JobTick : public ui::Item
{
public:
    enum State { Blank, Done, Failed };
    using Item::Item;

    void setState(State newState);
    QString text() const override;

private:
    void draw(QPainter& painter) override;

    State state = Blank;
};

// The four jobs that clear data of the whole school, one at a time.
class AdminControl : public Screen
{
public:
    explicit AdminControl(Context& context);

    void admincontrolbuttonpress();
    void clear() override;

private:
    void submitadmincontrol(int admincontrolfunction);
    void report(JobTick::State state, const QString& message);
    void setRunning(bool on);
    void emptyBoxes();

    ui::TextBox* staffpass;
    ui::TextBox* authentpass;
    ui::Label* servermessage;
    JobTick* tick;
    std::vector<ui::Button*> buttons;
    bool running = false;
};

} // namespace mp::staff
