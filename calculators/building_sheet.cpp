/*
 * Computes the two-direction building sheet from the typed inputs and writes it out as rows,
 * sentences and clipboard text. CalculateSheet runs the empirical calculation twice per direction,
 * without and with the 25 percent increase, and runs the analytical one when a T(Etabs) is typed.
 * It then picks the design period and evaluates the coefficients there; the first refusal from any
 * step ends the whole sheet. WriteSheet turns the result into SheetTexts, which SheetWindowTexts
 * maps onto the window's controls by key and SheetPasteText onto clipboard lines. ShownCompared
 * picks the digits so that compared periods and heights read in the order of the numbers held.
 */
#include "calculators/building_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calculators/reflection.h"
#include "seismic/display.h"
#include "seismic/parse.h"

namespace calculators {
namespace {

using seismic::FormatRounded;
using seismic::FormatShortest;

// An analytical period is given unless its box holds nothing but blanks.
bool Given(std::string_view typed)
{
    // Only an Empty parse error means "not given". A number, or any other error, counts as given,
    // so a mistyped period goes on to ReadNumber and is refused there instead of being skipped.
    const auto parsed = seismic::ParseSingle(typed);
    const auto *error = std::get_if<seismic::ParseError>(&parsed);
    return !error || *error != seismic::ParseError::Empty;
}

// The analytical calculation names its own box and caption; on the sheet the period of a
// direction has its own.
seismic::Refusal OnSheet(seismic::Refusal refusal, int direction)
{
    // Refusals naming any control other than Text1 pass unchanged. For Text1 the control becomes
    // Text3 or Text4 by direction. Only the first quoted analytical caption in the message is
    // swapped; a message without that caption keeps its text but still points at the sheet's box.
    if (refusal.control != "Text1")
        return refusal;
    refusal.control = kSheetPeriodBoxes[static_cast<std::size_t>(direction)];
    const std::string theirs = "«" + std::string(kAnalyticalPeriodCaption) + "»";
    const std::string ours
        = "«" + std::string(kSheetPeriodCaptions[static_cast<std::size_t>(direction)]) + "»";
    if (const auto at = refusal.message.find(theirs); at != std::string::npos)
        refusal.message.replace(at, theirs.size(), ours);
    return refusal;
}

// All seven coefficients must be finite; a single infinity or NaN refuses the whole sheet.
bool Finite(const Coefficients &c)
{
    return std::isfinite(c.B1) && std::isfinite(c.N) && std::isfinite(c.B) && std::isfinite(c.C)
        && std::isfinite(c.Cmin) && std::isfinite(c.V) && std::isfinite(c.K);
}

// Exactly one height entry is pushed, from the first branch that matches: no lateral system, a
// positive Hmax compared with H (H equal to Hmax counts as within the limit), or an Hmax of zero
// or less. AnalyticalAboveIncreased needs T(Etabs) strictly above 1.25T, so at equality the design
// still uses 1.25T but no check is added.
std::vector<SheetCheck> Checks(const SheetDirectionResult &d, float H)
{
    std::vector<SheetCheck> checks;
    const seismic::LateralSystem &system = d.empirical.system;
    if (!d.lateralSystem)
        checks.push_back(SheetCheck::NoSystemChosen);
    else if (system.Hmax > 0.0f)
        checks.push_back(
            H > system.Hmax ? SheetCheck::HeightAboveLimit : SheetCheck::HeightWithinLimit);
    else
        checks.push_back(SheetCheck::HeightLimitNotTabulated);
    if (static_cast<double>(d.designCBeforeMinimum) < d.design.Cmin)
        checks.push_back(SheetCheck::MinimumGoverns);
    if (d.drift && d.drift->T > d.increased.T)
        checks.push_back(SheetCheck::AnalyticalAboveIncreased);
    return checks;
}

} // namespace

// Shared site fields come from the sheet and the two systems from the chosen direction. `increase`
// is the list index passed to the empirical calculator: CalculateSheet passes 0 for the plain run
// and 1 for the 1.25T run, never the user's own List7 choice.
EmpiricalInputs EmpiricalInputsOf(const SheetInputs &in, int direction, int increase)
{
    const SheetDirectionInputs &d = in.directions[static_cast<std::size_t>(direction)];
    return { in.height, in.weight, in.infill, in.zone, in.soil, in.importance, d.periodSystem,
        d.lateralSystem, increase, in.hazardClass };
}

// The direction's typed period goes in as text; the analytical calculator parses it itself.
AnalyticalInputs AnalyticalInputsOf(const SheetInputs &in, int direction)
{
    const SheetDirectionInputs &d = in.directions[static_cast<std::size_t>(direction)];
    return { d.analyticalPeriod, in.weight, in.infill, in.zone, in.soil, in.importance,
        d.periodSystem, d.lateralSystem, in.hazardClass };
}

// X is worked before Y, so a refusal in X returns before Y is tried. Both empirical runs are made
// even when the user chose no increase, because the design case compares T(Etabs) with both T and
// 1.25T.
seismic::Outcome<SheetResult> CalculateSheet(const SheetInputs &in)
{
    std::array<std::optional<SheetDirectionResult>, kSheetDirections> directions;
    for (int index = 0; index < kSheetDirections; ++index) {
        const auto plain = CalculateEmpirical(EmpiricalInputsOf(in, index, 0));
        if (const auto *refusal = std::get_if<seismic::Refusal>(&plain))
            return *refusal;
        const auto increased = CalculateEmpirical(EmpiricalInputsOf(in, index, 1));
        if (const auto *refusal = std::get_if<seismic::Refusal>(&increased))
            return *refusal;

        const auto slot = static_cast<std::size_t>(index);
        const SheetDirectionInputs &typed = in.directions[slot];
        std::optional<AnalyticalResult> drift;
        // The period is read here with the sheet's own box and caption, so a malformed or
        // non-positive value is refused as Text3 or Text4 before the analytical calculator sees
        // it.
        if (Given(typed.analyticalPeriod)) {
            const auto read = seismic::ReadNumber(
                typed.analyticalPeriod, kSheetPeriodBoxes[slot], kSheetPeriodCaptions[slot]);
            if (const auto *refusal = std::get_if<seismic::Refusal>(&read))
                return *refusal;
            if (std::get<float>(read) <= 0.0f)
                return seismic::Refusal { kSheetPeriodBoxes[slot],
                    "زمان تناوب تحلیلی باید بیشتر از صفر باشد؛ لطفا مقدار خانه «"
                        + std::string(kSheetPeriodCaptions[slot])
                        + "» را اصلاح کنید یا آن را خالی بگذارید." };
            const auto analytical = CalculateAnalytical(AnalyticalInputsOf(in, index));
            if (const auto *refusal = std::get_if<seismic::Refusal>(&analytical))
                return OnSheet(*refusal, index);
            drift = std::get<AnalyticalResult>(analytical);
        }

        // The design fields start as placeholders that the branches below fill. designCase stays
        // AsChosen only when no T(Etabs) was given.
        SheetDirectionResult d { std::get<EmpiricalResult>(plain),
            std::get<EmpiricalResult>(increased), drift, typed.periodSystem, typed.lateralSystem,
            DesignPeriodCase::AsChosen, 0.0f, {}, 0.0f, std::nullopt, {} };
        const float T = d.empirical.T;
        const float T125 = d.increased.T;
        // Example with T = 0.5 and 1.25T = 0.625: T(Etabs) 0.7 or 0.625 gives Increased at 0.625;
        // 0.55 or 0.5 gives Analytical at that value; 0.45 gives Empirical at 0.5. Without
        // T(Etabs), 1.25T is used only when IncreaseFactor of the user's list equals
        // seismic::kIncrease.
        if (!drift) {
            d.designT = IncreaseFactor(in.increase) == seismic::kIncrease ? T125 : T;
        } else if (drift->T >= T125) {
            d.designCase = DesignPeriodCase::Increased;
            d.designT = T125;
        } else if (drift->T >= T) {
            d.designCase = DesignPeriodCase::Analytical;
            d.designT = drift->T;
        } else {
            d.designCase = DesignPeriodCase::Empirical;
            d.designT = T;
        }
        const Site &site = d.empirical.site;
        const seismic::LateralSystem &system = d.empirical.system;
        // The coefficients are evaluated afresh at designT, since in the Analytical case the
        // period comes from the drift run. W, site and system come from the plain empirical run.
        d.design = Evaluate(d.designT, d.empirical.W, site, system);
        if (!Finite(d.design)) // each period was shown by a calculator already; kept for safety
            return seismic::Refusal { kSheetHeightBox,
                "با اين مقادير نتايج از محدوده اعداد قابل نمايش خارج مي شوند؛ لطفا مقادير را اصلاح "
                "کنيد." };
        // C before the minimum is kept so that Checks can tell whether Cmin governed. The drift
        // value is kept the same way for T(Etabs).
        d.designCBeforeMinimum
            = seismic::CoefficientBeforeMinimum(d.design.B, site.A, site.I, system.Ru);
        if (drift)
            d.driftCBeforeMinimum = seismic::CoefficientBeforeMinimum(
                drift->coefficients.B, site.A, site.I, system.Ru);
        d.checks = Checks(d, d.empirical.H);
        directions[slot] = std::move(d);
    }
    // Every slot is filled by now, because each refusal returned earlier. H, W and site come from
    // X's plain run, since height, weight and site inputs are the same for both directions.
    const SheetDirectionResult &x = *directions[0];
    return SheetResult { x.empirical.H, x.empirical.W, InfillFactor(in.infill),
        IncreaseFactor(in.increase) == seismic::kIncrease, in.increase.has_value(),
        x.empirical.site, { std::move(*directions[0]), std::move(*directions[1]) } };
}

// A left-to-right mark after "T(Etabs)" where Persian follows it: without one, its closing
// parenthesis would take the sentence's direction and stand mirrored before the symbol.
const std::array<SheetRowKey, 22> kSheetRowKeys = { {
    { "T", "زمان تناوب تجربی T به ثانیه" },
    { "T125", "زمان تناوب تجربی افزوده 1.25T به ثانیه" },
    { "Tetabs", "زمان تناوب تحلیلی T(Etabs)\u200E به ثانیه" },
    { "Tdesign", "زمان تناوب طرح به ثانیه" },
    { "B1", "ضریب شکل طیف B1" },
    { "N", "ضریب اصلاح طیف N" },
    { "B", "ضریب بازتاب ساختمان B" },
    { "C", "ضریب زلزله C" },
    { "Cmin", "ضریب زلزله حداقل Cmin" },
    { "V", "برش پایه V به تن" },
    { "K", "توان توزیع نیرو در ارتفاع K" },
    { "Ru", "ضریب رفتار سازه Ru" },
    { "Omega0", "ضریب اضافه مقاومت سازه Ω0" },
    { "Cd", "ضریب بزرگنمایی تغییر مکان Cd" },
    { "Hmax", "حداکثر ارتفاع مجاز Hmax" },
    { "driftB1", "ضریب شکل طیف B1" },
    { "driftN", "ضریب اصلاح طیف N" },
    { "driftB", "ضریب بازتاب ساختمان B" },
    { "driftC", "ضریب زلزله C" },
    { "driftCmin", "ضریب زلزله حداقل Cmin" },
    { "driftV", "برش پایه V به تن" },
    { "driftK", "توان توزیع نیرو در ارتفاع K" },
} };

// A linear search over the table. A key not in the table gives an empty label rather than failing.
// The drift keys carry the same captions as the design ones, so rows are told apart only by key.
std::string_view SheetRowLabel(std::string_view key)
{
    for (const SheetRowKey &row : kSheetRowKeys)
        if (key == row.key)
            return row.label;
    return {};
}

namespace {

SheetRow Row(const char *key, std::string value)
{
    return { key, std::string(SheetRowLabel(key)), std::move(value) };
}

// B1 N B C Cmin V K, with "drift" before the key for the set from T(Etabs).
std::vector<SheetRow> CoefficientRows(const Coefficients &c, const std::string &prefix)
{
    // The prefix is joined to the key, so "drift" + "C" looks up "driftC" and an empty prefix
    // looks up the design keys.
    const auto row = [&prefix](const char *key, std::string value) {
        const std::string name = prefix + key;
        return SheetRow { name, std::string(SheetRowLabel(name)), std::move(value) };
    };
    return { row("B1", ShownSpectrumValue(c.B1)), row("N", ShownSpectrumValue(c.N)),
        row("B", ShownB(c.B)), row("C", ShownC(c.C)), row("Cmin", ShownCmin(c.Cmin)),
        row("V", ShownV(c.V)), row("K", ShownK(c.K)) };
}

// Whether the written numbers, read back, stand in the order of the numbers held: every pair
// equal, smaller or larger alike.
bool ShowsTheOrder(const std::vector<float> &values, const std::vector<std::string> &shown)
{
    // Each written string is read back as a double, and every pair's sign of difference is
    // compared with that of the held floats.
    std::vector<double> read(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        std::from_chars(shown[i].data(), shown[i].data() + shown[i].size(), read[i]);
    // Gives -1, 0 or 1. For example, held 0.9458 against 0.94574 gives 1, and written "0.9458"
    // against "0.9458" read back gives 0, so that pair fails.
    const auto order = [](auto a, auto b) { return (a > b) - (a < b); };
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (order(values[i], values[j]) != order(read[i], read[j]))
                return false;
    return true;
}

} // namespace

std::vector<std::string> ShownCompared(
    const std::vector<float> &values, const std::vector<int> &decimals)
{
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < values.size(); ++i)
        shown.push_back(FormatRounded(values[i], decimals[i]));
    if (ShowsTheOrder(values, shown))
        return shown;
    for (int places = *std::max_element(decimals.begin(), decimals.end()); places <= 9; ++places) {
        for (std::size_t i = 0; i < values.size(); ++i)
            shown[i] = FormatRounded(values[i], places);
        if (ShowsTheOrder(values, shown))
            return shown;
    }
    // Seven significant digits, a float's, can still show two floats alike; the double each
    // float is written as always shows them apart.
    for (std::size_t i = 0; i < values.size(); ++i)
        shown[i] = FormatShortest(static_cast<double>(values[i]));
    return shown;
}

ComparedPeriods ComparedPeriodsOf(const SheetDirectionResult &d)
{
    // Without a drift run only T and 1.25T are compared and Tetabs stays empty. The sentences that
    // use Tetabs are reached only when a drift run exists.
    if (!d.drift) {
        const std::vector<std::string> shown
            = ShownCompared({ d.empirical.T, d.increased.T }, { kPeriodDecimals, kPeriodDecimals });
        return { shown[0], shown[1], {} };
    }
    const std::vector<std::string> shown
        = ShownCompared({ d.empirical.T, d.increased.T, d.drift->T },
            { kPeriodDecimals, kPeriodDecimals, kAnalyticalPeriodDecimals });
    return { shown[0], shown[1], shown[2] };
}

namespace {

// The design period is written with 4 decimals when taken from T(Etabs), otherwise 3, matching the
// period rows.
std::string ShownDesignPeriod(const SheetDirectionResult &d)
{
    return FormatRounded(d.designT, d.designCase == DesignPeriodCase::Analytical ? 4 : 3);
}

// The periods come from ComparedPeriodsOf rather than from the rows, so the inequality the
// sentence states agrees with its digits even where the rows' fixed decimals show two periods as
// equal. For AsChosen, an unanswered increase list is checked before the choice itself.
std::string DesignCaseSentence(const SheetDirectionResult &d, const SheetResult &result)
{
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    const std::string &T = compared.T;
    const std::string &T125 = compared.T125;
    const std::string &Tetabs = compared.Tetabs;
    switch (d.designCase) {
    case DesignPeriodCase::AsChosen:
        if (!result.increaseAnswered)
            return "زمان تناوب تحلیلی داده نشده است و افزایش 25 درصد زمان تناوب تجربی انتخاب "
                   "نشده است؛ مانند محاسبه‌گر تجربی، زمان تناوب طرح T = "
                + T + " بدون افزایش است.";
        if (result.increaseChosen)
            return "زمان تناوب تحلیلی داده نشده است؛ به انتخاب شما زمان تناوب تجربی 25 درصد "
                   "افزایش داده شد و زمان تناوب طرح 1.25T = "
                + T125 + " است.";
        return "زمان تناوب تحلیلی داده نشده است؛ به انتخاب شما زمان تناوب تجربی افزایش داده نشد "
               "و زمان تناوب طرح T = "
            + T + " است.";
    case DesignPeriodCase::Increased:
        return "چون T(Etabs) = " + Tetabs + " از 1.25T = " + T125
            + " کمتر نیست، زمان تناوب طرح 1.25T = " + T125 + " است.";
    case DesignPeriodCase::Analytical:
        return "چون T = " + T + " ≤ T(Etabs) = " + Tetabs + " < 1.25T = " + T125
            + " است، زمان تناوب طرح همان T(Etabs) = " + Tetabs + " است.";
    // Empirical falls through to the sentence after the switch.
    case DesignPeriodCase::Empirical:
        break;
    }
    return "چون T(Etabs) = " + Tetabs + " از T = " + T + " کمتر است، زمان تناوب طرح T = " + T
        + " است.";
}

// H and Hmax are written together so that "above" or "not above" agrees with the digits. For
// example, H = 50.0004 and Hmax = 50 read back as equal at 3 and 0 decimals, so both are rewritten
// with 4.
std::string CheckSentence(SheetCheck check, const SheetDirectionResult &d, float H)
{
    const std::vector<std::string> heights
        = ShownCompared({ H, d.empirical.system.Hmax }, { kHeightDecimals, 0 });
    const std::string height = "ارتفاع ساختمان H = " + heights[0] + " m";
    const std::string limit = " از حداکثر ارتفاع مجاز این سیستم Hmax = " + heights[1] + "m";
    switch (check) {
    case SheetCheck::NoSystemChosen:
        return "سیستم مقاوم در برابر نیروهای جانبی برگزیده نشده است؛ مانند محاسبه‌گرها Ru = "
            + FormatShortest(d.empirical.system.Ru)
            + " به کار رفت و حداکثر ارتفاع مجاز معلوم نیست.";
    case SheetCheck::HeightAboveLimit:
        return height + limit + " بیشتر است؛ این سیستم برای این ارتفاع مجاز نیست.";
    case SheetCheck::HeightWithinLimit:
        return height + limit + " بیشتر نیست.";
    case SheetCheck::HeightLimitNotTabulated:
        return "جدول سیستم‌ها برای این سیستم Hmax = 0m می‌دهد؛ حداکثر ارتفاع مجاز آن را در متن "
               "استاندارد ببینید.";
    case SheetCheck::MinimumGoverns:
        return "ضریب زلزله از حداقل کمتر شد؛ ضریب حداقل C = Cmin = " + ShownCmin(d.design.Cmin)
            + " به کار رفت.";
    case SheetCheck::AnalyticalAboveIncreased:
        // Falls through to the sentence after the switch, which needs the compared periods that
        // only this case uses.
        break;
    }
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    return "زمان تناوب تحلیلی T(Etabs) = " + compared.Tetabs + " از 1.25T = " + compared.T125
        + " بیشتر است؛ در طراحی 1.25T به کار رفت.";
}

} // namespace

// The rows use each value's fixed decimals, unlike the sentences. Period rows run T, 1.25T,
// T(Etabs) when given, then the design period. Design rows are the seven coefficients followed by
// Ru, Ω0, Cd and Hmax, with "m" appended straight after the number. The check sentences keep the
// order of d.checks.
SheetTexts WriteSheet(const SheetResult &result)
{
    SheetTexts texts;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const SheetDirectionResult &d = result.directions[index];
        SheetDirectionTexts &t = texts[index];
        t.name = kSheetDirectionNames[index];
        t.periods.push_back(Row("T", FormatRounded(d.empirical.T, kPeriodDecimals)));
        t.periods.push_back(Row("T125", FormatRounded(d.increased.T, kPeriodDecimals)));
        if (d.drift)
            t.periods.push_back(
                Row("Tetabs", FormatRounded(d.drift->T, kAnalyticalPeriodDecimals)));
        t.periods.push_back(Row("Tdesign", ShownDesignPeriod(d)));
        t.design = CoefficientRows(d.design, "");
        const seismic::LateralSystem &system = d.empirical.system;
        t.design.push_back(Row("Ru", FormatShortest(system.Ru)));
        t.design.push_back(Row("Omega0", FormatShortest(system.Omega0)));
        t.design.push_back(Row("Cd", FormatShortest(system.Cd)));
        t.design.push_back(Row("Hmax", FormatShortest(system.Hmax) + "m"));
        if (d.drift)
            t.drift = CoefficientRows(d.drift->coefficients, "drift");
        t.designCase = DesignCaseSentence(d, result);
        for (const SheetCheck check : d.checks)
            t.checks.push_back(CheckSentence(check, d, result.H));
    }
    return texts;
}

