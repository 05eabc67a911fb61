#include "revision/revision_calendar.h"
#include "ui/canvas.h"
#include "ui/clock.h"

#include <benchmark/benchmark.h>

namespace mp {

// Budget: one frame, 16 ms.
static void PlaceEverySkillAndRedraw(benchmark::State& state)
{
    Skills queue;
    Results results;
    for (const PlcEntry& skill : builtInCatalogue()) {
        queue.push_back(&skill);
        results.push_back({std::string(skill.plc), {}, {}, {{std::string(skill.question), 1}}});
    }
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

} // namespace mp
