/*
 * Two scoreboards share one kind of table: the student's shows engagement, and the staff's
 * switches between engagement and achievement. The fetched rows are sorted first and then given to
 * fillTable, which numbers them by position, so the order of these two steps matters. The staff
 * screen keeps its rows in datascoreboard, so a switch sorts them again without another request.
 * Both screens rise when the reply has been put into the table, not before.
 */
#include "staff/scoreboard.h"

#include "ui/paint.h"

namespace mp::staff {

using namespace ui;

namespace {

// The distance from one row to the next. It has to hold two lines of text, the second of which
// ends 54 below the top of its row.
constexpr double pitch = 68;

// One place of a table. Its text is two lines, the name and the points, each set in its own style.
class PlaceRow : public Item
{
public:
    // The values index the two colour tables in draw, so the order here and there must agree.
    enum Look { Plain, Own, Flagged };

    PlaceRow(Item* parent, const QRectF& area, int place, const ScoreboardRow& row, ScoreboardView view, Look look)
        : Item(parent, "row", area), name(QString("%1. ").arg(place) + row.username),
          points(view == ScoreboardView::Engagement
                     ? QString("Current points: %1, All points: %2").arg(row.score).arg(row.totalscore)
                     : QString("Current achievement points: %1").arg(row.achievementscore)),
          look(look)
    {
        // The tag starts 140 from the right edge. The two lines of text end at 148 from it, so a
        // long name does not run into the tag.
        if (look != Plain)
            new Label(this, "tag", {width() - 140, 0, 120, height()}, look == Own ? "You" : "⚑  Flagged",
                      {16, QFont::DemiBold, look == Own ? Ink::Accent : Ink::AmberText},
                      Qt::AlignRight | Qt::AlignVCenter);
    }

    // Both lines are painted by hand, and this gives them as one string.
    QString text() const override { return name + '\n' + points; }

private:
    void draw(QPainter& painter) override
    {
        constexpr Ink fills[] = {Ink::Paper, Ink::Tint, Ink::AmberTint};
        constexpr Ink edges[] = {Ink::Rule, Ink::Accent, Ink::Amber};
        drawRounded(painter, rect(), theme::controlRadius, theme::colour(fills[look]), edges[look]);
        drawText(painter, {22, 6, width() - 170, 26}, name, {17, QFont::DemiBold});
        drawText(painter, {22, 30, width() - 170, 24}, points, theme::note);
    }

    QString name;
    QString points;
    Look look;
};

void fillTable(List* list, const std::vector<ScoreboardRow>& rows, ScoreboardView view, bool flagging)
{
    // Capturing by value copies the whole vector, although rows is a reference. The table
    // therefore does not depend on the caller's rows, which in StudentScoreboard::open are gone
    // when the reply has been handled.
    const auto make = [=](Item* parent, int index, const QRectF& area) {
        const ScoreboardRow& row = rows[index];
        // A flag outranks the mark for the student's own row, so a row that is both is shown as
        // flagged.
        const auto look = flagging && isFlagged(row) ? PlaceRow::Flagged : row.own ? PlaceRow::Own : PlaceRow::Plain;
        return new PlaceRow(parent, area, index + 1, row, view, look);
    };
    list->setRows(std::ssize(rows), make, "Nobody is on this scoreboard yet.");
}

} // namespace

// The track of a two-way switch, with the name of each side beside it. The side on show is named in full ink.
class ViewSwitch : public Pressable
{
public:
    using Pressable::Pressable;
    // This is public because StaffScoreboard places the dot by it.
    static constexpr QRectF track{112, 6, 52, 28};

    // Changes just the names at the sides; the dot is a separate item that the owner has to move.
    void showRight(bool right)
    {
        onRight = right;
        update();
    }

private:
    void draw(QPainter& painter) override
    {
        drawText(painter, {0, 0, track.left() - 10, height()}, "Engagement", onRight ? theme::note : theme::strong,
                 Qt::AlignRight | Qt::AlignVCenter);
        drawText(painter, {track.right() + 10, 0, 110, height()}, "Achievement", onRight ? theme::strong : theme::note);
        const QColor fill = theme::colour(Ink::Accent);
        drawRounded(painter, track, track.height() / 2, isHovered() ? fill.darker(122) : fill);
        // The focus ring goes around the track alone, not around the names beside it.
        if (showsFocus())
            drawFocusRing(painter, track, track.height() / 2);
    }

