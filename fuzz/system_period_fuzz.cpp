// The period windows of the lower (H1) and the upper (H2) part with any typed heights and any
// selection of their four lists.
#include <cstdint>

#include "calculators/system_period.h"
#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const bool upper = data.ConsumeBool();
    const calculators::SystemPart &part = upper ? calculators::kUpperPart : calculators::kLowerPart;
    calculators::SystemPeriodInputs inputs;
    inputs.periodSystem = fuzz::Selection(data, seismic::kPeriodSystemCount);
    inputs.increase = fuzz::Selection(data, 2);
    inputs.infill = fuzz::Selection(data, 2);
    inputs.lateralSystem = fuzz::Selection(data, seismic::kLateralSystemCount);
    inputs.totalHeight = fuzz::TypedText(data);
    inputs.partHeight = fuzz::TypedText(data);

    fuzz::Expectation expected {
        .results = { "Text3", "Label1(5)", "Label1(14)", "Label1(17)", "Label1(2)", "Label1(1)",
            "Label1(20)" },
        .numeric = { "Text3", "Label1(14)", "Label1(1)", "Label1(20)" },
        .refusable = { "Text1", "Text2" },
    };
    // The upper part shows its height exactly as typed, whatever it is; the lower part writes
    // back the number it read.
    if (upper)
        expected.echoControl = "Label1(2)";
    else
        expected.numeric.push_back("Label1(2)");
    const auto answer = calculators::CalculateSystemPeriod(part, inputs);
    fuzz::CheckOutcome(answer, calculators::SystemPeriodTexts, expected);
    if (const auto *result = std::get_if<calculators::SystemPeriodResult>(&answer);
        result && upper) {
        const fuzz::Shown outcome = calculators::SystemPeriodTexts(*result);
        fuzz::Expect(
            std::get<seismic::ResultTexts>(outcome)[4].text == "H2=" + inputs.partHeight + " m",
            "the upper part does not echo its height", fuzz::Describe(outcome));
    }
    return 0;
}
