/*
 * Works out the building sheet from the typed boxes and lists, then writes its numbers and
 * sentences for the window, the copy button and the report. CalculateSheet reads H and W and
 * refuses bad values, records which lists are unanswered, and computes each direction's empirical
 * sets at T and 1.25 T. Where T(Etabs) is given it also computes the analytical set, and it picks
 * the design period. KnownOf turns the unanswered lists into a chain of what can be known;
 * Answered, Checks and DesignCaseSentence all read that chain. WriteSheet formats every number and
 * then blanks the ones the answers do not give; SheetWindowTexts and SheetPasteText lay out the
 * result.
 */
#include "sheet/building_sheet.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "seismic/display.h"
#include "seismic/parse.h"
#include "seismic/shown.h"

namespace sheet {

using calculators::AnalyticalResult;
using calculators::Coefficients;
using calculators::EmpiricalResult;
using calculators::Unshowable;
using seismic::FormatRounded;
using seismic::FormatShortest;

namespace {

// An analytical period is given unless its box holds nothing but blanks.
bool Given(std::string_view typed)
{
    // Only the Empty parse error means "not given". Any other error, such as a malformed number,
    // still counts as given, so the caller's ReadNumber is reached and its refusal is returned
    // rather than the box being ignored.
    const auto parsed = seismic::ParseSingle(typed);
    const auto *error = std::get_if<seismic::ParseError>(&parsed);
    return !error || *error != seismic::ParseError::Empty;
}

template <typename T> bool Contains(const std::vector<T> &items, T item)
{
    return std::find(items.begin(), items.end(), item) != items.end();
}

// Which of a direction's numbers its answered lists give.
struct Known
{
    bool periods; // T, 1.25 T
    bool design; // the design period and K
    bool spectrum; // B1 at the design period
    bool reflection; // N and B there
    bool minimum; // Cmin
    bool system; // Ru, Omega0, Cd, Hmax
    bool coefficient; // C and V of the design set
    bool driftSpectrum, driftReflection, driftCoefficient; // the same of the drift set
};

// Each flag builds on the one before: periods, then design, spectrum and reflection, then
// coefficient together with minimum and system. The drift chain skips the period lists because
// T(Etabs) is typed rather than computed. So with T(Etabs) given and the increase unanswered, both
// chains can still be fully known.
Known KnownOf(const SheetDirectionResult &d, const std::vector<SheetList> &site)
{
    // A list counts as answered only if it is missing from both the site's unanswered lists and
    // the direction's own.
    const auto answered
        = [&](SheetList list) { return !Contains(site, list) && !Contains(d.unanswered, list); };
    // Without a period system it cannot be known whether the infill enters the period.
    const bool infillCounts = !d.periodSystem
        || seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem)).infill;
    Known k {};
    k.periods = answered(SheetList::PeriodSystem) && (!infillCounts || answered(SheetList::Infill));
    // The increase matters only without T(Etabs). A direction with T(Etabs) chooses between T,
    // T(Etabs) and 1.25 T itself.
    k.design = k.periods && (d.drift || answered(SheetList::Increase));
    k.spectrum = k.design && answered(SheetList::Soil);
    k.reflection = k.spectrum && answered(SheetList::HazardClass);
    // Cmin does not depend on the period, so it needs only the zone and the importance.
    k.minimum = answered(SheetList::Zone) && answered(SheetList::Importance);
    k.system = answered(SheetList::LateralSystem);
    k.coefficient = k.reflection && k.minimum && k.system;
    // The drift set starts from the typed T(Etabs), so it needs the soil but no period system,
    // infill or increase.
    k.driftSpectrum = d.drift && answered(SheetList::Soil);
    k.driftReflection = k.driftSpectrum && answered(SheetList::HazardClass);
    k.driftCoefficient = k.driftReflection && k.minimum && k.system;
    return k;
}

} // namespace

