/*
 * Times two ways of placing every skill of the catalogue on the revision calendar and painting the
 * outcome. The first calls the placing code directly on a bare canvas with a calendar; the second
 * drives the whole application by key presses and keeps the steps that lead up to the final press
 * out of the timing. Both set the clock to a fixed date.
 */
#include "maths/random_source.h"
#include "revision/revision_calendar.h"
#include "screen/revision_flow.h"
#include "shell/app_shell.h"
#include "ui/canvas.h"
#include "ui/clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Budget: one frame, 16 ms.
namespace mp {
namespace {

Results everySkillTriedOnce()
{
    // The score is the skill's number modulo one more than its marks, so it varies from skill to
    // skill and stays within 0 to full marks: number 7 with 2 marks gives 7 % 3 = 1.
    Results results;
    for (const PlcEntry& skill : builtInCatalogue())
        results.push_back({std::string(skill.plc),
                           std::string(skill.topic),
                           std::string(skill.keyarea),
                           {{std::string(skill.question), skill.plcid % (skill.marks + 1)}}});
    return results;
}

// Searches depth first, trying a child's own name before what lies beneath it, and gives null when
// nothing matches. The callers below use the result unchecked, so the names they pass must exist.
ui::Item* descendant(const ui::Item* within, const QString& name)
{
    for (ui::Item* child : within->children())
        if (ui::Item* found = child->objectName() == name ? child : descendant(child, name))
            return found;
    return nullptr;
}

void PlaceEverySkillAndRedraw(benchmark::State& state)
{
    Skills queue;
    for (const PlcEntry& skill : builtInCatalogue())
        queue.push_back(&skill);
    const Results results = everySkillTriedOnce();
    const QDate today(2027, 1, 1);
    ui::Clock clock(today.startOfDay());
    ui::Canvas canvas(clock);
    Schedule schedule;
    auto* calendar =
        new RevisionCalendar(canvas.root(), {}, [&](QDate date) { return planFor(schedule, results, date); });

    for (auto _ : state) {
        placeAutomatically(schedule, queue, {{true, true, true, true, true, true, true}, 8}, today);
        calendar->setupcalendar();
        benchmark::DoNotOptimize(canvas.picture());
    }
}
BENCHMARK(PlaceEverySkillAndRedraw)->Unit(benchmark::kMillisecond);

// The press on "Place the skills" of a student who is offered 241 skills: the plan is made, the list rebuilt, and
// the whole window painted.
void PlanEverySkillOnTheScreen(benchmark::State& state)
{
    // Declared before the application, so that the folder is removed only after the application
    // that stores in it is gone.
    QTemporaryDir folder;
    ui::Clock clock(QDate(2027, 1, 4).startOfDay());
    RandomSource random(1);
    AppShell app(clock, random, {.storageFolder = folder.path()});
    app.session.schoolid = "1";
    app.session.chosentier = "I";
    app.session.taskdata = everySkillTriedOnce();
    app.canvas.show();
    clock.advance(5000);
    descendant(app.canvas.root(), "loginscreen")->park();
    app.showMenu();
    app.context.revision->revisionschedulebuttonpress();
    clock.advance(1000);

    // Each name is sought beneath the item found for the one before, so
    // "autoplaceschedule.submitbutton" cannot land on a button of that name on another screen. The
    // events are sent, not posted, so they have been handled when this returns.
    const auto press = [&](const QString& path) {
        ui::Item* item = app.canvas.root();
        for (const QString& name : path.split('.'))
            item = descendant(item, name);
        item->setFocus();
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, Qt::Key_Space, {});
            QCoreApplication::sendEvent(&app.canvas, &event);
        }
    };
    for (auto _ : state) {
        state.PauseTiming();
        press("revisionschedule.autobutton");
        clock.advance(1000);
        for (int day = 1; day <= 7; ++day)
            press(QString("autoplaceschedule.daysofweek.day%1").arg(day));
        press("autoplaceschedule.greenyes");
        state.ResumeTiming();

        press("autoplaceschedule.submitbutton");
        // No event loop runs here to carry out deferred deletions, so they are forced, and their
        // cost counts as part of the press.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(app.canvas.picture());

        state.PauseTiming();
        if (app.session.revisionschedulearray.size() != 241)
            state.SkipWithError("the skills were not placed");
        clock.advance(1000);
        state.ResumeTiming();
    }
}
BENCHMARK(PlanEverySkillOnTheScreen)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
