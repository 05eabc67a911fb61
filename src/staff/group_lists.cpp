/*
 * Two list screens lead from a year group to a class, and from there to a report, a topic choice
 * or the gap flow. The text in selection().menuscreen decides which, so it must be set before
 * prepareyeargroupscreen runs. Choosing a year stores it, fetches the classes and hands the reply
 * to one of two ClassList screens. The chosen class goes into selection().selectedgroup before the
 * next screen starts.
 */
#include "screen/gap_flow.h"
#include "screen/report_pages.h"
#include "staff/rules.h"
#include "staff/screens.h"

namespace mp::staff {

using namespace ui;

namespace {

// The same test picks the screen in onLoginCompletegrouplist and the kind of row in makeClassRow,
// so the two stay in step.
bool offersExports(const QString& menuscreen)
{
    return menuscreen == "Passwords" || menuscreen == "Scoreboard";
}

} // namespace

YearGroupList::YearGroupList(Context& context, const Screens& screens)
    : ListScreen(context, "yeargroupselect", underMenu, {}), screens(screens)
{
    subtitle->setText("Choose a year group.");
}

void YearGroupList::prepareyeargroupscreen()
{
    const QString& flow = selection().menuscreen;
    title->setText(flow == "Gap analysis bulk" ? "Bulk upload" : flow);
    fitToFlow();
    const std::vector<int> years = yearsOffered(context.session.membershiptype);
    // The list is given this function to keep, so it holds its own copy of the years rather than a
    // reference to a local.
    const auto make = [this, years](Item* parent, int index, const QRectF& area) {
        const int year = years[index];
        return new Row(parent, area, QString::number(year), Row::Plain, [this, year] { selectayeargroup(year); });
    };
    list->setRows(std::ssize(years), make, "The school's membership has no year groups.");
    rise();
}

void YearGroupList::selectayeargroup(int year)
{
    selection().selectedyeargroup = year;
    // The bulk flow needs no class: it goes on to the exam boards as soon as the year is stored.
    if (selection().menuscreen == "Gap analysis bulk") {
        leaveLeft();
        return context.gap->showexamboards();
    }
    calls().classes(fetching<QStringList>([this](const QStringList& classes) { onLoginCompletegrouplist(classes); }));
}

void YearGroupList::onLoginCompletegrouplist(const QStringList& classes)
{
    // The year groups stay in view until the reply is here, and move away just as the classes come
    // in.
    leaveLeft();
    (offersExports(selection().menuscreen) ? screens.groupselect : screens.groupselect2)->open(classes);
}

ClassList::ClassList(Context& context, const Screens& screens, const QString& name)
    : ListScreen(context, name, underMenu, {}, [this] { gofromgrouptoyeargroup(); }), screens(screens)
{
    // The scoreboard's back button lies exactly over this one, and is gone with the first click.
    backtomenu->ignoresSecondClick = true;
}

void ClassList::open(const QStringList& datagrouplist)
{
    title->setText(selection().menuscreen);
    subtitle->setText(QString("Year %1. Choose a class.").arg(selection().selectedyeargroup));
    fitToFlow();

    const QStringList groups = QStringList("ALL") + datagrouplist;
    // The number of rows ahead of the classes. With one report row and the classes 7A and 7B,
    // index 0 is the report, index 1 gives groups[0], which is "ALL", and index 3 gives groups[2],
    // which is 7B.
    const int reports = selection().menuscreen == "Passwords" ? 0 : 1;
    const auto make = [=, this](Item* parent, int index, const QRectF& area) {
        return index < reports ? makeYearReportRow(parent, area) : makeClassRow(parent, area, groups[index - reports]);
    };
    // An empty reply counts as zero rows, so neither "ALL" nor the report row stands above an
    // empty year.
    list->setRows(datagrouplist.isEmpty() ? 0 : reports + groups.size(), make, "This year group has no classes.");
    enter();
}

Item* ClassList::makeYearReportRow(Item* parent, const QRectF& area)
{
    const QString flow = selection().menuscreen;
    if (flow == "Scoreboard")
        return new Row(parent, area, "WEEKLY LEAGUE TABLE", Row::Highlighted, [this] {
            stopFetching();
            selection().selectedgroup = "WEEKLY LEAGUE TABLE";
            context.reports->transitiontoleaguetableanalysis();
        });
    // The report is settled when the row is built: class analysis has its own, and the remaining
    // flows share the other.
    const auto opener = flow == "Class analysis" ? &ReportPages::transitiontoclassanalysisusagedata
                                                 : &ReportPages::transitiontoclassanalysisusagedatab;
    return new Row(parent, area, "The Quarnel / Usage data report", Row::Highlighted,
                   [this, opener] { (context.reports->*opener)(); });
}

Item* ClassList::makeClassRow(Item* parent, const QRectF& area, const QString& group)
{
    // Builds the click handler for one way of opening a report. The handler carries its own copies
    // of the group and the opener, and stores the group before the report starts.
    const auto opening = [this, group](void (ReportPages::*opener)()) {
        return [=, this] {
            stopFetching();
            selection().selectedgroup = group;
            (context.reports->*opener)();
        };
    };
    if (offersExports(selection().menuscreen))
        return rowWithButtons(parent, area, group,
                              {{"onscreenbutton", "On screen", 112, opening(&ReportPages::transitiontoonscreen)},
                               {"pdf", "PDF", 72, opening(&ReportPages::transitiontoexporttopdf)},
                               {"csv", "CSV", 72, opening(&ReportPages::transitiontoexporttocsv)}});
    // Outside class analysis the row itself opens the report on screen, with no export buttons.
    if (selection().menuscreen != "Class analysis")
        return new Row(parent, area, group, Row::Plain, opening(&ReportPages::transitiontoonscreen));
    return new Row(parent, area, group, Row::Plain, [this, group] {
        selection().selectedgroup = group;
        // Unlike the report rows, this one moves its own screen away before the next begins.
        leaveLeft();
        screens.topicselection4->transitiontobookselectionanalysis();
    });
}

void ClassList::gofromgrouptoyeargroup()
{
    stopFetching();
    leaveRight();
    screens.yeargroupselect->comeBack();
}

} // namespace mp::staff
