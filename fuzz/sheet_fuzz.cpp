// The building sheet's calculation with any typed height, weight and analytical periods and any
// selection of its lists: a refusal names one of the four boxes; otherwise every row and sentence
// is written for both directions, no text shows a value that is not a finite number, the design
// period is the one the rule of T, 1.25 T and T(Etabs) gives, and the report and the copied
// lines are written as well.
#include <cstdint>

#include "calculators/building_sheet.h"
#include "calculators/sheet_report.h"
#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"

namespace {

calculators::SheetDirectionInputs Direction(FuzzedDataProvider &data)
{
    calculators::SheetDirectionInputs d;
    d.periodSystem = fuzz::Selection(data, seismic::kPeriodSystemCount);
    d.lateralSystem = fuzz::Selection(data, seismic::kLateralSystemCount);
    if (data.ConsumeBool())
        d.analyticalPeriod = fuzz::TypedText(data);
    return d;
}

const fuzz::Expectation &Expected()
{
    static const fuzz::Expectation expected = [] {
        fuzz::Expectation e;
        for (const std::string_view name : calculators::kSheetDirectionNames) {
            for (const calculators::SheetRowKey &key : calculators::kSheetRowKeys) {
                const std::string control = std::string(name) + "(" + key.key + ")";
                e.results.push_back(control);
                const std::string_view k = key.key;
                if (k != "Tetabs" && !k.starts_with("drift"))
                    e.numeric.push_back(control);
            }
            e.results.push_back(std::string(name) + "(Case)");
            e.results.push_back(std::string(name) + "(Checks)");
        }
        e.refusable = { "Text1", "Text2", "Text3", "Text4" };
        return e;
    }();
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    calculators::SheetInputs inputs;
    inputs.infill = fuzz::Selection(data, 2);
    inputs.zone = fuzz::Selection(data, seismic::kHazardZoneCount);
    inputs.soil = fuzz::Selection(data, seismic::kSoilTypeCount);
    inputs.importance = fuzz::Selection(data, seismic::kImportanceGroupCount);
    inputs.increase = fuzz::Selection(data, 2);
    inputs.hazardClass = fuzz::Selection(data, seismic::kHazardClassCount);
    inputs.directions[0] = Direction(data);
    inputs.directions[1] = Direction(data);
    inputs.height = fuzz::TypedText(data);
    inputs.weight = fuzz::TypedText(data);

    const auto outcome = calculators::CalculateSheet(inputs);
    const auto written = [](const calculators::SheetResult &result) {
        return calculators::SheetWindowTexts(calculators::WriteSheet(result));
    };
    fuzz::CheckOutcome(outcome, written, Expected());
    const auto *result = std::get_if<calculators::SheetResult>(&outcome);
    if (!result)
        return 0;

    for (const calculators::SheetDirectionResult &d : result->directions) {
        const float T = d.empirical.T;
        const float T125 = d.increased.T;
        float design = result->increaseChosen ? T125 : T;
        if (d.drift)
            design = d.drift->T >= T125 ? T125 : d.drift->T >= T ? d.drift->T : T;
        fuzz::Expect(d.designT == design, "design period against the rule of T, 1.25T, T(Etabs)");
    }
    const calculators::SheetTexts texts = calculators::WriteSheet(*result);
    const std::string paste = calculators::SheetPasteText(texts);
    fuzz::Expect(!fuzz::ShowsNonFinite(paste), "copied lines show nan/inf", paste);
    const std::string html
        = calculators::SheetReportHtml(inputs, *result, texts, { "program", "date", "", "" });
    for (int direction = 0; direction < calculators::kSheetDirections; ++direction)
        for (const std::string &formula : calculators::SheetFormulas(*result, texts, direction))
            fuzz::Expect(!fuzz::ShowsNonFinite(formula), "a formula shows nan/inf", formula);
    fuzz::Expect(!html.empty(), "no report");
    return 0;
}