// For each direction every key of kSheetRowKeys is looked up, in table order, across the periods,
// design and drift rows. A missing row, such as Tetabs or any drift key without T(Etabs), gets
// kSheetNoValue. Each direction therefore yields 24 entries, with "• " bullets on the check lines
// and line feeds between them.
seismic::ResultTexts SheetWindowTexts(const SheetTexts &texts)
{
    seismic::ResultTexts written;
    for (const SheetDirectionTexts &t : texts) {
        const auto find = [&t](std::string_view key) -> const SheetRow * {
            for (const auto *rows : { &t.periods, &t.design, &t.drift })
                for (const SheetRow &row : *rows)
                    if (row.key == key)
                        return &row;
            return nullptr;
        };
        for (const SheetRowKey &key : kSheetRowKeys) {
            const SheetRow *row = find(key.key);
            written.push_back(
                { t.name + "(" + key.key + ")", row ? row->value : std::string(kSheetNoValue) });
        }
        written.push_back({ t.name + "(Case)", t.designCase });
        std::string checks;
        for (const std::string &check : t.checks)
            checks += (checks.empty() ? "• " : "\n• ") + check;
        written.push_back({ t.name + "(Checks)", checks });
    }
    return written;
}

// Uses the same control names and order as SheetWindowTexts, so every control it fills is reset.
// The sentence controls get a single space.
seismic::ResultTexts SheetBlankWindowTexts()
{
    seismic::ResultTexts written;
    for (const std::string_view name : kSheetDirectionNames) {
        for (const SheetRowKey &key : kSheetRowKeys)
            written.push_back(
                { std::string(name) + "(" + key.key + ")", std::string(kSheetNoValue) });
        written.push_back({ std::string(name) + "(Case)", " " });
        written.push_back({ std::string(name) + "(Checks)", " " });
    }
    return written;
}

// All design lines come before any drift line. So with T(Etabs) given only for Y, the lines are
// EX, EY, then EY-drift. A missing row leaves its field empty, and no line feed follows the last
// line.
std::string SheetPasteText(const SheetTexts &texts)
{
    std::vector<std::string> lines;
    const auto value = [](const std::vector<SheetRow> &rows, std::string_view key) {
        const auto row = std::find_if(
            rows.begin(), rows.end(), [key](const SheetRow &r) { return r.key == key; });
        return row == rows.end() ? std::string() : row->value;
    };
    for (const SheetDirectionTexts &t : texts)
        lines.push_back("E" + t.name + "\t" + value(t.design, "C") + "\t" + value(t.design, "K"));
    for (const SheetDirectionTexts &t : texts)
        if (!t.drift.empty())
            lines.push_back("E" + t.name + "-drift\t" + value(t.drift, "driftC") + "\t"
                + value(t.drift, "driftK"));
    std::string paste;
    for (const std::string &line : lines)
        paste += (paste.empty() ? "" : "\n") + line;
    return paste;
}

} // namespace calculators
