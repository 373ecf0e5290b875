/*
 * Builds the sheet's JSON text by hand, as string concatenation, with no JSON library object
 * behind it. Object gathers "key": value pairs, and each value must already be JSON text: a
 * JsonString, a JsonNumber, "null", "true", "false" or a nested Done(). Quantities writes null for
 * a quantity that the answered lists do not give. Coefficients and Direction use it to build one
 * object per direction. SheetJson writes the building and site first, then "complete" and
 * "unanswered", then one direction object per slot, so keys come out in call order.
 */
#include "sheet/sheet_json.h"

#include <algorithm>
#include <string>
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
        // A comma goes only between pairs, so an Object with nothing added gives "{}". The value
        // is pasted unquoted, so a caller adding plain text must wrap it in JsonString first.
        text_ += (text_.empty() ? "" : ", ") + JsonString(key) + ": " + value;
        return *this;
    }
    std::string Done() const { return "{" + text_ + "}"; }

private:
    std::string text_;
};

std::string Choice(const std::optional<int> &choice)
{
    // An unchosen list gives JSON null, and a chosen one gives its row number as a bare integer.
    return choice ? std::to_string(*choice) : "null";
}

// The last enumerator breaks out to the return after the switch, so every path returns and any
// value outside the named cases also gives the last key. CheckKey and ListKey follow the same
// shape.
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
    case SheetCheck::ListsUnanswered:
        return "lists-unanswered";
    case SheetCheck::HeightAboveLimit:
        return "height-above-limit";
    case SheetCheck::HeightWithinLimit:
        return "height-within-limit";
    case SheetCheck::HeightLimitNotTabulated:
        return "height-limit-not-tabulated";
    case SheetCheck::MinimumGoverns:
        return "minimum-governs";
    case SheetCheck::DriftMinimumGoverns:
        return "drift-minimum-governs";
    case SheetCheck::AnalyticalAboveIncreased:
        break;
    }
    return "analytical-above-increased";
}

std::string_view ListKey(SheetList list)
{
    switch (list) {
    case SheetList::Infill:
        return "infill";
    case SheetList::Zone:
        return "zone";
    case SheetList::Soil:
        return "soil";
    case SheetList::Importance:
        return "importance";
    case SheetList::HazardClass:
        return "hazardClass";
    case SheetList::Increase:
        return "increase";
    case SheetList::PeriodSystem:
        return "periodSystem";
    case SheetList::LateralSystem:
        break;
    }
    return "lateralSystem";
}

// An empty vector gives "[]", and each key is quoted through JsonString.
std::string Lists(const std::vector<SheetList> &lists)
{
    std::string out;
    for (const SheetList list : lists)
        out += (out.empty() ? "" : ", ") + JsonString(ListKey(list));
    return "[" + out + "]";
}

// A direction's quantities: null where the lists answered do not give them.
class Quantities
{
public:
    Quantities(const SheetResult &result, std::size_t direction)
        : result_(result)
        , direction_(direction)
    { }
    // Being a template, each field's own numeric type goes to JsonNumber unchanged. The Answered
    // test looks only at the result, the direction and the quantity, never at the value.
    template <typename Number> std::string operator()(Quantity quantity, Number value) const
    {
        return Answered(result_, direction_, quantity) ? JsonNumber(value) : "null";
    }

private:
    // Holds a reference, so a Quantities must not outlive the SheetResult it was built on. Here it
    // lives only inside Direction.
    const SheetResult &result_;
    std::size_t direction_;
};

std::string Coefficients(
    const calculators::Coefficients &c, const Quantities &q, const CoefficientQuantities &set)
{
    return Object()
        .Add("B1", q(set.B1, c.B1))
        .Add("N", q(set.N, c.N))
        .Add("B", q(set.B, c.B))
        .Add("C", q(set.C, c.C))
        .Add("Cmin", q(set.Cmin, c.Cmin))
        .Add("V", q(set.V, c.V))
        .Add("K", q(set.K, c.K))
        .Done();
}

std::string Direction(const SheetResult &result, std::size_t slot)
{
    const SheetDirectionResult &d = result.directions[slot];
    const Quantities q(result, slot);
    const seismic::LateralSystem &system = d.empirical.system;
    std::string checks;
    for (const SheetCheck check : d.checks)
        checks += (checks.empty() ? "" : ", ") + JsonString(CheckKey(check));
    return Object()
        .Add("periodSystem", Choice(d.periodSystem))
        .Add("lateralSystem", Choice(d.lateralSystem))
        .Add("system", d.lateralSystem ? JsonString(system.text) : "null")
        .Add("unanswered", Lists(d.unanswered))
        .Add("T", q(Quantity::T, d.empirical.T))
        .Add("T125", q(Quantity::T125, d.increased.T))
        .Add("Tetabs", d.drift ? JsonNumber(d.drift->T) : "null")
        .Add("designCase",
            Answered(result, slot, Quantity::Tdesign) ? JsonString(CaseKey(d.designCase)) : "null")
        .Add("Tdesign", q(Quantity::Tdesign, d.designT))
        .Add("design", Coefficients(d.design, q, kDesignSet))
        .Add("Ru", q(Quantity::Ru, system.Ru))
        .Add("Omega0", q(Quantity::Omega0, system.Omega0))
        .Add("Cd", q(Quantity::Cd, system.Cd))
        .Add("Hmax", q(Quantity::Hmax, system.Hmax))
        .Add("drift", d.drift ? Coefficients(d.drift->coefficients, q, kDriftSet) : "null")
        .Add("checks", "[" + checks + "]")
        .Done();
}

} // namespace

std::string SheetJson(const SheetResult &result)
{
    const calculators::Site &site = result.site;
    // A site value whose list is unanswered is the calculators' fallback, not the user's: null.
    const auto answered = [&result](SheetList list, const std::string &json) {
        const bool unanswered = std::find(result.unanswered.begin(), result.unanswered.end(), list)
            != result.unanswered.end();
        return unanswered ? std::string("null") : json;
    };
    Object json;
    json.Add("H", JsonNumber(result.H))
        .Add("W", JsonNumber(result.W))
        .Add("infillFactor", answered(SheetList::Infill, JsonNumber(result.infillFactor)))
        .Add("increase", result.increase ? (*result.increase ? "true" : "false") : "null")
        .Add("A", answered(SheetList::Zone, JsonNumber(site.A)))
        .Add("I", answered(SheetList::Importance, JsonNumber(site.I)))
        .Add("soil",
            answered(SheetList::Soil,
                Object()
                    .Add("T0", JsonNumber(site.soil.T0))
                    .Add("Ts", JsonNumber(site.soil.Ts))
                    .Add("S", JsonNumber(site.soil.S))
                    .Add("S0", JsonNumber(site.soil.S0))
                    .Done()))
        .Add("hazardClass",
            answered(SheetList::HazardClass,
                JsonString(site.hazardClass == seismic::HazardClass::VeryHighAndHigh
                        ? "very-high-and-high"
                        : "moderate-and-low")));
    // These keys are added after the site's and before the directions', because the output keeps
    // the order of Add calls.
    json.Add("complete", Complete(result) ? "true" : "false")
        .Add("unanswered", Lists(result.unanswered));
    // One key per direction slot, named from kSheetDirectionNames by the slot's index, so that
    // table must have at least as many entries as result.directions.
    for (std::size_t slot = 0; slot < result.directions.size(); ++slot)
        json.Add(kSheetDirectionNames[slot].data(), Direction(result, slot));
    return json.Done();
}

} // namespace sheet
