/*
 * Asks for two passwords and sends one of four numbered jobs to the server. A press checks the
 * boxes, shows that the job is being processed and withdraws all the job buttons, so that a second
 * cannot start. The answer or a failure offers them again and sets the tick and the message
 * together through report. The running flag outlasts a visit to the screen, so coming back during
 * a job still shows that it is under way.
 */
#include "staff/admin_control.h"

#include "screen/fields.h"
#include "ui/canvas.h"
#include "ui/paint.h"

namespace mp::staff {

using namespace ui;

namespace {

struct Job {
    const char* caption;
    const char* effect;
    const char* whenDone;
};

// The order matters: an entry's position plus one is the job number sent to the server and the
// number in the button's name. The entry at index 2 is job 3, so moving an entry would make its
// button start another job.
constexpr Job jobs[] = {
    {"Clear progress", "Clears every student's results and scores.", "All progress data has been cleared."},
    {"Clear points", "Clears every student's engagement points.", "All engagement points have now been cleared."},
    {"Clear deleted", "Removes the students who were moved to the class DELETED.",
     "All 'Deleted' students have now been cleared."},
    {"Remove all", "Removes all students from your account.", "All students have been removed from your account."},
};

const QString processing = "Processing job. Please wait.";

} // namespace

void JobTick::setState(State newState)
{
    state = newState;
    update();
}

QString JobTick::text() const
{
    // The state is the index into this list, which must keep the order of the enum: Blank 0, Done
    // 1, Failed 2.
    return QStringList{"", "✓", "✗"}[state];
}

void JobTick::draw(QPainter& painter)
{
    // Blank draws nothing: an empty ring would look like a box to tick before a job.
    if (state == Blank)
        return;
    drawRounded(painter, rect(), width() / 2, theme::colour(state == Done ? Ink::Green : Ink::Red));
    if (state == Done)
        drawTick(painter, rect().center(), Ink::Paper);
    else if (state == Failed)
        drawCross(painter, rect().center(), Ink::Paper);
}

AdminControl::AdminControl(Context& context) : Screen(context, "admincontrolscreen", underBar, "Admin control")
{
    subtitle->setText("Enter both passwords, then choose a job. Each job acts on the whole school.");
    auto* card = new Panel(this, {}, {theme::margin, bodyTop, theme::contentWidth, 456});
    staffpass = labelledBox(card, "staffpass", {theme::inset, 20}, 348, "Your password", passwordCharacters);
    staffpass->setMasked(true);
    authentpass = labelledBox(card, "authentpass", {396, 20}, 348, "Authentication password", idCharacters);
    authentpass->setMasked(true);

    for (int job = 1; job <= std::ssize(jobs); ++job) {
        // Jobs count from 1, so the first row starts at 112 and the fourth at 304. That one ends
        // at 360, above the tick at 392.
        const QRectF area(theme::inset, 48 + 64 * job, 720, 56);
        auto* row = new Row(card, area, jobs[job - 1].effect);
        row->rightMargin = 190;
        buttons.push_back(new Button(row, QString("button%1").arg(job), {552, 8, 160, theme::controlHeight},
                                     jobs[job - 1].caption, Button::Danger, [this, job] { submitadmincontrol(job); }));
        buttons.back()->ignoresSecondClick = true;
    }
    tick = new JobTick(card, "tick", {theme::inset, 392, 32, 32});
    servermessage = new Label(card, "servermessage", {70, 380, 674, 56}, {}, theme::strong);
}

void AdminControl::admincontrolbuttonpress()
{
    canvas().dropFocus();
    emptyBoxes();
    report(JobTick::Blank,
           running ? processing : "Please be aware that once a process has completed, it cannot be undone.");
    rise();
}

void AdminControl::clear()
{
    emptyBoxes();
    report(JobTick::Blank, {});
    // The buttons are offered again here too, so the next user does not find them withdrawn.
    setRunning(false);
}

void AdminControl::submitadmincontrol(int admincontrolfunction)
{
    canvas().dropFocus();
    // Either box being empty ends the attempt here, before the buttons are withdrawn or anything
    // is sent.
    if (staffpass->text().isEmpty() || authentpass->text().isEmpty())
        return report(JobTick::Failed, "Please ensure all boxes are complete before continuing.");

    report(JobTick::Blank, processing);
    setRunning(true);
    const auto onLoginCompleteadmincontrol = [=, this](const std::optional<QString>& refusal) {
        setRunning(false);
        // An answer without a refusal means success and takes its text from the job table.
        // Otherwise the server's own words are shown.
        report(refusal ? JobTick::Failed : JobTick::Done, refusal.value_or(jobs[admincontrolfunction - 1].whenDone));
        // The passwords are wiped only on success, so that after a refusal a mistyped one can be
        // corrected. If the user has left the screen, the refusal is also told in an overlay, as
        // the label is out of view.
        if (!refusal)
            emptyBoxes();
        else if (!isShown())
            context.overlays.say(*refusal);
    };
    const auto onFailure = [this] {
        setRunning(false);
        // The empty text replaces the note about processing, which would otherwise stay beside the
        // cross.
        report(JobTick::Failed, {});
    };
    calls().adminJob(admincontrolfunction, staffpass->text(), authentpass->text(),
                     awaiting<std::optional<QString>>(context.overlays.saving, onLoginCompleteadmincontrol, onFailure));
}

void AdminControl::report(JobTick::State state, const QString& message)
{
    tick->setState(state);
    servermessage->setText(message);
}

void AdminControl::setRunning(bool on)
{
    running = on;
    for (Button* button : buttons)
        button->setOffered(!on);
}

void AdminControl::emptyBoxes()
{
    staffpass->setText({});
    authentpass->setText({});
}

} // namespace mp::staff
