/*
 * Computes the spectrum shape factor B1, the modification factor N and the reflection factor B for
 * one typed period, always with the very-high-and-high hazard constants, and turns the result into
 * window texts. CalculateReflection reads Text1 into a float, maps the list index to a soil type,
 * and calls ReflectionAt. It then turns ReflectionAt's two problems into refusals that point at
 * Text1. ReflectionTexts formats only a successful result.
 */
#include "calculators/reflection.h"

#include <cmath>

#include "seismic/seismic.h"
#include "seismic/shown.h"

namespace calculators {

using seismic::ShownSpectrumPeriod;
using seismic::ShownSpectrumValue;

std::variant<ReflectionResult, ReflectionProblem> ReflectionAt(
    float T, std::optional<seismic::SoilType> soilType)
{
    // This window has no fallback soil: an empty selection gives zero parameters.
    seismic::SoilParameters soil { 0.0, 0.0, 0.0, 0.0 };
    if (soilType)
        soil = seismic::SoilParametersFor(*soilType);
    // Only T = 0 with no soil is refused here: with all four soil parameters zero the shape factor
    // would be zero over zero. A nonzero period with no soil goes on with the zero parameters.
    if (!soilType && T == 0.0f)
        return ReflectionProblem::ZeroWithoutSoil;

    const auto hazard = seismic::HazardClass::VeryHighAndHigh;
    const double B1 = seismic::ShapeFactorB1(T, soil);
    const double N = seismic::ModificationFactorN(T, soil.Ts, hazard);
    const float B = seismic::ReflectionFactorB(T, soil, hazard);
    // Any infinite or NaN B1 or B, for example from an extreme period, is reported as Unshowable
    // instead of reaching the texts.
    if (!std::isfinite(B1) || !std::isfinite(B))
        return ReflectionProblem::Unshowable;
    return ReflectionResult { T, B1, N, B };
}

seismic::Outcome<ReflectionResult> CalculateReflection(const ReflectionInputs &inputs)
{
    const auto period = seismic::ReadNumber(inputs.period, "Text1", "زمان تناوب T(s )");
    if (const auto *refusal = std::get_if<seismic::Refusal>(&period))
        return *refusal;
    // The list index is cast straight to SoilType; no selection stays empty, so ReflectionAt falls
    // back to zero parameters.
    const auto soil
        = inputs.soil ? std::optional(static_cast<seismic::SoilType>(*inputs.soil)) : std::nullopt;
    const auto outcome = ReflectionAt(std::get<float>(period), soil);
    if (const auto *problem = std::get_if<ReflectionProblem>(&outcome)) {
        if (*problem == ReflectionProblem::ZeroWithoutSoil)
            return seismic::Refusal { "Text1",
                "زمان تناوب صفر بدون انتخاب نوع زمين قابل محاسبه نيست "
                "(تقسيم صفر بر صفر)؛ لطفا نوع زمين را انتخاب کنيد يا زمان "
                "تناوب ديگري وارد کنيد." };
        // Every problem other than ZeroWithoutSoil, which is only Unshowable, gets the general
        // message about the period box.
        return seismic::Refusal { "Text1",
            "با اين زمان تناوب نتيجه قابل محاسبه نيست؛ لطفا مقدار "
            "خانه «زمان تناوب T(s )» را اصلاح کنيد." };
    }
    return std::get<ReflectionResult>(outcome);
}

seismic::ResultTexts ReflectionTexts(const ReflectionResult &r)
{
    return seismic::ResultTexts {
        { "Text3", " زمان تناوب  T = " + ShownSpectrumPeriod(r.T) + " ثانيه " },
        { "Text2", " ضريب شکل طيف   B1 = " + ShownSpectrumValue(r.B1) },
        { "Text4", " ضريب اصلاح طيف  N = " + ShownSpectrumValue(r.N) },
        { "Text8", "  B = N x B1 " },
        { "Text6", " ضريب بازتاب ساختمان B = " + ShownSpectrumValue(r.B) },
    };
}

} // namespace calculators
