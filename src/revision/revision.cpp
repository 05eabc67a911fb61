#include "revision/revision.h"

#include "net/revision_calls.h"
#include "revision/revision_schedule_screen.h"
#include "screen/learning_flow.h"
#include "ui/overlays.h"

namespace mp
{
namespace
{

constexpr const char* noSkillsForTier = "There are no skills to plan until a tier has been set.";

// The three schedule screens, and the ways into and out of each.
class Revision : public RevisionFlow
{
public:
    explicit Revision(Context& context) : context(context), session(context.session) {}

    void revisionschedulebuttonpress() override
    {
        bringUp(revisionschedule, 0, ui::parkedY);
        revisionschedule->animate({.y = 0, .done = [this] { context.learning->removedailychallenge(); }});
    }

    void openConsultationSchedule(ConsultedStudent student, std::function<void()> back) override
    {
        consulted = std::move(student);
        backToConsultation = std::move(back);
        consultationrevisionschedule->studentname->setText(consulted.name);
        bringUp(consultationrevisionschedule, 1000, 0);
        consultationrevisionschedule->animate({.x = 0});
    }

    void openGapSchedule(QuestionKeys keys) override
    {
        ffpaperqladata = std::move(keys);
        bringUp(gaprevisionschedule, 0, ui::parkedY);
        gaprevisionschedule->animate({.y = 0, .easing = ui::elastic(QEasingCurve::OutElastic)});
    }

    void resetpositions() override
    {
        for (RevisionScheduleScreen* screen : screens())
            screen->putAway();
    }

    void signedOut() override
    {
        consulted = {};
        ffpaperqladata.clear();
        for (RevisionScheduleScreen* screen : screens())
            screen->signedOut();
    }

    void runStarting(RunOrigin origin) override
    {
        if (RevisionScheduleScreen* screen = screenOf(origin))
            screen->animate({.x = -800, .done = [screen] { screen->putAway(); }});
    }

    void runEnded(RunOrigin origin) override
    {
        if (RevisionScheduleScreen* screen = screenOf(origin)) {
            bringUp(screen, -800, 0);
            screen->animate({.x = 0});
        }
    }

private:
    std::array<RevisionScheduleScreen*, 3> screens() const
    {
        return {revisionschedule, consultationrevisionschedule, gaprevisionschedule};
    }

    RevisionScheduleScreen* screenOf(RunOrigin origin) const
    {
        return origin == RunOrigin::OwnCalendar   ? revisionschedule
               : origin == RunOrigin::GapCalendar ? gaprevisionschedule
                                                  : nullptr;
    }

    // Fills the screen and stands it, on top, where its slide begins.
    static void bringUp(RevisionScheduleScreen* screen, double x, double y)
    {
        screen->putAway();
        screen->refresh();
        screen->raise();
        screen->place(x, y);
    }

    void revisionschedulebacktomenubuttonpress()
    {
        context.learning->restoreDashboard();
        revisionschedule->raise();
        revisionschedule->animate({.y = ui::parkedY});
    }

    void consultationrevisionschedulebacktomenubuttonpress()
    {
        consultationrevisionschedule->animate({.x = 1000, .done = [this] { consultationrevisionschedule->putAway(); }});
        backToConsultation();
    }

    void gaprevisionschedulebacktomenubuttonpress()
    {
        gaprevisionschedule->animate({.y = ui::parkedY, .easing = ui::elastic(QEasingCurve::InElastic)});
    }

    void save(const QString& selectedstudent = {})
    {
        ui::Overlays& overlays = context.overlays;
        const auto onLoginCompletesaverevisionschedule = [&overlays](bool saved) {
            overlays.hide(overlays.saving);
            if (!saved)
                overlays.flashAtOnce(overlays.connectionerror);
        };
        overlays.show(overlays.saving);
        saveRevisionSchedule(context.server, session, selectedstudent, onLoginCompletesaverevisionschedule,
                             [&overlays] { overlays.onFinishloadererror(); });
    }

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
        .whenEmpty = noSkillsForTier,
        .placing = PlacementDialog::ReplacesPlan,
        .results = session.taskdata,
        .runs = RunOrigin::OwnCalendar,
        .generateList = [this] {
            return generaterevisionlist(context.allplc, session.taskdata, session.chosentier, session.region);
        },
        .save = [this] { save(); },
        .back = [this] { revisionschedulebacktomenubuttonpress(); },
    });

    RevisionScheduleScreen* const consultationrevisionschedule = new RevisionScheduleScreen(context, {
        .name = "consultationrevisionschedule",
        .dialogName = "consultationautoplaceschedule",
        .title = "Revision schedule",
        .whenEmpty = noSkillsForTier,
        .placing = PlacementDialog::ReplacesPlan,
        .results = consulted.consultationtaskdata,
        .generateList = [this] {
            return generaterevisionlist(context.allplc, consulted.consultationtaskdata, consulted.tier, session.region);
        },
        .save = [this] { save(consulted.id); },
        .back = [this] { consultationrevisionschedulebacktomenubuttonpress(); },
    });

    RevisionScheduleScreen* const gaprevisionschedule = new RevisionScheduleScreen(context, {
        .name = "gaprevisionschedule",
        .dialogName = "gapautoplaceschedule",
        .title = "Revision schedule for this paper",
        .whenEmpty = "None of this paper's skills has been practised yet. Take the paper's test first, and they will be "
                     "listed here.",
        .placing = PlacementDialog::AddsToPlan,
        .results = session.taskdata,
        .runs = RunOrigin::GapCalendar,
        .generateList = [this] { return generategaprevisionlist(ffpaperqladata, session.taskdata, session.region); },
        .save = [this] { save(); },
        .back = [this] { gaprevisionschedulebacktomenubuttonpress(); },
    });
    // clang-format on
};

} // namespace

std::unique_ptr<RevisionFlow> makeRevisionFlow(Context& context)
{
    return std::make_unique<Revision>(context);
}

} // namespace mp
