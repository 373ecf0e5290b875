// The analytical-period calculator's calculation with any typed period and weight and any
// selection of its seven lists.
#include <cstdint>

#include "calculators/coefficients.h"
#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    calculators::AnalyticalInputs inputs;
    // Each Selection and TypedText consumes bytes in call order, so this order fixes how a fuzz
    // input maps to the inputs. Once the bytes run out, the range draw in Selection returns its
    // minimum 0, so every later list is left unselected.
    inputs.infill = fuzz::Selection(data, 2);
    inputs.site.zone = fuzz::Selection(data, seismic::kHazardZoneCount);
    inputs.site.soil = fuzz::Selection(data, seismic::kSoilTypeCount);
    inputs.site.importance = fuzz::Selection(data, seismic::kImportanceGroupCount);
    inputs.periodSystem = fuzz::Selection(data, seismic::kPeriodSystemCount);
    inputs.lateralSystem = fuzz::Selection(data, seismic::kLateralSystemCount);
    inputs.site.hazardClass = fuzz::Selection(data, seismic::kHazardClassCount);
    inputs.period = fuzz::TypedText(data);
    inputs.weight = fuzz::TypedText(data);

    // Built once per process. There are 19 result controls, in the order AnalyticalTexts writes
    // them. Only the 10 numeric ones must show a digit outside a symbol, and a refusal may name
    // only Text1 or Text2.
    static const fuzz::Expectation expected {
        .results = { "Text10", "Text3", "Text4", "Text8", "Text9", "Text6", "Text5", "Text7",
            "Text12", "Text11", "Label1(1)", "Label1(14)", "Label1(17)", "Label1(16)", "Label1(15)",
            "Label1(19)", "Label1(20)", "Label1(21)", "Label1(22)" },
        .numeric = { "Text10", "Text3", "Text4", "Text8", "Text6", "Text5", "Label1(19)",
            "Label1(20)", "Label1(21)", "Label1(22)" },
        .refusable = { "Text1", "Text2" },
    };
    // CheckOutcome aborts at the first failed check, so libFuzzer keeps the input; reaching the
    // return means every check passed.
    fuzz::CheckOutcome(
        calculators::CalculateAnalytical(inputs), calculators::AnalyticalTexts, expected);
    return 0;
}
