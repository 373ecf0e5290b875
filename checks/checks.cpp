#include "checks/checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <unordered_map>

namespace checks {
namespace {

std::optional<double> Finite(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// Finite and above zero: an input that can be used.
std::optional<double> Positive(std::optional<double> value)
{
    if (!value || !std::isfinite(*value) || *value <= 0)
        return std::nullopt;
    return value;
}

std::string KeyOf(const std::string &story, const std::string &caseName)
{
    std::string key;
    key.reserve(story.size() + caseName.size() + 1);
    key += story;
    key += '\x1f';
    key += caseName;
    return key;
}

// The order of the result rows: the stories as the tables list them (top down, as the analysis
// program writes them), then the cases as first met.
class Ranks
{
public:
    explicit Ranks(const TableSet &tables)
    {
        for (const std::string &story : StoriesOf(tables))
            stories_.emplace(story, stories_.size());
        for (const CaseSeen &seen : CasesOf(tables))
            cases_.emplace(seen.name, cases_.size());
    }

    template <typename Row> void Sort(std::vector<Row> &rows) const
    {
        std::stable_sort(rows.begin(), rows.end(), [this](const Row &a, const Row &b) {
            const auto ka = std::make_tuple(
                Index(a.direction), Rank(stories_, a.story), Rank(cases_, CaseOf(a)));
            const auto kb = std::make_tuple(
                Index(b.direction), Rank(stories_, b.story), Rank(cases_, CaseOf(b)));
            return ka < kb;
        });
    }

private:
    static std::size_t Rank(
        const std::unordered_map<std::string, std::size_t> &ranks, const std::string &name)
    {
        const auto found = ranks.find(name);
        return found == ranks.end() ? ranks.size() : found->second;
    }
    template <typename Row> static const std::string &CaseOf(const Row &row)
    {
        return row.caseName;
    }

    std::unordered_map<std::string, std::size_t> stories_;
    std::unordered_map<std::string, std::size_t> cases_;
};

// The roles of the cases, looked up once per name.
class RoleCache
{
public:
    explicit RoleCache(const CaseRoles &roles)
        : roles_(roles)
    { }
    RoleParts Parts(const std::string &name)
    {
        const auto found = cache_.find(name);
        if (found != cache_.end())
            return found->second;
        return cache_.emplace(name, PartsOf(RoleOf(roles_, name))).first->second;
    }

private:
    const CaseRoles &roles_;
    std::unordered_map<std::string, RoleParts> cache_;
};

using Accept = std::function<bool(const std::string &caseName, const RoleParts &)>;

// The rows of the accepted cases of direction `d`, one for each story and case: of several, the
// one `better` prefers. A row of such a case in the other direction is set aside.
template <typename Row, typename Better>
std::vector<const Row *> Enveloped(const Table<Row> &table, TableKind kind, RoleCache &roles,
    Direction d, const Accept &accept, Better better, std::vector<SetAsideRow> &setAside)
{
    std::unordered_map<std::string, std::size_t> at;
    std::vector<const Row *> picked;
    for (const Row &row : table.rows) {
        const RoleParts parts = roles.Parts(row.caseName);
        if (parts.direction != d || !accept(row.caseName, parts))
            continue;
        if (row.direction != d) {
            setAside.push_back({ kind, row.line, row.story, row.caseName, row.direction, d });
            continue;
        }
        const auto [slot, added] = at.emplace(KeyOf(row.story, row.caseName), picked.size());
        if (added)
            picked.push_back(&row);
        else if (better(row, *picked[slot->second]))
            picked[slot->second] = &row;
    }
    return picked;
}

std::optional<double> RatioOf(const MaxAvgRow &row, bool &fromTable)
{
    fromTable = row.ratio.has_value();
    if (row.ratio)
        return std::abs(*row.ratio);
    if (row.average == 0)
        return std::nullopt;
    return Finite(std::abs(row.maximum) / std::abs(row.average));
}

TorsionClass ClassOf(double ratio)
{
    if (AtMost(ratio, kTorsionIrregular))
        return TorsionClass::Regular;
    if (AtMost(ratio, kTorsionExtreme))
        return TorsionClass::Irregular;
    return TorsionClass::Extreme;
}

double AjOf(double ratio)
{
    const double scaled = ratio / kTorsionIrregular;
    if (scaled >= std::sqrt(kAjMaximum))
        return kAjMaximum; // also where the square would overflow
    return std::clamp(scaled * scaled, kAjMinimum, kAjMaximum);
}

const Table<MaxAvgRow> *MaxAvgTable(const TableSet &tables, TableKind kind)
{
    const auto &table = kind == TableKind::DiaphragmDrifts ? tables.diaphragmDrifts
        : kind == TableKind::StoryMaxAvgDrifts             ? tables.storyMaxAvgDrifts
                                                           : tables.displacements;
    return table ? &*table : nullptr;
}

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

// The drift of one story and case as the drift and stability checks take it.
struct DriftValue
{
    TableKind source = TableKind::StoryDrifts;
    int line = 0;
    std::optional<double> maximum, average, ownRatio, irregularityRatio;
    bool ratioFromTorsion = false;
    bool irregular = false;
    DriftUsed used = DriftUsed::MaximumOnly;
    std::optional<double> elastic;
    std::vector<Missing> missing;
};

// The drifts of the accepted cases of one direction, from the tables in the order of preference:
// Diaphragm Max Over Avg Drifts (ratios), Story Max Over Avg Drifts (lengths over the heights),
// Story Drifts (the maximum alone). For each story and case the first table with a value gives it.
class DriftLookup
{
public:
    DriftLookup(const TableSet &tables, RoleCache &roles, const TorsionResult &torsion, Direction d,
        const Accept &accept, std::vector<SetAsideRow> &setAside)
        : heights_(HeightsOf(tables))
        , torsionRatios_(TorsionRatios(torsion, d))
        , torsionGiven_(torsion.hasCases[Index(d)])
    {
        const auto better = [](const DriftValue &a, const DriftValue &b) {
            return a.elastic.value_or(-1.0) > b.elastic.value_or(-1.0);
        };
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

    // Each story and case with a drift, in the order first met.
    const std::vector<std::pair<std::string, std::string>> &Keys() const { return keys_; }

    const DriftValue *Find(const std::string &story, const std::string &caseName) const
    {
        const auto found = values_.find(KeyOf(story, caseName));
        return found == values_.end() ? nullptr : &found->second;
    }

private:
    void Add(const std::string &story, const std::string &caseName, DriftValue value)
    {
        const auto [slot, added] = values_.emplace(KeyOf(story, caseName), value);
        if (added)
            keys_.emplace_back(story, caseName);
        else if (!slot->second.elastic && value.elastic)
            slot->second = std::move(value); // an earlier table without a value gives way
    }

    DriftValue FromMaxAvg(TableKind kind, const MaxAvgRow &row) const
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

    DriftValue FromStoryDrift(const DriftRow &row) const
    {
        DriftValue v;
        v.source = TableKind::StoryDrifts;
        v.line = row.line;
        v.maximum = std::abs(row.drift);
        Decide(row.story, v);
        return v;
    }

    // The average where the table gives it, the maximum at a torsionally irregular story (by the
    // torsion check's ratio where it has one, else by the row's own) or where only it is given.
    void Decide(const std::string &story, DriftValue &v) const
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

    std::unordered_map<std::string, double> heights_;
    std::unordered_map<std::string, double> torsionRatios_;
    bool torsionGiven_;
    std::unordered_map<std::string, DriftValue> values_;
    std::vector<std::pair<std::string, std::string>> keys_;
};

// The base shear of each case [tonf], of the larger magnitude of its rows, with the row's line:
// from Base Reactions, or without them, the largest shear at the bottom of a story.
struct Shear
{
    double value;
    int line;
};

std::unordered_map<std::string, Shear> BaseShears(const TableSet &tables, Direction d)
{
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

// The case of the largest base shear among the accepted cases, in the order first met.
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

// A case with a base shear comes before one without (a plain case named only in the drift tables
// gives way to an eccentric case of the force tables).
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

} // namespace

bool AtMost(double value, double limit)
{
    return value <= limit + std::abs(limit) * 1e-12;
}

double FactorValue(ScalingFactor factor)
{
    switch (factor) {
    case ScalingFactor::Regular:
        return kScalingRegular;
    case ScalingFactor::Irregular:
        return kScalingIrregular;
    case ScalingFactor::Extreme:
        return kScalingExtreme;
    }
    return kScalingExtreme;
}

PeriodsResult CheckPeriods(const TableSet &tables)
{
    PeriodsResult result;
    if (!tables.modal || tables.modal->rows.empty())
        return result;
    result.given = true;
    const std::vector<ModalRow> &all = tables.modal->rows;
    const std::string &used = all.front().caseName;
    std::vector<const ModalRow *> rows;
    for (const ModalRow &row : all) {
        if (row.caseName == used)
            rows.push_back(&row);
        else if (std::find(result.otherCases.begin(), result.otherCases.end(), row.caseName)
            == result.otherCases.end())
            result.otherCases.push_back(row.caseName);
    }
    // Percentages where any ratio is above one (with room for a rounded 1.0000 sum).
    const bool percent = std::any_of(rows.begin(), rows.end(), [](const ModalRow *row) {
        return std::max({ std::abs(row->ux), std::abs(row->uy), std::abs(row->sumUx),
                   std::abs(row->sumUy) })
            > 1.0001;
    });
    result.form = percent ? MassRatioForm::Percent : MassRatioForm::Fraction;
    const double toFraction = percent ? 0.01 : 1.0;
    const ModalRow *last = *std::max_element(rows.begin(), rows.end(),
        [](const ModalRow *a, const ModalRow *b) { return a->mode < b->mode; });
    for (const Direction d : kDirections) {
        const auto mass
            = [d](const ModalRow *row) { return d == Direction::X ? row->ux : row->uy; };
        const ModalRow *largest = rows.front();
        for (const ModalRow *row : rows)
            if (mass(row) > mass(largest))
                largest = row;
        if (!(mass(largest) > 0))
            continue;
        result.rows.push_back(
            { d, used, largest->mode, largest->period, mass(largest) * toFraction, last->mode,
                (d == Direction::X ? last->sumUx : last->sumUy) * toFraction, largest->line });
    }
    return result;
}

TorsionResult CheckTorsion(
    const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs)
{
    TorsionResult result;
    RoleCache cache(roles);
    const std::array<TableKind, 3> order = inputs.torsionSource == TorsionSource::PreferDrifts
        ? std::array { TableKind::DiaphragmDrifts, TableKind::StoryMaxAvgDrifts,
              TableKind::StoryMaxAvgDisplacements }
        : std::array { TableKind::StoryMaxAvgDisplacements, TableKind::DiaphragmDrifts,
              TableKind::StoryMaxAvgDrifts };
    const auto better = [](const MaxAvgRow &a, const MaxAvgRow &b) {
        bool fromTable = false;
        return RatioOf(a, fromTable).value_or(-1.0) > RatioOf(b, fromTable).value_or(-1.0);
    };
    for (const Direction d : kDirections) {
        std::vector<const MaxAvgRow *> picked;
        TableKind source = order.front();
        // The eccentric design cases; for want of them, the plain ones.
        for (const bool eccentric : { true, false }) {
            const Accept accept = [eccentric](const std::string &, const RoleParts &p) {
                return p.family == RoleFamily::Design && p.eccentric == eccentric;
            };
            for (const TableKind kind : order) {
                if (const Table<MaxAvgRow> *table = MaxAvgTable(tables, kind)) {
                    picked = Enveloped(*table, kind, cache, d, accept, better, result.setAside);
                    source = kind;
                    if (!picked.empty())
                        break;
                }
            }
            if (!picked.empty()) {
                result.eccentricCases[Index(d)] = eccentric;
                break;
            }
        }
        result.hasCases[Index(d)] = !picked.empty();
        const auto fallback = Positive(inputs.planDimension[Index(d)]);
        for (const MaxAvgRow *row : picked) {
            TorsionRow t { row->story, row->caseName, d, source, row->line, row->maximum,
                row->average, std::nullopt, false, TorsionClass::NoValue, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt, {} };
            t.ratio = RatioOf(*row, t.ratioFromTable);
            if (!t.ratio) {
                t.missing.push_back(Missing::ZeroAverage);
                result.rows.push_back(std::move(t));
                continue;
            }
            t.torsionClass = ClassOf(*t.ratio);
            t.aj = AjOf(*t.ratio);
            t.eccentricityRatio = kAccidentalEccentricity * *t.aj;
            const auto story = inputs.storyPlanDimension.find(row->story);
            t.planDimension
                = story != inputs.storyPlanDimension.end() && Positive(story->second[Index(d)])
                ? story->second[Index(d)]
                : fallback;
            if (t.planDimension)
                t.eccentricity = Finite(*t.eccentricityRatio * *t.planDimension);
            if (!t.eccentricity)
                t.missing.push_back(t.planDimension ? Missing::OutOfRange : Missing::PlanDimension);
            result.rows.push_back(std::move(t));
        }
    }
    Ranks(tables).Sort(result.rows);
    return result;
}

DriftResult CheckDrift(const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs,
    const TorsionResult &torsion)
{
    DriftResult result;
    RoleCache cache(roles);
    result.storyCount = static_cast<int>(StoriesOf(tables).size());
    if (inputs.storyCount && *inputs.storyCount > 0) {
        result.storyCount = *inputs.storyCount;
        result.storyCountGiven = true;
    }
    result.allowed = result.storyCount <= kLowRiseStories ? kDriftLimitLowRise : kDriftLimit;
    for (const Direction d : kDirections) {
        result.cd[Index(d)] = Positive(inputs.cd[Index(d)]);
        const Accept accept = [](const std::string &, const RoleParts &p) {
            return p.family == RoleFamily::Drift || p.family == RoleFamily::SpectralDrift;
        };
        const DriftLookup lookup(tables, cache, torsion, d, accept, result.setAside);
        result.hasCases[Index(d)] = !lookup.Keys().empty();
        for (const auto &[story, caseName] : lookup.Keys()) {
            const DriftValue &v = *lookup.Find(story, caseName);
            DriftCheckRow row { story, caseName, d, v.source, v.line, v.maximum, v.average,
                v.irregularityRatio, v.ratioFromTorsion, v.irregular, v.used, v.elastic,
                std::nullopt, std::nullopt, DriftVerdict::NoValue, v.missing };
            const auto cd = result.cd[Index(d)];
            if (!cd)
                row.missing.push_back(Missing::Cd);
            if (row.elastic && cd) {
                row.amplified = Finite(*cd * *row.elastic);
                if (row.amplified)
                    row.demand = Finite(*row.amplified / result.allowed);
                if (!row.demand)
                    row.missing.push_back(Missing::OutOfRange);
                else
                    row.verdict
                        = AtMost(*row.demand, 1.0) ? DriftVerdict::Ok : DriftVerdict::Exceeds;
            }
            result.rows.push_back(std::move(row));
        }
    }
    Ranks(tables).Sort(result.rows);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const DriftCheckRow &row = result.rows[i];
        auto &governing = result.governing[Index(row.direction)];
        if (row.demand && (!governing || *row.demand > *result.rows[*governing].demand))
            governing = i;
    }
    return result;
}

ScalingProposal ProposeScalingFactor(const TorsionResult &torsion)
{
    ScalingProposal proposal;
    for (const TorsionRow &row : torsion.rows) {
        if (row.ratio && (!proposal.largestRatio || *row.ratio > *proposal.largestRatio)) {
            proposal.largestRatio = row.ratio;
            proposal.story = row.story;
            proposal.caseName = row.caseName;
            proposal.direction = row.direction;
        }
    }
    if (proposal.largestRatio) {
        const TorsionClass c = ClassOf(*proposal.largestRatio);
        proposal.factor = c == TorsionClass::Extreme ? ScalingFactor::Extreme
            : c == TorsionClass::Irregular           ? ScalingFactor::Irregular
                                                     : ScalingFactor::Regular;
    }
    return proposal;
}

std::optional<StaticCase> DesignStaticCase(
    const TableSet &tables, const CaseRoles &roles, Direction direction)
{
    RoleCache cache(roles);
    return DesignCase(tables, cache, direction);
}

ScalingResult CheckScaling(const TableSet &tables, const CaseRoles &roles,
    const ChecksInputs &inputs, const TorsionResult &torsion)
{
    ScalingResult result;
    RoleCache cache(roles);
    result.proposal = ProposeScalingFactor(torsion);
    result.factor = inputs.scalingFactor ? inputs.scalingFactor : result.proposal.factor;
    result.factorProposed = !inputs.scalingFactor && result.proposal.factor;
    result.baseReactionsGiven = tables.baseReactions.has_value();
    if (!tables.baseReactions)
        return result;
    const std::optional<double> f
        = result.factor ? std::optional(FactorValue(*result.factor)) : std::nullopt;
    for (const ScalingKind kind : { ScalingKind::Design, ScalingKind::Drift }) {
        for (const Direction d : kDirections) {
            const auto staticCase = kind == ScalingKind::Design
                ? DesignCase(tables, cache, d)
                : LargestCase(tables, cache, d,
                    [](const RoleParts &p) { return p.family == RoleFamily::Drift; });
            const RoleFamily spectral
                = kind == ScalingKind::Design ? RoleFamily::Spectral : RoleFamily::SpectralDrift;
            const auto shears = BaseShears(tables, d);
            for (const CaseSeen &seen : CasesOf(tables)) {
                const RoleParts parts = cache.Parts(seen.name);
                const auto shear = shears.find(seen.name);
                if (parts.family != spectral || parts.direction != d || shear == shears.end())
                    continue;
                if (kind == ScalingKind::Design)
                    result.hasSpectral[Index(d)] = true;
                ScalingRow row { kind, d, seen.name, {}, std::nullopt, shear->second.value, 0,
                    shear->second.line, f, std::nullopt, std::nullopt, std::nullopt,
                    ScalingVerdict::NoValue, {} };
                if (staticCase) {
                    row.staticCase = staticCase->name;
                    row.staticLine = staticCase->line;
                    if (staticCase->baseShear && *staticCase->baseShear > 0)
                        row.staticShear = staticCase->baseShear;
                }
                const auto current = inputs.scaleFactors.find(seen.name);
                if (current != inputs.scaleFactors.end())
                    row.currentFactor = Positive(current->second);
                if (!row.staticShear)
                    row.missing.push_back(Missing::StaticCase);
                if (!(*row.spectralShear > 0))
                    row.missing.push_back(Missing::SpectralShear);
                if (!f)
                    row.missing.push_back(Missing::ScalingFactor);
                if (row.missing.empty()) {
                    row.multiplier = Finite(*f * *row.staticShear / *row.spectralShear);
                    if (!row.multiplier)
                        row.missing.push_back(Missing::OutOfRange);
                }
                if (row.multiplier) {
                    // The spectral results are never reduced: a multiplier not above one leaves
                    // the present factor.
                    const bool up = !AtMost(*row.multiplier, 1.0);
                    row.verdict = up ? ScalingVerdict::ScaleUp : ScalingVerdict::NotNeeded;
                    if (row.currentFactor)
                        row.newFactor
                            = up ? Finite(*row.currentFactor * *row.multiplier) : row.currentFactor;
                    if (!row.currentFactor)
                        row.missing.push_back(Missing::CurrentScaleFactor);
                    else if (!row.newFactor)
                        row.missing.push_back(Missing::OutOfRange);
                }
                result.rows.push_back(std::move(row));
            }
        }
    }
    return result;
}

StabilityResult CheckStability(
    const TableSet &tables, const CaseRoles &roles, const TorsionResult &torsion)
{
    StabilityResult result;
    RoleCache cache(roles);
    result.storyForcesGiven = tables.storyForces.has_value();
    if (!tables.storyForces)
        return result;
    const Table<StoryForceRow> &forces = *tables.storyForces;
    result.unitsDiffer = forces.units.mixed;
    for (const CaseSeen &seen : CasesOf(tables))
        if (cache.Parts(seen.name).family == RoleFamily::Gravity)
            for (const StoryForceRow &row : forces.rows)
                if (row.caseName == seen.name) {
                    result.gravityCases.push_back(seen.name);
                    break;
                }
    // The bottom rows of each story and case, of the larger magnitude of P, VX and VY each.
    std::array<std::unordered_map<std::string, const StoryForceRow *>, 3> bottom;
    std::vector<std::string> stories;
    std::unordered_map<std::string, bool> storySeen;
    const std::array<double StoryForceRow::*, 3> fields
        = { &StoryForceRow::p, &StoryForceRow::vx, &StoryForceRow::vy };
    for (const StoryForceRow &row : forces.rows) {
        if (!row.bottom || IsBase(row.story))
            continue;
        if (storySeen.emplace(row.story, true).second)
            stories.push_back(row.story);
        const std::string key = KeyOf(row.story, row.caseName);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            const auto [slot, added] = bottom[f].emplace(key, &row);
            if (!added && std::abs(row.*fields[f]) > std::abs(slot->second->*fields[f]))
                slot->second = &row;
        }
    }
    for (const Direction d : kDirections) {
        const auto design = DesignCase(tables, cache, d);
        if (!design)
            continue;
        result.designCase[Index(d)] = design->name;
        const Accept accept
            = [&](const std::string &name, const RoleParts &) { return name == design->name; };
        const DriftLookup lookup(tables, cache, torsion, d, accept, result.setAside);
        for (const std::string &story : stories) {
            StabilityRow row { story, d, design->name, std::nullopt, std::nullopt, std::nullopt,
                TableKind::StoryDrifts, DriftUsed::MaximumOnly, std::nullopt,
                StabilityVerdict::NoValue, {}, {} };
            double sum = 0.0;
            bool complete = !result.gravityCases.empty();
            for (const std::string &gravity : result.gravityCases) {
                const auto found = bottom[0].find(KeyOf(story, gravity));
                if (found == bottom[0].end()) {
                    complete = false;
                    row.missingCase = gravity;
                    break;
                }
                sum += found->second->p;
            }
            if (complete)
                row.gravity = Finite(std::abs(sum));
            if (!complete)
                row.missing.push_back(Missing::GravityLoad);
            const auto &shears = bottom[d == Direction::X ? 1 : 2];
            const auto shear = shears.find(KeyOf(story, design->name));
            if (shear == shears.end())
                row.missing.push_back(Missing::StoryShear);
            else if (const double v
                     = std::abs(d == Direction::X ? shear->second->vx : shear->second->vy);
                     v > 0)
                row.shear = v;
            else
                row.missing.push_back(Missing::ZeroStoryShear);
            if (const DriftValue *drift = lookup.Find(story, design->name)) {
                row.drift = drift->elastic;
                row.driftSource = drift->source;
                row.driftUsed = drift->used;
            }
            if (!row.drift)
                row.missing.push_back(Missing::Drift);
            if (row.gravity && row.shear && row.drift) {
                row.theta = Finite(*row.gravity * *row.drift / *row.shear);
                if (!row.theta)
                    row.missing.push_back(Missing::OutOfRange);
                else
                    row.verdict = AtMost(*row.theta, kThetaPDelta) ? StabilityVerdict::NotNeeded
                        : AtMost(*row.theta, kThetaUnstable)       ? StabilityVerdict::Required
                                                                   : StabilityVerdict::Unstable;
            }
            result.rows.push_back(std::move(row));
        }
    }
    Ranks(tables).Sort(result.rows);
    return result;
}

ChecksResult RunChecks(const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs)
{
    ChecksResult result;
    result.periods = CheckPeriods(tables);
    result.torsion = CheckTorsion(tables, roles, inputs);
    result.drift = CheckDrift(tables, roles, inputs, result.torsion);
    result.scaling = CheckScaling(tables, roles, inputs, result.torsion);
    result.stability = CheckStability(tables, roles, result.torsion);

    std::set<std::pair<int, int>> seen; // table, line
    for (const auto *list :
        { &result.torsion.setAside, &result.drift.setAside, &result.stability.setAside })
        for (const SetAsideRow &row : *list)
            if (seen.emplace(static_cast<int>(row.table), row.line).second)
                result.setAside.push_back(row);
    std::sort(result.setAside.begin(), result.setAside.end(),
        [](const SetAsideRow &a, const SetAsideRow &b) {
            return std::make_pair(a.table, a.line) < std::make_pair(b.table, b.line);
        });

    for (const CaseSeen &seen : CasesOf(tables))
        if (RoleOf(roles, seen.name) == CaseRole::Unknown)
            result.unknownCases.push_back(seen.name);

    std::optional<LengthUnit> length;
    std::optional<ForceUnit> force;
    for (const TableKind kind : kAllTableKinds) {
        const auto units = UnitsOf(tables, kind);
        if (!units)
            continue;
        result.units.push_back({ kind, *units });
        result.unitsDiffer = result.unitsDiffer || units->mixed
            || (length && units->length && *units->length != *length)
            || (force && units->force && *units->force != *force);
        if (!length)
            length = units->length;
        if (!force)
            force = units->force;
    }
    return result;
}

} // namespace checks
