/*
 * Implements the two single-system calculations. Each Calculate function reads Text1 and Text2
 * through seismic::ReadNumber and returns the first refusal. Otherwise it resolves the list
 * selections to a Site and a LateralSystem, with fallbacks for unselected lists, and calls the
 * number-level function. That function evaluates the spectrum and coefficients through Evaluate
 * and uses Unshown to report whether a derived value is not finite. Refused turns such a report
 * into a refusal naming the box to blame: the period box for the spectrum and C, Text2 for the
 * base shear. The Texts functions then write a result as the window's control and text pairs.
 */
#include "calculators/coefficients.h"

#include <cmath>

#include "seismic/shown.h"

namespace calculators {
namespace {

using seismic::ShownAnalyticalPeriod;
using seismic::ShownB;
using seismic::ShownC;
using seismic::ShownCmin;
using seismic::ShownFactor;
using seismic::ShownHeight;
using seismic::ShownK;
using seismic::ShownPeriod;
using seismic::ShownV;

// What the two windows use for a list left without a selection.
constexpr float kFallbackA = 0.35f;
constexpr float kFallbackI = 1.0f;
constexpr seismic::SoilParameters kFallbackSoil { 0.1, 0.5, 1.5, 0.0 };
// Both fallbacks have static storage, so ResolveSite can copy them and ResolveSystem can return a
// reference to kFallbackSystem.
constexpr seismic::LateralSystem kFallbackSystem { "", 6.0f, 0.0f, 0.0f, 0.0f };

// The system's name and its four factors, in the order the windows write them.
void AppendSystemTexts(
    seismic::ResultTexts &texts, const char *nameLabel, const seismic::LateralSystem &system)
{
    // All four captions are written before all four values. The value keys follow the label
    // numbers 19 to 22, so Hmax, the only one given an "m" suffix, goes under Label1(20).
    texts.push_back({ nameLabel, std::string(system.text) });
    texts.push_back({ "Label1(14)", "ضريب رفتار سازه" });
    texts.push_back({ "Label1(17)", " حداکثر ارتفاع مجاز ساختمان" });
    texts.push_back({ "Label1(16)", "ضريب بزرگنمايي تغيير مکان جانبي سازه" });
    texts.push_back({ "Label1(15)", " ضريب اضافه مقاومت سازه" });
    texts.push_back({ "Label1(19)", ShownFactor(system.Ru) });
    texts.push_back({ "Label1(20)", ShownFactor(system.Hmax) + "m" });
    texts.push_back({ "Label1(21)", ShownFactor(system.Cd) });
    texts.push_back({ "Label1(22)", ShownFactor(system.Omega0) });
}

} // namespace

seismic::Refusal RefuseUnshowable(const char *control, std::string_view caption)
{
    // The caption is quoted in the message so that the refusal names the box the way the window
    // labels it.
    return { control,
        "با مقدار خانه «" + std::string(caption)
            + "» نتايج از محدوده اعداد قابل نمايش خارج مي شوند؛ لطفا مقدار را اصلاح کنيد." };
}

namespace {

// Whether the coefficients can be shown: the spectrum and C follow from the period alone, the base
// shear also from the weight.
std::optional<Unshowable> Unshown(const Coefficients &c)
{
    // The period-derived values are checked first. A non-finite C would also make V non-finite,
    // and checking V first would wrongly blame the weight.
    if (!std::isfinite(c.B1) || !std::isfinite(c.N) || !std::isfinite(c.B) || !std::isfinite(c.C))
        return Unshowable::Period;
    if (!std::isfinite(c.V))
        return Unshowable::Weight;
    return std::nullopt;
}

seismic::Refusal Refused(Unshowable unshown, const char *periodBox, std::string_view periodCaption)
{
    // Weight refusals always name Text2 with kWeightCaption, because both windows read the weight
    // from that box.
    return unshown == Unshowable::Period ? RefuseUnshowable(periodBox, periodCaption)
                                         : RefuseUnshowable("Text2", kWeightCaption);
}

} // namespace

Site ResolveSite(const SiteChoices &choices)
{
    const auto &[zone, soil, importance, hazardClass] = choices;
    Site site { kFallbackA, kFallbackI, kFallbackSoil, seismic::HazardClass::VeryHighAndHigh };
    if (zone)
        site.A = seismic::DesignBaseAcceleration(static_cast<seismic::HazardZone>(*zone));
    if (soil)
        site.soil = seismic::SoilParametersFor(static_cast<seismic::SoilType>(*soil));
    if (importance)
        site.I = seismic::ImportanceFactor(static_cast<seismic::ImportanceGroup>(*importance));
    if (hazardClass)
        site.hazardClass = static_cast<seismic::HazardClass>(*hazardClass);
    return site;
}

float InfillFactor(std::optional<int> infill)
{
    // A nullopt never compares equal to 1, so an unselected list gets the obstructing factor.
    // IncreaseFactor likewise gives no increase for an unselected list.
    return infill == 1 ? seismic::kInfillFree : seismic::kInfillObstructs;
}

float IncreaseFactor(std::optional<int> increase)
{
    return increase == 1 ? seismic::kIncrease : seismic::kNoIncrease;
}

const seismic::LateralSystem &ResolveSystem(std::optional<int> row)
{
    // The reference points either into the table or to the static fallback, so it stays valid
    // after the call.
    return row ? seismic::LateralSystemTable[static_cast<std::size_t>(*row)] : kFallbackSystem;
}

Coefficients Evaluate(float T, float W, const Site &site, const seismic::LateralSystem &system)
{
    // B has to come first because the seismic coefficient and its minimum are both derived from
    // it.
    const float B = seismic::ReflectionFactorB(T, site.soil, site.hazardClass);
    const auto [C, Cmin] = seismic::SeismicCoefficient(B, site.A, site.I, system.Ru);
    // This aggregate must follow the declaration order of Coefficients' fields, and V is computed
    // from C after C has already been raised to its minimum.
    return { seismic::ShapeFactorB1(T, site.soil),
        seismic::ModificationFactorN(T, site.soil.Ts, site.hazardClass), B, C, Cmin,
        seismic::BaseShear(W, C), seismic::DistributionExponentK(T) };
}

NumberOutcome<EmpiricalResult> EmpiricalCoefficients(const Building &building,
    std::optional<seismic::PeriodSystem> periodSystem, float increase,
    const seismic::LateralSystem &system)
{
    float T = kPeriodWithoutSystem;
    if (periodSystem)
        T = seismic::EmpiricalPeriod(
            building.H, *periodSystem, building.infillFactor, seismic::kNoIncrease);
    T = static_cast<float>(static_cast<double>(T) * increase);
    // An infinite or NaN period is stopped before Evaluate and blamed on the period.
    // CalculateEmpirical then names the height box it came from.
    if (!std::isfinite(T))
        return Unshowable::Period;
    const Coefficients c = Evaluate(T, building.W, building.site, system);
    if (const auto unshown = Unshown(c))
        return *unshown;
    return EmpiricalResult { building.H, building.W, T, building.site, system, c };
}

seismic::Outcome<EmpiricalResult> CalculateEmpirical(const EmpiricalInputs &in)
{
    // Height is read before weight, and each read returns at its first refusal, so a bad height is
    // reported even when the weight is bad too.
    const auto height = seismic::ReadNumber(in.height, "Text1", kHeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&height))
        return *refusal;
    const auto weight = seismic::ReadNumber(in.weight, "Text2", kWeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&weight))
        return *refusal;
    const float H = std::get<float>(height);
    // The sign check runs only after both reads succeed. An unreadable weight is therefore refused
    // before a negative height.
    if (H < 0.0f)
        return seismic::Refusal { "Text1",
            "ارتفاع ساختمان نمي تواند منفي باشد؛ لطفا مقدار خانه «ارتفاع ساختمان H(m )» را "
            "اصلاح کنيد." };

    const Building building { H, std::get<float>(weight), InfillFactor(in.infill),
        ResolveSite(in.site) };
    // The period-formula list selection is cast straight to the enum, like the site lists.
    const auto periodSystem = in.periodSystem
        ? std::optional(static_cast<seismic::PeriodSystem>(*in.periodSystem))
        : std::nullopt;
    const auto outcome = EmpiricalCoefficients(
        building, periodSystem, IncreaseFactor(in.increase), ResolveSystem(in.lateralSystem));
    // Here the period comes from the height, so a Period report names Text1 with the height
    // caption.
    if (const auto *unshown = std::get_if<Unshowable>(&outcome))
        return Refused(*unshown, "Text1", kHeightCaption);
    return std::get<EmpiricalResult>(outcome);
}