bool Answered(const SheetResult &result, std::size_t direction, Quantity quantity)
{
    const SheetDirectionResult &d = result.directions[direction];
    const Known k = KnownOf(d, result.unanswered);
    switch (quantity) {
    case Quantity::T:
    case Quantity::T125:
        return k.periods;
    // T(Etabs) is the user's own number, so it depends on no list.
    case Quantity::Tetabs:
        return d.drift.has_value();
    case Quantity::Tdesign:
    case Quantity::K:
        return k.design;
    case Quantity::B1:
        return k.spectrum;
    case Quantity::N:
    case Quantity::B:
        return k.reflection;
    case Quantity::C:
    case Quantity::V:
        return k.coefficient;
    case Quantity::Cmin:
        return k.minimum;
    case Quantity::DriftCmin:
        return k.minimum && d.drift.has_value();
    case Quantity::Ru:
    case Quantity::Omega0:
    case Quantity::Cd:
    case Quantity::Hmax:
        return k.system;
    case Quantity::DriftB1:
        return k.driftSpectrum;
    case Quantity::DriftN:
    case Quantity::DriftB:
        return k.driftReflection;
    case Quantity::DriftC:
    case Quantity::DriftV:
        return k.driftCoefficient;
    // DriftK breaks to the final return. It is known whenever T(Etabs) is given, whatever lists
    // are unanswered.
    case Quantity::DriftK:
        break;
    }
    return d.drift.has_value();
}

namespace {

// The site's unanswered lists that a direction's numbers need, then its own.
std::vector<SheetList> UnansweredFor(
    const SheetDirectionResult &d, const std::vector<SheetList> &site)
{
    std::vector<SheetList> lists;
    for (const SheetList list : site)
        if (list != SheetList::Increase || !d.drift)
            lists.push_back(list);
    lists.insert(lists.end(), d.unanswered.begin(), d.unanswered.end());
    return lists;
}

// Checks are pushed in the SheetCheck enum's order, which is the order the sentences are shown in.
// Each check is added only when the numbers it compares are known.
std::vector<SheetCheck> Checks(
    const SheetDirectionResult &d, float H, const std::vector<SheetList> &site)
{
    const Known k = KnownOf(d, site);
    std::vector<SheetCheck> checks;
    if (!UnansweredFor(d, site).empty())
        checks.push_back(SheetCheck::ListsUnanswered);
    const seismic::LateralSystem &system = d.empirical.system;
    if (k.system) {
        // A tabulated Hmax of zero, or anything not above zero, means the table gives no limit.
        // The user is then sent to the Standard instead of being told H exceeds it.
        if (system.Hmax > 0.0f)
            checks.push_back(
                H > system.Hmax ? SheetCheck::HeightAboveLimit : SheetCheck::HeightWithinLimit);
        else
            checks.push_back(SheetCheck::HeightLimitNotTabulated);
    }
    // The design C is compared before the minimum is applied; if it fell below Cmin, the minimum
    // is what the design uses.
    if (k.coefficient && static_cast<double>(d.designCBeforeMinimum) < d.design.Cmin)
        checks.push_back(SheetCheck::MinimumGoverns);
    if (k.driftCoefficient && d.driftCBeforeMinimum
        && static_cast<double>(*d.driftCBeforeMinimum) < d.drift->coefficients.Cmin)
        checks.push_back(SheetCheck::DriftMinimumGoverns);
    // This needs k.periods as well as T(Etabs), since 1.25 T is only meaningful once the period
    // system is known.
    if (k.periods && d.drift && d.drift->T > d.increased.T)
        checks.push_back(SheetCheck::AnalyticalAboveIncreased);
    return checks;
}

// The refusal of a result that cannot be shown: the period comes from the height (or is the
// direction's T(Etabs)), the base shear from the weight.
seismic::Refusal RefuseUnshowable(
    Unshowable unshown, const char *periodBox, std::string_view periodCaption)
{
    return unshown == Unshowable::Period
        ? calculators::RefuseUnshowable(periodBox, periodCaption)
        : calculators::RefuseUnshowable(kSheetWeightBox, kSheetWeightCaption);
}

} // namespace

