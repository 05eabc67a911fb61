/*
 * Times rebuilding, searching and sliding the skill lists and a question, in a whole app window
 * driven without an event loop. Each benchmark builds its own Practising, which fills the session,
 * bypasses the login screen and opens the topic list. Input then goes in as key events to the
 * focused item, and time moves only when the code advances the clock. Painting ends every timed
 * iteration, so a result covers both the work and its picture.
 */
#include "maths/random_source.h"
#include "screen/learning_flow.h"
#include "shell/app_shell.h"
#include "ui/animator.h"
#include "ui/clock.h"
#include "ui/scroll_pane.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The budget of each of these is one frame, 16 ms, and each includes painting the whole canvas.
namespace mp {
namespace {

// The topic list of a student who has tried every skill.
struct Practising {
    Practising()
    {
        app.session.schoolid = "1";
        app.session.chosentier = "I";
        // The remainder spreads the marks from none to full: a skill of 3 marks with plcid 6 gets
        // 6 % 4 = 2.
        for (const PlcEntry& skill : builtInCatalogue())
            app.session.taskdata.push_back({std::string(skill.plc),
                                            std::string(skill.topic),
                                            std::string(skill.keyarea),
                                            {{std::string(skill.question), skill.plcid % (skill.marks + 1)}}});
        app.canvas.show();
        app.canvas.activateWindow();
        clock.advance(5000);
        find("loginscreen")->park();
        find("greybanner")->setAlpha(1);
        app.showMenu();
        app.context.learning->takeatestbuttonpress();
        clock.advance(1000);
        QCoreApplication::processEvents();
    }

    // Searches depth first, never testing `within` itself, and gives null where no item has the
    // name; the callers here use the result unchecked.
    ui::Item* find(const QString& name, const ui::Item* within = nullptr) const
    {
        for (ui::Item* child : (within ? within : app.canvas.root())->children())
            if (ui::Item* found = child->objectName() == name ? child : find(name, child))
                return found;
        return nullptr;
    }

    void press(Qt::Key key, const QString& text = {})
    {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent event(type, key, {}, text);
            QCoreApplication::sendEvent(&app.canvas, &event);
        }
    }

    void pressRow(const QString& screen, int index)
    {
        find(screen)->setEnabled(true); // even while it is leaving
        static_cast<ui::List*>(find("scrollPaneworm", find(screen)))->showRow(index)->setFocus();
        press(Qt::Key_Space);
    }

    void paint()
    {
        // No event loop runs between iterations, so deferred deletions are carried out here;
        // otherwise discarded items would pile up and slow later iterations.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(app.canvas.picture());
    }

    // Times the frames of the motions that `start` sets off, over and over.
    void slide(benchmark::State& state, const std::function<void()>& start)
    {
        for (auto _ : state) {
            // One iteration is one 16 ms frame. The cost of `start` falls in the frame that begins
            // a motion, so it is averaged over that motion's frames.
            if (app.canvas.animator().isIdle())
                start();
            clock.advance(16);
            paint();
        }
    }

    QTemporaryDir folder;
    // The clock and random source must be declared before the app, which is built from them and
    // destroyed first. The fixed date and seed keep runs alike.
    ui::Clock clock{QDate(2027, 1, 4).startOfDay()};
    RandomSource random{1};
    AppShell app{clock, random, {.storageFolder = folder.path()}};
};

constexpr int searchRow = 0;
constexpr int numberRow = 3;

void RebuildTheKeyAreasOfNumber(benchmark::State& state)
{
    Practising window;
    for (auto _ : state) {
        // The clock stands still in this loop, so the list is chosen from again without its slide
        // moving on.
        window.pressRow("topicselection", numberRow);
        window.paint();
    }
}
BENCHMARK(RebuildTheKeyAreasOfNumber)->Unit(benchmark::kMillisecond);

void RebuildTheSkillsOfAKeyArea(benchmark::State& state)
{
    Practising window;
    window.pressRow("topicselection", numberRow);
    window.clock.advance(1000);
    for (auto _ : state) {
        window.pressRow("subtopicselection", 6);
        window.paint();
    }
}
BENCHMARK(RebuildTheSkillsOfAKeyArea)->Unit(benchmark::kMillisecond);

void AnswerASearchKeystroke(benchmark::State& state)
{
    Practising window;
    window.pressRow("topicselection", searchRow);
    window.clock.advance(1000);
    ui::Item* box = window.find("studentname", window.find("searchplclist"));
    box->focusTarget()->setFocus();
    window.press(Qt::Key_E, "e");
    // Without this check, a box that took no key would still give a time, for painting alone.
    if (box->text() != "e")
        state.SkipWithError("the search did not open");
    for (auto _ : state) {
        // The box starts with "e", so the first iteration deletes it, the second types it again,
        // and so on; the result averages both.
        box->text().isEmpty() ? window.press(Qt::Key_E, "e") : window.press(Qt::Key_Backspace);
        window.paint();
    }
}
BENCHMARK(AnswerASearchKeystroke)->Unit(benchmark::kMillisecond);

void PaintAFrameOfListsSliding(benchmark::State& state)
{
    Practising window;
    ui::Item* keyAreas = window.find("subtopicselection");
    window.slide(state, [&] {
        // Called only when nothing moves, so the parked position tells which way to go: slide in
        // if parked, otherwise back out.
        if (keyAreas->y() == ui::parkedY)
            return window.pressRow("topicselection", numberRow);
        window.find("backtomenu", keyAreas)->setFocus();
        window.press(Qt::Key_Space);
    });
}
BENCHMARK(PaintAFrameOfListsSliding)->Unit(benchmark::kMillisecond);

void PaintAFrameOfQuestionsSliding(benchmark::State& state)
{
    Practising window;
    window.app.context.learning->transitiontochoosenchallenge({skillByQuestion("trigonometry1")}, RunOrigin::SkillLists,
                                                              Asking::Every);
    window.clock.advance(2000);
    window.slide(state, [&] {
        for (const char* button : {"markit", "resetquestion"}) {
            window.find(button)->setFocus();
            window.press(Qt::Key_Space);
            // These two 16 ms steps pass unpainted after each press, within the timed iteration.
            window.clock.advance(32);
        }
    });
}
BENCHMARK(PaintAFrameOfQuestionsSliding)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
