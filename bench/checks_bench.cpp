// The checks after the analysis on a large paste: a 50-story building with 200 output cases, its
// Story Drifts table alone 10,000 rows (one per story and case), beside the diaphragm drifts,
// story forces, base reactions, story heights and modal table of the cases that have a role. The
// steps timed one after the other: reading, reading and every check, and that with the texts and
// the JSON the command line writes. The goal for reading and every check is below 100 ms.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench/large_paste.h"
#include "checks/checks.h"
#include "checks/checks_json.h"
#include "checks/checks_texts.h"

namespace {

checks::ChecksInputs Inputs()
{
    checks::ChecksInputs inputs;
    inputs.cd = { 5.5, 5.0 };
    inputs.planDimension = { 40.0, 25.0 };
    inputs.scaleFactors = { { "SPECX", 9.80665 }, { "SPECY", 9.80665 } };
    return inputs;
}

std::size_t Rows(const checks::TableSet &t)
{
    return t.storyDrifts->rows.size() + t.diaphragmDrifts->rows.size() + t.storyForces->rows.size()
        + t.baseReactions->rows.size() + t.heights->rows.size() + t.modal->rows.size();
}

void Read(benchmark::State &state)
{
    const std::string &text = bench::LargePaste();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto read = checks::ReadTablesText(text);
        rows = Rows(std::get<checks::ReadTables>(read).tables);
        benchmark::DoNotOptimize(read);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(Read)->Unit(benchmark::kMillisecond);

void ReadAndCheck(benchmark::State &state)
{
    const std::string &text = bench::LargePaste();
    const checks::ChecksInputs inputs = Inputs();
    std::size_t resultRows = 0;
    for (auto _ : state) {
        auto read = checks::ReadTablesText(text);
        const checks::TableSet &tables = std::get<checks::ReadTables>(read).tables;
        const checks::ChecksResult result
            = checks::RunChecks(tables, checks::RolesFor(tables), inputs);
        resultRows
            = result.drift.rows.size() + result.torsion.rows.size() + result.stability.rows.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["result rows"] = static_cast<double>(resultRows);
}
BENCHMARK(ReadAndCheck)->Unit(benchmark::kMillisecond);

void ReadCheckAndWrite(benchmark::State &state)
{
    const std::string &text = bench::LargePaste();
    const checks::ChecksInputs inputs = Inputs();
    for (auto _ : state) {
        auto read = checks::ReadTablesText(text);
        const checks::TableSet &tables = std::get<checks::ReadTables>(read).tables;
        const checks::ChecksResult result
            = checks::RunChecks(tables, checks::RolesFor(tables), inputs);
        checks::ChecksTexts texts = checks::WriteChecks(result);
        std::string json = checks::ChecksJson(result);
        benchmark::DoNotOptimize(texts);
        benchmark::DoNotOptimize(json);
    }
}
BENCHMARK(ReadCheckAndWrite)->Unit(benchmark::kMillisecond);

} // namespace
