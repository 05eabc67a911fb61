/*
 * Owns the data behind three schedule screens (the student's own plan, that of a consulted
 * student, and one for a paper) and moves them in and out. Each screen is one
 * RevisionScheduleScreen set up with callbacks, which read the session, consulted or
 * ffpaperqladata when they are called. An opening therefore stores its data first, then calls
 * prepare(), and only then brings the screen in. A practice run started from a calendar sends its
 * screen away and brings it back through the run's origin.
 */
#include "revision/revision.h"

#include "revision/revision_schedule_screen.h"
#include "screen/learning_flow.h"

namespace mp {
namespace {

constexpr const char* noSkillsForTier = "There are no skills to plan until a tier has been set.";

// The three schedule screens, and the ways into and out of each.
class Revision : public RevisionFlow
{
public:
    explicit Revision(Context& context) : context(context), session(context.session) {}

    void revisionschedulebuttonpress() override
    {
        revisionschedule->prepare();
        // The daily challenge is removed only once the schedule has finished rising, so it does
        // not vanish in view.
        revisionschedule->rise({.done = [this] { context.learning->removedailychallenge(); }});
    }

    void openConsultationSchedule(ConsultedStudent student, std::function<void()> back) override
    {
        // The student must be stored before prepare(), because the list is generated from
        // consulted. The way back is kept for the back button.
        consulted = std::move(student);
        backToConsultation = std::move(back);
        consultationrevisionschedule->studentname->setText(consulted.name);
        consultationrevisionschedule->prepare();
        consultationrevisionschedule->enter();
    }

    void openGapSchedule(QuestionKeys keys) override
    {
        // Both the list and the message for an empty one are worked out from these keys, so they
        // are replaced before the screen is prepared.
        ffpaperqladata = std::move(keys);
        gaprevisionschedule->prepare();
        gaprevisionschedule->rise({.easing = ui::elastic(QEasingCurve::OutElastic)});
    }

    void resetpositions() override
    {
        for (RevisionScheduleScreen* screen : screens())
            screen->resetpositions();
    }

    void signedOut() override
    {
        // The data of the last user goes first, so that nothing generated from it can come back
        // after the screens are cleared.
        consulted = {};
        ffpaperqladata.clear();
        for (RevisionScheduleScreen* screen : screens())
            screen->clear();
    }

    void runStarting(RunOrigin origin) override
    {
        // Runs that began anywhere but on the own or the paper's calendar have no screen here, and
        // nothing moves.
        if (RevisionScheduleScreen* screen = screenOf(origin))
            screen->leaveLeft();
    }

    void runEnded(RunOrigin origin) override
    {
        if (RevisionScheduleScreen* screen = screenOf(origin)) {
            // The run may have changed the scores, so the screen is prepared again before it is
            // seen.
            screen->prepare();
            screen->comeBack();
        }
    }

private:
    std::array<RevisionScheduleScreen*, 3> screens() const
    {
        return {revisionschedule, consultationrevisionschedule, gaprevisionschedule};
    }

    RevisionScheduleScreen* screenOf(RunOrigin origin) const
    {
        // The consultation screen has no origin of its own, as no runs are set for it below.
        return origin == RunOrigin::OwnCalendar   ? revisionschedule
               : origin == RunOrigin::GapCalendar ? gaprevisionschedule
                                                  : nullptr;
    }

    void revisionschedulebacktomenubuttonpress()
    {
        // The dashboard is put back first, and the schedule is then raised above it, so that it
        // uncovers the dashboard as it sinks.
        context.learning->restoreDashboard();
        revisionschedule->raise();
        revisionschedule->sink();
    }

    void consultationrevisionschedulebacktomenubuttonpress()
    {
        consultationrevisionschedule->leaveRight();
        // An empty std::function throws when called, so openConsultationSchedule() must have been
        // given a real way back.
        backToConsultation();
    }

    void gaprevisionschedulebacktomenubuttonpress()
    {
        gaprevisionschedule->sink({.easing = ui::elastic(QEasingCurve::InElastic)});
    }

    // Members are initialised in the order of their declaration. The screens below use these in
    // their initialisers, so they have to stay declared after them.
    Context& context;
    Session& session;
    ConsultedStudent consulted;
    std::function<void()> backToConsultation;
    QuestionKeys ffpaperqladata;

    // clang-format off
    RevisionScheduleScreen* const revisionschedule = new RevisionScheduleScreen(context, {
        .name = "revisionschedule",
        .dialogName = "autoplaceschedule",
        .title = "Your revision schedule",
        .whenEmpty = [] { return noSkillsForTier; },
        .placing = PlacementDialog::ReplacesPlan,
        .results = session.taskdata,
        .runs = RunOrigin::OwnCalendar,
        .generateList = [this] {
            // The tier and the region are read at each call, so a change of either shows in the
            // next list.
            return generaterevisionlist(session.taskdata, session.chosentier, session.region);
        },
        .back = [this] { revisionschedulebacktomenubuttonpress(); },
    });

    RevisionScheduleScreen* const consultationrevisionschedule = new RevisionScheduleScreen(context, {
        .name = "consultationrevisionschedule",
        .dialogName = "consultationautoplaceschedule",
        .title = "Revision schedule",
        .whenEmpty = [] { return noSkillsForTier; },
        .placing = PlacementDialog::ReplacesPlan,
        .results = consulted.consultationtaskdata,
        .generateList = [this] {
            // The results and the tier are the consulted student's, but the region is that of the
            // session.
            return generaterevisionlist(consulted.consultationtaskdata, consulted.tier, session.region);
        },
        .selectedstudent = [this] { return consulted.id; },
        .back = [this] { consultationrevisionschedulebacktomenubuttonpress(); },
    });

    RevisionScheduleScreen* const gaprevisionschedule = new RevisionScheduleScreen(context, {
        .name = "gaprevisionschedule",
        .dialogName = "gapautoplaceschedule",
        .title = "Revision schedule for this paper",
        .whenEmpty = [this] {
            // The list can be empty for two reasons. If at least one key finds a skill, what is
            // lacking is a stored result, and taking the test helps. If none does, or there are no
            // keys, practice would change nothing.
            return std::ranges::any_of(ffpaperqladata, [](const std::string& key) { return skillByQuestion(key); })
                       ? "None of this paper's skills has been practised yet. Take the paper's test first, and they "
                         "will be listed here."
                       : "None of this paper's questions matches a skill, so there is nothing to plan from it.";
        },
        .placing = PlacementDialog::AddsToPlan,
        .results = session.taskdata,
        .runs = RunOrigin::GapCalendar,
        .generateList = [this] { return generategaprevisionlist(ffpaperqladata, session.taskdata, session.region); },
        .back = [this] { gaprevisionschedulebacktomenubuttonpress(); },
    });
    // clang-format on
};

} // namespace

std::unique_ptr<RevisionFlow> makeRevisionFlow(Context& context)
{
    // The flow keeps a reference to the context, which must therefore outlive it.
    return std::make_unique<Revision>(context);
}

} // namespace mp
