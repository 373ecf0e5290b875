#include "calculators/twosystem.h"

#include <cmath>

#include "calculators/coefficients.h"
#include "seismic/display.h"

namespace calculators {
namespace {

using seismic::FormatRounded;
using seismic::FormatShortest;
using seismic::Refusal;

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string Quoted(const TwoSystemBox &box)
{
    return "«" + std::string(Trimmed(box.caption)) + "»";
}

enum Box { kT1, kH1, kRu1, kT2, kH2, kRu2 };

} // namespace

seismic::Outcome<TwoSystemResult> CalculateTwoSystem(const TwoSystemInputs &inputs)
{
    const std::string *texts[]
        = { &inputs.T1, &inputs.H1, &inputs.Ru1, &inputs.T2, &inputs.H2, &inputs.Ru2 };
    float value[kTwoSystemBoxes.size()] = {};
    for (std::size_t i = 0; i < kTwoSystemBoxes.size(); ++i) {
        const TwoSystemBox &box = kTwoSystemBoxes[i];
        const auto read = seismic::ReadNumber(*texts[i], box.control, Trimmed(box.caption));
        if (const auto *refusal = std::get_if<Refusal>(&read))
            return *refusal;
        value[i] = std::get<float>(read);
    }
    const float T1 = value[kT1], H1 = value[kH1], Ru1 = value[kRu1];
    const float T2 = value[kT2], H2 = value[kH2], Ru2 = value[kRu2];

    // The weaker system governs the whole building.
    const Box ruBox = Ru1 < Ru2 ? kRu1 : kRu2;
    const float Ru = value[ruBox];
    if (Ru <= 0.0f)
        return Refusal { kTwoSystemBoxes[ruBox].control,
            "ضريب رفتار کوچکتر، " + Quoted(kTwoSystemBoxes[ruBox])
                + "، بايد بزرگتر از صفر باشد؛ لطفا مقدار آن را اصلاح کنيد." };

    const double heights = static_cast<double>(H2) + H1; // [m]
    if (heights == 0.0)
        return Refusal { kTwoSystemBoxes[kH1].control,
            "مجموع ارتفاع دو سيستم (H1 + H2) صفر است و زمان تناوب ترکيبي قابل "
            "محاسبه نيست؛ لطفا ارتفاعها را اصلاح کنيد." };
    // Height-weighted mean period [s]. The products of two floats are exact in double.
    float T = static_cast<float>(
        (static_cast<double>(H2) * T2 + static_cast<double>(H1) * T1) / heights);
    const float Htotal = H1 + H2; // [m], shown; summed in single precision
    if (!std::isfinite(T) || !std::isfinite(Htotal))
        return Refusal { kTwoSystemBoxes[kH1].control,
            "با اين ارتفاعها نتيجه بيش از حد بزرگ است و قابل محاسبه نيست؛ "
            "لطفا ارتفاعها را اصلاح کنيد." };
    if (T < 0.0f) {
        // Some typed value is negative; point at the first of them.
        Box culprit = kT1;
        for (Box box : { kT1, kH1, kT2, kH2 }) {
            if (value[box] < 0.0f) {
                culprit = box;
                break;
            }
        }
        return Refusal { kTwoSystemBoxes[culprit].control,
            "زمان تناوب ترکيبي منفي شد؛ لطفا مقدار خانه " + Quoted(kTwoSystemBoxes[culprit])
                + " را اصلاح کنيد." };
    }
    if (T == 0.0f)
        T = 0.0f; // a typed "-0" is shown as 0 and takes the rising branch of B1
    if (T == 0.0f && !inputs.soil)
        return Refusal { "List3",
            "زمان تناوب ترکيبي صفر است و بدون انتخاب نوع زمين ضريب بازتاب "
            "قابل محاسبه نيست (تقسيم صفر بر صفر)؛ لطفا نوع زمين را انتخاب "
            "کنيد." };

    // Unselected lists take no part: zero A, I and soil parameters.
    const float A = inputs.zone
        ? seismic::DesignBaseAcceleration(static_cast<seismic::HazardZone>(*inputs.zone))
        : 0.0f;
    const float I = inputs.importance
        ? seismic::ImportanceFactor(static_cast<seismic::ImportanceGroup>(*inputs.importance))
        : 0.0f;
    const seismic::SoilParameters soil = inputs.soil
        ? seismic::SoilParametersFor(static_cast<seismic::SoilType>(*inputs.soil))
        : seismic::SoilParameters { 0.0, 0.0, 0.0, 0.0 };
    const auto hazardClass = static_cast<seismic::HazardClass>(inputs.hazardClass.value_or(0));

    const double B1 = seismic::ShapeFactorB1(T, soil);
    const float N = static_cast<float>(seismic::ModificationFactorN(T, soil.Ts, hazardClass));
    const float B = static_cast<float>(static_cast<double>(N) * B1);

    const float BAI = static_cast<float>(static_cast<double>(B) * A * I);
    float C = static_cast<float>(static_cast<double>(BAI) / Ru);
    const double Cmin = 0.12 * A * I;
    if (C < Cmin)
        C = static_cast<float>(Cmin);
    if (!std::isfinite(B) || !std::isfinite(C))
        return Refusal { kTwoSystemBoxes[ruBox].control,
            "با اين مقادير ضريب زلزله قابل محاسبه نيست؛ لطفا مقدار خانه "
                + Quoted(kTwoSystemBoxes[ruBox]) + " را اصلاح کنيد." };

    return TwoSystemResult { T1, H1, Ru1, T2, H2, Ru2, Ru, T, Htotal, A, I, soil, hazardClass, B1,
        N, B, C, Cmin, seismic::DistributionExponent(T) };
}

seismic::ResultTexts TwoSystemTexts(const TwoSystemResult &r)
{
    return seismic::ResultTexts {
        { "Text10", std::string(kCminPrefix) + ShownCmin(r.Cmin) },
        { "Text3",
            "  زمان تناوب سيستم ترکيبي در ارتفاع  T = " + FormatRounded(r.T, 4) + " ثانيه " },
        { "Text8", "ضريب زلزله C =  " + ShownC(r.C) },
        { "Text9", std::string(kForEtabs) },
        { "Text6", " ضريب بازتاب ساختمان براساس سيستم ترکيبي در ارتفاع B = " + ShownB(r.B) },
        { "Text5", std::string(kKForEtabs) + ShownK(r.K) },
        { "Label1(11)", "H1=" + FormatShortest(r.H1) },
        { "Label1(12)", "H2=" + FormatShortest(r.H2) },
        { "Label1(13)", "H total=" + FormatShortest(r.Htotal) },
    };
}

} // namespace calculators
