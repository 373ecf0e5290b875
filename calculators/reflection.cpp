#include "calculators/reflection.h"

#include <cmath>

#include "seismic/display.h"
#include "seismic/seismic.h"

namespace calculators {

using seismic::FormatRounded;

seismic::Outcome<ReflectionResult> CalculateReflection(const ReflectionInputs &inputs)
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

    return ReflectionResult { T, B1, N, B };
}

std::string ShownSpectrumPeriod(float T)
{
    return FormatRounded(T, 4);
}

std::string ShownSpectrumValue(double value)
{
    return FormatRounded(value, 5);
}

std::string ShownSpectrumValue(float value)
{
    return FormatRounded(value, 5);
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
