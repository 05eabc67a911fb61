#include "maths/expression.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace mp {
namespace {

constexpr double readingBudgetMs = 0.1;

// Reading one entry and comparing it with a part's forms, as marking does: a right entry, one of another form, and
// junk as long as the reader takes, under both readings. The slowest kind of entry on average must be in budget.
void readAndCompareTypedExpressions(benchmark::State& state)
{
    const AcceptedForms forms({"2x^2+3x-5", "3x+2x^2-5", "-5+2x^2+3x"});
    const AcceptedForms leading({"7"}, {.ignoresTrailing = true});
    const std::string entries[] = {"3x + 2x^2 - 5", "x(2x+3)-5", "2x^2+3x-5.0",
                                   std::string(100, '(') + std::string(100, '7'), std::string(200, '(')};
    std::vector<double> total(std::size(entries));
    for (auto _ : state)
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(forms.accepts(entries[i]));
            benchmark::DoNotOptimize(leading.accepts(entries[i]));
            total[i] += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        }
    const double slowest = *std::ranges::max_element(total) / 2 / static_cast<double>(state.iterations());
    state.counters["slowest_ms"] = slowest;
    if (slowest >= readingBudgetMs)
        state.SkipWithError(("an entry took " + std::to_string(slowest) + " ms to read and compare").c_str());
}

} // namespace

BENCHMARK(readAndCompareTypedExpressions)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace mp
