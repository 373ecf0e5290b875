// Kept apart from the checks themselves so that a row is taken alike in every check that takes
// it: the drift the stability coefficient uses is found by the drift check's own rule (the
// average, or the maximum at a torsionally irregular story), and the static case [tonf] the
// stability uses is the one the scaling compares against.
#include "checks/check_rows.h"

#include <cmath>

namespace checks {
namespace {

// Heights keyed by story. A missing or non-positive height is left out, so the later division by a
// height never divides by zero or a negative. For a repeated story, emplace keeps the first row.
std::unordered_map<std::string, double> HeightsOf(const TableSet &tables)
{
    std::unordered_map<std::string, double> heights;
    if (tables.heights)
        for (const HeightRow &row : tables.heights->rows)
            if (row.height && *row.height > 0)
                heights.emplace(row.story, *row.height);
    return heights;
}

// The largest torsion ratio of each story in one direction.
std::unordered_map<std::string, double> TorsionRatios(const TorsionResult &torsion, Direction d)
{
    // Rows of the other direction, or without a ratio, are skipped, so a story with none is absent
    // and Decide falls back on the drift row's own ratio. Example: ratios 1.1 and 1.3 for one
    // story keep 1.3.
    std::unordered_map<std::string, double> ratios;
    for (const TorsionRow &row : torsion.rows) {
        if (row.direction != d || !row.ratio)
            continue;
        const auto [slot, added] = ratios.emplace(row.story, *row.ratio);
        if (!added)
            slot->second = std::max(slot->second, *row.ratio);
    }
    return ratios;
}

} // namespace

// Turns an infinite or NaN result, such as a division by a tiny number, into no value.
std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Treats zero and negative values as missing too, as well as non-finite ones.
std::optional<double> Positive(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

// Joins the two names with the 0x1f control character, so that "A"+"BC" and "AB"+"C" give
// different keys, provided neither name contains that character.
std::string KeyOf(const std::string &story, const std::string &caseName)
{
    std::string key;
    key.reserve(story.size() + caseName.size() + 1);
    key += story;
    key += '\x1f';
    key += caseName;
    return key;
}

// The table's own ratio is preferred, and fromTable tells which way the result was found.
// Otherwise the ratio is |max| / |avg|; example: 0.012 over 0.010 gives 1.2. A zero average gives
// no ratio.
std::optional<double> RatioOf(const MaxAvgRow &row, bool &fromTable)
{
    fromTable = row.ratio.has_value();
    if (row.ratio)
        return std::abs(*row.ratio);
    if (row.average == 0)
        return std::nullopt;
    return Finite(std::abs(row.maximum) / std::abs(row.average));
}

// Any kind other than the two drift kinds returns the displacement table. The result is null when
// that table was not given.
const Table<MaxAvgRow> *MaxAvgTable(const TableSet &tables, TableKind kind)
{
    const auto &table = kind == TableKind::DiaphragmDrifts ? tables.diaphragmDrifts
        : kind == TableKind::StoryMaxAvgDrifts             ? tables.storyMaxAvgDrifts
                                                           : tables.displacements;
    return table ? &*table : nullptr;
}

// ---- Drift ----

DriftLookup::DriftLookup(const TableSet &tables, RoleCache &roles, const TorsionResult &torsion,
    Direction d, const Accept &accept, std::vector<SetAsideRow> &setAside)
    : heights_(HeightsOf(tables))
    , torsionRatios_(TorsionRatios(torsion, d))
    , torsionGiven_(torsion.hasCases[Index(d)])
{
    // A value with an elastic drift outranks one without, since a missing drift counts as −1.
    const auto better = [](const DriftValue &a, const DriftValue &b) {
        return a.elastic.value_or(-1.0) > b.elastic.value_or(-1.0);
    };
    // Diaphragm drifts are added before story max/avg drifts, and both before story drifts. Add
    // keeps the first value for a story and case unless it has no elastic drift, so the earlier
    // table wins when both have one.
    for (const TableKind kind : { TableKind::DiaphragmDrifts, TableKind::StoryMaxAvgDrifts }) {
        const Table<MaxAvgRow> *table = MaxAvgTable(tables, kind);
        if (!table)
            continue;
        // Enveloped by the drift it gives, so that the larger of Max and Min is taken.
        for (const MaxAvgRow *row : Enveloped(
                 *table, kind, roles, d, accept,
                 [&](const MaxAvgRow &a, const MaxAvgRow &b) {
                     return better(FromMaxAvg(kind, a), FromMaxAvg(kind, b));
                 },
                 setAside))
            Add(row->story, row->caseName, FromMaxAvg(kind, *row));
    }
    if (tables.storyDrifts)
        for (const DriftRow *row : Enveloped(
                 *tables.storyDrifts, TableKind::StoryDrifts, roles, d, accept,
                 [](const DriftRow &a, const DriftRow &b) {
                     return std::abs(a.drift) > std::abs(b.drift);
                 },
                 setAside))
            Add(row->story, row->caseName, FromStoryDrift(*row));
}

const DriftValue *DriftLookup::Find(const std::string &story, const std::string &caseName) const
{
    const auto found = values_.find(KeyOf(story, caseName));
    return found == values_.end() ? nullptr : &found->second;
}

// keys_ records each story and case once, in the order first added.
void DriftLookup::Add(const std::string &story, const std::string &caseName, DriftValue value)
{
    const auto [slot, added] = values_.emplace(KeyOf(story, caseName), value);
    if (added)
        keys_.emplace_back(story, caseName);
    else if (!slot->second.elastic && value.elastic)
        slot->second = std::move(value); // an earlier table without a value gives way
}

// Diaphragm rows already give drift ratios. Other rows are divided by the story height; example:
// 0.012 and 0.010 over 3.0 in the same length unit give 0.004 and about 0.0033. Without a height,
// or with a non-finite quotient, the value returns before Decide with no elastic drift and the
// reason in missing.
DriftValue DriftLookup::FromMaxAvg(TableKind kind, const MaxAvgRow &row) const
{
    DriftValue v;
    v.source = kind;
    v.line = row.line;
    bool fromTable = false;
    v.ownRatio = RatioOf(row, fromTable);
    if (kind == TableKind::DiaphragmDrifts) {
        v.maximum = std::abs(row.maximum);
        v.average = std::abs(row.average);
    } else {
        const auto height = heights_.find(row.story);
        if (height == heights_.end()) {
            v.missing.push_back(Missing::StoryHeight);
            return v;
        }
        v.maximum = Finite(std::abs(row.maximum) / height->second);
        v.average = Finite(std::abs(row.average) / height->second);
        if (!v.maximum || !v.average) {
            v.missing.push_back(Missing::OutOfRange);
            return v;
        }
    }
    Decide(row.story, v);
    return v;
}

// A story drift row has no average, so Decide always uses its maximum alone.
DriftValue DriftLookup::FromStoryDrift(const DriftRow &row) const
{
    DriftValue v;
    v.source = TableKind::StoryDrifts;
    v.line = row.line;
    v.maximum = std::abs(row.drift);
    Decide(row.story, v);
    return v;
}

// When the torsion check had cases in this direction and found a ratio for the story, that ratio
// decides irregularity. Otherwise the row's own max/avg ratio decides it. A ratio that AtMost
// finds above kTorsionIrregular marks the story irregular, and then the maximum is used instead of
// the average.
void DriftLookup::Decide(const std::string &story, DriftValue &v) const
{
    const auto torsion = torsionRatios_.find(story);
    if (torsionGiven_ && torsion != torsionRatios_.end()) {
        v.irregularityRatio = torsion->second;
        v.ratioFromTorsion = true;
    } else {
        v.irregularityRatio = v.ownRatio;
    }
    v.irregular = v.irregularityRatio && !AtMost(*v.irregularityRatio, kTorsionIrregular);
    if (!v.average) {
        v.used = DriftUsed::MaximumOnly;
        v.elastic = v.maximum;
    } else if (v.irregular) {
        v.used = DriftUsed::MaximumIrregular;
        v.elastic = v.maximum;
    } else {
        v.used = DriftUsed::Average;
        v.elastic = v.average;
    }
}

// ---- Base shear and the static case ----

std::unordered_map<std::string, Shear> BaseShears(const TableSet &tables, Direction d)
{
    // Base reactions are preferred. Story forces are used only without them, and only their bottom
    // rows. Each case keeps its largest absolute shear with its line; example: rows of −120 and 95
    // keep 120.
    std::unordered_map<std::string, Shear> shears;
    const auto keep = [&](const std::string &name, double value, int line) {
        const auto [slot, added] = shears.emplace(name, Shear { std::abs(value), line });
        if (!added && std::abs(value) > slot->second.value)
            slot->second = { std::abs(value), line };
    };
    if (tables.baseReactions) {
        for (const BaseReactionRow &row : tables.baseReactions->rows)
            keep(row.caseName, d == Direction::X ? row.fx : row.fy, row.line);
    } else if (tables.storyForces) {
        for (const StoryForceRow &row : tables.storyForces->rows)
            if (row.bottom)
                keep(row.caseName, d == Direction::X ? row.vx : row.vy, row.line);
    }
    return shears;
}

// A case without a base shear is chosen only while nothing has been chosen yet, and a later case
// with a shear replaces it. Among shears, a tie keeps the earlier case. No matching case gives
// nullopt.
std::optional<StaticCase> LargestCase(const TableSet &tables, RoleCache &roles, Direction d,
    const std::function<bool(const RoleParts &)> &accept)
{
    const auto shears = BaseShears(tables, d);
    std::optional<StaticCase> chosen;
    for (const CaseSeen &seen : CasesOf(tables)) {
        const RoleParts parts = roles.Parts(seen.name);
        if (parts.direction != d || !accept(parts))
            continue;
        StaticCase candidate { seen.name, std::nullopt, 0 };
        if (const auto shear = shears.find(seen.name); shear != shears.end())
            candidate = { seen.name, shear->second.value, shear->second.line };
        if (!chosen
            || (candidate.baseShear
                && (!chosen->baseShear || *candidate.baseShear > *chosen->baseShear)))
            chosen = std::move(candidate);
    }
    return chosen;
}

// Design cases without eccentricity are tried first, and eccentric ones only when no plain case
// has a base shear. When neither has a shear, a plain case is returned before an eccentric one,
// still without a base shear.
std::optional<StaticCase> DesignCase(const TableSet &tables, RoleCache &roles, Direction d)
{
    const auto plain = LargestCase(tables, roles, d,
        [](const RoleParts &p) { return p.family == RoleFamily::Design && !p.eccentric; });
    if (plain && plain->baseShear)
        return plain;
    const auto eccentric = LargestCase(tables, roles, d,
        [](const RoleParts &p) { return p.family == RoleFamily::Design && p.eccentric; });
    if (eccentric && eccentric->baseShear)
        return eccentric;
    return plain ? plain : eccentric;
}

} // namespace checks
