/*
 * Classifies load cases by role from their names and types, and gives each role its key, Persian
 * text and parts from one table indexed by the role's value. GuessRole upper-cases the name and
 * drops separators, takes out the drift and spectral markers, checks for gravity names, then reads
 * an optional prefix, the direction letter and an eccentricity suffix. CasesOf gathers each case
 * name once across the result tables and guesses its role. RolesFor then lets roles chosen by hand
 * replace those guesses, and RoleOf answers Unknown for a name it does not hold.
 */
#include "checks/roles.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "tables/strings.h"

namespace checks {
namespace {

struct RoleEntry
{
    CaseRole role;
    std::string_view key;
    std::string_view text;
    RoleParts parts;
};

constexpr auto kX = Direction::X;
constexpr auto kY = Direction::Y;

// The entries must stay in the order of the CaseRole values, because EntryOf finds an entry by
// casting the role to an index rather than by searching.
const std::array<RoleEntry, kCaseRoles> kRoles = { {
    { CaseRole::Unknown, "unknown", "نامعلوم", { RoleFamily::None, std::nullopt, false } },
    { CaseRole::Ignored, "ignored", "بی‌استفاده در کنترل‌ها",
        { RoleFamily::None, std::nullopt, false } },
    { CaseRole::Gravity, "gravity", "بار ثقلی", { RoleFamily::Gravity, std::nullopt, false } },
    { CaseRole::DesignX, "design-x", "زلزله طراحی X بدون برون‌محوری",
        { RoleFamily::Design, kX, false } },
    { CaseRole::DesignXEccentric, "design-x-eccentric",
        "زلزله طراحی X با برون‌محوری", { RoleFamily::Design, kX, true } },
    { CaseRole::DesignY, "design-y", "زلزله طراحی Y بدون برون‌محوری",
        { RoleFamily::Design, kY, false } },
    { CaseRole::DesignYEccentric, "design-y-eccentric",
        "زلزله طراحی Y با برون‌محوری", { RoleFamily::Design, kY, true } },
    { CaseRole::DriftX, "drift-x", "زلزله کنترل تغییرمکان نسبی X",
        { RoleFamily::Drift, kX, false } },
    { CaseRole::DriftY, "drift-y", "زلزله کنترل تغییرمکان نسبی Y",
        { RoleFamily::Drift, kY, false } },
    { CaseRole::SpectralX, "spectral-x", "طیفی X", { RoleFamily::Spectral, kX, false } },
    { CaseRole::SpectralY, "spectral-y", "طیفی Y", { RoleFamily::Spectral, kY, false } },
    { CaseRole::SpectralDriftX, "spectral-drift-x", "طیفی کنترل تغییرمکان نسبی X",
        { RoleFamily::SpectralDrift, kX, false } },
    { CaseRole::SpectralDriftY, "spectral-drift-y", "طیفی کنترل تغییرمکان نسبی Y",
        { RoleFamily::SpectralDrift, kY, false } },
} };

const RoleEntry &EntryOf(CaseRole role)
{
    return kRoles[static_cast<std::size_t>(role)];
}

// Only ASCII a to z are changed, so the bytes of non-Latin letters pass through as they are.
std::string Upper(std::string_view text)
{
    std::string out;
    for (const char c : text)
        out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return out;
}

// Removes the first `word` from `text`; true where there was one.
bool Take(std::string &text, std::string_view word)
{
    // The word is searched anywhere in the text, not only at its start: "EXDRIFT" leaves "EX".
    const auto at = text.find(word);
    if (at == std::string::npos)
        return false;
    text.erase(at, word.size());
    return true;
}

bool IsGravityName(const std::string &name)
{
    static const std::unordered_set<std::string> names
        = { "DEAD", "D", "DL", "SDEAD", "SD", "SDL", "SUPERDEAD", "LIVE", "L", "LL", "LIVEROOF",
              "ROOFLIVE", "LROOF", "LR", "PARTITION", "WALL", "WALLS", "CLADDING" };
    // Receives the compacted name, so "LIVE-RED" arrives as "LIVERED" and is caught by the prefix
    // test below.
    if (names.contains(name))
        return true;
    // Numbered or qualified parts: DEAD2, LIVE-RED (hyphens are gone by now), LIVE50.
    return name.starts_with("DEAD") || name.starts_with("LIVE") || name.starts_with("SDEAD");
}

} // namespace

RoleParts PartsOf(CaseRole role)
{
    return EntryOf(role).parts;
}

std::string_view RoleKey(CaseRole role)
{
    return EntryOf(role).key;
}

std::optional<CaseRole> RoleOfKey(std::string_view key)
{
    for (const RoleEntry &entry : kRoles)
        if (entry.key == key)
            return entry.role;
    return std::nullopt;
}

std::string_view RoleText(CaseRole role)
{
    return EntryOf(role).text;
}

CaseRole GuessRole(std::string_view name, std::string_view caseType)
{
    const std::string type = Upper(caseType);
    // Blanks, underscores, points and hyphens only separate the parts of a name ("EX-drift",
    // "DRIFT_XP"); the sign of an eccentricity is written "+" or with P and N.
    std::string compact;
    for (const char c : Upper(Trim(name)))
        if (c != ' ' && c != '_' && c != '.' && c != '-' && c != '(' && c != ')')
            compact += c;
    // Modal-type cases are set aside before anything else, even one with an empty name.
    if (type.find("MODAL") != std::string::npos || type.find("EIGEN") != std::string::npos
        || type.find("RITZ") != std::string::npos || compact == "MODAL")
        return CaseRole::Ignored;
    if (compact.empty())
        return CaseRole::Unknown;

    std::string rest = compact;
    const bool drift = Take(rest, "DRIFT");
    bool spectral = type.find("RESPSPEC") != std::string::npos
        || type.find("RESPONSESPECTRUM") != std::string::npos;
    // "SPEC" counts wherever it stands, but "RS" only at the start, so that an "RS" inside a name
    // is not taken as spectral.
    if (Take(rest, "SPEC"))
        spectral = true;
    else if (rest.starts_with("RS")) {
        rest.erase(0, 2);
        spectral = true;
    }
    // The whole compacted name is tested, not what remains, and a gravity name marked drift or
    // spectral goes on to the direction tests.
    if (!drift && !spectral && IsGravityName(compact))
        return CaseRole::Gravity;

    // What is left is a direction with an optional prefix (E, EQ, Q; SP or S for a spectral case)
    // and suffix (P, N, +, E: the eccentricity).
    bool prefixed = false;
    // "EQ" is tried before "E" so that "EQX" does not leave "QX", and "SP" before "S" for the same
    // reason; a prefix counts only where X or Y follows it.
    for (const std::string_view prefix : { "EQ", "E", "Q", "SP", "S" }) {
        if (prefix.starts_with('S') && !spectral)
            continue;
        if (rest.starts_with(prefix) && rest.size() > prefix.size()
            && (rest[prefix.size()] == 'X' || rest[prefix.size()] == 'Y')) {
            rest.erase(0, prefix.size());
            prefixed = true;
            break;
        }
    }
    // A name like "SX" on a case that is not spectral keeps its S, fails here and gives Unknown.
    if (rest.empty() || (rest.front() != 'X' && rest.front() != 'Y'))
        return CaseRole::Unknown;
    const bool x = rest.front() == 'X';
    const std::string suffix = rest.substr(1);
    static const std::unordered_set<std::string> eccentric
        = { "P", "N", "+", "E", "+E", "PE", "NE", "E+", "ECC", "ECCP", "ECCN" };
    const bool isEccentric = eccentric.contains(suffix);
    // Any other ending, as in "EXZ", makes the name unreadable. Example: "EX-P" compacts to "EXP",
    // loses the prefix E, leaves "X" with suffix "P" and gives DesignXEccentric.
    if (!suffix.empty() && !isEccentric)
        return CaseRole::Unknown;
    // Drift and spectral roles carry no eccentricity, so an accepted suffix is dropped for them.
    if (spectral && drift)
        return x ? CaseRole::SpectralDriftX : CaseRole::SpectralDriftY;
    if (spectral)
        return x ? CaseRole::SpectralX : CaseRole::SpectralY;
    if (drift)
        return x ? CaseRole::DriftX : CaseRole::DriftY;
    if (!prefixed)
        return CaseRole::Unknown; // "X" alone says too little
    if (isEccentric)
        return x ? CaseRole::DesignXEccentric : CaseRole::DesignYEccentric;
    return x ? CaseRole::DesignX : CaseRole::DesignY;
}

std::vector<CaseSeen> CasesOf(const TableSet &tables)
{
    std::vector<CaseSeen> cases;
    std::unordered_map<std::string, std::size_t> known; // name -> its place in `cases`
    const auto add = [&](const std::string &name, const std::string &type) {
        // The first table that names a case fixes its place; a later table only fills in a type
        // that was empty.
        const auto [at, added] = known.emplace(name, cases.size());
        if (added)
            cases.push_back({ name, type, CaseRole::Unknown });
        else if (cases[at->second].caseType.empty())
            cases[at->second].caseType = type;
    };
    const auto addAll = [&](const auto &table) {
        if (table)
            for (const auto &row : table->rows)
                add(row.caseName, row.caseType);
    };
    addAll(tables.storyDrifts);
    addAll(tables.diaphragmDrifts);
    addAll(tables.storyMaxAvgDrifts);
    addAll(tables.displacements);
    addAll(tables.baseReactions);
    addAll(tables.storyForces);
    // Modal rows add "Modal" as the type, which GuessRole sets aside, unless an earlier table
    // already gave that name a type.
    if (tables.modal)
        for (const ModalRow &row : tables.modal->rows)
            add(row.caseName, "Modal");
    // Guessing waits until every table is read, so each guess sees the case's final type.
    for (CaseSeen &seen : cases)
        seen.guess = GuessRole(seen.name, seen.caseType);
    return cases;
}

CaseRoles RolesFor(const TableSet &tables, const CaseRoles &set)
{
    CaseRoles roles;
    // Only cases found in the tables get a role; a role set by hand for a name that is absent from
    // them is dropped.
    for (const CaseSeen &seen : CasesOf(tables)) {
        const auto chosen = set.find(seen.name);
        roles.emplace(seen.name, chosen == set.end() ? seen.guess : chosen->second);
    }
    return roles;
}

CaseRole RoleOf(const CaseRoles &roles, std::string_view name)
{
    const auto found = roles.find(name);
    return found == roles.end() ? CaseRole::Unknown : found->second;
}

} // namespace checks
