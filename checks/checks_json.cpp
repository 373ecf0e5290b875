/*
 * Turns the checks' results and table refusals into compact JSON text through a small chained
 * Writer, and maps each verdict, missing-input and factor enum to a fixed key. Writer appends to
 * one string and keeps a single first_ flag that decides whether the next item needs a leading
 * comma, so callers only have to pair each Open with a Close and follow each Key with one value.
 * ChecksJson walks the result in a fixed order: units and counts, periods, drift, torsion,
 * scaling, stability, set-aside rows, unknown cases and units. It writes one object per row, with
 * null wherever a value is absent.
 */
#include "checks/checks_json.h"

#include <charconv>
#include <optional>
#include <vector>

#include "seismic/json.h"

namespace checks {

using seismic::JsonNumber;
using seismic::JsonString;
namespace {

// Writer emits no whitespace. Tracing Open('{'), Key("a"), Integer(1), Key("b"), Null(),
// Close('}'): "{" is written, then "a": with no comma because Open set first_, then 1, then ,"b":
// because the value cleared first_, then null, then "}", giving {"a":1,"b":null}. Writer does not
// track nesting, so balance is up to the caller.
class Writer
{
public:
    // Open separates the container from a preceding sibling, then sets first_ so the container's
    // first element gets no comma; an empty container comes out as {} or [].
    Writer &Open(char brace)
    {
        Separate();
        out_ += brace;
        first_ = true;
        return *this;
    }
    // No comma goes before a closing brace; clearing first_ makes the next sibling of the closed
    // container start with one.
    Writer &Close(char brace)
    {
        out_ += brace;
        first_ = false;
        return *this;
    }
    // Setting first_ after the colon keeps Separate from putting a comma between a key and its
    // value.
    Writer &Key(std::string_view key)
    {
        Separate();
        out_ += JsonString(key);
        out_ += ':';
        first_ = true;
        return *this;
    }
    Writer &String(std::string_view text)
    {
        Separate();
        out_ += JsonString(text);
        return *this;
    }
    Writer &Number(double value)
    {
        Separate();
        out_ += JsonNumber(value);
        return *this;
    }
    // std::to_string writes the integer in plain decimal.
    Writer &Integer(long long value)
    {
        Separate();
        out_ += std::to_string(value);
        return *this;
    }
    Writer &Bool(bool value)
    {
        Separate();
        out_ += value ? "true" : "false";
        return *this;
    }
    Writer &Null()
    {
        Separate();
        out_ += "null";
        return *this;
    }
    // An empty optional becomes null rather than a number.
    Writer &Number(const std::optional<double> &value) { return value ? Number(*value) : Null(); }
    // An empty text is written as null, so a present but empty value cannot be told apart from an
    // absent one in the output.
    Writer &StringOrNull(std::string_view text) { return text.empty() ? Null() : String(text); }

    // Shorthands for a key and its value.
    template <typename T> Writer &Field(std::string_view key, const T &value)
    {
        Key(key);
        // bool is tested before is_integral because bool is itself an integral type and would
        // otherwise print as 1 or 0. A type that matches none of the numeric branches must convert
        // to std::string_view to reach String.
        if constexpr (std::is_same_v<T, bool>)
            return Bool(value);
        else if constexpr (std::is_integral_v<T>)
            return Integer(value);
        else if constexpr (std::is_same_v<T, double> || std::is_same_v<T, std::optional<double>>)
            return Number(value);
        else
            return String(value);
    }

    // Moves the text out of the writer, so it belongs after the last Close and is meant to be
    // called once.
    std::string Take() { return std::move(out_); }

private:
    // Writes a comma unless this is the first element after an Open or a Key, then records that an
    // element has now been written.
    void Separate()
    {
        if (!first_)
            out_ += ',';
        first_ = false;
    }

