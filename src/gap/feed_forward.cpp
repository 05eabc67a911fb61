/*
 * Offers the teaching material and the test for one question of a mark sheet. Opening the screen
 * points both matched and selected at the question's skill; pressing a row of the list then moves
 * only selected, and with it the material on offer. The buttons hand over to the learning flow or
 * the report pages, partly through values left in the shared selection. Both pointers are null
 * before the first opening and after clear.
 */
#include "gap/feed_forward.h"

#include "screen/learning_flow.h"
#include "screen/report_pages.h"
#include "ui/row.h"

namespace mp::gap {
namespace {

using namespace ui::theme;

constexpr double rowPitch = 50;
constexpr double buttonsY = 208;

} // namespace

FeedForward::FeedForward(Context& context, ui::Action back)
    : GapScreen(context, "completefeedforward", underMenu, "Feed-forward", [this, back] {
          // The material buttons raise this flag, so it is lowered before the screen is left.
          selection().therapygapshow = false;
          back();
      })
{
    subtitle->setText("Learn the skill that this question asks for, then test it.");
    auto* card = new ui::Panel(this, {}, {margin, bodyTop, contentWidth, 132});
    new ui::Label(card, {}, {inset, 12, 110, 50}, "Objective", note);
    plcelement = new ui::Label(card, "plcelement", {120, 12, 624, 50}, {}, {17, QFont::DemiBold});
    new ui::Label(card, {}, {inset, 70, 110, 50}, "Skill", note);
    matchedplc = new ui::Label(card, "matchedplc", {120, 70, 470, 50});
    takeatestbutton = new ui::Button(card, "takeatestbutton", {604, 75, 140, controlHeight}, "Take a test",
                                     ui::Button::Primary, [this] { gaptakeatestffbuttonpress(); });

    new ui::Label(this, {}, {margin + 4, buttonsY + 50, contentWidth, 24},
                  "These open the material of the skill ticked below. You can choose another.", note);
    listDp5 = new ui::List(this, "listDp5", bodyArea(buttonsY + 80), rowPitch);
    listDp5->setRows(static_cast<int>(builtInCatalogue().size()), [this](Item* parent, int index, const QRectF& area) {
        const PlcEntry* skill = &builtInCatalogue()[index];
        // The tick goes by address, not by content. The skill given to
        // opentherapywindowgapanalysis must therefore be a row of the built-in catalogue, as the
        // finders return; with a copy, no row would be ticked.
        return new ui::Row(parent, area, ui::qs(skill->plc), skill == selected ? ui::Row::Chosen : ui::Row::Plain,
                           [this, skill] { completefeedforwardchangeListenerlista(skill); });
    });

    // Makes one of four buttons in a row: each is 184.5 wide and starts 194.5 after the last,
    // which leaves gaps of 10. The flag is raised before the handler runs, so that it is already
    // set when the handler opens the material.
    const auto add = [this](int place, const QString& name, const QString& caption, void (FeedForward::*handler)()) {
        const QRectF area(margin + place * 194.5, buttonsY, 184.5, controlHeight);
        return new ui::Button(this, name, area, caption, ui::Button::Secondary, [this, handler] {
            selection().therapygapshow = true;
            (this->*handler)();
        });
    };
    downloadvideo = add(0, "downloadvideo", "Video", &FeedForward::gappowervideobuttonpress);
    downloadpowerpoint = add(1, "downloadpowerpoint", "Slides", &FeedForward::gappowerpointbuttonpress);
    downloadworksheet = add(2, "downloadworksheet", "Worksheet", &FeedForward::gapworksheetbuttonpress);
    downloadmarkscheme = add(3, "downloadmarkscheme", "Mark scheme", &FeedForward::gapmarkschemebuttonpress);
}

void FeedForward::opentherapywindowgapanalysis(const QString& objective, const PlcEntry& skill)
{
    matched = &skill;
    plcelement->setText(objective);
    matchedplc->setText(ui::qs(skill.plc));
    completefeedforwardchangeListenerlista(&skill);
    // With plcids counted from 1, skill 10 is at index 9. The list scrolls to 6 * 50 = 300, the
    // top of index 6, which leaves indices 6, 7 and 8 above it.
    listDp5->scrollTo((skill.plcid - 4) * rowPitch); // with three rows above it
    enter();
    // The keyboard starts on the first of the material, in the order in which the subtitle offers it.
    for (ui::Button* first :
         {downloadvideo, downloadpowerpoint, downloadworksheet, downloadmarkscheme, takeatestbutton})
        if (first->isArmed())
            return first->takeFocus();
}

void FeedForward::clear()
{
    selection().therapygapshow = false;
    // The button handlers use these pointers without a test, so the screen must be opened again
    // before any of them runs.
    matched = selected = nullptr;
    plcelement->setText({});
    matchedplc->setText({});
}

void FeedForward::completefeedforwardchangeListenerlista(const PlcEntry* skill)
{
    // Set before the refresh, because rows compare themselves with it when they are made.
    selected = skill;
    listDp5->refresh();
    downloadvideo->setOffered(skill->therapy != 0);
    downloadpowerpoint->setOffered(!skill->powerpoint.empty());
    downloadworksheet->setOffered(!skill->worksheet.empty());
    // The mark scheme has no identifier of its own; its file name is built from the worksheet's,
    // so the two are offered together.
    downloadmarkscheme->setOffered(!skill->worksheet.empty());
}

void FeedForward::gappowervideobuttonpress()
{
    context.learning->loadtherapyvid(*selected, selected->plcid);
}

void FeedForward::gappowerpointbuttonpress()
{
    context.learning->loadtherapypp(*selected, selected->plcid);
}

void FeedForward::gapworksheetbuttonpress()
{
    openWorksheet(".pdf");
}

void FeedForward::gapmarkschemebuttonpress()
{
    openWorksheet("_sol.pdf");
}

void FeedForward::openWorksheet(const QString& ending)
{
    // Worksheet "12" becomes "12.pdf", or "12_sol.pdf" for the mark scheme. The call below takes
    // no argument, so the name has to be in the selection first.
    selection().therapyworksheet = ui::qs(selected->worksheet) + ending;
    context.reports->transitiontoexporttopdf();
}

void FeedForward::gaptakeatestffbuttonpress()
{
    // The test uses matched, so ticking another skill in the list changes the material but not
    // what is asked.
    context.learning->transitiontochoosenchallenge({matched}, RunOrigin::FeedForward, Asking::Every);
}

} // namespace mp::gap