// Height is read before weight and the first refusal is returned, so only one box is named at a
// time. Unanswered lists never refuse; they only hide numbers later.
seismic::Outcome<SheetResult> CalculateSheet(const SheetInputs &in)
{
    const auto height = seismic::ReadNumber(in.height, kSheetHeightBox, kSheetHeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&height))
        return *refusal;
    const auto weight = seismic::ReadNumber(in.weight, kSheetWeightBox, kSheetWeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&weight))
        return *refusal;
    const float H = std::get<float>(height);
    const float W = std::get<float>(weight);
    // A building has a height and a weight: zero or less would give a period or a base shear
    // of no building (a negative weight, a negative V).
    if (!(H > 0.0f))
        return seismic::Refusal { kSheetHeightBox,
            "ارتفاع ساختمان باید بیشتر از صفر باشد؛ لطفا مقدار خانه «"
                + std::string(kSheetHeightCaption) + "» را اصلاح کنید." };
    if (!(W > 0.0f))
        return seismic::Refusal { kSheetWeightBox,
            "وزن ساختمان باید بیشتر از صفر باشد؛ لطفا مقدار خانه «"
                + std::string(kSheetWeightCaption) + "» را اصلاح کنید." };
    std::vector<SheetList> unanswered;
    // Site lists are recorded in the order asked here, and UnansweredNames and the sentences list
    // them in that order.
    const auto need = [&unanswered](const auto &answer, SheetList list) {
        if (!answer)
            unanswered.push_back(list);
    };
    need(in.infill, SheetList::Infill);
    need(in.site.zone, SheetList::Zone);
    need(in.site.soil, SheetList::Soil);
    need(in.site.importance, SheetList::Importance);
    need(in.site.hazardClass, SheetList::HazardClass);
    // The increase is asked for only when at least one direction has a blank T(Etabs), the only
    // case where it is used.
    const bool someWithoutAnalytical = std::any_of(in.directions.begin(), in.directions.end(),
        [](const SheetDirectionInputs &d) { return !Given(d.analyticalPeriod); });
    if (someWithoutAnalytical)
        need(in.increase, SheetList::Increase);
    // The building is built even while lists are unanswered. Numbers resting on them are computed
    // but hidden by WriteSheet through Answered.
    const calculators::Building building { H, W, calculators::InfillFactor(in.infill),
        calculators::ResolveSite(in.site) };
    // This is true only when the chosen factor equals kIncrease, and empty when the list is
    // unanswered.
    const std::optional<bool> increase = in.increase
        ? std::optional(calculators::IncreaseFactor(in.increase) == seismic::kIncrease)
        : std::nullopt;

    std::array<std::optional<SheetDirectionResult>, kSheetDirections> directions;
    for (std::size_t slot = 0; slot < directions.size(); ++slot) {
        const SheetDirectionInputs &typed = in.directions[slot];
        const auto periodSystem = typed.periodSystem
            ? std::optional(static_cast<seismic::PeriodSystem>(*typed.periodSystem))
            : std::nullopt;
        const seismic::LateralSystem &system = calculators::ResolveSystem(typed.lateralSystem);
        // Both sets are computed for every direction, whatever the increase answer. The window
        // shows both T and 1.25 T, and a direction with T(Etabs) compares against 1.25 T.
        const auto plain = calculators::EmpiricalCoefficients(
            building, periodSystem, seismic::kNoIncrease, system);
        if (const auto *unshown = std::get_if<Unshowable>(&plain))
            return RefuseUnshowable(*unshown, kSheetHeightBox, kSheetHeightCaption);
        const auto increased = calculators::EmpiricalCoefficients(
            building, periodSystem, seismic::kIncrease, system);
        if (const auto *unshown = std::get_if<Unshowable>(&increased))
            return RefuseUnshowable(*unshown, kSheetHeightBox, kSheetHeightCaption);

        std::optional<AnalyticalResult> drift;
        if (Given(typed.analyticalPeriod)) {
            const auto read = seismic::ReadNumber(
                typed.analyticalPeriod, kSheetPeriodBoxes[slot], kSheetPeriodCaptions[slot]);
            if (const auto *refusal = std::get_if<seismic::Refusal>(&read))
                return *refusal;
            // A blank box was already treated as not given, so here a typed value of zero or less
            // is refused with a hint to fix it or leave it empty.
            if (std::get<float>(read) <= 0.0f)
                return seismic::Refusal { kSheetPeriodBoxes[slot],
                    "زمان تناوب تحلیلی باید بیشتر از صفر باشد؛ لطفا مقدار خانه «"
                        + std::string(kSheetPeriodCaptions[slot])
                        + "» را اصلاح کنید یا آن را خالی بگذارید." };
            const auto analytical = calculators::AnalyticalCoefficients(
                std::get<float>(read), W, building.site, system);
            if (const auto *unshown = std::get_if<Unshowable>(&analytical))
                return RefuseUnshowable(
                    *unshown, kSheetPeriodBoxes[slot], kSheetPeriodCaptions[slot]);
            drift = std::get<AnalyticalResult>(analytical);
        }

        // The design fields start as placeholders (AsChosen, 0, empty sets). They are filled below
        // before d is stored.
        SheetDirectionResult d { std::get<EmpiricalResult>(plain),
            std::get<EmpiricalResult>(increased), drift, typed.periodSystem, typed.lateralSystem,
            DesignPeriodCase::AsChosen, 0.0f, {}, 0.0f, std::nullopt, {}, {} };
        if (!typed.periodSystem)
            d.unanswered.push_back(SheetList::PeriodSystem);
        if (!typed.lateralSystem)
            d.unanswered.push_back(SheetList::LateralSystem);
        // The design set is the set already computed at the design period.
        const Coefficients *design = &d.empirical.coefficients;
        d.designT = d.empirical.T;
        // Example with T = 0.5 and 1.25 T = 0.625. T(Etabs) = 0.7 gives Increased with a design
        // period of 0.625. T(Etabs) = 0.55 gives Analytical with 0.55. T(Etabs) = 0.4 gives
        // Empirical with 0.5. Without T(Etabs), an unanswered increase falls back to T, but
        // k.design is false then, so no design number is shown.
        if (!drift) {
            if (increase.value_or(false)) {
                design = &d.increased.coefficients;
                d.designT = d.increased.T;
            }
        } else if (drift->T >= d.increased.T) {
            d.designCase = DesignPeriodCase::Increased;
            design = &d.increased.coefficients;
            d.designT = d.increased.T;
        } else if (drift->T >= d.empirical.T) {
            d.designCase = DesignPeriodCase::Analytical;
            design = &d.drift->coefficients;
            d.designT = drift->T;
        } else {
            d.designCase = DesignPeriodCase::Empirical;
        }
        d.design = *design;
        const calculators::Site &site = building.site;
        d.designCBeforeMinimum
            = seismic::CoefficientBeforeMinimum(d.design.B, site.A, site.I, system.Ru);
        if (drift)
            d.driftCBeforeMinimum = seismic::CoefficientBeforeMinimum(
                drift->coefficients.B, site.A, site.I, system.Ru);
        // The site's unanswered list is complete here, because every site list was recorded before
        // the loop.
        d.checks = Checks(d, H, unanswered);
        directions[slot] = std::move(d);
    }
    // Every slot is filled by now, since any refusal inside the loop returns early, so both
    // optionals can be dereferenced.
    return SheetResult { H, W, building.infillFactor, increase, building.site,
        { std::move(*directions[0]), std::move(*directions[1]) }, unanswered };
}

