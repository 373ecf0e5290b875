// How the checks take rows from the tables, where more than one check takes them alike: a row's
// case by its role and direction, the rows of one story and case enveloped, the result rows put
// in story order; the drift of a story and case (the drift and stability checks), and the static
// case of a direction with its base shear (the scaling and stability checks). Not part of the
// checks' interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "checks/checks.h"

namespace checks {

std::optional<double> Finite(double value); // none for a NaN or an infinity
// Finite and above zero: an input that can be used.
std::optional<double> Positive(std::optional<double> value);

// The key of a story and a case in the maps of rows.
std::string KeyOf(const std::string &story, const std::string &caseName);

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

// The max/avg ratio of a row: the table's Ratio where it has one (`fromTable`), else computed;
// none for an average of zero.
std::optional<double> RatioOf(const MaxAvgRow &row, bool &fromTable);

// The table of one of the three max/avg kinds, where the set has it.
const Table<MaxAvgRow> *MaxAvgTable(const TableSet &tables, TableKind kind);

// ---- Drift ----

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
        const Accept &accept, std::vector<SetAsideRow> &setAside);

    // Each story and case with a drift, in the order first met.
    const std::vector<std::pair<std::string, std::string>> &Keys() const { return keys_; }

    const DriftValue *Find(const std::string &story, const std::string &caseName) const;

private:
    void Add(const std::string &story, const std::string &caseName, DriftValue value);
    DriftValue FromMaxAvg(TableKind kind, const MaxAvgRow &row) const;
    DriftValue FromStoryDrift(const DriftRow &row) const;
    // The average where the table gives it, the maximum at a torsionally irregular story (by the
    // torsion check's ratio where it has one, else by the row's own) or where only it is given.
    void Decide(const std::string &story, DriftValue &v) const;

    std::unordered_map<std::string, double> heights_;
    std::unordered_map<std::string, double> torsionRatios_;
    bool torsionGiven_;
    std::unordered_map<std::string, DriftValue> values_;
    std::vector<std::pair<std::string, std::string>> keys_;
};

// ---- Base shear and the static case ----

// The base shear of each case [tonf], of the larger magnitude of its rows, with the row's line:
// from Base Reactions, or without them, the largest shear at the bottom of a story.
struct Shear
{
    double value;
    int line;
};

std::unordered_map<std::string, Shear> BaseShears(const TableSet &tables, Direction d);

// The case of the largest base shear among the accepted cases, in the order first met.
std::optional<StaticCase> LargestCase(const TableSet &tables, RoleCache &roles, Direction d,
    const std::function<bool(const RoleParts &)> &accept);

// A case with a base shear comes before one without (a plain case named only in the drift tables
// gives way to an eccentric case of the force tables).
std::optional<StaticCase> DesignCase(const TableSet &tables, RoleCache &roles, Direction d);

} // namespace checks