    bool onRight = false;
};

StudentScoreboard::StudentScoreboard(Context& context)
    : ListScreen(context, "topicselection3", underMenu, "Scoreboard", {}, pitch)
{
    subtitle->setText("Answer questions to earn points and climb the table.");
}

void StudentScoreboard::open()
{
    const auto onLoginCompletescoreboard = [this](std::vector<ScoreboardRow> rows) {
        sortScoreboard(rows, ScoreboardView::Engagement);
        // Flagging is off here, so students do not see who would be flagged.
        fillTable(list, rows, ScoreboardView::Engagement, false);
        rise();
    };
    context.overlays.block();
    calls().scoreboard(fetching<std::vector<ScoreboardRow>>(onLoginCompletescoreboard));
}

StaffScoreboard::StaffScoreboard(Context& context)
    : ListScreen(
          context, "textselection3b", underMenu, {}, [this] { putAway(); }, pitch, 136)
{
    setMouseTarget(true);
    title->setObjectName("scoreboardheader");
    scoreboardmessage = new Label(this, "scoreboardmessage", {theme::margin + 4, bodyTop, 440, 64}, {}, theme::body);
    scoreboardtoggle = new ViewSwitch(this, "scoreboardtoggle", {492, bodyTop + 12, 284, theme::controlHeight});
    scoreboardtoggle->arm([this] { scoreboardtoggling(); });
    // The dot is a child of the switch, so its position is counted from the switch's left edge.
    // The 0 is a placeholder until processthescoreboard puts it on one side.
    scoreboardtoggledot = new Picture(scoreboardtoggle, "scoreboardtoggledot", {0, ViewSwitch::track.top() + 3, 22, 22},
                                      [](QPainter& painter, const QRectF& area) {
                                          drawRounded(painter, area, area.width() / 2, theme::colour(Ink::Paper));
                                      });
}

// Fills the whole area with the desk colour, so that what lies behind does not show between the
// rows.
void StaffScoreboard::draw(QPainter& painter)
{
    painter.fillRect(rect(), theme::colour(Ink::Desk));
}

void StaffScoreboard::showstaffscoreboard()
{
    const auto onLoginCompletestaffscoreboard = [this](std::vector<ScoreboardRow> rows) {
        // The rows are stored before processthescoreboard, which sorts and shows this member.
        datascoreboard = std::move(rows);
        subtitle->setText(selectedClassInWords());
        processthescoreboard();
        rise();
    };
    calls().staffScoreboard(fetching<std::vector<ScoreboardRow>>(onLoginCompletestaffscoreboard));
}

void StaffScoreboard::scoreboardtoggling()
{
    const bool wasEngagement = scoreboardtogglevariable == ScoreboardView::Engagement;
    scoreboardtogglevariable = wasEngagement ? ScoreboardView::Achievement : ScoreboardView::Engagement;
    processthescoreboard();
}

// Brings everything that depends on the view into line with scoreboardtogglevariable: heading,
// message, switch, order and rows. Callers just set the variable or the rows and then call this.
void StaffScoreboard::processthescoreboard()
{
    const bool engagement = scoreboardtogglevariable == ScoreboardView::Engagement;
    title->setText(engagement ? "Here is the all time engagement scoreboard"
                              : "Here is the all time achievement scoreboard");
    scoreboardmessage->setText(
        engagement
            ? "A flag marks much effort for few marks: over 100 points in all, and over 3.5 for each achievement point."
            : "Achievement points are the marks that a student now holds across all the skills.");
    scoreboardtoggle->showRight(!engagement);
    // The dot rests 3 inside either end of the track. On the left that is 112 + 3 = 115; on the
    // right it is 164 - 25 = 139, where the dot, 22 wide, ends at 161.
    scoreboardtoggledot->setX(engagement ? ViewSwitch::track.left() + 3 : ViewSwitch::track.right() - 25);
    sortScoreboard(datascoreboard, scoreboardtogglevariable);
    // Flags belong to the engagement view, whose message explains them, so achievement is shown
    // without.
    fillTable(list, datascoreboard, scoreboardtogglevariable, engagement);
}

void StaffScoreboard::clear()
{
    list->clear();
    datascoreboard.clear();
    // The view outlasts a new fetch, so it is set back here for the next opening to start with
    // engagement.
    scoreboardtogglevariable = ScoreboardView::Engagement;
}

} // namespace mp::staff
