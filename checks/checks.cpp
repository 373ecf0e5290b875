// The checks after the analysis in the order checks/checks.h gives, and RunChecks, which runs them
// in the order they need each other (the torsion before the drift, the scaling and the
// stability). How their rows are found in the tables is in checks/check_rows.cpp.
#include "checks/checks.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <unordered_map>

#include "checks/check_rows.h"

namespace checks {
namespace {

// The 1.2 and 1.4 limits are taken with AtMost's tolerance, so a ratio of exactly 1.2 is Regular
// and one of exactly 1.4 is Irregular. For example, 1.3 is Irregular and 1.45 is Extreme.
TorsionClass ClassOf(double ratio)
{
    if (AtMost(ratio, kTorsionIrregular))
        return TorsionClass::Regular;
    if (AtMost(ratio, kTorsionExtreme))
        return TorsionClass::Irregular;
    return TorsionClass::Extreme;
}

// (ratio / 1.2)², none where it is beyond a double.
std::optional<double> AjSquare(double ratio)
{
    // For a ratio of 1.3 the scaled value is 1.0833 and its square is 1.1736. Only a huge ratio,
    // around 1e155 or more, overflows when squared, and Finite then gives none.
    const double scaled = ratio / kTorsionIrregular;
    return Finite(scaled * scaled);
}

// Aj within its limits; a square beyond a double is above them.
double AjOf(const std::optional<double> &square)
{
    // A square below 1 is raised to 1: a ratio of 1.0 gives 0.694, so Aj is 1.0. A square of none,
    // which means it overflowed, is taken as the maximum 3 rather than left without a value.
    return square ? std::clamp(*square, kAjMinimum, kAjMaximum) : kAjMaximum;
}

} // namespace

bool AtMost(double value, double limit)
{
    // The room allowed is relative to the limit: about 1.2e-12 for 1.2. For a limit of zero there
    // is no room, and the comparison is exact.
    return value <= limit + std::abs(limit) * 1e-12;
}

double FactorValue(ScalingFactor factor)
{
    // Each enumerator has its own case. The return after the switch is reached only by a value
    // outside the enumeration, which gets the largest factor.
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
    // With no modal table, or one with no rows, `given` stays false and the result has no rows.
    if (!tables.modal || tables.modal->rows.empty())
        return result;
    result.given = true;
    const std::vector<ModalRow> &all = tables.modal->rows;
    // Only the rows of the first row's case are used, and the rows list is never empty. Each other
    // case is listed once, in the order first met, by a linear search of the list.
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
        // A single value above 1.0001 in any of the four columns marks the whole table as
        // percentages. For example, a UX of 45.2 gives Percent, while a Sum of 1.0001 stays a
        // fraction.
        return std::max({ std::abs(row->ux), std::abs(row->uy), std::abs(row->sumUx),
                   std::abs(row->sumUy) })
            > 1.0001;
    });
    result.form = percent ? MassRatioForm::Percent : MassRatioForm::Fraction;
    const double toFraction = percent ? 0.01 : 1.0;
    // The row with the highest mode number gives the cumulative sums. Among rows of equal mode,
    // max_element keeps the first one.
    const ModalRow *last = *std::max_element(rows.begin(), rows.end(),
        [](const ModalRow *a, const ModalRow *b) { return a->mode < b->mode; });
    for (const Direction d : kDirections) {
        const auto mass
            = [d](const ModalRow *row) { return d == Direction::X ? row->ux : row->uy; };
        // The strict comparison keeps the first mode met when two modes have equal mass.
        const ModalRow *largest = rows.front();
        for (const ModalRow *row : rows)
            if (mass(row) > mass(largest))
                largest = row;
        // A largest mass of zero, a negative one or a NaN gives the direction no row at all.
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
    // The input decides which of the three max/avg tables is tried first. The other two follow in
    // a fixed order.
    const std::array<TableKind, 3> order = inputs.torsionSource == TorsionSource::PreferDrifts
        ? std::array { TableKind::DiaphragmDrifts, TableKind::StoryMaxAvgDrifts,
              TableKind::StoryMaxAvgDisplacements }
        : std::array { TableKind::StoryMaxAvgDisplacements, TableKind::DiaphragmDrifts,
              TableKind::StoryMaxAvgDrifts };
    // The row of the larger ratio wins. A row without a ratio counts as -1, so any ratio beats it.
    // The `fromTable` flag is not needed here and is discarded.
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
                    // A table that exists but yields no row is passed over for the next table.
                    // `source` is set on each try, so when nothing is found it names the last
                    // table tried. Every try also appends its set-aside rows, so the same row can
                    // be listed more than once; RunChecks removes those repeats.
                    picked = Enveloped(*table, kind, cache, d, accept, better, result.setAside);
                    source = kind;
                    if (!picked.empty())
                        break;
                }
            }
            if (!picked.empty()) {
                // The flag is set only when rows were found. A direction without cases keeps
                // false.
                result.eccentricCases[Index(d)] = eccentric;
                break;
            }
        }
        result.hasCases[Index(d)] = !picked.empty();
        // The direction's L is used for any story with no positive L of its own. It is none when
        // it was not given or is not positive.
        const auto fallback = Positive(inputs.planDimension[Index(d)]);
        for (const MaxAvgRow *row : picked) {
            // Every derived value starts as none with the class NoValue, so a row that stops early
            // still carries its maximum, average and line.
            TorsionRow t { row->story, row->caseName, d, source, row->line, row->maximum,
                row->average, std::nullopt, false, TorsionClass::NoValue, std::nullopt,
                std::nullopt, std::nullopt, std::nullopt, std::nullopt, {} };
            t.ratio = RatioOf(*row, t.ratioFromTable);
            // Without a ratio, because the average is zero and the table has no Ratio, nothing
            // further is computed for the row.
            if (!t.ratio) {
                t.missing.push_back(Missing::ZeroAverage);
                result.rows.push_back(std::move(t));
                continue;
            }
            // Worked through for a ratio of 1.3: the class is Irregular, Aj² is 1.1736, Aj is
            // 1.1736, the eccentricity ratio is 0.0587, and with L = 20 m the eccentricity is 1.17
            // m.
            t.torsionClass = ClassOf(*t.ratio);
            t.ajSquare = AjSquare(*t.ratio);
            t.aj = AjOf(t.ajSquare);
            t.eccentricityRatio = kAccidentalEccentricity * *t.aj;
            const auto story = inputs.storyPlanDimension.find(row->story);
            t.planDimension
                = story != inputs.storyPlanDimension.end() && Positive(story->second[Index(d)])
                ? story->second[Index(d)]
                : fallback;
            if (t.planDimension)
                t.eccentricity = Finite(*t.eccentricityRatio * *t.planDimension);
            // When L is present, a missing eccentricity can only mean the product overflowed, so
            // OutOfRange is recorded. Otherwise PlanDimension is recorded.
            if (!t.eccentricity)
                t.missing.push_back(t.planDimension ? Missing::OutOfRange : Missing::PlanDimension);
            result.rows.push_back(std::move(t));
        }
    }
    // The sort is stable, so it orders by direction, then story rank, then case rank. Stories or
    // cases that are not ranked go after those that are.
    Ranks(tables).Sort(result.rows);
    return result;
}

