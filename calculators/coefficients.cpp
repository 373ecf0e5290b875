#include "calculators/coefficients.h"

#include <cmath>

#include "seismic/display.h"

namespace calculators {
namespace {

using seismic::FormatRounded;
using seismic::FormatShortest;

// What the two windows use for a list left without a selection.
constexpr float kFallbackA = 0.35f;
constexpr float kFallbackI = 1.0f;
constexpr seismic::SoilParameters kFallbackSoil { 0.1, 0.5, 1.5, 0.0 };
constexpr seismic::LateralSystem kFallbackSystem { "", 6.0f, 0.0f, 0.0f, 0.0f };

// The system's name and its four factors, in the order the windows write them.
void AppendSystemTexts(
    seismic::ResultTexts &texts, const char *nameLabel, const seismic::LateralSystem &system)
{
    texts.push_back({ nameLabel, std::string(system.text) });
    texts.push_back({ "Label1(14)", "ضريب رفتار سازه" });
    texts.push_back({ "Label1(17)", " حداکثر ارتفاع مجاز ساختمان" });
    texts.push_back({ "Label1(16)", "ضريب بزرگنمايي تغيير مکان جانبي سازه" });
    texts.push_back({ "Label1(15)", " ضريب اضافه مقاومت سازه" });
    texts.push_back({ "Label1(19)", FormatShortest(system.Ru) });
    texts.push_back({ "Label1(20)", FormatShortest(system.Hmax) + "m" });
    texts.push_back({ "Label1(21)", FormatShortest(system.Cd) });
    texts.push_back({ "Label1(22)", FormatShortest(system.Omega0) });
}

seismic::Refusal TooLarge(const char *control, std::string_view caption)
{
    return { control,
        "با مقدار خانه «" + std::string(caption)
            + "» نتايج از محدوده اعداد قابل نمايش خارج مي شوند؛ لطفا مقدار را اصلاح کنيد." };
}

// Which typed value makes a result impossible to show: the spectrum and C follow from the period
// alone (the period box, or the height it came from), the base shear also from the weight.
std::optional<seismic::Refusal> Unshowable(const Coefficients &c, const char *periodBox,
    std::string_view periodCaption, const char *weightBox, std::string_view weightCaption)
{
    if (!std::isfinite(c.B1) || !std::isfinite(c.N) || !std::isfinite(c.B) || !std::isfinite(c.C))
        return TooLarge(periodBox, periodCaption);
    if (!std::isfinite(c.V))
        return TooLarge(weightBox, weightCaption);
    return std::nullopt;
}

} // namespace

Site ResolveSite(std::optional<int> zone, std::optional<int> soil, std::optional<int> importance,
    std::optional<int> hazardClass)
{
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
    return infill == 1 ? seismic::kInfillFree : seismic::kInfillObstructs;
}

float IncreaseFactor(std::optional<int> increase)
{
    return increase == 1 ? seismic::kIncrease : seismic::kNoIncrease;
}

const seismic::LateralSystem &ResolveSystem(std::optional<int> row)
{
    return row ? seismic::LateralSystemTable[static_cast<std::size_t>(*row)] : kFallbackSystem;
}

Coefficients Evaluate(float T, float W, const Site &site, const seismic::LateralSystem &system)
{
    const float B = seismic::ReflectionFactorB(T, site.soil, site.hazardClass);
    const auto [C, Cmin] = seismic::SeismicCoefficient(B, site.A, site.I, system.Ru);
    return { seismic::ShapeFactorB1(T, site.soil),
        seismic::ModificationFactorN(T, site.soil.Ts, site.hazardClass), B, C, Cmin,
        seismic::BaseShear(W, C), seismic::DistributionExponentK(T) };
}

std::string ShownC(float C)
{
    return FormatRounded(C, 4);
}

std::string ShownCmin(double Cmin)
{
    return FormatRounded(Cmin, 4);
}

std::string ShownK(float K)
{
    return FormatRounded(K, 3);
}

std::string ShownK(double K)
{
    return FormatRounded(K, 3);
}

std::string ShownB(float B)
{
    return FormatRounded(B, 3);
}

std::string ShownV(float V)
{
    return FormatRounded(V, 1);
}

seismic::Outcome<EmpiricalResult> CalculateEmpirical(const EmpiricalInputs &in)
{
    const auto height = seismic::ReadNumber(in.height, "Text1", kHeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&height))
        return *refusal;
    const auto weight = seismic::ReadNumber(in.weight, "Text2", kWeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&weight))
        return *refusal;
    const float H = std::get<float>(height);
    const float W = std::get<float>(weight);
    if (H < 0.0f)
        return seismic::Refusal { "Text1",
            "ارتفاع ساختمان نمي تواند منفي باشد؛ لطفا مقدار خانه «ارتفاع ساختمان H(m )» را "
            "اصلاح کنيد." };

    const float f = InfillFactor(in.infill);
    const Site site = ResolveSite(in.zone, in.soil, in.importance, in.hazardClass);
    const float increase = IncreaseFactor(in.increase);
    float T = kPeriodWithoutSystem;
    if (in.periodSystem)
        T = seismic::EmpiricalPeriod(
            H, static_cast<seismic::PeriodSystem>(*in.periodSystem), f, seismic::kNoIncrease);
    T = static_cast<float>(static_cast<double>(T) * increase);
    if (!std::isfinite(T))
        return TooLarge("Text1", kHeightCaption);
    const seismic::LateralSystem &system = ResolveSystem(in.lateralSystem);
    const Coefficients c = Evaluate(T, W, site, system);
    if (auto refusal = Unshowable(c, "Text1", kHeightCaption, "Text2", kWeightCaption))
        return *refusal;
    return EmpiricalResult { H, W, T, site, system, c };
}