seismic::ResultTexts EmpiricalTexts(const EmpiricalResult &r)
{
    const Coefficients &c = r.coefficients;
    // The entries follow the order in which the window writes its boxes. Text5 carries K and Text7
    // carries Cmin.
    seismic::ResultTexts texts {
        { "Text7", std::string(kCminPrefix) + ShownCmin(c.Cmin) },
        { "Text3", " زمان تناوب تجربي  T = " + ShownPeriod(r.T) + " ثانيه " },
        { "Text4", " برش پايه  V = " + ShownV(c.V) + "    ton " },
        { "Text8", " ضريب زلزله C = " + ShownC(c.C) },
        { "Text9", std::string(kForEtabs) },
        { "Text6", " ضريب بازتاب ساختمان B = " + ShownB(c.B) },
        { "Text11", "  H =  " + ShownHeight(r.H) + " m " },
        { "Text5", std::string(kKForEtabs) + ShownK(c.K) },
    };
    // The empirical window shows the system name in Label1(5), while the analytical one uses
    // Label1(1).
    AppendSystemTexts(texts, "Label1(5)", r.system);
    return texts;
}

NumberOutcome<AnalyticalResult> AnalyticalCoefficients(
    float T, float W, const Site &site, const seismic::LateralSystem &system)
{
    const Coefficients c = Evaluate(T, W, site, system);
    if (const auto unshown = Unshown(c))
        return *unshown;
    return AnalyticalResult { T, W, site, system, c };
}

