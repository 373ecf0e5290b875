// The model operations, the number display and one calculate press of each pure calculation.
#include <benchmark/benchmark.h>

#include "calculators/coefficients.h"
#include "calculators/reflection.h"
#include "seismic/display.h"
#include "seismic/parse.h"
#include "seismic/seismic.h"

namespace {

// T steps by 0.01 from 0 to just past 4.5 and then wraps back to 0. Successive iterations
// therefore ask for about 450 different periods across the spectrum, not the same one each time.
void ReflectionFactor(benchmark::State &state)
{
    // Looked up once before the loop, so only the factor itself is timed.
    const auto soil = seismic::SoilParametersFor(seismic::SoilType::II);
    float T = 0.0f;
    for (auto _ : state) {
        T = T > 4.5f ? 0.0f : T + 0.01f;
        benchmark::DoNotOptimize(
            seismic::ReflectionFactorB(T, soil, seismic::HazardClass::VeryHighAndHigh));
    }
}
BENCHMARK(ReflectionFactor);

// Each stage feeds the next: the period gives B, and B gives the coefficient. Base shear then
// comes from c.C and K from the period. Unlike the benchmark above, the soil lookup here is inside
// the loop, so its cost is counted.
void EmpiricalToCoefficient(benchmark::State &state)
{
    for (auto _ : state) {
        const float T
            = seismic::EmpiricalPeriod(20.0f, seismic::PeriodSystem::SteelMomentFrame, 1.0f, 1.0f);
        const float B
            = seismic::ReflectionFactorB(T, seismic::SoilParametersFor(seismic::SoilType::II),
                seismic::HazardClass::VeryHighAndHigh);
        const auto c = seismic::SeismicCoefficient(B, 0.3f, 1.0f, 5.0f);
        benchmark::DoNotOptimize(seismic::BaseShear(1000.0f, c.C));
        benchmark::DoNotOptimize(seismic::DistributionExponentK(T));
    }
}
BENCHMARK(EmpiricalToCoefficient);

void FormatRoundedFloat(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(seismic::FormatRounded(0.09625f, 4));
}
BENCHMARK(FormatRoundedFloat);

void FormatShortestDouble(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(seismic::FormatShortest(1.0 / 3.0));
}
BENCHMARK(FormatShortestDouble);

void ParseTyped(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(seismic::ParseSingle(" ۱۲٫۵ "));
}
BENCHMARK(ParseTyped);

// std::get throws if the calculation returns its other alternative, so a failing input stops the
// benchmark instead of timing an error path.
void EmpiricalPress(benchmark::State &state)
{
    // In the order Form_Tarvan::ReadInputs fills them: height 20, weight 1000, infill entry 1, the
    // site, period system 0, lateral system 19, increase entry 0.
    const calculators::EmpiricalInputs in { "20", "1000", 1, { 1, 1, 2, 0 }, 0, 19, 0 };
    for (auto _ : state)
        benchmark::DoNotOptimize(calculators::EmpiricalTexts(
            std::get<calculators::EmpiricalResult>(calculators::CalculateEmpirical(in))));
}
BENCHMARK(EmpiricalPress);

void AnalyticalPress(benchmark::State &state)
{
    const calculators::AnalyticalInputs in { "1", "1000", 0, { 0, 1, 2, 0 }, 0, 0 };
    for (auto _ : state)
        benchmark::DoNotOptimize(calculators::AnalyticalTexts(
            std::get<calculators::AnalyticalResult>(calculators::CalculateAnalytical(in))));
}
BENCHMARK(AnalyticalPress);

void ReflectionPress(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calculators::ReflectionTexts(
            std::get<calculators::ReflectionResult>(calculators::CalculateReflection({ "1", 1 }))));
}
BENCHMARK(ReflectionPress);

} // namespace