// Only the two per-direction lists take the direction's name; a site list returns the same name
// whatever direction is passed. For example, PeriodSystem with "X" gives the period-system name
// followed by " جهت X".
std::string ListName(SheetList list, std::string_view direction)
{
    std::string name;
    switch (list) {
    case SheetList::Infill:
        return "میانقاب";
    case SheetList::Zone:
        return "پهنه";
    case SheetList::Soil:
        return "تیپ زمین";
    case SheetList::Importance:
        return "ضریب اهمیت";
    case SheetList::HazardClass:
        return "نوع پهنه";
    case SheetList::Increase:
        return "افزایش 25 درصد زمان تناوب تجربی";
    case SheetList::PeriodSystem:
        name = "سیستم ساختمان";
        break;
    case SheetList::LateralSystem:
        name = "سیستم مقاوم در برابر نیروهای جانبی";
        break;
    }
    return direction.empty() ? name : name + " جهت " + std::string(direction);
}

// This is empty only when both the site's lists and every direction's own lists are answered. The
// site's Increase appears only when some direction needs it.
bool Complete(const SheetResult &result)
{
    return UnansweredNames(result).empty();
}

// Cd is read straight from the table row each direction chose, from the inputs alone, so no
// calculation is needed first.
std::array<std::optional<double>, kSheetDirections> ChosenCd(const SheetInputs &inputs)
{
    std::array<std::optional<double>, kSheetDirections> cd;
    for (std::size_t d = 0; d < cd.size(); ++d)
        if (const auto row = inputs.directions[d].lateralSystem)
            cd[d] = static_cast<double>(
                seismic::LateralSystemTable[static_cast<std::size_t>(*row)].Cd);
    return cd;
}

