// The checks' results written in Persian: verdicts in words, the formulas with their numbers, the
// clauses as read, the notes. The window, the report and the command line all write these, so
// that each says the same thing in the same words. Numbers are written locale-free with
// seismic::FormatRounded, with the digits below.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/checks.h"

namespace checks {

// The digits of each quantity as shown. A value shown beside a limit it is compared with is
// written with more digits where these would show it equal to the limit without being so (a
// ratio of 1.20004 reads "1.20004", not "1.2", beside "irregular").
inline constexpr int kDriftSignificant = 4; // Δ/h, Δm/h: significant digits (0.001234)
inline constexpr int kLengthSignificant = 4; // maximum and average displacements, drifts [m]
inline constexpr int kRatioDecimals = 4; // max/avg, and demand over allowed
inline constexpr int kAjDecimals = 3;
inline constexpr int kEccentricityRatioDecimals = 4; // 0.05 Aj, also in the lines to copy
inline constexpr int kEccentricityDecimals = 3; // 0.05 Aj L and L [m]
inline constexpr int kFactorDecimals = 4; // f, the multiplier, the scale factors
inline constexpr int kThetaDecimals = 4;
inline constexpr int kForceDecimals = 2; // P, V [tonf]
inline constexpr int kPeriodDecimals = 4; // T [s]
inline constexpr int kMassPercentDecimals = 2; // mass ratios, as percentages

// Where a value does not exist.
inline constexpr std::string_view kNoValue = "—";

std::string_view VerdictText(DriftVerdict verdict);
std::string_view VerdictText(TorsionClass torsionClass);
std::string_view VerdictText(ScalingVerdict verdict);
std::string_view VerdictText(StabilityVerdict verdict);
std::string_view DriftUsedText(DriftUsed used);
std::string_view FactorText(ScalingFactor factor); // "0.85 (ساختمان منظم)"
// Why a value is missing, as a sentence's end: "Cd این جهت داده نشده است".
std::string MissingText(Missing missing, const std::string &detail = {});

// The clause as read, with the request to check it against the Standard's text.
std::string ClauseText(std::string_view clause);

// A refusal of a pasted text: which table, which line, which column, and why.
std::string RefusalText(const TableRefusal &refusal);
std::string ReadNoteText(const ReadNote &note);

struct TextTable
{
    std::vector<std::string> columns; // captions with the symbol and the unit
    std::vector<std::vector<std::string>> rows; // the cells, numbers as shown
    std::optional<std::size_t> verdict; // the column of the verdicts, in a check that has them
};

struct CheckTexts
{
    std::string title;
    std::string clause; // empty where the check follows no clause (the periods)
    TextTable table;
    std::vector<std::string> formulas; // one per row of the table: its formula with its numbers
    std::vector<std::string> sentences; // the outcome in words, the notes and reminders
};

struct ChecksTexts
{
    CheckTexts periods, drift, torsion, scaling, stability;
    std::vector<std::string> general; // units, rows set aside, cases without a role
};

ChecksTexts WriteChecks(const ChecksResult &result);

// Each check on its own, for a window or a chapter that shows one.
CheckTexts WritePeriods(const PeriodsResult &periods);
CheckTexts WriteDrift(const DriftResult &drift);
CheckTexts WriteTorsion(const TorsionResult &torsion);
CheckTexts WriteScaling(const ScalingResult &scaling);
CheckTexts WriteStability(const StabilityResult &stability);

// The sentence that proposes f from the torsion check.
std::string ProposalText(const ScalingProposal &proposal);

// The lines to type into the analysis program's diaphragm eccentricity overrides: story, case and
// eccentricity ratio 0.05 Aj, separated by tabs, one line per story and case with a value.
std::string EccentricityOverrideLines(const TorsionResult &torsion);

// The new scale factors to copy: spectral case and factor, separated by a tab, one line per case
// with a new factor. The factor is rounded up at the fourth decimal, so that the scaled base
// shear is not a rounding below what is required.
std::string ScaleFactorLines(const ScalingResult &scaling);

// A scale factor as ScaleFactorLines and the scaling table write it.
std::string ScaleFactorShown(double factor);

} // namespace checks
