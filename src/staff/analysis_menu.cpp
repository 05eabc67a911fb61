/*
 * Lists what can be opened for the chosen class: three fixed tiles, then one row of four buttons
 * for each analysis the region offers. Apart from the consultation, a press first writes the
 * choice into the session's selection and then calls a method of ReportPages, which works out the
 * page from that selection. The consultation goes by way of the student list instead.
 */
#include "screen/report_pages.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

namespace {

struct Tile {
    const char* caption;
    const char* note;
    const char* menuscreen; // of its page, where it opens one
};

// A null menuscreen marks the tile that opens the student list and not a report.
constexpr Tile tiles[] = {
    {"Consultation", "One student's progress and revision plan", nullptr},
    {"Effort and attainment", "Points earned against marks achieved", "effortquadrant"},
    {"Revision plan monitor", "Who is keeping to their plan", "revisionplanmonitor"},
};
constexpr int tileCount = std::ssize(tiles);

} // namespace

AnalysisMenu::AnalysisMenu(Context& context, const Screens& screens)
    : ListScreen(context, "topicselection4", underMenu, "Class analysis",
                 [this] { gofromtopicselectiontogroupselect(); }),
      screens(screens)
{
}

void AnalysisMenu::transitiontobookselectionanalysis()
{
    subtitle->setText(selectedClassInWords());
    const std::vector<Analysis> rows = analyses(context.session.region);
    // Tiles take the first indexes and analyses follow, so with three tiles index 3 is the first
    // analysis. The rows are copied into the function, which may then be called after this method
    // has returned.
    list->setRows(tileCount + std::ssize(rows), [this, rows](Item* parent, int index, const QRectF& area) {
        return index < tileCount ? makeTile(parent, area, index)
                                 : makeAnalysisRow(parent, area, rows[index - tileCount]);
    });
    enter();
}

Item* AnalysisMenu::makeTile(Item* parent, const QRectF& area, int index)
{
    const Tile& tile = tiles[index];
    auto* row = new Row(parent, area, tile.caption, Row::Highlighted, [this, &tile] {
        if (!tile.menuscreen)
            return selectaanalaysisconsultation();
        // This must be set before the call, which reads it to choose the page. The viewer then
        // sets it back to the class analysis.
        selection().menuscreen = tile.menuscreen;
        context.reports->transitiontoonscreen();
    });
    tagRow(row, tile.note, theme::note);
    return row;
}

Item* AnalysisMenu::makeAnalysisRow(Item* parent, const QRectF& area, const Analysis& analysis)
{
    const auto activity = [&](int number, const QString& caption, double width, void (ReportPages::*opener)()) {
        // The press comes long after this method has ended, so the analysis is captured by value
        // and not by reference.
        const auto selectaanalaysisactivity = [=, this] {
            selection().chosentopic = analysis.chosentopic;
            // The button's number is stored as text, so PDF gives "2".
            selection().chosensubtopic = QString::number(number);
            (context.reports->*opener)();
        };
        return RowButton{QString("activity%1").arg(number), caption, width, selectaanalaysisactivity};
    };
    return rowWithButtons(parent, area, analysis.caption,
                          {activity(1, "On screen", 100, &ReportPages::transitiontoonscreen),
                           activity(2, "PDF", 56, &ReportPages::transitiontoexporttopdf),
                           activity(3, "CSV", 56, &ReportPages::transitiontoexporttocsv),
                           activity(4, "Worksheet", 106, &ReportPages::transitiontoexporttopdfworksheet)});
}

void AnalysisMenu::selectaanalaysisconsultation()
{
    context.overlays.block();
    screens.studentregisterselect->open(
        "Choose a student to consult",
        {.shown = [this] { leaveLeft(); },
         .chosen = [this](const QString&,
                          const QString&) { screens.consultationscreen->gotostudentdataconsultation(); },
         .back = [this] { comeBack(); }});
}

void AnalysisMenu::gofromtopicselectiontogroupselect()
{
    leaveRight();
    screens.groupselect2->comeBack();
}

} // namespace mp::staff
