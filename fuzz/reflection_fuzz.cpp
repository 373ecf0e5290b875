// The reflection-factor window's calculation with any typed period and any soil selection.
#include <cstdint>

#include "calculators/reflection.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    calculators::ReflectionInputs inputs;
    // The soil list is given five rows as a literal here, not a seismic count constant.
    inputs.soil = fuzz::Selection(data, 5);
    inputs.period = fuzz::TypedText(data);

    // There are five result controls. All but Text8 must show a number, and a refusal may name
    // only Text1.
    static const fuzz::Expectation expected {
        .results = { "Text3", "Text2", "Text4", "Text8", "Text6" },
        .numeric = { "Text3", "Text2", "Text4", "Text6" },
        .refusable = { "Text1" },
    };
    fuzz::CheckOutcome(
        calculators::CalculateReflection(inputs), calculators::ReflectionTexts, expected);
    return 0;
}