std::vector<std::string> UnansweredNames(const SheetResult &result)
{
    std::vector<std::string> names;
    for (const SheetList list : result.unanswered)
        names.push_back(ListName(list));
    for (std::size_t slot = 0; slot < result.directions.size(); ++slot)
        for (const SheetList list : result.directions[slot].unanswered)
            names.push_back(ListName(list, kSheetDirectionNames[slot]));
    return names;
}

std::string SheetDirectionTexts::Shown(Quantity quantity) const
{
    const std::optional<std::string> &value = (*this)[quantity];
    return value ? *value : std::string(kSheetNoValue);
}

namespace {

// Whether the written numbers, read back, stand in the order of the numbers held: every pair
// equal, smaller or larger alike.
bool ShowsTheOrder(const std::vector<float> &values, const std::vector<std::string> &shown)
{
    std::vector<double> read(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i)
        std::from_chars(shown[i].data(), shown[i].data() + shown[i].size(), read[i]);
    const auto order = [](auto a, auto b) { return (a > b) - (a < b); };
    for (std::size_t i = 0; i < values.size(); ++i)
        for (std::size_t j = i + 1; j < values.size(); ++j)
            if (order(values[i], values[j]) != order(read[i], read[j]))
                return false;
    return true;
}

} // namespace

// decimals must hold one entry per value and at least one entry. For example, H = 30.0004 against
// Hmax = 30 at decimals 3 and 0 reads "30.000" and "30", which look equal. It is still "30.000"
// for both at 3 places, and reads right as "30.0004" against "30.0000" at 4.
std::vector<std::string> ShownCompared(
    const std::vector<float> &values, const std::vector<int> &decimals)
{
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < values.size(); ++i)
        shown.push_back(FormatRounded(values[i], decimals[i]));
    if (ShowsTheOrder(values, shown))
        return shown;
    // Widening starts from the largest of the given decimals, so no number is shown with fewer
    // digits than its own.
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
    // Without T(Etabs), only T and 1.25 T are compared, and Tetabs is left empty.
    if (!d.drift) {
        const std::vector<std::string> shown
            = ShownCompared({ d.empirical.T, d.increased.T }, { kPeriodDecimals, kPeriodDecimals });
        return { shown[0], shown[1], {} };
    }
    // All three periods are written together, so every inequality in a sentence (T ≤ T(Etabs) <
    // 1.25 T) reads the way the numbers stand.
    const std::vector<std::string> shown
        = ShownCompared({ d.empirical.T, d.increased.T, d.drift->T },
            { kPeriodDecimals, kPeriodDecimals, kAnalyticalPeriodDecimals });
    return { shown[0], shown[1], shown[2] };
}