DriftResult CheckDrift(const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs,
    const TorsionResult &torsion)
{
    DriftResult result;
    RoleCache cache(roles);
    // The tables' story count is used unless the inputs give a count above zero.
    result.storyCount = static_cast<int>(StoriesOf(tables).size());
    if (inputs.storyCount && *inputs.storyCount > 0) {
        result.storyCount = *inputs.storyCount;
        result.storyCountGiven = true;
    }
    // Five stories or fewer allow 0.025; six or more allow 0.020.
    result.allowed = result.storyCount <= kLowRiseStories ? kDriftLimitLowRise : kDriftLimit;
    for (const Direction d : kDirections) {
        // A Cd that is not finite or not above zero counts as not given.
        result.cd[Index(d)] = Positive(inputs.cd[Index(d)]);
        const Accept accept = [](const std::string &, const RoleParts &p) {
            return p.family == RoleFamily::Drift || p.family == RoleFamily::SpectralDrift;
        };
        // A new lookup is built for each direction. Its set-aside rows are added to this check's
        // list.
        const DriftLookup lookup(tables, cache, torsion, d, accept, result.setAside);
        result.hasCases[Index(d)] = !lookup.Keys().empty();
        for (const auto &[story, caseName] : lookup.Keys()) {
            const DriftValue &v = *lookup.Find(story, caseName);
            DriftCheckRow row { story, caseName, d, v.source, v.line, v.maximum, v.average,
                v.irregularityRatio, v.ratioFromTorsion, v.irregular, v.used, v.elastic,
                std::nullopt, std::nullopt, DriftVerdict::NoValue, v.missing };
            const auto cd = result.cd[Index(d)];
            // Cd is recorded as missing even for a row that has no elastic drift.
            if (!cd)
                row.missing.push_back(Missing::Cd);
            // For example, Cd = 5 and an elastic drift of 0.004 give an amplified drift of 0.02.
            // Against an allowed 0.02 the demand is 1.0, which AtMost counts as Ok.
            if (row.elastic && cd) {
                row.amplified = Finite(*cd * *row.elastic);
                if (row.amplified)
                    row.demand = Finite(*row.amplified / result.allowed);
                // The demand is none only if the amplified drift or the division overflowed, so
                // this is recorded as OutOfRange.
                if (!row.demand)
                    row.missing.push_back(Missing::OutOfRange);
                else
                    row.verdict
                        = AtMost(*row.demand, 1.0) ? DriftVerdict::Ok : DriftVerdict::Exceeds;
            }
            result.rows.push_back(std::move(row));
        }
    }
    // The sort comes before the search for the governing row, so each governing index refers to
    // the sorted rows.
    Ranks(tables).Sort(result.rows);
    for (std::size_t i = 0; i < result.rows.size(); ++i) {
        const DriftCheckRow &row = result.rows[i];
        auto &governing = result.governing[Index(row.direction)];
        // Rows without a demand are skipped. The strict comparison keeps the first row in story
        // order when demands tie.
        if (row.demand && (!governing || *row.demand > *result.rows[*governing].demand))
            governing = i;
    }
    return result;
}

