// What the checks after the analysis keep in the building's project file: the tables as the text
// that was pasted or read from a file (with the units taken for tables without a units row), the
// roles of the output cases, and the engineer's inputs as typed. Opening the project reads the
// texts again and recomputes everything; nothing computed is stored.
//
//     "checks": {
//       "tables": [ { "source": "Story Drifts.xlsx", "length": "m", "force": "tonf",
//                     "text": "TABLE:  Story Drifts\n..." } ],
//       "roles": { "EX": "design-x", "DEAD": "gravity" },
//       "storyCount": "", "planDimension": [ "24", "" ],
//       "storyPlanDimension": { "Story3": [ "18", "" ] },
//       "scalingFactor": null, "scaleFactors": { "SPECX": "1" },
//       "torsionSource": "drifts" }
//
// Reading is strict: a part that is not exactly such an object is damaged, and the whole project
// is refused with it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QJsonValue>
#include <QString>

#include "checks/checks.h"
#include "checks/roles.h"
#include "tables/tables.h"

namespace checks {

// A pasted text or a read file can be this long; a larger paste is refused as no table of one
// building is near it.
inline constexpr std::size_t kMaxPastedBytes = 16 * 1024 * 1024;

struct PastedText
{
    std::string source; // the file's name; empty for a paste
    Units defaults; // for its tables without a units row
    std::string text; // UTF-8, as pasted or as read (a workbook: its sheets as text)

    friend bool operator==(const PastedText &, const PastedText &) = default;
};

// The inputs as the engineer typed them; empty where nothing was typed.
struct TypedInputs
{
    std::string storyCount;
    std::array<std::string, 2> planDimension; // L [m] for the load in X and in Y
    std::map<std::string, std::array<std::string, 2>, std::less<>> storyPlanDimension;
    std::optional<ScalingFactor> scalingFactor; // none: the one proposed
    std::map<std::string, std::string, std::less<>> scaleFactors; // a spectral case's present one
    TorsionSource torsionSource = TorsionSource::PreferDrifts;

    friend bool operator==(const TypedInputs &, const TypedInputs &) = default;
};

struct ChecksState
{
    std::vector<PastedText> texts; // in the order given; a later table replaces one of its kind
    CaseRoles roles; // the roles as set (guesses confirmed or changed)
    TypedInputs typed;

    bool empty() const { return texts.empty() && roles.empty() && typed == TypedInputs {}; }
    friend bool operator==(const ChecksState &, const ChecksState &) = default;
};

QJsonValue ChecksStateJson(const ChecksState &state);
// The state, or nothing when the value is not exactly what ChecksStateJson writes.
std::optional<ChecksState> ReadChecksState(const QJsonValue &value);

// The tables of all the texts, read again in order. A text that no longer reads (it cannot be,
// short of a changed reader) gives its refusal.
std::variant<TableRefusal, TableSet> TablesOf(const ChecksState &state);

// A typed input that cannot be read, by the box it was typed in.
struct InputRefusal
{
    std::string
        box; // "StoryCount", "PlanDimensionX", "PlanDimension(Story3,Y)", "ScaleFactor(SPECX)"
    std::string reason; // Persian
};

// The name of the box of a story's own L in a direction (0 X, 1 Y), as a refusal names it.
std::string StoryPlanBoxName(const std::string &story, std::size_t direction);

// The typed inputs read, with Cd of each direction from the building sheet; a story count must
// be a whole number above zero, L and a scale factor a number above zero.
std::variant<InputRefusal, ChecksInputs> ReadInputs(
    const TypedInputs &typed, const std::array<std::optional<double>, 2> &cd);

} // namespace checks
