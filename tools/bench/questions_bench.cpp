#include "questions/registry.h"
#include "ui/canvas.h"
#include "ui/clock.h"
#include "ui/question_view.h"
#include "ui/worked_panel.h"

#include <QCoreApplication>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <map>
#include <vector>

namespace mp {
namespace {

constexpr double setUpBudgetMs = 1;
constexpr double frameBudgetMs = 16;
// No question or page takes much longer to show than the others: its figures' labels are placed as cheaply as any
// text.
constexpr double slowestOverMedian = 4;
constexpr double growthBudgetKb = 256;

// The average processor time that each generator or page took, in milliseconds.
class Timings
{
public:
    // Times the work, repeated, as one round, and keeps for each name the least of all its rounds, so that a moment
    // when the machine is busy elsewhere is not taken for the cost of the work: one such moment made a different
    // question the slowest in each run. Every name is timed alike, so the slowest and the median are still measured
    // side by side.
    void measure(const std::string& name, int repeats, const std::function<void()>& work, int rounds = 1)
    {
        for (int round = 0; round < rounds; ++round) {
            const std::clock_t start = std::clock();
            for (int i = 0; i < repeats; ++i)
                work();
            const double ms = 1000.0 * (std::clock() - start) / CLOCKS_PER_SEC / repeats;
            const auto [kept, first] = milliseconds.try_emplace(name, ms);
            if (!first)
                kept->second = std::min(kept->second, ms);
        }
    }

    // Names the slowest, and fails the benchmark when it is over the budget, or, where a most is given, more than
    // that many times the median.
    void report(benchmark::State& state, double budget, double mostOverMedian = 0) const
    {
        const auto& [name, slowest] =
            *std::ranges::max_element(milliseconds, {}, &decltype(milliseconds)::value_type::second);
        std::vector<double> times;
        for (const auto& [each, ms] : milliseconds)
            times.push_back(ms);
        std::ranges::nth_element(times, times.begin() + times.size() / 2);
        const double median = times[times.size() / 2];
        state.counters["measured"] = milliseconds.size();
        state.counters["slowest_ms"] = slowest;
        state.counters["median_ms"] = median;
        state.SetLabel(name);
        // BENCH_EACH=1 lists every generator or page with its time, to find one family's slowest.
        if (std::getenv("BENCH_EACH"))
            for (const auto& [each, ms] : milliseconds)
                std::fprintf(stderr, "%s %.3f\n", each.c_str(), ms);
        if (slowest >= budget)
            state.SkipWithError((name + " is over its budget: " + std::to_string(slowest) + " ms").c_str());
        else if (mostOverMedian > 0 && slowest > mostOverMedian * median)
            state.SkipWithError((name + " takes " + std::to_string(slowest / median) + " times the median of " +
                                 std::to_string(median) + " ms")
                                    .c_str());
    }

private:
    std::map<std::string, double> milliseconds;
};

// A canvas that shows one question after another, as a run of questions does.
struct Stage {
    void show(const std::string& key)
    {
        if (view)
            view->discard();
        view = new ui::QuestionView(canvas.root(), createQuestion(key, random), ui::qs(key));
        paint();
    }

    void paint()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(canvas.picture());
    }

    RandomSource random{1};
    ui::Clock clock{QDateTime::currentDateTime()};
    ui::Canvas canvas{clock};
    ui::QuestionView* view = nullptr;
};

void setUpEveryQuestion(benchmark::State& state)
{
    RandomSource random(1);
    Timings timings;
    for (auto _ : state)
        for (const std::string& key : questionKeys())
            timings.measure(
                key, 200, [&] { benchmark::DoNotOptimize(createQuestion(key, random)); }, 3);
    timings.report(state, setUpBudgetMs);
}
BENCHMARK(setUpEveryQuestion)->Iterations(1)->Unit(benchmark::kMillisecond);

void paintEveryQuestion(benchmark::State& state)
{
    // A generator's draws differ in cost, so each is timed over the same draws, as many as a short lesson shows, in
    // every round. The rounds are a pass over every generator each, so that a busy moment of the machine, which may
    // last seconds, spoils one round of a generator and not all of them.
    constexpr int rounds = 3, draws = 20;
    Stage stage;
    Timings timings;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round)
            for (const std::string& key : questionKeys()) {
                stage.show(key); // loads the fonts
                stage.random = RandomSource(1);
                timings.measure(key, draws, [&] { stage.show(key); });
            }
    timings.report(state, frameBudgetMs, slowestOverMedian);
}
BENCHMARK(paintEveryQuestion)->Iterations(1)->Unit(benchmark::kMillisecond);

// Each page is timed from the first draw whose parts name it; a few draws of each generator reach the pages of every
// scenario. As for the questions, each round is a pass over every page, and each page keeps its least.
void paintEveryPage(benchmark::State& state)
{
    constexpr int rounds = 3, drawsPerGenerator = 30, repeats = 10;
    struct FirstDraw {
        std::string key;
        int seed;
    };
    Stage stage;
    auto* panel = new ui::WorkedPanel(stage.canvas.root());
    const auto showMarked = [&](const std::string& key, int seed) {
        stage.random = RandomSource(seed);
        stage.show(key);
        stage.view->markitbuttonpress();
    };
    std::map<int, FirstDraw> pages;
    for (const std::string& key : questionKeys())
        for (int seed = 1; seed <= drawsPerGenerator; ++seed) {
            showMarked(key, seed);
            for (const Part& part : stage.view->question().parts())
                if (part.pageNumber != 0)
                    pages.try_emplace(part.pageNumber, FirstDraw{key, seed});
        }
    Timings timings;
    for (auto _ : state)
        for (int round = 0; round < rounds; ++round)
            for (const auto& [number, first] : pages) {
                showMarked(first.key, first.seed);
                timings.measure("page " + std::to_string(number), repeats, [&, number = number] {
                    panel->workingoutbuttonpress(number, stage.view->question());
                    panel->setAlpha(1);
                    stage.paint();
                });
                panel->moveworkingout();
            }
    timings.report(state, frameBudgetMs, slowestOverMedian);
}
BENCHMARK(paintEveryPage)->Iterations(1)->Unit(benchmark::kMillisecond);

void showAndDiscardQuestions(benchmark::State& state)
{
    Stage stage;
    const std::vector<std::string> keys = questionKeys();
    // Each count ends on the same generator, so that the same is on show.
    const auto kilobytesAfter = [&](std::size_t questions) {
        for (std::size_t i = questions; i-- > 0;)
            stage.show(keys[i % keys.size()]);
        return mallinfo2().uordblks / 1024.0;
    };
    // Qt's caches of fonts and glyphs fill first.
    const double before = kilobytesAfter(1000);
    double growth = 0;
    for (auto _ : state)
        growth = kilobytesAfter(2000) - before;
    state.counters["growth_kB"] = growth;
    if (growth > growthBudgetKb)
        state.SkipWithError(("memory grew by " + std::to_string(growth) + " kB").c_str());
}
BENCHMARK(showAndDiscardQuestions)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
