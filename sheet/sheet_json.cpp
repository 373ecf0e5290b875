#include "sheet/sheet_json.h"

#include <vector>

#include "seismic/json.h"

namespace sheet {
namespace {

using seismic::JsonNumber;
using seismic::JsonString;

// "key": value, ... as one object.
class Object
{
public:
    Object &Add(const char *key, const std::string &value)
    {
        text_ += (text_.empty() ? "" : ", ") + JsonString(key) + ": " + value;
        return *this;
    }
    std::string Done() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

std::string Choice(const std::optional<int> &choice)
{
    return choice ? std::to_string(*choice) : "null";
}

std::string_view CaseKey(DesignPeriodCase designCase)
{
    switch (designCase) {
    case DesignPeriodCase::AsChosen:
        return "as-chosen";
    case DesignPeriodCase::Increased:
        return "increased";
    case DesignPeriodCase::Analytical:
        return "analytical";
    case DesignPeriodCase::Empirical:
        break;
    }
    return "empirical";
}

std::string_view CheckKey(SheetCheck check)
{
    switch (check) {
    case SheetCheck::NoSystemChosen:
        return "no-system-chosen";
    case SheetCheck::HeightAboveLimit:
        return "height-above-limit";
    case SheetCheck::HeightWithinLimit:
        return "height-within-limit";
    case SheetCheck::HeightLimitNotTabulated:
        return "height-limit-not-tabulated";
    case SheetCheck::MinimumGoverns:
        return "minimum-governs";
    case SheetCheck::AnalyticalAboveIncreased:
        break;
    }
    return "analytical-above-increased";
}

std::string Coefficients(const calculators::Coefficients &c)
{
    return Object()
        .Add("B1", JsonNumber(c.B1))
        .Add("N", JsonNumber(c.N))
        .Add("B", JsonNumber(c.B))
        .Add("C", JsonNumber(c.C))
        .Add("Cmin", JsonNumber(c.Cmin))
        .Add("V", JsonNumber(c.V))
        .Add("K", JsonNumber(c.K))
        .Done();
}

std::string Direction(const SheetDirectionResult &d)
{
    const seismic::LateralSystem &system = d.empirical.system;
    std::string checks;
    for (const SheetCheck check : d.checks)
        checks += (checks.empty() ? "" : ", ") + JsonString(CheckKey(check));
    return Object()
        .Add("periodSystem", Choice(d.periodSystem))
        .Add("lateralSystem", Choice(d.lateralSystem))
        .Add("system", JsonString(system.text))
        .Add("T", JsonNumber(d.empirical.T))
        .Add("T125", JsonNumber(d.increased.T))
        .Add("Tetabs", d.drift ? JsonNumber(d.drift->T) : "null")
        .Add("designCase", JsonString(CaseKey(d.designCase)))
        .Add("Tdesign", JsonNumber(d.designT))
        .Add("design", Coefficients(d.design))
        .Add("Ru", JsonNumber(system.Ru))
        .Add("Omega0", JsonNumber(system.Omega0))
        .Add("Cd", JsonNumber(system.Cd))
        .Add("Hmax", JsonNumber(system.Hmax))
        .Add("drift", d.drift ? Coefficients(d.drift->coefficients) : "null")
        .Add("checks", "[" + checks + "]")
        .Done();
}

} // namespace

std::string SheetJson(const SheetResult &result)
{
    const calculators::Site &site = result.site;
    Object json;
    json.Add("H", JsonNumber(result.H))
        .Add("W", JsonNumber(result.W))
        .Add("infillFactor", JsonNumber(result.infillFactor))
        .Add("increase", result.increase ? (*result.increase ? "true" : "false") : "null")
        .Add("A", JsonNumber(site.A))
        .Add("I", JsonNumber(site.I))
        .Add("soil",
            Object()
                .Add("T0", JsonNumber(site.soil.T0))
                .Add("Ts", JsonNumber(site.soil.Ts))
                .Add("S", JsonNumber(site.soil.S))
                .Add("S0", JsonNumber(site.soil.S0))
                .Done())
        .Add("hazardClass",
            JsonString(site.hazardClass == seismic::HazardClass::VeryHighAndHigh
                    ? "very-high-and-high"
                    : "moderate-and-low"));
    for (std::size_t slot = 0; slot < result.directions.size(); ++slot)
        json.Add(kSheetDirectionNames[slot].data(), Direction(result.directions[slot]));
    return json.Done();
}

} // namespace sheet
