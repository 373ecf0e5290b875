#include "reflection.h"

#include <cmath>

#include "display.h"
#include "seismic.h"

namespace calculators {

using seismic::FormatRounded;

seismic::Outcome CalculateReflection(const ReflectionInputs &inputs)
{
    const auto period = seismic::ReadNumber(inputs.period, "Text1", "زمان تناوب T(s )");
    if (const auto *refusal = std::get_if<seismic::Refusal>(&period))
        return *refusal;
    const float T = std::get<float>(period);

    // This window has no fallback soil: an empty selection gives zero parameters.
    seismic::SoilParameters soil { 0.0, 0.0, 0.0, 0.0 };
    if (inputs.soil)
        soil = seismic::SoilParametersFor(static_cast<seismic::SoilType>(*inputs.soil));
    if (!inputs.soil && T == 0.0f)
        return seismic::Refusal { "Text1",
            "زمان تناوب صفر بدون انتخاب نوع زمين قابل محاسبه نيست "
            "(تقسيم صفر بر صفر)؛ لطفا نوع زمين را انتخاب کنيد يا زمان "
            "تناوب ديگري وارد کنيد." };

    const auto hazard = seismic::HazardClass::VeryHighAndHigh;
    const double B1 = seismic::ShapeFactorB1(T, soil);
    const double N = seismic::ModificationFactorN(T, soil.Ts, hazard);
    const float B = seismic::ReflectionFactorB(T, soil, hazard);
    if (!std::isfinite(B1) || !std::isfinite(B))
        return seismic::Refusal { "Text1",
            "با اين زمان تناوب نتيجه قابل محاسبه نيست؛ لطفا مقدار "
            "خانه «زمان تناوب T(s )» را اصلاح کنيد." };

    return seismic::ResultTexts {
        { "Text3", " زمان تناوب  T = " + FormatRounded(T, 4) + " ثانيه " },
        { "Text2", " ضريب شکل طيف   B1 = " + FormatRounded(B1, 5) },
        { "Text4", " ضريب اصلاح طيف  N = " + FormatRounded(N, 5) },
        { "Text8", "  B = N x B1 " },
        { "Text6", " ضريب بازتاب ساختمان B = " + FormatRounded(B, 5) },
    };
}

} // namespace calculators
