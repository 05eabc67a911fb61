/*
 * Builds a screen that plans skills onto calendar days, and drives it from three inputs: rows of
 * the list, days of the calendar and the automatic-placement dialog. The schedule itself lives in
 * the session and is edited in place, so the screen keeps only the list, its row order and the
 * picked skill. A change to the schedule or the pick is followed by a redraw of both list and
 * calendar, since each shows the two together. Saving is a separate step that sends the session's
 * schedule to the server.
 */
#include "revision/revision_schedule_screen.h"

#include "net/revision_calls.h"
#include "screen/learning_flow.h"
#include "session/skill_label.h"
#include "ui/clock.h"
#include "ui/overlays.h"
#include "ui/paint.h"
#include "ui/row.h"

#include <QGraphicsScene>

namespace mp {

using namespace ui;

// The base class reads the name, title and back handler from the parameter before it is moved into
// `variant`; after that only `variant` may be used.
RevisionScheduleScreen::RevisionScheduleScreen(Context& context, ScheduleVariant itsVariant)
    : TitledScreen(context, itsVariant.name, underMenu, itsVariant.title, itsVariant.back),
      variant(std::move(itsVariant))
{
    constexpr double left = theme::margin;
    constexpr double right = theme::canvasSize - theme::margin;
    constexpr double buttonsTop = bodyTop + RevisionCalendar::size.height() + 12;
    constexpr double calendarLeft = right - RevisionCalendar::size.width();

    // The screen may lie over another, which must neither show through nor take clicks.
    auto* backing =
        new Picture(this, {}, {0, theme::menuHeight - underMenu, width(), theme::footerTop - theme::menuHeight},
                    [](QPainter& painter, const QRectF& area) { painter.fillRect(area, theme::colour(Ink::Desk)); });
    backing->setMouseTarget(true);
    // Under its siblings, which have the default z of 0, so that it hides what lies beneath the
    // screen but not the screen's own controls.
    backing->setZValue(-1);

    subtitle->setText(QString("Pick a skill, then a day%1. Planned skills are greyed.")
                          .arg(variant.runs ? "; press a day to practise" : ""));
    studentname = new Label(this, "studentname", {calendarLeft, 0, right - calendarLeft, title->height()}, {},
                            theme::strong, Qt::AlignRight | Qt::AlignVCenter);

    // The list takes the width that the calendar leaves, less a gap of 10, and ends level with the
    // bottom of the buttons.
    const QRectF listArea(left, bodyTop, calendarLeft - left - 10, buttonsTop + theme::controlHeight - bodyTop);
    scrollPaneworm = new List(this, "scrollPaneworm", listArea, 58, 5);

    // The plan of a day is worked out on request from the session's current schedule.
    // `variant.results` is a reference, so what it refers to must outlive this screen.
    settingmonth = new RevisionCalendar(this, {calendarLeft, bodyTop},
                                        [this](QDate date) { return planFor(schedule(), variant.results, date); });
    settingmonth->onClick = [this](const Day& day) { dayPressed(day); };

    // The dialog hangs from the root and not from this screen, so parking the screen does not take
    // it along; `resetpositions` parks it separately.
    dialog = new PlacementDialog(context.root, variant.dialogName, variant.placing);
    dialog->onSubmit = [this](const Placement& placement, bool withGreen) { setupautocalendar(placement, withGreen); };

    new Button(this, "autobutton", {calendarLeft, buttonsTop, 186, theme::controlHeight}, "Plan automatically",
               Button::Secondary, [this] { dialog->open(); });
    new Button(this, "clearallbutton", {calendarLeft + 196, buttonsTop, 110, theme::controlHeight}, "Clear all",
               Button::Secondary, [this] {
                   schedule().clear();
                   refresh();
               });
    new Button(this, "savebutton", {right - 116, buttonsTop, 116, theme::controlHeight}, "Save", Button::Primary,
               [this] { revisionschedulesavebuttonbuttonpress(); });
}

void RevisionScheduleScreen::prepare()
{
    refresh();
    raise();
}

void RevisionScheduleScreen::refresh()
{
    // The list comes first because `showSkills` reads it, and the calendar last, once the pick has
    // been dropped.
    list = variant.generateList();
    showSkills();
    settingmonth->setupcalendar();
}

void RevisionScheduleScreen::resetpositions()
{
    putAway();
    dialog->park();
}

void RevisionScheduleScreen::clear()
{
    // Emptied, not generated anew, so the list shows its `whenEmpty` text until `prepare` next
    // fills it.
    list = {};
    showSkills();
    studentname->setText({});
    settingmonth->returnToToday();
}

void RevisionScheduleScreen::showSkills()
{
    // Reset before the rows are made, because `makeRow` compares each skill with it.
    selectedrevisionskill = 0;
    listed = list.all();
    const auto makeRow = [this](Item* parent, int index, const QRectF& area) {
        const int plcid = listed[index]->plcid;
        // The pick outranks the plan: a skill already planned is still drawn as chosen when
        // picked, so it can be given a further day.
        const Row::State state = plcid == selectedrevisionskill ? Row::Chosen
                                 : isPlanned(schedule(), plcid) ? Row::Dimmed
                                                                : Row::Plain;
        auto* row = new Row(parent, area, qs(skillLabel(*listed[index], context.session.region)), state,
                            [this, plcid] { selectarevisionscheduletask(plcid); });
        // Just clear of the tick of a picked row, so that every label of up to 56 characters keeps to two lines of
        // body text.
        row->rightMargin = 36;
        return row;
    };
    // `whenEmpty` is called on every fill, even when there are rows, so each variant must supply
    // it.
    scrollPaneworm->setRows(static_cast<int>(listed.size()), makeRow, variant.whenEmpty());
}

void RevisionScheduleScreen::selectarevisionscheduletask(int plcid)
{
    // Pressing the picked row again drops the pick: with 12 picked, 12 gives 0 and 15 gives 15.
    selectedrevisionskill = plcid == selectedrevisionskill ? 0 : plcid;
    resetrevisionlistoptions();
    // The list is too long to tab out of, so the keyboard goes over to the calendar, and comes back from it.
    if (selectedrevisionskill != 0 && scrollPaneworm->isAncestorOf(scene()->focusItem()))
        settingmonth->focusDay();
}

void RevisionScheduleScreen::resetrevisionlistoptions()
{
    // Redraws the rows from the `listed` already held, so their order and the pick survive, unlike
    // in `refresh`.
    scrollPaneworm->refresh();
    settingmonth->setupcalendar();
}

// A picked skill takes precedence: the press then plans it and never starts a run. Without a pick,
// the day is run if the variant allows it, the day holds some activity and the screen is not
// sliding.
void RevisionScheduleScreen::dayPressed(const Day& day)
{
    if (selectedrevisionskill != 0) {
        // The pick is cleared before the redraw, so that the row turns from chosen to planned, and
        // the next press of a day does not add the skill again.
        const int plcid = std::exchange(selectedrevisionskill, 0);
        addtorevisionlist(schedule(), day.date, plcid);
        resetrevisionlistoptions();
        // Completes the keyboard's round trip: focus went to the calendar when the skill was
        // picked, and returns to that skill's row.
        if (day.showsFocus()) {
            const auto index = std::ranges::find(listed, plcid, &PlcEntry::plcid) - listed.begin();
            scrollPaneworm->showRow(static_cast<int>(index))->setFocus(Qt::TabFocusReason);
        }
    } else if (variant.runs && day.plan.activitycounter > 0 && !isAnimating()) {
        // A day can count activities and yet hold no skills, which leaves nothing to ask.
        if (day.plan.skills.empty())
            context.overlays.flash(context.overlays.noactivity);
        else
            context.learning->transitiontochoosenchallenge(day.plan.skills, *variant.runs, Asking::Every);
    }
}

void RevisionScheduleScreen::setupautocalendar(const Placement& placement, bool withGreen)
{
    const bool replaces = variant.placing == PlacementDialog::ReplacesPlan;
    if (replaces)
        schedule().clear();
    // Must follow the clearing above, so that a replacing plan starts from an empty schedule.
    // Without green skills, only the queue in `revisionschedulelist` is placed.
    placeAutomatically(schedule(), withGreen ? list.all() : list.revisionschedulelist, placement,
                       context.clock.now().date());
    settingmonth->returnToToday();
    // A replacing plan rebuilds the list, and with it the queue, so it can be run again at once.
    if (replaces)
        return refresh();
    // The rows stay, but their queue is spent until the list is next rebuilt.
    list.revisionschedulelist.clear();
    resetrevisionlistoptions();
}

void RevisionScheduleScreen::revisionschedulesavebuttonbuttonpress()
{
    Overlays& overlays = context.overlays;
    // Runs when the server has answered. It captures the screen, which must therefore still exist
    // by then.
    const auto onLoginCompletesaverevisionschedule = [this, &overlays](bool saved) {
        if (saved)
            return confirmSaved();
        overlays.hide(overlays.saving);
        overlays.flashAtOnce(overlays.connectionerror);
    };
    overlays.show(overlays.saving);
    // A variant without `selectedstudent` passes an empty id, which stands for the user's own
    // schedule.
    saveRevisionSchedule(context.server, context.session,
                         variant.selectedstudent ? variant.selectedstudent() : QString(),
                         onLoginCompletesaverevisionschedule, [&overlays] { overlays.onFinishloadererror(); });
}

} // namespace mp