    std::string out_;
    // True at the start and right after Open or Key, so the very first item and each value that
    // follows a key get no comma.
    bool first_ = true;
};

std::string_view DirectionKey(Direction d)
{
    return DirectionName(d);
}

// The last enumerator breaks out to the return after the switch, so every path returns a key. A
// value outside the listed enumerators also reads as maximum-only.
std::string_view DriftUsedKey(DriftUsed used)
{
    switch (used) {
    case DriftUsed::Average:
        return "average";
    case DriftUsed::MaximumIrregular:
        return "maximum-irregular";
    case DriftUsed::MaximumOnly:
        break;
    }
    return "maximum-only";
}

// The missing key is always written, as an empty array when nothing is missing, so every row has
// the same keys.
void Missings(Writer &w, const std::vector<Missing> &missing)
{
    w.Key("missing").Open('[');
    for (const Missing m : missing)
        w.String(MissingKey(m));
    w.Close(']');
}

// An empty story is written as null through StringOrNull.
void Common(Writer &w, const std::string &story, const std::string &caseName, Direction d)
{
    w.Key("story").StringOrNull(story);
    w.Field("case", caseName);
    w.Field("direction", DirectionKey(d));
}

// The head of a drift or torsion row: where it stands, the table row it came from, and the
// maximum and average that table gives.
template <typename Row> void TableRowHead(Writer &w, const Row &row)
{
    Common(w, row.story, row.caseName, row.direction);
    w.Field("table", TableName(row.source));
    w.Field("row", row.line);
    w.Field("maximum", row.maximum);
    w.Field("average", row.average);
}

} // namespace

std::string_view VerdictKey(DriftVerdict verdict)
{
    // As in DriftUsedKey, NoValue and any unlisted value reach the final return.
    switch (verdict) {
    case DriftVerdict::Ok:
        return "ok";
    case DriftVerdict::Exceeds:
        return "exceeds";
    case DriftVerdict::NoValue:
        break;
    }
    return "no-value";
}

std::string_view VerdictKey(TorsionClass torsionClass)
{
    switch (torsionClass) {
    case TorsionClass::Regular:
        return "regular";
    case TorsionClass::Irregular:
        return "irregular";
    case TorsionClass::Extreme:
        return "extreme";
    case TorsionClass::NoValue:
        break;
    }
    return "no-value";
}

std::string_view VerdictKey(ScalingVerdict verdict)
{
    switch (verdict) {
    case ScalingVerdict::ScaleUp:
        return "scale-up";
    case ScalingVerdict::NotNeeded:
        return "no-scaling-needed";
    case ScalingVerdict::NoValue:
        break;
    }
    return "no-value";
}

std::string_view VerdictKey(StabilityVerdict verdict)
{
    switch (verdict) {
    case StabilityVerdict::NotNeeded:
        return "pdelta-not-needed";
    case StabilityVerdict::Required:
        return "pdelta-required";
    case StabilityVerdict::Unstable:
        return "unstable";
    case StabilityVerdict::NoValue:
        break;
    }
    return "no-value";
}

// OutOfRange and any value not listed fall through to the final return.
std::string_view MissingKey(Missing missing)
{
    switch (missing) {
    case Missing::Cd:
        return "cd";
    case Missing::StoryHeight:
        return "story-height";
    case Missing::ZeroAverage:
        return "zero-average";
    case Missing::PlanDimension:
        return "plan-dimension";
    case Missing::ScalingFactor:
        return "scaling-factor";
    case Missing::StaticCase:
        return "static-case";
    case Missing::SpectralShear:
        return "spectral-shear";
    case Missing::CurrentScaleFactor:
        return "current-scale-factor";
    case Missing::GravityLoad:
        return "gravity-load";
    case Missing::StoryShear:
        return "story-shear";
    case Missing::ZeroStoryShear:
        return "zero-story-shear";
    case Missing::Drift:
        return "drift";
    case Missing::OutOfRange:
        break;
    }
    return "out-of-range";
}

// Extreme and any unlisted value reach the final return.
std::string_view FactorKey(ScalingFactor factor)
{
    switch (factor) {
    case ScalingFactor::Regular:
        return "regular";
    case ScalingFactor::Irregular:
        return "irregular";
    case ScalingFactor::Extreme:
        break;
    }
    return "extreme";
}

std::string RefusalJson(const TableRefusal &refusal)
{
    Writer w;
    // Two objects are opened here, the outer one and the refused one, and both are closed together
    // at the end.
    w.Open('{').Key("refused").Open('{');
    w.Key("table").StringOrNull(refusal.table);
    w.Key("row");
    // A line of zero or less means no line is at fault, so it is written as null instead of a
    // number.
    if (refusal.line > 0)
        w.Integer(refusal.line);
    else
        w.Null();
    w.Key("column").StringOrNull(refusal.column);
    w.Field("reason", refusal.reason);
    w.Close('}').Close('}');
    return w.Take();
}

std::string ChecksJson(const ChecksResult &result)
{
    Writer w;
    w.Open('{');
    // The unit names are written as constants, not read from the result.
    w.Field("lengthUnit", std::string_view("m"));
    w.Field("forceUnit", std::string_view("tonf"));
    w.Field("storyCount", result.drift.storyCount);
    w.Field("storyCountGiven", result.drift.storyCountGiven);
    w.Field("driftAllowed", result.drift.allowed);

    w.Key("periods").Open('[');
    for (const PeriodRow &row : result.periods.rows) {
        w.Open('{');
        // Passing an empty story makes Common write story: null, since a period row does not
        // belong to a story.
        Common(w, {}, row.caseName, row.direction);
        w.Field("row", row.line);
        w.Field("mode", row.mode);
        w.Field("period", row.period);
        w.Field("massRatio", row.massRatio);
        w.Field("lastMode", row.lastMode);
        w.Field("cumulativeMassRatio", row.cumulativeMassRatio);
        // The form belongs to the whole periods table; it is repeated in each row so a row reads
        // on its own.
        w.Field("massRatioForm",
            std::string_view(
                result.periods.form == MassRatioForm::Percent ? "percent" : "fraction"));
        w.Close('}');
    }
    w.Close(']');

    w.Key("drift").Open('[');
    // The loop is indexed because the governing flag compares this row's index with the index the
    // drift result keeps for the row's direction. For example, if the index kept for X is 3, then
    // only row 3, and only if it is an X row, gets governing: true.
    for (std::size_t i = 0; i < result.drift.rows.size(); ++i) {
        const DriftCheckRow &row = result.drift.rows[i];
        w.Open('{');
        TableRowHead(w, row);
        w.Field("irregularityRatio", row.irregularityRatio);
        w.Field("ratioFromTorsion", row.ratioFromTorsion);
        w.Field("irregular", row.irregular);
        w.Field("used", DriftUsedKey(row.used));
        w.Field("elastic", row.elastic);
        // cd is looked up by the row's direction, and allowed is the single value for the whole
        // drift result; both are copied into every row.
        w.Field("cd", result.drift.cd[Index(row.direction)]);
        w.Field("amplified", row.amplified);
        w.Field("allowed", result.drift.allowed);
        w.Field("demand", row.demand);
        w.Field("verdict", VerdictKey(row.verdict));
        w.Field("governing", result.drift.governing[Index(row.direction)] == i);
        Missings(w, row.missing);
        w.Close('}');
    }
    w.Close(']');

    w.Key("torsion").Open('[');
    for (const TorsionRow &row : result.torsion.rows) {
        w.Open('{');
        TableRowHead(w, row);
        w.Field("ratio", row.ratio);
        w.Field("ratioFromTable", row.ratioFromTable);
        w.Field("verdict", VerdictKey(row.torsionClass));
        w.Field("aj", row.aj);
        w.Field("eccentricityRatio", row.eccentricityRatio);
        w.Field("planDimension", row.planDimension);
        w.Field("eccentricity", row.eccentricity);
        Missings(w, row.missing);
        w.Close('}');
    }
    w.Close(']');

    const ScalingResult &s = result.scaling;
    w.Key("scaling").Open('{');
    // f is the numeric value of the chosen factor and factor is its key; both are null when no
    // factor is chosen.
    w.Field("f", s.factor ? std::optional(FactorValue(*s.factor)) : std::nullopt);
    w.Key("factor");
    if (s.factor)
        w.String(FactorKey(*s.factor));
    else
        w.Null();
    w.Field("proposed", s.factorProposed);
    w.Key("proposal").Open('{');
    w.Key("factor");
    if (s.proposal.factor)
        w.String(FactorKey(*s.proposal.factor));
    else
        w.Null();
    w.Field("largestRatio", s.proposal.largestRatio);
    // Without a largest ratio the proposal still gets story, case and direction keys, all null, so
    // its object has the same keys either way.
    if (s.proposal.largestRatio) {
        Common(w, s.proposal.story, s.proposal.caseName, s.proposal.direction);
    } else {
        w.Key("story").Null().Key("case").Null().Key("direction").Null();
    }
    w.Close('}');
    w.Key("rows").Open('[');
    for (const ScalingRow &row : s.rows) {
        w.Open('{');
        // Any kind other than Design is written as drift.
        w.Field("kind", std::string_view(row.kind == ScalingKind::Design ? "design" : "drift"));
        w.Field("direction", DirectionKey(row.direction));
        w.Field("case", row.spectralCase);
        w.Key("staticCase").StringOrNull(row.staticCase);
        w.Field("staticShear", row.staticShear);
        w.Field("staticRow", row.staticLine);
        w.Field("spectralShear", row.spectralShear);
        w.Field("spectralRow", row.spectralLine);
        w.Field("f", row.f);
        w.Field("multiplier", row.multiplier);
        w.Field("currentFactor", row.currentFactor);
        w.Field("newFactor", row.newFactor);
        w.Field("verdict", VerdictKey(row.verdict));
        Missings(w, row.missing);
        w.Close('}');
    }
    // Closes the rows array and then the scaling object.
    w.Close(']').Close('}');

    w.Key("stability").Open('[');
    for (const StabilityRow &row : result.stability.rows) {
        w.Open('{');
        Common(w, row.story, row.caseName, row.direction);
        w.Field("gravity", row.gravity);
        w.Field("shear", row.shear);
        w.Field("drift", row.drift);
        w.Key("driftTable");
        // The table a drift came from is named only when the row has a drift; otherwise driftTable
        // is null.
        if (row.drift)
            w.String(TableName(row.driftSource));
        else
            w.Null();
        w.Field("theta", row.theta);
        w.Field("verdict", VerdictKey(row.verdict));
        Missings(w, row.missing);
        w.Key("missingCase").StringOrNull(row.missingCase);
        w.Close('}');
    }
    w.Close(']');

    w.Key("setAside").Open('[');
    for (const SetAsideRow &row : result.setAside) {
        w.Open('{');
        w.Field("table", TableName(row.table));
        w.Field("row", row.line);
        // direction here is the row's own direction; the case's direction is written separately as
        // caseDirection, so the two can be compared.
        Common(w, row.story, row.caseName, row.rowDirection);
        w.Field("caseDirection", DirectionKey(row.caseDirection));
        w.Close('}');
    }
    w.Close(']');

    w.Key("unknownCases").Open('[');
    for (const std::string &name : result.unknownCases)
        w.String(name);
    w.Close(']');

    w.Key("units").Open('[');
    for (const TableUnitsUsed &used : result.units) {
        w.Open('{');
        w.Field("table", TableName(used.table));
        w.Key("length");
        // Each unit is null when the table gives none.
        if (used.units.length)
            w.String(UnitName(*used.units.length));
        else
            w.Null();
        w.Key("force");
        if (used.units.force)
            w.String(UnitName(*used.units.force));
        else
            w.Null();
        w.Field("fromUnitsRow", used.units.fromUnitsRow);
        w.Close('}');
    }
    w.Close(']');
    // unitsDiffer is written at the top level, after the units array.
    w.Field("unitsDiffer", result.unitsDiffer);
    w.Close('}');
    return w.Take();
}

} // namespace checks