ScalingProposal ProposeScalingFactor(const TorsionResult &torsion)
{
    ScalingProposal proposal;
    for (const TorsionRow &row : torsion.rows) {
        // The search runs across all torsion rows in both directions. On a tie, the row met first
        // is kept.
        if (row.ratio && (!proposal.largestRatio || *row.ratio > *proposal.largestRatio)) {
            proposal.largestRatio = row.ratio;
            proposal.story = row.story;
            proposal.caseName = row.caseName;
            proposal.direction = row.direction;
        }
    }
    // Without any ratio, the proposed factor stays none.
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
    // A public entry point with its own role cache, for callers that have no cache.
    RoleCache cache(roles);
    return DesignCase(tables, cache, direction);
}

ScalingResult CheckScaling(const TableSet &tables, const CaseRoles &roles,
    const ChecksInputs &inputs, const TorsionResult &torsion)
{
    ScalingResult result;
    RoleCache cache(roles);
    result.proposal = ProposeScalingFactor(torsion);
    // A chosen f always overrides the proposal. `factorProposed` is true only when f was not
    // chosen and a proposal exists.
    result.factor = inputs.scalingFactor ? inputs.scalingFactor : result.proposal.factor;
    result.factorProposed = !inputs.scalingFactor && result.proposal.factor;
    result.baseReactionsGiven = tables.baseReactions.has_value();
    // Without Base Reactions no rows are made, but the proposal and the f used are still reported.
    if (!tables.baseReactions)
        return result;
    const std::optional<double> f
        = result.factor ? std::optional(FactorValue(*result.factor)) : std::nullopt;
    for (const ScalingKind kind : { ScalingKind::Design, ScalingKind::Drift }) {
        for (const Direction d : kDirections) {
            // The design kind compares against the design static case. The drift kind compares
            // against the drift case of the largest base shear.
            const auto staticCase = kind == ScalingKind::Design
                ? DesignCase(tables, cache, d)
                : LargestCase(tables, cache, d,
                    [](const RoleParts &p) { return p.family == RoleFamily::Drift; });
            const RoleFamily spectral
                = kind == ScalingKind::Design ? RoleFamily::Spectral : RoleFamily::SpectralDrift;
            const auto shears = BaseShears(tables, d);
            // Rows follow the order in which cases are first met. Only the spectral cases of this
            // kind and direction that have a base shear get a row.
            for (const CaseSeen &seen : CasesOf(tables)) {
                const RoleParts parts = cache.Parts(seen.name);
                const auto shear = shears.find(seen.name);
                if (parts.family != spectral || parts.direction != d || shear == shears.end())
                    continue;
                // `hasSpectral` records only the design spectral cases.
                if (kind == ScalingKind::Design)
                    result.hasSpectral[Index(d)] = true;
                ScalingRow row { kind, d, seen.name, {}, std::nullopt, shear->second.value, 0,
                    shear->second.line, f, std::nullopt, std::nullopt, std::nullopt,
                    ScalingVerdict::NoValue, {} };
                if (staticCase) {
                    row.staticCase = staticCase->name;
                    row.staticLine = staticCase->line;
                    // A static base shear that is missing, or not above zero, leaves the row
                    // without a static shear, and StaticCase is then recorded.
                    if (staticCase->baseShear && *staticCase->baseShear > 0)
                        row.staticShear = staticCase->baseShear;
                }
                const auto current = inputs.scaleFactors.find(seen.name);
                // A present factor that is given but not positive or not finite counts as not
                // given.
                if (current != inputs.scaleFactors.end())
                    row.currentFactor = Positive(current->second);
                if (!row.staticShear)
                    row.missing.push_back(Missing::StaticCase);
                // `spectralShear` is always set from the base shear map, so it can be dereferenced
                // here.
                if (!(*row.spectralShear > 0))
                    row.missing.push_back(Missing::SpectralShear);
                if (!f)
                    row.missing.push_back(Missing::ScalingFactor);
                // Worked example: f = 0.9, a static shear of 1000 and a spectral shear of 800 give
                // a multiplier of 1.125, which means ScaleUp. A present factor of 1.0 then becomes
                // 1.125. With a spectral shear of 1200 the multiplier is 0.75, the verdict is
                // NotNeeded, and the present factor is kept.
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
                    // CurrentScaleFactor is recorded only when there is a multiplier to apply.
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
    // A gravity case is listed only if Story Forces has a row of it. The list follows the order
    // cases are first met.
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
    // These member pointers set the layout of `bottom`: index 0 is P, 1 is VX and 2 is VY.
    const std::array<double StoryForceRow::*, 3> fields
        = { &StoryForceRow::p, &StoryForceRow::vx, &StoryForceRow::vy };
    for (const StoryForceRow &row : forces.rows) {
        // Only the bottom rows are used, and the base is skipped. The stories keep the order they
        // are first met in.
        if (!row.bottom || IsBase(row.story))
            continue;
        if (storySeen.emplace(row.story, true).second)
            stories.push_back(row.story);
        const std::string key = KeyOf(row.story, row.caseName);
        for (std::size_t f = 0; f < fields.size(); ++f) {
            // Each of the three fields keeps its own row of largest magnitude. P, VX and VY of a
            // story and case can therefore come from different rows. On a tie, the first row met
            // is kept.
            const auto [slot, added] = bottom[f].emplace(key, &row);
            if (!added && std::abs(row.*fields[f]) > std::abs(slot->second->*fields[f]))
                slot->second = &row;
        }
    }
    for (const Direction d : kDirections) {
        const auto design = DesignCase(tables, cache, d);
        // A direction without a design case gets no rows, and its `designCase` stays none.
        if (!design)
            continue;
        result.designCase[Index(d)] = design->name;
        // Only the design case is accepted. The lambda captures `design` by reference, and
        // `design` lives through this direction's loop.
        const Accept accept
            = [&](const std::string &name, const RoleParts &) { return name == design->name; };
        const DriftLookup lookup(tables, cache, torsion, d, accept, result.setAside);
        for (const std::string &story : stories) {
            StabilityRow row { story, d, design->name, std::nullopt, std::nullopt, std::nullopt,
                TableKind::StoryDrifts, DriftUsed::MaximumOnly, std::nullopt,
                StabilityVerdict::NoValue, {}, {} };
            double sum = 0.0;
            // With no gravity cases the sum is incomplete. The first gravity case that has no row
            // at this story is named, and the loop stops there.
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
            // The signed P values are added first, and only then is the absolute value taken.
            if (complete)
                row.gravity = Finite(std::abs(sum));
            if (!complete)
                row.missing.push_back(Missing::GravityLoad);
            // VX is used for X and VY for Y.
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
            // The drift's source and the value used are copied even when the drift has no elastic
            // value.
            if (const DriftValue *drift = lookup.Find(story, design->name)) {
                row.drift = drift->elastic;
                row.driftSource = drift->source;
                row.driftUsed = drift->used;
            }
            if (!row.drift)
                row.missing.push_back(Missing::Drift);
            if (row.gravity && row.shear && row.drift) {
                // θ = P·(Δ/h)/V. For example, P = 5000, a drift of 0.004 and V = 400 give 0.05,
                // which is NotNeeded. A θ of 0.15 is Required, and anything above 0.25 is
                // Unstable.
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
    // The torsion check runs first because the drift, scaling and stability checks take its
    // result.
    result.torsion = CheckTorsion(tables, roles, inputs);
    result.drift = CheckDrift(tables, roles, inputs, result.torsion);
    result.scaling = CheckScaling(tables, roles, inputs, result.torsion);
    result.stability = CheckStability(tables, roles, result.torsion);

    // A row set aside by several passes or checks is kept once, in the order torsion, drift,
    // stability. The list is then sorted by table and line.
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

    // Cases without a role are listed in the order first met.
    for (const CaseSeen &seen : CasesOf(tables))
        if (RoleOf(roles, seen.name) == CaseRole::Unknown)
            result.unknownCases.push_back(seen.name);

    // The length and the force are each taken from the first table that gives them. A later table
    // that differs from them, or any table with mixed units, sets `unitsDiffer`; for example, a
    // table in metres followed by one in millimetres.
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
