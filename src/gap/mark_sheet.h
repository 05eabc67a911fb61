#pragma once

#include "gap/gap_screen.h"
#include "ui/button.h"

namespace mp::gap {

// `gapsheetcomplete`: one student's marks for the questions of one paper.
class MarkSheet : public GapScreen
{
public:
    using FeedForwardHandler = std::function<void(const QString& objective, const PlcEntry& skill)>;

    MarkSheet(Context& context, ui::Action back, FeedForwardHandler feedforward);

    // Fetches the sheet. When it has come, `arriving` takes away what is on show, and the sheet slides in.
    void loadgapanalysisinputsheet(SheetOwner owner, ui::Action arriving);
    // Shows the sheet, which is saved under that owner whatever is chosen afterwards.
    void gotostudentgapanalysissheet(SheetOwner owner, GapSheet sheet);
    void clear() override;

private:
    ui::Item* makeRow(ui::Item* parent, int index, const QRectF& area);
    void savegapanalysisbuttonpress();
    void backtomenubuttonpressgap();

    ui::Action backtomainmenu2;
    FeedForwardHandler opentherapywindowgapanalysis;
    SheetOwner owner;
    GapSheet sheet;                      // with the marks as they have been typed
    std::vector<const PlcEntry*> skills; // by question; null where none with material matches
    ui::List* list;
    ui::Button* savebutton;
};

} // namespace mp::gap
