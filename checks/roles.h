// What each output case of the analysis is to the checks. The roles are guessed from the case's
// name and type, shown to the engineer, who may change any of them, and passed back in: the
// checks never guess on their own. A case that has no role, or the role Unknown, takes part in no
// check and is listed as such.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.h"

namespace checks {

// The checks speak the tables' words: their stories, directions, units and rows.
using namespace tables;

enum class CaseRole {
    Unknown, // not known: in no check, and listed
    Ignored, // known and of no use to the checks (a modal case, say)
    Gravity, // a part of the gravity load P of the stability check (DEAD, LIVE, ...)
    DesignX, // the static design load in X without accidental eccentricity (EX)
    DesignXEccentric, // with it (EXP, EXN)
    DesignY,
    DesignYEccentric,
    DriftX, // the static load for the drift check (EX-drift, EDRIFTX)
    DriftY,
    SpectralX, // the response-spectrum case (SPECX)
    SpectralY,
    SpectralDriftX, // the response-spectrum case for the drift check (SPECX-drift)
    SpectralDriftY,
};
inline constexpr int kCaseRoles = 13;

// The case's name -> its role.
using CaseRoles = std::map<std::string, CaseRole, std::less<>>;

enum class RoleFamily { None, Gravity, Design, Drift, Spectral, SpectralDrift };

struct RoleParts
{
    RoleFamily family;
    std::optional<Direction> direction;
    bool eccentric;
};
RoleParts PartsOf(CaseRole role);

// A stable English key ("design-x-eccentric"), for the project file and the JSON.
std::string_view RoleKey(CaseRole role);
std::optional<CaseRole> RoleOfKey(std::string_view key);
// Persian, for the window's list.
std::string_view RoleText(CaseRole role);

// The guess from the name (case-insensitive: EX, EXP, EXN, EX-drift, EDRIFTX, DRIFT_XP, SPECX,
// RSX, DEAD, LIVE, SDEAD, ...) and the Case Type (LinStatic, LinRespSpec, Eigen, ...).
CaseRole GuessRole(std::string_view name, std::string_view caseType);

// Every output case the tables name, in the order first met, with its Case Type (the first one
// given) and its guessed role: what the window lists for the engineer to confirm.
struct CaseSeen
{
    std::string name;
    std::string caseType;
    CaseRole guess;
};
std::vector<CaseSeen> CasesOf(const TableSet &tables);

// The role of every case the tables name: the one in `set`, else the guess.
CaseRoles RolesFor(const TableSet &tables, const CaseRoles &set = {});

// A case's role: Unknown where `roles` does not name it.
CaseRole RoleOf(const CaseRoles &roles, std::string_view name);

} // namespace checks
