/*
 * Computes the empirical period of one part of a two-system building from the total height, plus
 * the part's lateral-system values, for either SystemPart row. CalculateSystemPeriod reads Text1,
 * and reads Text2 as a number only for the lower part. It maps the list indexes to a period
 * system, infill factor and increase, calls PartPeriod, and turns its problems into refusals on
 * Text1. SystemPeriodTexts then writes the period, the resolved system's Ru, Cd and Hmax, and the
 * part height under the part's own prefixes.
 */
#include "calculators/system_period.h"

#include <cmath>

#include "calculators/coefficients.h"
#include "seismic/shown.h"

namespace calculators {

const SystemPart kLowerPart = {
    .windowName = "Form_TarvanH1",
    .title = " محاسبه زمان تناوب سيستم 1",
    .partHeightLabel = "Label7(10)",
    .partHeightText = "ارتفاع سيستم سازه اي1 H1(m )",
    .totalHeightLabel = "Label7(11)",
    .systemPrompt = "لطفا سيستم سازه اي 1  را انتخاب نماييد  ",
    .calculateCaption = "T1 محاسبه  زمان تناوب",
    .heightSymbol = "H1",
    .periodSymbol = "T1",
    .ruSymbol = "Ru1",
    .notedValues = "H1,T1,Ru1",
    .periodPrefix = "T1 = ",
    .ruPrefix = "Ru1 =",
    .heightPrefix = "H1=",
    .cdPrefix = "Cd1=",
    .echoTypedHeight = false,
};

const SystemPart kUpperPart = {
    .windowName = "Form_TarvanH2",
    .title = " محاسبه زمان تناوب سيستم 2",
    .partHeightLabel = "Label7(7)",
    .partHeightText = "ارتفاع سيستم سازه اي2 H2(m )",
    .totalHeightLabel = "Label7(9)",
    .systemPrompt = "لطفا سيستم سازه اي 2  را انتخاب نماييد  ",
    .calculateCaption = "T2 محاسبه  زمان تناوب",
    .heightSymbol = "H 2",
    .periodSymbol = "T2",
    .ruSymbol = "Ru2",
    .notedValues = "H2,T2,Ru2",
    .periodPrefix = "T2 = ",
    .ruPrefix = "Ru2 =",
    .heightPrefix = "H2=",
    .cdPrefix = "Cd2=",
    .echoTypedHeight = true,
};

// The height matters only when a system is chosen. Without one, T is kPeriodWithoutSystem times
// the increase, taken in double and then narrowed, so any H, even a negative one, is accepted.
std::variant<float, PartPeriodProblem> PartPeriod(
    float H, std::optional<seismic::PeriodSystem> system, float infillFactor, float increase)
{
    float T = 0.0f;
    if (system) {
        // A negative height is refused only with a system, because only then does H enter the
        // period formula.
        if (H < 0.0f)
            return PartPeriodProblem::NegativeHeight;
        T = seismic::EmpiricalPeriod(H, *system, infillFactor, increase);
    } else {
        T = static_cast<float>(static_cast<double>(kPeriodWithoutSystem) * increase);
    }
    // Catches an infinite or NaN period, for example from a huge typed height, as Unshowable.
    if (!std::isfinite(T))
        return PartPeriodProblem::Unshowable;
    return T;
}

seismic::Outcome<SystemPeriodResult> CalculateSystemPeriod(
    const SystemPart &part, const SystemPeriodInputs &inputs)
{
    const auto total = seismic::ReadNumber(inputs.totalHeight, "Text1", kTotalHeightText);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&total))
        return *refusal;
    const float H = std::get<float>(total);

    // The upper part keeps Text2's characters unread, so any text there, even empty or
    // non-numeric, is echoed without a refusal.
    std::variant<float, std::string> partHeight = inputs.partHeight;
    if (!part.echoTypedHeight) {
        // The lower part refuses an unreadable Text2 only after Text1 has been read, so a bad
        // total height is always reported first.
        const auto parsed = seismic::ReadNumber(inputs.partHeight, "Text2", part.partHeightText);
        if (const auto *refusal = std::get_if<seismic::Refusal>(&parsed))
            return *refusal;
        partHeight = std::get<float>(parsed);
    }

    const auto periodSystem = inputs.periodSystem
        ? std::optional(static_cast<seismic::PeriodSystem>(*inputs.periodSystem))
        : std::nullopt;
    // Only the total height enters the period; the part height is only repeated back in the texts.
    const auto period
        = PartPeriod(H, periodSystem, InfillFactor(inputs.infill), IncreaseFactor(inputs.increase));
    if (const auto *problem = std::get_if<PartPeriodProblem>(&period)) {
        if (*problem == PartPeriodProblem::NegativeHeight)
            return seismic::Refusal { "Text1",
                "ارتفاع کل ساختمان منفي است و زمان تناوب تجربي از آن به دست "
                "نمي آيد؛ لطفا در خانه «ارتفاع کل ساختمان H(m )» ارتفاع را مثبت "
                "وارد کنيد." };
        return seismic::Refusal { "Text1",
            "با اين ارتفاع زمان تناوب قابل محاسبه نيست؛ لطفا مقدار خانه "
            "«ارتفاع کل ساختمان H(m )» را اصلاح کنيد." };
    }
    const float T = std::get<float>(period);

    // The result stores a pointer to part, which SystemPeriodTexts dereferences, so the part must
    // outlive the result. kLowerPart and kUpperPart are namespace-scope constants and do.
    return SystemPeriodResult { &part, T, std::move(partHeight),
        ResolveSystem(inputs.lateralSystem) };
}

seismic::ResultTexts SystemPeriodTexts(const SystemPeriodResult &r)
{
    using seismic::ShownFactor;
    const SystemPart &part = *r.part;
    // A parsed height is formatted through ShownFactor, while a typed string is repeated exactly
    // as entered.
    const std::string partHeight = std::holds_alternative<float>(r.partHeight)
        ? ShownFactor(std::get<float>(r.partHeight))
        : std::get<std::string>(r.partHeight);
    return seismic::ResultTexts {
        { "Text3", std::string(part.periodPrefix) + seismic::ShownPeriod(r.T) + " ثانيه " },
        { "Label1(5)", std::string(r.system.text) },
        { "Label1(14)", std::string(part.ruPrefix) + ShownFactor(r.system.Ru) },
        { "Label1(17)", " حداکثر ارتفاع مجاز ساختمان" },
        { "Label1(2)", std::string(part.heightPrefix) + partHeight + " m" },
        { "Label1(1)", std::string(part.cdPrefix) + ShownFactor(r.system.Cd) },
        { "Label1(20)", ShownFactor(r.system.Hmax) + "m" },
    };
}

} // namespace calculators