namespace {

// An Analytical design period is shown with T(Etabs)'s digits, so it reads the same as the
// T(Etabs) it was taken from.
std::string ShownDesignPeriod(const SheetDirectionResult &d)
{
    return d.designCase == DesignPeriodCase::Analytical ? seismic::ShownAnalyticalPeriod(d.designT)
                                                        : seismic::ShownPeriod(d.designT);
}

// The seven coefficients of a set with the calculators' digits.
void WriteCoefficients(
    SheetDirectionTexts &t, const Coefficients &c, const CoefficientQuantities &set)
{
    const auto put = [&t](Quantity quantity, std::string value) {
        t.values[static_cast<std::size_t>(quantity)] = std::move(value);
    };
    put(set.B1, seismic::ShownSpectrumValue(c.B1));
    put(set.N, seismic::ShownSpectrumValue(c.N));
    put(set.B, seismic::ShownB(c.B));
    put(set.C, seismic::ShownC(c.C));
    put(set.Cmin, seismic::ShownCmin(c.Cmin));
    put(set.V, seismic::ShownV(c.V));
    put(set.K, seismic::ShownK(c.K));
}

// The names joined as a list in a sentence: "a، b، c".
std::string Listed(const std::vector<std::string> &names)
{
    std::string joined;
    for (const std::string &name : names)
        joined += (joined.empty() ? "" : "، ") + name;
    return joined;
}

std::string DesignCaseSentence(const SheetDirectionResult &d, const SheetResult &result)
{
    // Only the period's own lists are named: PeriodSystem, Infill and Increase. UnansweredFor has
    // already dropped Increase where T(Etabs) is given. The names are taken without a direction.
    if (!KnownOf(d, result.unanswered).design) {
        // The lists the design period itself waits for.
        std::vector<std::string> missing;
        for (const SheetList list : UnansweredFor(d, result.unanswered))
            if (list == SheetList::PeriodSystem || list == SheetList::Infill
                || list == SheetList::Increase)
                missing.push_back(ListName(list));
        return "زمان تناوب طرح تا پاسخ این فهرست‌ها معلوم نیست: "
            + Listed(missing) + ".";
    }
    // The sentences quote the compared writings, not the window's values, so their inequalities
    // read as the choice was made.
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    const std::string &T = compared.T;
    const std::string &T125 = compared.T125;
    const std::string &Tetabs = compared.Tetabs;
    switch (d.designCase) {
    case DesignPeriodCase::AsChosen:
        // With the increase unanswered, this falls to the unincreased sentence. The design would
        // then not be known, and the branch above would have returned first.
        if (result.increase.value_or(false))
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
    case DesignPeriodCase::Empirical:
        break;
    }
    return "چون T(Etabs) = " + Tetabs + " از T = " + T + " کمتر است، زمان تناوب طرح T = " + T
        + " است.";
}

std::string CheckSentence(SheetCheck check, const SheetDirectionResult &d, const SheetResult &r)
{
    const float H = r.H;
    // These are computed for every check. Hmax is compared at zero decimals against H at three and
    // widened only if the written pair would misstate the order.
    const std::vector<std::string> heights
        = ShownCompared({ H, d.empirical.system.Hmax }, { kHeightDecimals, 0 });
    const std::string height = "ارتفاع ساختمان H = " + heights[0] + " m";
    const std::string limit = " از حداکثر ارتفاع مجاز این سیستم Hmax = " + heights[1] + "m";
    switch (check) {
    case SheetCheck::ListsUnanswered: {
        std::vector<std::string> names;
        // These are the same lists that made Checks push ListsUnanswered, named without the
        // direction.
        for (const SheetList list : UnansweredFor(d, r.unanswered))
            names.push_back(ListName(list));
        return "این فهرست‌ها پاسخ داده نشده‌اند: " + Listed(names)
            + "؛ مقادیری که به آنها بسته است «" + std::string(kSheetNoValue)
            + "» است و کپی و چاپ تا پاسخ همه فهرست‌ها انجام نمی‌شود.";
    }
    case SheetCheck::HeightAboveLimit:
        return height + limit + " بیشتر است؛ این سیستم برای این ارتفاع مجاز نیست.";
    case SheetCheck::HeightWithinLimit:
        return height + limit + " بیشتر نیست.";
    case SheetCheck::HeightLimitNotTabulated:
        return "جدول سیستم‌ها برای این سیستم Hmax = 0m می‌دهد؛ حداکثر ارتفاع مجاز آن را در متن "
               "استاندارد ببینید.";
    case SheetCheck::MinimumGoverns:
        return "ضریب زلزله از حداقل کمتر شد؛ ضریب حداقل C = Cmin = "
            + seismic::ShownCmin(d.design.Cmin) + " به کار رفت.";
    case SheetCheck::DriftMinimumGoverns:
        return "ضریب زلزله کنترل تغییر مکان با T(Etabs)\u200E از حداقل کمتر شد؛ ضریب حداقل C = Cmin = "
            + seismic::ShownCmin(d.drift->coefficients.Cmin) + " به کار رفت.";
    case SheetCheck::AnalyticalAboveIncreased:
        break;
    }
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    return "زمان تناوب تحلیلی T(Etabs) = " + compared.Tetabs + " از 1.25T = " + compared.T125
        + " بیشتر است؛ در طراحی 1.25T به کار رفت.";
}

} // namespace

