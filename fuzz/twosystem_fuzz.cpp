// The two-system calculator's calculation with any six typed values and any selection of its
// four lists.
#include <cstdint>

#include "calculators/twosystem.h"
#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    calculators::TwoSystemInputs inputs;
    inputs.site.zone = fuzz::Selection(data, seismic::kHazardZoneCount);
    inputs.site.soil = fuzz::Selection(data, seismic::kSoilTypeCount);
    inputs.site.importance = fuzz::Selection(data, seismic::kImportanceGroupCount);
    inputs.site.hazardClass = fuzz::Selection(data, seismic::kHazardClassCount);
    for (std::string *text :
        { &inputs.T1, &inputs.H1, &inputs.Ru1, &inputs.T2, &inputs.H2, &inputs.Ru2 })
        *text = fuzz::TypedText(data);

    static const fuzz::Expectation expected {
        .results = { "Text10", "Text3", "Text8", "Text9", "Text6", "Text5", "Label1(11)",
            "Label1(12)", "Label1(13)" },
        .numeric = { "Text10", "Text3", "Text8", "Text6", "Text5", "Label1(11)", "Label1(12)",
            "Label1(13)" },
        // A zero period without a soil type sends the user to the soil list.
        .refusable = { "Text1", "Text2", "Text13", "Text14", "Text15", "Text16", "List3" },
    };
    fuzz::CheckOutcome(
        calculators::CalculateTwoSystem(inputs), calculators::TwoSystemTexts, expected);
    return 0;
}