seismic::Outcome<AnalyticalResult> CalculateAnalytical(const AnalyticalInputs &in)
{
    // The weight is read before the period, the reverse of the empirical order, so with both boxes
    // bad the weight refusal is the one shown.
    const auto weight = seismic::ReadNumber(in.weight, "Text2", kWeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&weight))
        return *refusal;
    const auto period = seismic::ReadNumber(in.period, "Text1", kAnalyticalPeriodCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&period))
        return *refusal;

    // The infill answer and the period-formula system are asked and printed, but the period is
    // the analytical one whatever they say.
    const auto outcome = AnalyticalCoefficients(std::get<float>(period), std::get<float>(weight),
        ResolveSite(in.site), ResolveSystem(in.lateralSystem));
    // Here an unshowable period is blamed on Text1 with the analytical period caption, because the
    // period is typed directly.
    if (const auto *unshown = std::get_if<Unshowable>(&outcome))
        return Refused(*unshown, "Text1", kAnalyticalPeriodCaption);
    return std::get<AnalyticalResult>(outcome);
}

seismic::ResultTexts AnalyticalTexts(const AnalyticalResult &r)
{
    const Coefficients &c = r.coefficients;
    // In this window Text7 holds part of the drift note, so Cmin goes to Text10 instead.
    seismic::ResultTexts texts {
        { "Text10", std::string(kCminPrefix) + ShownCmin(c.Cmin) },
        { "Text3", "  زمان تحليلي T(Etabs ) = " + ShownAnalyticalPeriod(r.T) + " ثانيه " },
        { "Text4", " برش پايه  V = " + ShownV(c.V) + "    ton " },
        { "Text8", "ضريب زلزله C =  " + ShownC(c.C) },
        { "Text9", std::string(kForEtabs) },
        { "Text6", " ضريب بازتاب ساختمان B = " + ShownB(c.B) },
        { "Text5", std::string(kKForEtabs) + ShownK(c.K) },
        { "Text7", std::string(kDriftNoteText7) },
        { "Text12", std::string(kDriftNoteText12) },
        { "Text11", std::string(kDriftNoteText11) },
    };
    AppendSystemTexts(texts, "Label1(1)", r.system);
    return texts;
}

} // namespace calculators