seismic::ResultTexts EmpiricalTexts(const EmpiricalResult &r)
{
    const Coefficients &c = r.coefficients;
    seismic::ResultTexts texts {
        { "Text7", std::string(kCminPrefix) + ShownCmin(c.Cmin) },
        { "Text3", " زمان تناوب تجربي  T = " + FormatRounded(r.T, 3) + " ثانيه " },
        { "Text4", " برش پايه  V = " + ShownV(c.V) + "    ton " },
        { "Text8", " ضريب زلزله C = " + ShownC(c.C) },
        { "Text9", std::string(kForEtabs) },
        { "Text6", " ضريب بازتاب ساختمان B = " + ShownB(c.B) },
        { "Text11", "  H =  " + FormatRounded(r.H, 3) + " m " },
        { "Text5", std::string(kKForEtabs) + ShownK(c.K) },
    };
    AppendSystemTexts(texts, "Label1(5)", r.system);
    return texts;
}

seismic::Outcome<AnalyticalResult> CalculateAnalytical(const AnalyticalInputs &in)
{
    const auto weight = seismic::ReadNumber(in.weight, "Text2", kWeightCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&weight))
        return *refusal;
    const auto period = seismic::ReadNumber(in.period, "Text1", kAnalyticalPeriodCaption);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&period))
        return *refusal;
    const float W = std::get<float>(weight);
    const float T = std::get<float>(period);

    // The infill answer and the period-formula system are asked and printed, but the period is
    // the analytical one whatever they say.
    const Site site = ResolveSite(in.zone, in.soil, in.importance, in.hazardClass);
    const seismic::LateralSystem &system = ResolveSystem(in.lateralSystem);
    const Coefficients c = Evaluate(T, W, site, system);
    if (auto refusal = Unshowable(c, "Text1", kAnalyticalPeriodCaption, "Text2", kWeightCaption))
        return *refusal;
    return AnalyticalResult { T, W, site, system, c };
}

seismic::ResultTexts AnalyticalTexts(const AnalyticalResult &r)
{
    const Coefficients &c = r.coefficients;
    seismic::ResultTexts texts {
        { "Text10", std::string(kCminPrefix) + ShownCmin(c.Cmin) },
        { "Text3", "  زمان تحليلي T(Etabs ) = " + FormatRounded(r.T, 4) + " ثانيه " },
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
