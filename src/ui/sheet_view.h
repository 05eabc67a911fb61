#pragma once

#include "ui/item.h"

namespace mp::ui {

// Shows a question or a page, and puts a live control in each of its slots. It plays the sheet's animations.
class SheetView : public Item
{
public:
    using Item::Item;

    void setSheet(std::function<Block(const Metrics&)> layout);
    // Lays the sheet out again, after its inputs or marks have changed.
    void refresh();

    // Runs when a cross is pressed, with the number of its worked solution.
    std::function<void(int)> onPage;
    // Enter in a box moves on to the next input of any kind; in the last one it runs this, which marks a question.
    Action onEnterInLastBox;

    std::vector<Item*> tabStops() override;
    // Gives the keyboard to the first cross that opens a worked solution. False if there is none.
    bool focusFirstPage();

private:
    void draw(QPainter& painter) override;
    Item* updateBox(Item* existing, const Slot& slot);
    void enterFrom(const Item* box);
    // After a card or disc has been sent from its home: the next one still waiting there, if any.
    void focusNextWaiting(const Item* member);
    Item* updateCard(Item* existing, const Slot& slot);
    Item* updateHotspot(Item* existing, const Slot& slot);
    // Asks the clock for a frame only while an animation is playing.
    void requestFrame();

    std::function<Block(const Metrics&)> layout;
    Block block;
    std::vector<Item*> controls; // in reading order
    bool frameRequested = false;
};

} // namespace mp::ui
