#pragma once

#include "gap/gap_screen.h"

namespace mp::gap {

// `completefeedforward`: the teaching material and the test for one question of a mark sheet.
class FeedForward : public GapScreen
{
public:
    FeedForward(Context& context, ui::Action back);

    void opentherapywindowgapanalysis(const QString& objective, const PlcEntry& skill);
    void clear() override;

private:
    void completefeedforwardchangeListenerlista(const PlcEntry* skill);
    void gappowervideobuttonpress();
    void gappowerpointbuttonpress();
    void gapworksheetbuttonpress();
    void gapmarkschemebuttonpress();
    void gaptakeatestffbuttonpress();
    void openWorksheet(const QString& ending);

    const PlcEntry* matched = nullptr;  // the question's skill, which the test asks
    const PlcEntry* selected = nullptr; // the list's, whose material is offered
    ui::Label* plcelement;
    ui::Label* matchedplc;
    ui::List* listDp5;
    ui::Button* downloadvideo;
    ui::Button* downloadpowerpoint;
    ui::Button* downloadworksheet;
    ui::Button* downloadmarkscheme;
    ui::Button* takeatestbutton;
};

} // namespace mp::gap
