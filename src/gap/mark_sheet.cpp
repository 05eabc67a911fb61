/*
 * Shows one owner's marks for a paper, lets them be edited and saves them. A fetched `GapSheet` is
 * kept in `sheet`, the rows write each edit straight into it, and saving posts that same copy, so
 * the boxes are not read again. `skills` runs parallel to `sheet.gapanalysis` and decides which
 * rows offer feed-forward. Rows refer to both by index, so the three have to be replaced or
 * cleared together.
 */
#include "gap/mark_sheet.h"

#include "catalogue/matching.h"
#include "gap/mark_row.h"
#include "ui/canvas.h"
#include "ui/overlays.h"
#include "ui/paint.h"

namespace mp::gap {
namespace {

using namespace ui::theme;

void addKey(ui::Item* parent, QPointF at)
{
    new ui::Picture(parent, "key", {at, QSizeF(contentWidth, 24)}, [](QPainter& painter, const QRectF&) {
        const std::tuple<double, Ink, const char*> entries[] = {{0, Ink::Green, "Three quarters of the marks or more"},
                                                                {330, Ink::Amber, "A half or more"},
                                                                {500, Ink::Red, "Less than a half"}};
        for (const auto& [x, ink, words] : entries) {
            ui::drawRatingSign(painter, {x + 9, 12}, ink);
            ui::drawText(painter, {x + 26, 0, 300, 24}, words, note);
        }
    });
}

} // namespace

MarkSheet::MarkSheet(Context& context, ui::Action back, FeedForwardHandler feedforward)
    : GapScreen(context, "gapsheetcomplete", underMenu, {}, [this] { backtomenubuttonpressgap(); }),
      backtomainmenu2(std::move(back)), opentherapywindowgapanalysis(std::move(feedforward)),
      list(addList(bodyTop + 58, MarkRow::pitch))
{
    title->setObjectName("titlebox");
    addKey(this, {margin + 4, bodyTop});
    // The headings take their positions from the columns of `MarkRow`, so moving a column there
    // moves its heading too.
    const std::pair<double, QString> headings[] = {{MarkRow::numberX, "Question"},
                                                   {MarkRow::objectiveX, "Objective"},
                                                   {MarkRow::markX + 8, "Mark"},
                                                   {MarkRow::maximumX, "Out of"}};
    for (const auto& [x, words] : headings)
        new ui::Label(this, {}, {margin + x, list->y() - 28, 86, 24}, words, {16, QFont::DemiBold, Ink::Muted});
    savebutton =
        new ui::Button(this, "savebutton", {canvasSize - margin - 150, footerTop + 3 - underMenu, 150, controlHeight},
                       "Save marks", ui::Button::Primary, [this] { savegapanalysisbuttonpress(); });
}

// `wanted` is copied into the handler, so the sheet is stored with the owner it was requested for.
// `arriving` is not called if the fetch fails, and the earlier screen then stays.
void MarkSheet::loadgapanalysisinputsheet(SheetOwner wanted, ui::Action arriving)
{
    const auto show = [=, this](GapSheet received) {
        arriving();
        gotostudentgapanalysissheet(wanted, std::move(received));
    };
    fetch(gapcalls::markSheet(context.session, wanted, show), {.blocks = true});
}

void MarkSheet::gotostudentgapanalysissheet(SheetOwner newOwner, GapSheet received)
{
    // Needed before the loop below, which appends to `skills`: entries left from an earlier sheet
    // would shift every index. The arguments are separate copies and survive the clearing.
    clear();
    owner = std::move(newOwner);
    sheet = std::move(received);
    // One entry is added for each question, null included, so that `skills[i]` belongs to question
    // i.
    for (const GapQuestion& question : sheet.gapanalysis)
        skills.push_back(matchSkill(context.allplc, question.objective.toStdString(), question.skill.toStdString(),
                                    Wanted::SkillWithMaterial));

    title->setText(sheet.gaptitle);
    QString words =
        owner.chosenname.isEmpty() ? "Enter your marks, then save." : "The marks of " + owner.chosenname + '.';
    if (std::ssize(skills) > gapcalls::markFields)
        words += QString(" Only the first %1 questions can be marked.").arg(gapcalls::markFields);
    subtitle->setText(words);
    // Rows are made from `sheet` and not from a copy, so a row that is made again shows the mark
    // as last typed.
    list->setRows(static_cast<int>(skills.size()),
                  [this](Item* parent, int index, const QRectF& area) { return makeRow(parent, index, area); });
    enter();
    // The sheet is there to be marked, so the typing goes to the first question's box, as Tab would take it there:
    // with its mark selected, to be typed over.
    if (list->count() > 0)
        dynamic_cast<MarkRow&>(*list->showRow(0)).datavalue->focusTarget()->setFocus(Qt::TabFocusReason);
}

// A question without a matching skill passes an empty handler, and `MarkRow` then leaves out the
// button. The handler can dereference `skills[index]` because it exists only where that was not
// null.
ui::Item* MarkSheet::makeRow(Item* parent, int index, const QRectF& area)
{
    ui::Action feedforward;
    if (skills[index])
        feedforward = [this, index] {
            opentherapywindowgapanalysis(sheet.gapanalysis[index].objective, *skills[index]);
        };
    auto* row = new MarkRow(parent, area, sheet.gapanalysis[index], feedforward,
                            [this, index](const QString& mark) { sheet.gapanalysis[index].result = mark; });
    // Indexes count from 0, so the first `markFields` questions stay open and the next one is the
    // first to be locked. This follows the row's construction, which has already coloured it by
    // its mark.
    if (index >= gapcalls::markFields) {
        row->datavalue->setLocked(true);
        row->datavalue->setAlpha(0.5);
        row->setState(ui::Row::Unrated);
    }
    return row;
}

// The order matters: the focus is looked at first, then dropped, and the call is built after that,
// when the last edit has ended and is in `sheet`.
void MarkSheet::savegapanalysisbuttonpress()
{
    // The focus leaves the sheet while it saves, to end an edit, and comes back to the button with the reply.
    const Qt::FocusReason back = savebutton->showsFocus() ? Qt::TabFocusReason : Qt::OtherFocusReason;
    const auto giveBack = [this, back] {
        // The focus returns only if the sheet is still on show and nothing else has taken it while
        // the save ran.
        if (isShown() && !scene()->focusItem())
            savebutton->setFocus(back);
    };
    const auto ongapLoaderCompletestudentsave = [this, giveBack](bool saved) {
        if (saved)
            confirmSaved();
        else
            context.overlays.flashAtOnce(context.overlays.connectionerror);
        giveBack();
    };
    canvas().dropFocus();
    // `giveBack` is passed for a failed call too; after a reply that was read, the handler above
    // runs it.
    save(gapcalls::saveMarks(context.session, owner, sheet, ongapLoaderCompletestudentsave), true, giveBack);
}

// `clear` comes before the callback, so the screen holds no owner, marks or skills by the time the
// caller moves on. Marks not saved by then are dropped.
void MarkSheet::backtomenubuttonpressgap()
{
    leaveRight();
    clear();
    backtomainmenu2();
}

void MarkSheet::clear()
{
    // The rows go first because their handlers index into `sheet` and `skills`.
    list->clear();
    owner = {};
    sheet = {};
    skills.clear();
    title->setText({});
    subtitle->setText({});
}

} // namespace mp::gap