// Every number is written first, including any resting on a calculator fallback. The loop at the
// end then empties each one Answered rejects, so the resets must come after all the writes.
SheetTexts WriteSheet(const SheetResult &result)
{
    SheetTexts texts;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const SheetDirectionResult &d = result.directions[index];
        SheetDirectionTexts &t = texts[index];
        const auto put = [&t](Quantity quantity, std::string value) {
            t.values[static_cast<std::size_t>(quantity)] = std::move(value);
        };
        t.name = kSheetDirectionNames[index];
        put(Quantity::T, seismic::ShownPeriod(d.empirical.T));
        put(Quantity::T125, seismic::ShownPeriod(d.increased.T));
        // T(Etabs) and the drift set are written only when given, so without it those values stay
        // empty even before the reset.
        if (d.drift)
            put(Quantity::Tetabs, seismic::ShownAnalyticalPeriod(d.drift->T));
        put(Quantity::Tdesign, ShownDesignPeriod(d));
        WriteCoefficients(t, d.design, kDesignSet);
        const seismic::LateralSystem &system = d.empirical.system;
        put(Quantity::Ru, seismic::ShownFactor(system.Ru));
        put(Quantity::Omega0, seismic::ShownFactor(system.Omega0));
        put(Quantity::Cd, seismic::ShownFactor(system.Cd));
        // Hmax gets its unit appended here, unlike the other factors.
        put(Quantity::Hmax, seismic::ShownFactor(system.Hmax) + "m");
        if (d.drift)
            WriteCoefficients(t, d.drift->coefficients, kDriftSet);
        // Nothing the user's answers do not give: no fallback of the calculators is shown.
        for (const QuantityInfo &info : kQuantities)
            if (!Answered(result, index, info.quantity))
                t.values[static_cast<std::size_t>(info.quantity)].reset();
        t.designCase = DesignCaseSentence(d, result);
        for (const SheetCheck check : d.checks)
            t.checks.push_back(CheckSentence(check, d, result));
    }
    return texts;
}

namespace {

std::string ControlName(std::string_view direction, const QuantityInfo &info)
{
    return std::string(direction) + "(" + info.key + ")";
}

} // namespace

// For each direction, every quantity is written in kQuantities' order, with a dash where there is
// no value, followed by its Case and Checks controls. The Checks text puts the shared site
// sentences first, each on its own bulleted line. It is empty when there are none.
seismic::ResultTexts SheetWindowTexts(
    const SheetTexts &texts, const std::vector<std::string> &siteChecks)
{
    seismic::ResultTexts written;
    for (const SheetDirectionTexts &t : texts) {
        for (const QuantityInfo &info : kQuantities)
            written.push_back({ ControlName(t.name, info), t.Shown(info.quantity) });
        written.push_back({ t.name + "(Case)", t.designCase });
        std::string checks;
        std::vector<std::string> sentences = siteChecks;
        sentences.insert(sentences.end(), t.checks.begin(), t.checks.end());
        for (const std::string &check : sentences)
            checks += (checks.empty() ? "• " : "\n• ") + check;
        written.push_back({ t.name + "(Checks)", checks });
    }
    return written;
}

// The sentence controls get a single space, while the value controls get the dash.
seismic::ResultTexts SheetBlankWindowTexts()
{
    seismic::ResultTexts written;
    for (const std::string_view name : kSheetDirectionNames) {
        for (const QuantityInfo &info : kQuantities)
            written.push_back({ ControlName(name, info), std::string(kSheetNoValue) });
        written.push_back({ std::string(name) + "(Case)", " " });
        written.push_back({ std::string(name) + "(Checks)", " " });
    }
    return written;
}

// Design lines are always written for both directions, with dashes where C or K are hidden. Drift
// lines are written only where DriftC has a value, which needs T(Etabs) and every list of the
// drift chain. Lines are joined by line feeds, with none after the last.
std::string SheetPasteText(const SheetTexts &texts)
{
    std::vector<std::string> lines;
    for (const SheetDirectionTexts &t : texts)
        lines.push_back("E" + t.name + "\t" + t.Shown(Quantity::C) + "\t" + t.Shown(Quantity::K));
    for (const SheetDirectionTexts &t : texts)
        if (t[Quantity::DriftC])
            lines.push_back("E" + t.name + "-drift\t" + t.Shown(Quantity::DriftC) + "\t"
                + t.Shown(Quantity::DriftK));
    std::string paste;
    for (const std::string &line : lines)
        paste += (paste.empty() ? "" : "\n") + line;
    return paste;
}

} // namespace sheet
