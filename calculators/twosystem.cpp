/*
 * Works out the seismic coefficients of a building that has two stacked lateral systems, and gives
 * the texts the window shows for them. CalculateTwoSystem reads the six typed boxes in
 * kTwoSystemBoxes order and stops at the first refusal from seismic::ReadNumber. It then passes
 * the numbers to TwoSystemCoefficients, which returns either a full result or a problem naming a
 * Box. CalculateTwoSystem turns each problem into a Refusal aimed at that box's control, with the
 * box's trimmed caption quoted in the message. TwoSystemTexts turns a finished result into
 * control-name and text pairs.
 */
#include "calculators/twosystem.h"

#include <cmath>

#include "calculators/coefficients.h"
#include "seismic/shown.h"

namespace calculators {
namespace {

using seismic::Refusal;
using seismic::ShownB;
using seismic::ShownC;
using seismic::ShownCmin;
using seismic::ShownCombinedPeriod;
using seismic::ShownFactor;
using seismic::ShownK;

// Strips only blanks (' '), not tabs, from both ends; "  Ru1   " gives "Ru1", and an empty or
// all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Puts the trimmed caption between guillemets so a refusal message can name the box.
std::string Quoted(const TwoSystemBox &box)
{
    return "«" + std::string(Trimmed(box.caption)) + "»";
}

// Indices in the order of kTwoSystemBoxes and of the value array below; TwoSystemProblem::box
// holds one of them, and CalculateTwoSystem uses it to index kTwoSystemBoxes.
enum Box { kT1, kH1, kRu1, kT2, kH2, kRu2 };

} // namespace

std::variant<TwoSystemResult, TwoSystemProblem> TwoSystemCoefficients(
    const TwoSystemNumbers &numbers, const SiteChoices &site)
{
    // Same order as Box, so a Box picks out its typed value.
    const float value[]
        = { numbers.T1, numbers.H1, numbers.Ru1, numbers.T2, numbers.H2, numbers.Ru2 };
    const auto [T1, H1, Ru1, T2, H2, Ru2] = numbers;

    // The weaker system governs the whole building.
    const Box ruBox = Ru1 < Ru2 ? kRu1 : kRu2;
    // On a tie (Ru1 == Ru2) the strict < picks kRu2; the value is the same, but any problem then
    // points at the Ru2 box.
    const float Ru = value[ruBox];
    if (Ru <= 0.0f)
        return TwoSystemProblem { TwoSystemProblem::RuNotPositive, ruBox };

    // The sum is taken in double so that two large heights cannot overflow before the division; H1
    // = 3 and H2 = -3 sum to 0 and are reported against H1.
    const double heights = static_cast<double>(H2) + H1; // [m]
    if (heights == 0.0)
        return TwoSystemProblem { TwoSystemProblem::NoHeight, kH1 };
    // Height-weighted mean period [s]. The products of two floats are exact in double.
    float T = static_cast<float>(
        (static_cast<double>(H2) * T2 + static_cast<double>(H1) * T1) / heights);
    // Example: T1 = 0.5, H1 = 10, T2 = 1.0, H2 = 20 gives T = (20·1.0 + 10·0.5) / 30 = 0.8333 s,
    // and Htotal = 30.
    const float Htotal = H1 + H2; // [m], shown; summed in single precision
    // T can become infinite when it is narrowed to float, and Htotal can overflow in single
    // precision even when the double sum is finite; both cases are refused against H1.
    if (!std::isfinite(T) || !std::isfinite(Htotal))
        return TwoSystemProblem { TwoSystemProblem::TooLarge, kH1 };
    // A negative mean needs a negative period or height. The search skips Ru1 and Ru2 because they
    // play no part in T, and falls back to T1 if it finds nothing.
    if (T < 0.0f) {
        // Some typed value is negative; point at the first of them.
        Box culprit = kT1;
        for (Box box : { kT1, kH1, kT2, kH2 }) {
            if (value[box] < 0.0f) {
                culprit = box;
                break;
            }
        }
        return TwoSystemProblem { TwoSystemProblem::NegativePeriod, culprit };
    }
    if (T == 0.0f)
        T = 0.0f; // a typed "-0" is shown as 0 and takes the rising branch of B1
    // With no soil type the soil parameters are all zero, and a period of exactly 0 would give
    // 0/0. The kT1 recorded here goes unused, because CalculateTwoSystem aims this message at
    // List3.
    if (T == 0.0f && !site.soil)
        return TwoSystemProblem { TwoSystemProblem::ZeroWithoutSoil, kT1 };

    // Unselected lists take no part: zero A, I and soil parameters.
    const float A = site.zone
        ? seismic::DesignBaseAcceleration(static_cast<seismic::HazardZone>(*site.zone))
        : 0.0f;
    const float I = site.importance
        ? seismic::ImportanceFactor(static_cast<seismic::ImportanceGroup>(*site.importance))
        : 0.0f;
    const seismic::SoilParameters soil = site.soil
        ? seismic::SoilParametersFor(static_cast<seismic::SoilType>(*site.soil))
        : seismic::SoilParameters { 0.0, 0.0, 0.0, 0.0 };
    // With no hazard class chosen, the enum value 0 is used.
    const auto hazardClass = static_cast<seismic::HazardClass>(site.hazardClass.value_or(0));

    const double B1 = seismic::ShapeFactorB1(T, soil);
    // N is held in single precision, unlike B1.
    const float N = static_cast<float>(seismic::ModificationFactorN(T, soil.Ts, hazardClass));
    // N·B1 is formed in double and then rounded to float.
    const float B = static_cast<float>(static_cast<double>(N) * B1);

    const float BAI = static_cast<float>(static_cast<double>(B) * A * I);
    float C = static_cast<float>(static_cast<double>(BAI) / Ru);
    const double Cmin = seismic::MinimumCoefficient(A, I);
    // Cmin depends only on A and I. A NaN C fails this comparison, so it stays NaN and is caught
    // just below.
    if (C < Cmin)
        C = static_cast<float>(Cmin);
    // Reported against the Ru box that was chosen.
    if (!std::isfinite(B) || !std::isfinite(C))
        return TwoSystemProblem { TwoSystemProblem::NoCoefficient, ruBox };

    // Aggregate initialisation in the field order of TwoSystemResult; the last field, K, is the
    // distribution exponent computed from T.
    return TwoSystemResult { T1, H1, Ru1, T2, H2, Ru2, Ru, T, Htotal, A, I, soil, hazardClass, B1,
        N, B, C, Cmin, seismic::DistributionExponent(T) };
}

seismic::Outcome<TwoSystemResult> CalculateTwoSystem(const TwoSystemInputs &inputs)
{
    // Pointers in Box order, so texts[i] belongs to kTwoSystemBoxes[i].
    const std::string *texts[]
        = { &inputs.T1, &inputs.H1, &inputs.Ru1, &inputs.T2, &inputs.H2, &inputs.Ru2 };
    float value[kTwoSystemBoxes.size()] = {};
    for (std::size_t i = 0; i < kTwoSystemBoxes.size(); ++i) {
        const TwoSystemBox &box = kTwoSystemBoxes[i];
        // The trimmed caption is the name ReadNumber uses for this box; the first refusal is
        // returned as it is.
        const auto read = seismic::ReadNumber(*texts[i], box.control, Trimmed(box.caption));
        if (const auto *refusal = std::get_if<Refusal>(&read))
            return *refusal;
        value[i] = std::get<float>(read);
    }
    const auto outcome = TwoSystemCoefficients(
        { value[kT1], value[kH1], value[kRu1], value[kT2], value[kH2], value[kRu2] }, inputs.site);
    const auto *problem = std::get_if<TwoSystemProblem>(&outcome);
    if (!problem)
        return std::get<TwoSystemResult>(outcome);
    // problem->box is always a Box value from 0 to 5, so the lookup stays inside kTwoSystemBoxes.
    const TwoSystemBox &box = kTwoSystemBoxes[problem->box];
    switch (problem->kind) {
    case TwoSystemProblem::RuNotPositive:
        return Refusal { box.control,
            "ضريب رفتار کوچکتر، " + Quoted(box)
                + "، بايد بزرگتر از صفر باشد؛ لطفا مقدار آن را اصلاح کنيد." };
    case TwoSystemProblem::NoHeight:
        return Refusal { box.control,
            "مجموع ارتفاع دو سيستم (H1 + H2) صفر است و زمان تناوب ترکيبي قابل "
            "محاسبه نيست؛ لطفا ارتفاعها را اصلاح کنيد." };
    case TwoSystemProblem::TooLarge:
        return Refusal { box.control,
            "با اين ارتفاعها نتيجه بيش از حد بزرگ است و قابل محاسبه نيست؛ "
            "لطفا ارتفاعها را اصلاح کنيد." };
    case TwoSystemProblem::NegativePeriod:
        return Refusal { box.control,
            "زمان تناوب ترکيبي منفي شد؛ لطفا مقدار خانه " + Quoted(box) + " را اصلاح کنيد." };
    case TwoSystemProblem::ZeroWithoutSoil:
        // The only case that names a list control rather than the box recorded in the problem.
        return Refusal { "List3",
            "زمان تناوب ترکيبي صفر است و بدون انتخاب نوع زمين ضريب بازتاب "
            "قابل محاسبه نيست (تقسيم صفر بر صفر)؛ لطفا نوع زمين را انتخاب "
            "کنيد." };
    case TwoSystemProblem::NoCoefficient:
        // NoCoefficient falls through to the general message after the switch, aimed at the Ru
        // box.
        break;
    }
    return Refusal { box.control,
        "با اين مقادير ضريب زلزله قابل محاسبه نيست؛ لطفا مقدار خانه " + Quoted(box)
            + " را اصلاح کنيد." };
}

// Each pair is a control name and its text; the prefixes kCminPrefix, kForEtabs and kKForEtabs are
// shared with the other calculators.
seismic::ResultTexts TwoSystemTexts(const TwoSystemResult &r)
{
    return seismic::ResultTexts {
        { "Text10", std::string(kCminPrefix) + ShownCmin(r.Cmin) },
        { "Text3",
            "  زمان تناوب سيستم ترکيبي در ارتفاع  T = " + ShownCombinedPeriod(r.T) + " ثانيه " },
        { "Text8", "ضريب زلزله C =  " + ShownC(r.C) },
        { "Text9", std::string(kForEtabs) },
        { "Text6", " ضريب بازتاب ساختمان براساس سيستم ترکيبي در ارتفاع B = " + ShownB(r.B) },
        { "Text5", std::string(kKForEtabs) + ShownK(r.K) },
        { "Label1(11)", "H1=" + ShownFactor(r.H1) },
        { "Label1(12)", "H2=" + ShownFactor(r.H2) },
        { "Label1(13)", "H total=" + ShownFactor(r.Htotal) },
    };
}

} // namespace calculators
