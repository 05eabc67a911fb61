#pragma once

#include "revision/planning.h"
#include "ui/button.h"
#include "ui/label.h"

namespace mp {

// Asks on which weekdays, and how many a day, skills are to be placed automatically.
class PlacementDialog : public ui::Item
{
public:
    // A dialog that replaces the plan also asks whether the green skills are wanted.
    enum Kind { ReplacesPlan, AddsToPlan };

    PlacementDialog(ui::Item* parent, const QString& name, Kind kind);

    // Opens with no choice made.
    void open();

    std::function<void(const Placement&, bool withGreen)> onSubmit;

private:
    ui::Item* addWeekdays(ui::Item* card, QPointF at);
    void addCount(ui::Item* card, QPointF at);
    ui::Item* addGreenChoice(ui::Item* card, QPointF at);
    void showChoices();
    void submit();
    void close();

    Placement placement;
    std::optional<bool> withGreen;
    bool isOpen = false;

    ui::Item* daysofweek;
    std::array<ui::Button*, 7> dayButtons;
    ui::Label* revisioncount;
    ui::Item* greenyesno = nullptr;
    ui::Button* greenyes = nullptr;
    ui::Button* greenno = nullptr;
};

} // namespace mp
