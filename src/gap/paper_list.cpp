/*
 * Lists the papers of a board and gives each row the actions that suit its reader, staff or
 * student. `retrieveallgapsheets` fetches the papers, `refinegaptemplatelist` narrows them by the
 * search text, and `makeRow` builds the buttons. A press first stores its paper in
 * `chosengapanalysis`, which the action methods then rely on instead of taking an argument.
 * `asking` and `setAsHomework` hold the state of single rows outside the rows themselves, so it
 * survives a `refresh` of the list.
 */
#include "gap/paper_list.h"

#include "gap/paper_row.h"
#include "net/report_addresses.h"
#include "screen/learning_flow.h"
#include "screen/report_pages.h"
#include "screen/revision_flow.h"
#include "ui/overlays.h"
#include "wire/exam_boards.h"

#include <QGraphicsScene>

namespace mp::gap {

using namespace ui::theme;

PaperList::PaperList(Context& context, ui::Action back, ui::Action dataentry)
    : GapScreen(context, "gapsheetselection", underBar, {}, back), gofromgaptemplatestoexamboards(back),
      gotogapanalysistemplate(dataentry), searchname(addSearchBox([this] { refinegaptemplatelist(); })),
      filteronoff(new ui::Button(this, "filteronoff", {486, bodyTop, 276, controlHeight}, {}, ui::Button::Secondary,
                                 [this] { filteronoffbuttonpress(); })),
      list(addList(bodyTop + 52, PaperRow::pitch))
{
    // The button was made without a caption; this gives it one.
    setFilter(false);
}

// The board goes back to 0, which is not a valid code, so one has to be set before the next
// `retrieveallgapsheets`. `asking` and `setAsHomework` are left alone because the next papers to
// arrive empty both.
void PaperList::clear()
{
    gapexamboardchoice = 0;
    gaptemplatedata.clear();
    setFilter(false);
    title->setText({});
    subtitle->setText({});
    searchname->setText({});
    list->clear();
}

// `gapexamboardchoice` must be between 1 and `examBoardCount`, as the title reads the array at one
// less. The list is put away and emptied first, so old papers are not seen under a new title.
void PaperList::retrieveallgapsheets()
{
    putAway();
    list->clear();
    searchname->setText({});
    const bool staff = context.session.staffmember;
    showBackButton(staff);
    title->setText((gapexamboardchoice == examBoardCount ? "Other" : examBoards[gapexamboardchoice - 1]) + " papers");
    subtitle->setText(staff ? selectedClassInWords() : "Year " + context.session.yeargroup);
    // The list is already away if this fails, so staff are taken back to the exam boards. Students
    // still have the board bar and need no such step.
    fetch(gapcalls::paperList(context.session, gapexamboardchoice, filterschool,
                              [this](GapTemplates papers) { ongapdetailCompletegroupdetail2(std::move(papers)); }),
          {.failed = staff ? gofromgaptemplatestoexamboards : ui::Action()});
}

void PaperList::ongapdetailCompletegroupdetail2(GapTemplates papers)
{
    gaptemplatedata = std::move(papers);
    // The "Set" signs last for one load of the list; changing the filter or the board brings the
    // buttons back.
    setAsHomework.clear();
    refinegaptemplatelist();
    if (context.session.staffmember)
        enter();
    else
        rise();
}

void PaperList::filteronoffbuttonpress()
{
    setFilter(!filterschool);
    // The filter is part of the request, so the papers are fetched again and not sifted here, as
    // they are for the search text.
    retrieveallgapsheets();
}

void PaperList::setFilter(bool on)
{
    filterschool = on;
    filteronoff->setLit(on);
    filteronoff->setText(QString("Our school's papers only: ") + (on ? "on" : "off"));
}

// Runs on each edit of the search box, and any open question about colouring closes with it. The
// row maker holds its own copy of `shown`, so its indexes keep matching the rows. The first empty
// message is for papers hidden by the search; the other two mean that none were received.
void PaperList::refinegaptemplatelist()
{
    asking.clear();
    const GapTemplates shown = matching(gaptemplatedata, searchname->text());
    list->setRows(
        static_cast<int>(shown.size()),
        [this, shown](Item* parent, int index, const QRectF& area) { return makeRow(parent, area, shown[index]); },
        !gaptemplatedata.empty() ? "No paper has that in its name."
        : filterschool           ? "Your school has no papers of its own for this year group and exam board.\n"
                                   "Turn off “Our school's papers only” to see the shared ones."
                                 : "There are no papers for this year group and exam board.");
}

ui::Item* PaperList::makeRow(Item* parent, const QRectF& area, const GapTemplateRow& paper)
{
    auto* row = new PaperRow(parent, area, paper.name);
    // Every button carries its own row's paper.
    const auto add = [&](const QString& name, const QString& caption, ui::Action handler,
                         ui::Button::Look look = ui::Button::Secondary) {
        // The id is copied because the handler outlives this call. It is stored before `handler`
        // runs, since the handlers look the paper up in the selection.
        const auto press = [this, handler, id = paper.id] {
            selection().chosengapanalysis = id;
            handler();
        };
        return row->addButton(name, caption, press, look);
    };

    // While the question is open, the two answers stand in place of all the row's other buttons.
    if (asking.contains(paper.id)) {
        row->addLabel("question", "Colour the report red, amber and green?", 330, body);
        add("yesbutton", "Yes", [this] { openReport(true); });
        add("nobutton", "No", [this] { openReport(false); });
        return row;
    }
    add("dataentry", "Enter marks", gotogapanalysistemplate, ui::Button::Primary);
    if (context.session.staffmember) {
        ui::Button* documents = add("documents", "Set HWork", [this] { sendgaphomeworkdetails(); });
        documents->ignoresSecondClick = true;
        if (setAsHomework.contains(paper.id)) {
            // The button is still added, so the label can take its exact place and the buttons
            // after it do not move.
            documents->hide();
            new ui::Label(row, "homeworkset", {documents->pos(), documents->rect().size()}, "✓ Set",
                          {16, QFont::DemiBold, Ink::Green}, Qt::AlignCenter);
        }
        add("dataanalysis", "Data analysis", [this] { loadclassgapanalysisinputsheet(); });
        add("dataexport", "Data export", [this] { context.reports->transitiontoexporttocsv(); });
    } else {
        add("documents", "Take a test", [this] { sendgaphomeworkdetails2(); });
        add("revisionschedule", "Revision schedule", [this] { gotorevisionscheduletemplate(); });
    }
    add("report", "Report", [this] { gotogapanalysisreport(); });
    add("worksheet", "Worksheet", [this] { context.reports->transitiontoexporttogapworksheet(); });
    return row;
}

void PaperList::sendgaphomeworkdetails()
{
    // The id is captured at the press, so the reply marks the paper that was sent even if another
    // has been chosen since.
    const auto ongapdetailCompletegaphomework = [this, id = selection().chosengapanalysis](bool done) {
        if (!done)
            return context.overlays.flash(context.overlays.connectionerror);
        setAsHomework.insert(id);
        list->refresh();
    };
    save(gapcalls::setPaperAsHomework(context.session, ongapdetailCompletegaphomework), true);
}

void PaperList::fetchQuestions(gapcalls::Handler<QuestionKeys> handler)
{
    fetch(gapcalls::paperQuestions(context.session, std::move(handler)),
          {.blocks = true, .fade = 1, .refusal = context.overlays.noactivity});
}

// Question keys without a known skill are skipped: five keys of which two are unknown give a test
// of three entries. Two keys that lead to the same skill give two entries. With none left, a
// banner is shown and no run starts.
void PaperList::sendgaphomeworkdetails2()
{
    fetchQuestions([this](const QuestionKeys& ffpaperqladata) {
        std::vector<const PlcEntry*> designtestarray;
        for (const std::string& key : ffpaperqladata)
            if (const PlcEntry* skill = skillByQuestion(key))
                designtestarray.push_back(skill);
        if (designtestarray.empty())
            return context.overlays.flash(context.overlays.noactivity);
        context.learning->transitiontochoosenchallenge(designtestarray, RunOrigin::GapPaper, Asking::WeakOnly);
    });
}

void PaperList::gotorevisionscheduletemplate()
{
    fetchQuestions(
        [this](QuestionKeys ffpaperqladata) { context.revision->openGapSchedule(std::move(ffpaperqladata)); });
}

void PaperList::loadclassgapanalysisinputsheet()
{
    const ReportPage page = gapAnalysisPage(context.session);
    context.reports->openPage(page.script, page.query, PageBar::Close);
}

// Students get their report at once, uncoloured. For staff the paper joins `asking`, and the
// refreshed row puts the question. `refinegaptemplatelist` would not do here, as it empties
// `asking`.
void PaperList::gotogapanalysisreport()
{
    if (!context.session.staffmember)
        return openReport(false);
    asking.insert(selection().chosengapanalysis);
    list->refresh();
}

ui::Pressable* PaperList::buttonOf(const QString& id, const QString& name) const
{
    // Filters again just as the list did, so that the position found is also the row's index. A
    // paper the search has hidden gives null.
    const GapTemplates shown = matching(gaptemplatedata, searchname->text());
    const auto paper = std::ranges::find(shown, id, &GapTemplateRow::id);
    if (paper == shown.end())
        return nullptr;
    for (Item* each : list->showRow(static_cast<int>(std::distance(shown.begin(), paper)))->children())
        if (each->objectName() == name)
            return dynamic_cast<ui::Pressable*>(each);
    return nullptr;
}

void PaperList::openReport(bool displayragonreport)
{
    Selection& chosen = selection();
    // `erase` returns 1 when staff have answered the question and 0 when a student comes straight
    // here, who then skips the refresh. The homework sign goes too, so the row offers "Set HWork"
    // again.
    if (asking.erase(chosen.chosengapanalysis) > 0) {
        setAsHomework.erase(chosen.chosengapanalysis);
        // Answered by a key, the question gives the keyboard back to the button that asked it, so that the report
        // gives it back there too.
        const auto* answer = dynamic_cast<const ui::Pressable*>(scene()->focusItem());
        // Read before the refresh, which replaces the answer buttons with the usual ones.
        const bool byKey = answer && answer->showsFocus();
        list->refresh();
        if (ui::Pressable* report = buttonOf(chosen.chosengapanalysis, "report"); report && byKey)
            report->takeFocus();
    }
    // Stored before the export is started, so that the answer is in the selection by then.
    chosen.displayragonreport = displayragonreport;
    context.reports->transitiontoexporttopdf();
}

} // namespace mp::gap
