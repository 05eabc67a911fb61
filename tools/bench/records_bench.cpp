/*
 * Times the turning of a full record of results into its written form and back, with one result
 * for each skill of the built-in catalogue. Both benchmarks build their input before the loop, so
 * each times one direction alone.
 */
#include "net/records.h"

#include "catalogue/catalogue.h"

#include <benchmark/benchmark.h>

namespace mp {
namespace {

// The record of a student who has tried every skill.
QString fullRecord()
{
    Results results;
    for (const PlcEntry& skill : builtInCatalogue())
        results.push_back({std::string(skill.plc),
                           std::string(skill.topic),
                           std::string(skill.keyarea),
                           {{std::string(skill.question), 1}}});
    return writeResults(results);
}

void readAllResults(benchmark::State& state)
{
    const QJsonValue record = fullRecord();
    for (auto _ : state)
        benchmark::DoNotOptimize(readResults(record));
}
BENCHMARK(readAllResults)->Unit(benchmark::kMillisecond);

void writeAllResults(benchmark::State& state)
{
    // Dereferenced unchecked, so this relies on the reader accepting whatever the writer produces.
    const Results results = *readResults(fullRecord());
    for (auto _ : state)
        benchmark::DoNotOptimize(writeResults(results));
}
BENCHMARK(writeAllResults)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace mp
