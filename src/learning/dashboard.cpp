/*
 * Builds a student's progress screen from a daily challenge card, the charts and two buttons, and
 * fills in the figures from the session. The controls are made once, in the constructor. After
 * that, open refreshes the figures and fades the screen in, while restore only puts it back.
 * Starting the daily challenge slides the screen to parkedY and hands the shuffled skills to the
 * run.
 */
#include "learning/dashboard.h"

#include "learning/challenges.h"
#include "learning/question_run.h"
#include "screen/progress.h"
#include "screen/report_pages.h"
#include "screen/revision_flow.h"

#include <algorithm>

namespace mp {

using namespace ui;

constexpr double homeY = 112;

Dashboard::Dashboard(Context& context, QuestionRun& run)
    : Item(context.root, "dailychallenge", {0, parkedY, theme::canvasSize, 632}), context(context), run(run)
{
    constexpr double left = theme::margin;
    new Label(this, "title", {left + 4, 10, 700, 38}, "Your progress", theme::title);
    explanation = new Label(this, "explanation", {left + 4, 48, 760, 24}, {}, theme::note);

    auto* card = new Panel(this, {}, {left, 84, theme::contentWidth, 92});
    new Label(card, {}, {theme::inset, 18, 500, 30}, "Daily challenge", theme::heading);
    new Label(card, {}, {theme::inset, 48, 500, 24}, "One question on a skill that needs work.", theme::note);
    new Button(card, "yesbutton", {card->width() - theme::inset - 110, 26, 110, theme::controlHeight}, "Start",
               Button::Primary, [this] { dailychallengeyesbuttonpress(); });

    charts = new ProgressCharts(this, 188);
    // Placed by the charts' own height, so the charts must be made first. Each button is 6
    // narrower than half the content width, which leaves the gap of 12 between the two.
    const QRectF half(left, charts->y() + charts->height() + 12, theme::contentWidth / 2 - 6, 48);
    new Button(this, "revisionschedulebutton", half, "Revision schedule", Button::Secondary,
               [&context] { context.revision->revisionschedulebuttonpress(); });
    new Button(this, "plcreportbutton", half.translated(half.width() + 12, 0), "Skills report", Button::Secondary,
               [this] { revisionscheduleplcreportbuttonpress(); });
}

void Dashboard::open()
{
    setuppiecharts();
    place(0, homeY);
    // animate names only the value to reach, so the fade needs its start set here.
    setAlpha(0);
    animate({.alpha = 1, .seconds = 1, .easing = elastic(QEasingCurve::InOutElastic, 0.8, 2)});
}

void Dashboard::restore()
{
    // Undoes the slide to parkedY that starting the challenge began, and makes the screen fully
    // opaque even if the fade in open was cut short.
    place(0, homeY);
    setAlpha(1);
}

void Dashboard::clear()
{
    park();
    charts->clear();
}

void Dashboard::setuppiecharts()
{
    const Session& session = context.session;
    charts->lastaccessed->setText(
        lastAccessLine(session.lastaccess, session.taskdata, session.homeworkdata, session.homeworkdataall));
    charts->questioncount->setText(QString::number(session.therapyquestionlogincount));
    charts->videocount->setText(QString::number(session.therapyvideologincount));
    charts->powerpointcount->setText(QString::number(session.therapypowerpointlogincount));
    charts->setuppiecharts(session.taskdata, session.chosentier, session.region);
    // Without a tier no skill counts, and empty pies alone would not say why.
    const bool counted = std::ranges::any_of(pieTopics, [&session](std::string_view topic) {
        // A topic in which nothing counts has no shares, so a single topic with a value is enough
        // for the usual explanation.
        return pieShares(topic, session.taskdata, session.chosentier, session.region).has_value();
    });
    explanation->setText(counted ? "Red, amber and green show how your marks stand in each topic."
                                 : "No skills count here until your teacher sets your tier.");
}

void Dashboard::dailychallengeyesbuttonpress()
{
    // The screen does not come back by itself: Learning calls restore when the daily challenge
    // ends with no skill in hand.
    animate({.y = parkedY, .easing = elastic(QEasingCurve::InElastic)});
    sortCatalogue(context.allplc, {gradeField(context.session.region)});
    // The shuffle works on the list of picked skills, so allplc keeps the order that the sort has
    // just given it.
    run.startDailyChallenge(dailyChallengeChoice(context.session, context.allplc, context.random));
}

void Dashboard::revisionscheduleplcreportbuttonpress()
{
    // Set before the report is opened, so that the choice is in place when its screen comes on.
    context.session.selection.menuscreen = "Mysummary";
    context.reports->transitiontoonscreen();
}

} // namespace mp
