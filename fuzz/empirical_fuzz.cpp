// The empirical-period calculator's calculation with any typed height and weight and any
// selection of its eight lists.
#include <cstdint>

#include "calculators/coefficients.h"
#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    calculators::EmpiricalInputs inputs;
    // As with every list here, the byte order of these draws fixes the mapping from input to
    // fields. Here the draws include a second two-row list, increase, taken between the lateral
    // system and the hazard class.
    inputs.infill = fuzz::Selection(data, 2);
    inputs.site.zone = fuzz::Selection(data, seismic::kHazardZoneCount);
    inputs.site.soil = fuzz::Selection(data, seismic::kSoilTypeCount);
    inputs.site.importance = fuzz::Selection(data, seismic::kImportanceGroupCount);
    inputs.periodSystem = fuzz::Selection(data, seismic::kPeriodSystemCount);
    inputs.lateralSystem = fuzz::Selection(data, seismic::kLateralSystemCount);
    inputs.increase = fuzz::Selection(data, 2);
    inputs.site.hazardClass = fuzz::Selection(data, seismic::kHazardClassCount);
    inputs.height = fuzz::TypedText(data);
    inputs.weight = fuzz::TypedText(data);

    // Here there are 17 result controls, in the order EmpiricalTexts writes them. The 11 numeric
    // ones must each show a number. Text9 and the Label1 rows 5 and 14 to 17 may be written
    // without one. A refusal may point only at Text1 or Text2.
    static const fuzz::Expectation expected {
        .results = { "Text7", "Text3", "Text4", "Text8", "Text9", "Text6", "Text11", "Text5",
            "Label1(5)", "Label1(14)", "Label1(17)", "Label1(16)", "Label1(15)", "Label1(19)",
            "Label1(20)", "Label1(21)", "Label1(22)" },
        .numeric = { "Text7", "Text3", "Text4", "Text8", "Text6", "Text11", "Text5", "Label1(19)",
            "Label1(20)", "Label1(21)", "Label1(22)" },
        .refusable = { "Text1", "Text2" },
    };
    // Any failed check aborts the run, keeping the input for libFuzzer.
    fuzz::CheckOutcome(
        calculators::CalculateEmpirical(inputs), calculators::EmpiricalTexts, expected);
    return 0;
}
