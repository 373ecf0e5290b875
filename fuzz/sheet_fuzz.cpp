// The building sheet's calculation with any typed height, weight and analytical periods and any
// selection of its lists: a refusal names one of the four boxes; otherwise every row and sentence
// is written for both directions, every row the answered lists give holds a number, no text
// shows a value that is not a finite number, the design period is the one the rule of T, 1.25 T
// and T(Etabs) gives, and the report and the copied lines are written as well.
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "seismic/seismic.h"
#include "sheet/building_sheet.h"
#include "sheet/sheet_report.h"

namespace {

sheet::SheetDirectionInputs Direction(FuzzedDataProvider &data)
{
    sheet::SheetDirectionInputs d;
    d.periodSystem = fuzz::Selection(data, seismic::kPeriodSystemCount);
    d.lateralSystem = fuzz::Selection(data, seismic::kLateralSystemCount);
    if (data.ConsumeBool())
        d.analyticalPeriod = fuzz::TypedText(data);
    return d;
}

// Every row and sentence of both directions; a number in every row whose quantity the answered
// lists give and the direction has (T(Etabs) and the drift set only with a typed T(Etabs)).
fuzz::Expectation Expected(const sheet::SheetResult *result)
{
    fuzz::Expectation e;
    for (std::size_t direction = 0; direction < sheet::kSheetDirectionNames.size(); ++direction) {
        const std::string name(sheet::kSheetDirectionNames[direction]);
        for (const sheet::QuantityInfo &info : sheet::kQuantities) {
            const std::string control = name + "(" + info.key + ")";
            e.results.push_back(control);
            if (result && sheet::Answered(*result, direction, info.quantity))
                e.numeric.push_back(control);
        }
        e.results.push_back(name + "(Case)");
        e.results.push_back(name + "(Checks)");
    }
    e.refusable = { "Text1", "Text2", "Text3", "Text4" };
    return e;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    sheet::SheetInputs inputs;
    inputs.infill = fuzz::Selection(data, 2);
    inputs.site.zone = fuzz::Selection(data, seismic::kHazardZoneCount);
    inputs.site.soil = fuzz::Selection(data, seismic::kSoilTypeCount);
    inputs.site.importance = fuzz::Selection(data, seismic::kImportanceGroupCount);
    inputs.increase = fuzz::Selection(data, 2);
    inputs.site.hazardClass = fuzz::Selection(data, seismic::kHazardClassCount);
    inputs.directions[0] = Direction(data);
    inputs.directions[1] = Direction(data);
    inputs.height = fuzz::TypedText(data);
    inputs.weight = fuzz::TypedText(data);

    const auto outcome = sheet::CalculateSheet(inputs);
    const auto written = [](const sheet::SheetResult &result) {
        return sheet::SheetWindowTexts(sheet::WriteSheet(result));
    };
    const auto *result = std::get_if<sheet::SheetResult>(&outcome);
    fuzz::CheckOutcome(outcome, written, Expected(result));
    if (!result)
        return 0;

    for (const sheet::SheetDirectionResult &d : result->directions) {
        const float T = d.empirical.T;
        const float T125 = d.increased.T;
        float design = result->increase.value_or(false) ? T125 : T;
        if (d.drift)
            design = d.drift->T >= T125 ? T125 : d.drift->T >= T ? d.drift->T : T;
        fuzz::Expect(d.designT == design, "design period against the rule of T, 1.25T, T(Etabs)");
    }
    const sheet::SheetTexts texts = sheet::WriteSheet(*result);
    const std::string paste = sheet::SheetPasteText(texts);
    fuzz::Expect(!fuzz::ShowsNonFinite(paste), "copied lines show nan/inf", paste);
    const std::string report = reports::DocumentText(
        sheet::SheetReport(inputs, *result, texts, { "program", "date", "", "", {} }));
    for (int direction = 0; direction < sheet::kSheetDirections; ++direction)
        for (const std::string &formula : sheet::SheetFormulas(*result, texts, direction))
            fuzz::Expect(!fuzz::ShowsNonFinite(formula), "a formula shows nan/inf", formula);
    fuzz::Expect(!fuzz::ShowsNonFinite(report), "the report shows nan/inf", report);
    return 0;
}
