// The checks after the analysis, made from the analysis program's tables (tables/tables.h) and the
// roles of its output cases (checks/roles.h):
//   - the analytical periods of the modal table;
//   - the story drift (Standard 2800, 4th edition, § 3-5, as read);
//   - the torsional irregularity and the amplification Aj of the accidental eccentricity
//     (§ 3-3-7-3, as read);
//   - the scaling of the spectral base shear (§ 3-4-1-4, as read);
//   - the stability coefficient θ (§ 3-6, as read).
// Every number is kept at double precision in metres and tonnes-force; a value that cannot be
// found is "no value" (an empty optional) with the reason, never a NaN, an infinity or a zero.
// The texts (checks/checks_texts.h) and the JSON (checks/checks_json.h) are written from these
// results only.
//
// Rows are taken from the tables by their case's role and direction:
//   - a row whose direction is not its case's (a Y row of EX) is set aside and listed;
//   - several rows of one story, case and direction (the Max and Min rows of an envelope or a
//     spectral case, several diaphragms, a case's steps) are enveloped: the row of the larger
//     magnitude is used, and each result names the line it came from.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checks/roles.h"
#include "tables/tables.h"

namespace checks {

// The checks speak the tables' words: their stories, directions, units and rows.
using namespace tables;

// The Standard's numbers as these checks read them; the texts name each clause and ask for it to
// be checked against the Standard's text.
inline constexpr int kLowRiseStories = 5; // § 3-5: at most this many stories above the base
inline constexpr double kDriftLimitLowRise = 0.025; // § 3-5: Δm/h allowed up to 5 stories
inline constexpr double kDriftLimit = 0.020; // § 3-5: Δm/h allowed above 5 stories
inline constexpr double kTorsionIrregular = 1.2; // § 3-3-7-3: max/avg above this is irregular
inline constexpr double kTorsionExtreme = 1.4; // § 3-3-7-3: above this extremely irregular
inline constexpr double kAjMinimum = 1.0;
inline constexpr double kAjMaximum = 3.0;
inline constexpr double kAccidentalEccentricity = 0.05; // of the plan dimension L
inline constexpr double kScalingRegular = 0.85; // § 3-4-1-4: f of a regular building
inline constexpr double kScalingIrregular = 0.90; // of an irregular one
inline constexpr double kScalingExtreme = 1.0; // of an extreme torsional irregularity, or a
                                               // very soft or very weak story
inline constexpr double kThetaPDelta = 0.10; // § 3-6: above this P-Δ is to be analysed
inline constexpr double kThetaUnstable = 0.25; // § 3-6: above this the structure is unstable

// A value within a relative 1e-12 of a limit counts as on it: a ratio computed from the tables'
// rounded numbers lands a rounding error either side of the 1.2 it was meant to be.
bool AtMost(double value, double limit);

// Why a value is "no value".
enum class Missing {
    Cd, // Cd of the direction not given
    StoryHeight, // a drift given as a length, without the story's height
    ZeroAverage, // an average of zero and no Ratio in the table
    PlanDimension, // L not given: no eccentricity in metres
    ScalingFactor, // f neither chosen nor proposed
    StaticCase, // no static case of the direction, or no base shear for it
    SpectralShear, // the spectral case's base shear is zero
    CurrentScaleFactor, // the spectral case's present scale factor not given: no new factor
    GravityLoad, // no gravity case, or one without a row at this story
    StoryShear, // no row of the design case at this story
    ZeroStoryShear, // V = 0
    Drift, // no drift of the design case at this story
    OutOfRange, // the numbers give a value beyond a double
};

// ---- Inputs ----

enum class TorsionSource {
    PreferDrifts, // Diaphragm drifts, then story drifts, then displacements
    PreferDisplacements, // displacements, then the drift tables
};

enum class ScalingFactor {
    Regular, // f = 0.85
    Irregular, // f = 0.90
    Extreme, // f = 1.0: extreme torsional irregularity, a very soft or very weak story
};
double FactorValue(ScalingFactor factor);

struct ChecksInputs
{
    std::array<std::optional<double>, 2> cd {}; // Cd of the lateral system in X and in Y
    std::optional<int> storyCount {}; // stories above the base, where the tables' count is wrong
    // L [m]: the plan dimension perpendicular to the load, for the load in X and in Y, and
    // where it differs, per story.
    std::array<std::optional<double>, 2> planDimension {};
    std::map<std::string, std::array<std::optional<double>, 2>, std::less<>> storyPlanDimension {};
    std::optional<ScalingFactor> scalingFactor {}; // f; none: the one proposed is used
    std::map<std::string, double, std::less<>> scaleFactors {}; // a spectral case's present factor
    TorsionSource torsionSource = TorsionSource::PreferDrifts;
};

// ---- Periods ----

enum class MassRatioForm { Fraction, Percent };

struct PeriodRow
{
    Direction direction;
    std::string caseName;
    int mode; // the mode of the largest mass ratio in the direction
    double period; // [s]
    double massRatio; // of that mode, as a fraction
    int lastMode;
    double cumulativeMassRatio; // Sum at the last mode, as a fraction
    int line;
};

struct PeriodsResult
{
    bool given = false; // whether there was a modal table
    // As the table wrote the ratios: percentages where any ratio or sum is above 1.0001 (a sum of
    // fractions rounded to 1.0001 is still a fraction).
    MassRatioForm form = MassRatioForm::Fraction;
    std::vector<PeriodRow> rows; // X then Y; a direction with no mass in any mode has none
    std::vector<std::string> otherCases; // modal cases beside the one used (the first)
};

PeriodsResult CheckPeriods(const TableSet &tables);

// ---- Rows set aside ----

struct SetAsideRow
{
    TableKind table;
    int line;
    std::string story, caseName;
    Direction rowDirection;
    Direction caseDirection;
};

// ---- Torsion and Aj ----

enum class TorsionClass { Regular, Irregular, Extreme, NoValue };

struct TorsionRow
{
    std::string story, caseName;
    Direction direction;
    TableKind source; // the table of the row
    int line;
    double maximum, average; // as the table gives them: drift ratios, or lengths [m]
    std::optional<double> ratio; // max / avg
    bool ratioFromTable; // the table's Ratio column, or computed from its Maximum and Average
    TorsionClass torsionClass;
    std::optional<double> ajSquare; // (ratio / 1.2)² before its limits; none beyond a double
    std::optional<double> aj; // (ratio / 1.2)², within 1 .. 3
    std::optional<double> eccentricityRatio; // 0.05 Aj
    std::optional<double> planDimension; // L [m]
    std::optional<double> eccentricity; // 0.05 Aj L [m]
    std::vector<Missing> missing;
};

struct TorsionResult
{
    std::vector<TorsionRow> rows; // X then Y, each in story order
    // Per direction: whether the check had cases, and whether they were the eccentric design
    // cases (or the plain ones, for want of eccentric ones).
    std::array<bool, 2> hasCases {};
    std::array<bool, 2> eccentricCases {};
    std::vector<SetAsideRow> setAside;
};

TorsionResult CheckTorsion(
    const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs);

// ---- Drift ----

enum class DriftUsed {
    Average, // the drift of the centre of mass
    MaximumIrregular, // the drift at the edges, at a torsionally irregular story
    MaximumOnly, // Story Drifts alone give only the maximum: the conservative side
};

enum class DriftVerdict { Ok, Exceeds, NoValue };

struct DriftCheckRow
{
    std::string story, caseName;
    Direction direction;
    TableKind source;
    int line;
    std::optional<double> maximum, average; // Δ/h as the table gives it (or from its lengths)
    std::optional<double> irregularityRatio; // the max/avg ratio that decided the value used
    bool ratioFromTorsion; // that ratio is the torsion check's (or else the row's own)
    bool irregular;
    DriftUsed used;
    std::optional<double> elastic; // Δeu/h
    std::optional<double> amplified; // Δm/h = Cd Δeu/h
    std::optional<double> demand; // (Δm/h) / allowed
    DriftVerdict verdict;
    std::vector<Missing> missing;
};

struct DriftResult
{
    std::vector<DriftCheckRow> rows; // X then Y, each in story order
    int storyCount = 0; // stories above the base
    bool storyCountGiven = false; // from the inputs rather than the tables
    double allowed = kDriftLimitLowRise; // Δm/h allowed
    std::array<std::optional<double>, 2> cd {};
    std::array<bool, 2> hasCases {};
    std::array<std::optional<std::size_t>, 2> governing {}; // the row of the largest demand
    std::vector<SetAsideRow> setAside;
};

// The drift cases are those of the roles drift X and Y and spectral drift X and Y (a building whose
// drift is checked with the spectral results); `torsion` decides which stories are irregular.
DriftResult CheckDrift(const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs,
    const TorsionResult &torsion);

// ---- Scaling of the spectral base shear ----

// f proposed from the torsion check: the largest max/avg ratio of all its rows.
struct ScalingProposal
{
    std::optional<ScalingFactor> factor; // none without a torsion ratio
    std::optional<double> largestRatio;
    std::string story, caseName;
    Direction direction = Direction::X;
};
ScalingProposal ProposeScalingFactor(const TorsionResult &torsion);

enum class ScalingKind {
    Design, // the spectral cases against the static design case
    Drift, // the spectral drift cases against the static drift case
};

enum class ScalingVerdict { ScaleUp, NotNeeded, NoValue };

struct ScalingRow
{
    ScalingKind kind;
    Direction direction;
    std::string spectralCase, staticCase;
    std::optional<double> staticShear, spectralShear; // [tonf]
    int staticLine = 0, spectralLine = 0;
    std::optional<double> f;
    std::optional<double> multiplier; // f V_static / V_RS
    std::optional<double> currentFactor, newFactor;
    ScalingVerdict verdict;
    std::vector<Missing> missing;
};

struct ScalingResult
{
    std::vector<ScalingRow> rows;
    std::optional<ScalingFactor> factor; // the f used
    bool factorProposed = false; // f was not chosen: the proposal was used
    ScalingProposal proposal;
    bool baseReactionsGiven = false;
    std::array<bool, 2> hasSpectral {};
};

ScalingResult CheckScaling(const TableSet &tables, const CaseRoles &roles,
    const ChecksInputs &inputs, const TorsionResult &torsion);

// The static case the scaling and the stability take in a direction: the design case without
// eccentricity where there is one, else the eccentric case of the largest base shear (several
// of one kind: the largest base shear; the base shear from Base Reactions, or else the largest
// shear of Story Forces).
struct StaticCase
{
    std::string name;
    std::optional<double> baseShear; // [tonf]
    int line = 0;
};
std::optional<StaticCase> DesignStaticCase(
    const TableSet &tables, const CaseRoles &roles, Direction direction);

// ---- Stability ----

enum class StabilityVerdict { NotNeeded, Required, Unstable, NoValue };

struct StabilityRow
{
    std::string story;
    Direction direction;
    std::string caseName; // the design case of V and the drift
    std::optional<double> gravity; // P [tonf], the gravity cases added
    std::optional<double> shear; // V [tonf]
    std::optional<double> drift; // Δeu/h
    TableKind driftSource;
    DriftUsed driftUsed;
    std::optional<double> theta;
    StabilityVerdict verdict;
    std::vector<Missing> missing;
    std::string missingCase; // the gravity case without a row here, where that is what is missing
};

struct StabilityResult
{
    std::vector<StabilityRow> rows; // X then Y, each in story order
    std::vector<std::string> gravityCases;
    std::array<std::optional<std::string>, 2> designCase;
    bool storyForcesGiven = false;
    // P and V were written in different units (each converted to tonf).
    bool unitsDiffer = false;
    std::vector<SetAsideRow> setAside;
};

StabilityResult CheckStability(
    const TableSet &tables, const CaseRoles &roles, const TorsionResult &torsion);

// ---- All of them ----

struct TableUnitsUsed
{
    TableKind table;
    TableUnits units;
};

struct ChecksResult
{
    PeriodsResult periods;
    TorsionResult torsion;
    DriftResult drift;
    ScalingResult scaling;
    StabilityResult stability;
    std::vector<SetAsideRow> setAside; // of every check, each row once, in line order
    std::vector<std::string> unknownCases; // cases of the tables in no check for want of a role
    std::vector<TableUnitsUsed> units; // each table given, with the units it was read in
    bool unitsDiffer = false; // the tables were not all in the same units
};

ChecksResult RunChecks(const TableSet &tables, const CaseRoles &roles, const ChecksInputs &inputs);

} // namespace checks
