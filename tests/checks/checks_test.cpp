// Each check's rule against hand-computed cases, with the edges of its limits: the periods
// (fractions and percentages), the torsion classes and Aj (1.2, 1.4, Aj clamped at 1 and 3), the
// drift (5 and 6 stories, the average or the maximum), the scaling (each f, a multiplier either
// side of 1), the stability (θ at 0.10 and 0.25), and the whole run on the example tables.
#include <gtest/gtest.h>

#include <cmath>

#include "checks/checks.h"
#include "tests/checks/checks_fixtures.h"

using namespace checks;
using checks_test::Building;

namespace {

constexpr auto X = Direction::X;
constexpr auto Y = Direction::Y;
// Used as a relative tolerance in ExpectNear, scaled by the expected value once that exceeds 1.
constexpr double kTight = 1e-12;

// The roles the checks see for the case names used in the hand-built tables. The "-drift" and
// "SPECX-drift" cases are drift roles, which torsion and design scaling do not use. DEAD and LIVE
// are both Gravity, so stability adds their loads.
const CaseRoles kRoles = {
    { "EX", CaseRole::DesignX },
    { "EXP", CaseRole::DesignXEccentric },
    { "EXN", CaseRole::DesignXEccentric },
    { "EY", CaseRole::DesignY },
    { "EYP", CaseRole::DesignYEccentric },
    { "EX-drift", CaseRole::DriftX },
    { "EY-drift", CaseRole::DriftY },
    { "SPECX", CaseRole::SpectralX },
    { "SPECY", CaseRole::SpectralY },
    { "SPECX-drift", CaseRole::SpectralDriftX },
    { "DEAD", CaseRole::Gravity },
    { "LIVE", CaseRole::Gravity },
};

// Both values must be present or both absent, so a check that gives no value where one is expected
// fails here and is never compared as zero.
void ExpectNear(
    const std::optional<double> &actual, std::optional<double> expected, const char *what)
{
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
        EXPECT_NEAR(*actual, *expected, kTight * std::max(1.0, std::abs(*expected))) << what;
    }
}

// ---- Periods ----

TEST(Periods, TakesTheModeOfTheLargestMassRatioInEachDirection)
{
    struct Case
    {
        const char *name;
        double scale; // 1: fractions; 100: percentages
        MassRatioForm form;
    };
    for (const Case &c : { Case { "fractions", 1, MassRatioForm::Fraction },
             Case { "percentages", 100, MassRatioForm::Percent } }) {
        SCOPED_TRACE(c.name);
        const double s = c.scale;
        Building b;
        // Mode 1 has the largest UX (0.70 against 0.02 and 0.15), so it is X's mode. Mode 2 has
        // the largest UY (0.68), so it is Y's. The last mode, 3, gives the cumulative sums 0.87 in
        // X and 0.71 in Y.
        b.Modal(1, 1.1, 0.70 * s, 0.01 * s, 0.70 * s, 0.01 * s)
            .Modal(2, 1.0, 0.02 * s, 0.68 * s, 0.72 * s, 0.69 * s)
            .Modal(3, 0.3, 0.15 * s, 0.02 * s, 0.87 * s, 0.71 * s);
        const PeriodsResult p = CheckPeriods(b.tables);
        EXPECT_EQ(p.form, c.form);
        ASSERT_EQ(p.rows.size(), 2u);
        EXPECT_EQ(p.rows[0].direction, X);
        EXPECT_EQ(p.rows[0].mode, 1);
        EXPECT_EQ(p.rows[0].period, 1.1);
        EXPECT_DOUBLE_EQ(p.rows[0].massRatio, 0.70);
        EXPECT_EQ(p.rows[0].lastMode, 3);
        EXPECT_DOUBLE_EQ(p.rows[0].cumulativeMassRatio, 0.87);
        EXPECT_EQ(p.rows[1].mode, 2);
        EXPECT_EQ(p.rows[1].period, 1.0);
        EXPECT_DOUBLE_EQ(p.rows[1].cumulativeMassRatio, 0.71);
    }
}

TEST(Periods, TheExampleTablesGiveTheSamePeriodsAsFractionsAndAsPercentages)
{
    const PeriodsResult fractions
        = CheckPeriods(checks_test::Read(checks_test::Fixture("modal.tsv")).tables);
    const PeriodsResult percent
        = CheckPeriods(checks_test::Read(checks_test::Fixture("modal_percent.csv")).tables);
    EXPECT_EQ(fractions.form, MassRatioForm::Fraction);
    EXPECT_EQ(percent.form, MassRatioForm::Percent);
    ASSERT_EQ(fractions.rows.size(), 2u);
    ASSERT_EQ(percent.rows.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(fractions.rows[i].mode, percent.rows[i].mode);
        EXPECT_EQ(fractions.rows[i].period, percent.rows[i].period);
        // The two sheets differ only in the form of their mass ratios, so the modes and periods
        // must match exactly and only the cumulative ratios by rounding.
        EXPECT_NEAR(fractions.rows[i].cumulativeMassRatio, percent.rows[i].cumulativeMassRatio,
            1e-4); // the sheet rounds its percentages to two decimals
    }
    EXPECT_EQ(fractions.rows[0].period, 1.1234);
    EXPECT_EQ(fractions.rows[1].period, 1.0456);
}

TEST(Periods, EdgesOfTheTable)
{
    // A rounded sum of 1.0001 is still a fraction.
    Building full;
    full.Modal(1, 0.5, 0.9, 0, 0.9, 0).Modal(2, 0.2, 0.1001, 0, 1.0001, 0);
    const PeriodsResult f = CheckPeriods(full.tables);
    EXPECT_EQ(f.form, MassRatioForm::Fraction);
    ASSERT_EQ(f.rows.size(), 1u); // no mass in Y: no Y period
    EXPECT_EQ(f.rows[0].direction, X);

    // Two modal cases: the first is used, the other named.
    Building two;
    // Both cases have a mode 1. The expected period 0.5 is the first case's, and "Ritz" is only
    // listed.
    two.Modal(1, 0.5, 0.9, 0.8, 0.9, 0.8).Modal(1, 0.6, 0.9, 0.8, 0.9, 0.8, "Ritz");
    const PeriodsResult t = CheckPeriods(two.tables);
    EXPECT_EQ(t.rows[0].period, 0.5);
    EXPECT_EQ(t.otherCases, std::vector<std::string> { "Ritz" });

    // With no tables at all the result says periods were not given, and no rows are checked.
    EXPECT_FALSE(CheckPeriods({}).given);
}

// ---- Torsion ----

struct TorsionCase
{
    const char *name;
    double maximum, average;
    std::optional<double> tableRatio;
    double ratio;
    TorsionClass expected;
    double aj;
};

const TorsionCase kTorsionCases[] = {
    { "regular, Aj held at 1", 0.0011, 0.001, 1.1, 1.1, TorsionClass::Regular, 1.0 },
    { "exactly 1.2 is regular", 0.0012, 0.001, 1.2, 1.2, TorsionClass::Regular, 1.0 },
    // 0.00036 / 0.0003 is 1.2000000000000002 in doubles: on the limit all the same.
    { "exactly 1.2 computed from the columns", 0.00036, 0.0003, std::nullopt, 1.2,
        TorsionClass::Regular, 1.0 },
    { "above 1.2", 0.0013, 0.001, 1.3, 1.3, TorsionClass::Irregular, 1.1736111111111112 },
    { "exactly 1.4 is irregular, not extreme", 0.0014, 0.001, 1.4, 1.4, TorsionClass::Irregular,
        1.3611111111111112 },
    { "exactly 1.4 computed from the columns", 0.00042, 0.0003, std::nullopt, 1.4,
        TorsionClass::Irregular, 1.3611111111111112 },
    { "above 1.4", 0.00141, 0.001, 1.41, 1.41, TorsionClass::Extreme, 1.380625 },
    { "Aj held at 3", 0.0021, 0.001, 2.1, 2.1, TorsionClass::Extreme, 3.0 },
};

TEST(Torsion, ClassesTheRatioAndAmplifiesTheEccentricity)
{
    for (const TorsionCase &c : kTorsionCases) {
        SCOPED_TRACE(c.name);
        Building b;
        b.Diaphragm("Story2", "EXP", X, c.maximum, c.average, c.tableRatio);
        ChecksInputs inputs;
        inputs.planDimension = { 30.0, 20.0 }; // L for the load in X [m]
        const TorsionResult t = CheckTorsion(b.tables, kRoles, inputs);
        ASSERT_EQ(t.rows.size(), 1u);
        const TorsionRow &row = t.rows[0];
        ExpectNear(row.ratio, c.ratio, "ratio");
        EXPECT_EQ(row.ratioFromTable, c.tableRatio.has_value());
        EXPECT_EQ(row.torsionClass, c.expected);
        ExpectNear(row.aj, c.aj, "Aj");
        ExpectNear(row.eccentricityRatio, 0.05 * c.aj, "0.05 Aj");
        ExpectNear(row.planDimension, 30.0, "L");
        ExpectNear(row.eccentricity, 1.5 * c.aj, "0.05 Aj L");
        EXPECT_TRUE(row.missing.empty());
    }
}

TEST(Torsion, TakesTheEccentricDesignCasesOrForWantOfThemThePlainOnes)
{
    // EX gives 1.5 and EXP gives 1.3. The expected 1.3 row shows that an eccentric case, when
    // present, is taken over the plain one. Index 0 is X. No Y case exists, so hasCases[1] is
    // false.
    Building both;
    both.Diaphragm("S1", "EX", X, 0.0015, 0.001, 1.5).Diaphragm("S1", "EXP", X, 0.0013, 0.001, 1.3);
    const TorsionResult withEccentric = CheckTorsion(both.tables, kRoles, {});
    ASSERT_EQ(withEccentric.rows.size(), 1u);
    EXPECT_EQ(withEccentric.rows[0].caseName, "EXP");
    EXPECT_TRUE(withEccentric.eccentricCases[0]);
    EXPECT_FALSE(withEccentric.hasCases[1]);

    Building plain;
    // EX-drift has a drift role and is not used, even with the larger ratio 2.0. The plain EX is
    // taken for want of an eccentric case.
    plain.Diaphragm("S1", "EX", X, 0.0015, 0.001, 1.5).Diaphragm("S1", "EX-drift", X, 2, 1, 2.0);
    const TorsionResult withoutEccentric = CheckTorsion(plain.tables, kRoles, {});
    ASSERT_EQ(withoutEccentric.rows.size(), 1u);
    EXPECT_EQ(withoutEccentric.rows[0].caseName, "EX");
    EXPECT_FALSE(withoutEccentric.eccentricCases[0]);
}

TEST(Torsion, PrefersTheDriftsToTheDisplacementsUnlessAskedOtherwise)
{
    Building b;
    // The displacements give 0.0125 / 0.01 = 1.25, and the drifts with no ratio column give 0.0013
    // / 0.001 = 1.3. Which one appears shows which table was used.
    b.Displacement("S1", "EXP", X, 0.0125, 0.01).Diaphragm("S1", "EXP", X, 0.0013, 0.001);
    const TorsionResult drifts = CheckTorsion(b.tables, kRoles, {});
    EXPECT_EQ(drifts.rows.at(0).source, TableKind::DiaphragmDrifts);
    ExpectNear(drifts.rows[0].ratio, 1.3, "from drifts");
    ChecksInputs inputs;
    inputs.torsionSource = TorsionSource::PreferDisplacements;
    const TorsionResult displacements = CheckTorsion(b.tables, kRoles, inputs);
    EXPECT_EQ(displacements.rows.at(0).source, TableKind::StoryMaxAvgDisplacements);
    ExpectNear(displacements.rows[0].ratio, 1.25, "from displacements");
}

TEST(Torsion, RowsWithoutAValueSayWhy)
{
    Building b;
    // S2's average of 0 cannot divide, so its row has no class and names ZeroAverage. The rows
    // keep the table's order, S2 then S1.
    b.Diaphragm("S2", "EXP", X, 0.001, 0.0).Diaphragm("S1", "EXP", X, 0.0013, 0.001);
    ChecksInputs inputs;
    // No building-wide plan dimension is set here, so S1's X row has no L at all.
    inputs.storyPlanDimension["S1"] = { std::nullopt, 12.0 }; // for Y only: X has no L
    const TorsionResult t = CheckTorsion(b.tables, kRoles, inputs);
    ASSERT_EQ(t.rows.size(), 2u);
    EXPECT_EQ(t.rows[0].torsionClass, TorsionClass::NoValue);
    EXPECT_EQ(t.rows[0].missing, std::vector<Missing> { Missing::ZeroAverage });
    EXPECT_FALSE(t.rows[1].eccentricity); // without L: no value, never 0
    EXPECT_EQ(t.rows[1].missing, std::vector<Missing> { Missing::PlanDimension });

    // The story's own 24 m is taken over the building's 30 m: e = 0.05 · 1.1736… · 24.
    inputs.storyPlanDimension["S1"] = { 24.0, std::nullopt }; // a story's own L
    inputs.planDimension = { 30.0, 20.0 };
    ExpectNear(CheckTorsion(b.tables, kRoles, inputs).rows[1].eccentricity,
        0.05 * 1.1736111111111112 * 24.0, "e with the story's L");
}

TEST(Torsion, SetsAsideRowsOfTheOtherDirectionAndTakesTheLargerOfMaxAndMin)
{
    Building b;
    b.Diaphragm("S1", "EXP", X, 0.0012, 0.001, 1.2, Step::Max)
        .Diaphragm("S1", "EXP", X, 0.0013, 0.001, 1.3, Step::Min)
        .Diaphragm("S1", "EXP", Y, 0.0005, 0.0001, 5.0); // the meaningless ratio of a Y row
    const TorsionResult t = CheckTorsion(b.tables, kRoles, {});
    ASSERT_EQ(t.rows.size(), 1u);
    ExpectNear(t.rows[0].ratio, 1.3, "the larger");
    EXPECT_EQ(t.rows[0].line, 2);
    ASSERT_EQ(t.setAside.size(), 1u);
    EXPECT_EQ(t.setAside[0].line, 3);
    EXPECT_EQ(t.setAside[0].rowDirection, Y);
    EXPECT_EQ(t.setAside[0].caseDirection, X);
}

// ---- Drift ----

TEST(Drift, TheAllowedDriftFollowsTheNumberOfStoriesAboveTheBase)
{
    struct Case
    {
        int stories;
        std::optional<int> given;
        int count;
        double allowed;
    };
    // Five stories allow 0.025 and six allow 0.020. A given storyCount replaces the counted one in
    // either direction. BASE, at height 0, is not counted, so five stories plus BASE count 5.
    for (const Case &c : { Case { 5, std::nullopt, 5, 0.025 }, Case { 6, std::nullopt, 6, 0.020 },
             Case { 6, 5, 5, 0.025 }, Case { 5, 6, 6, 0.020 } }) {
        SCOPED_TRACE(c.stories);
        Building b;
        for (int s = c.stories; s >= 1; --s)
            b.Height(("Story" + std::to_string(s)).c_str(), 3.2);
        b.Height("BASE", 0.0);
        ChecksInputs inputs;
        inputs.storyCount = c.given;
        const DriftResult d = CheckDrift(b.tables, kRoles, inputs, {});
        EXPECT_EQ(d.storyCount, c.count);
        EXPECT_EQ(d.storyCountGiven, c.given.has_value());
        EXPECT_EQ(d.allowed, c.allowed);
    }
}

// elastic is the drift ratio the check should use, and demand is that ratio amplified by Cd and
// divided by the allowed drift. Null values stand for a row with no result.
struct DriftCase
{
    const char *name;
    std::function<void(Building &)> tables;
    bool torsion; // a torsion check of EXP at S1 (1.25)
    bool ratioFromTorsion; // the story's class is the torsion check's
    TableKind source;
    DriftUsed used;
    std::optional<double> elastic; // Δeu/h
    std::optional<double> demand; // Cd Δeu/h / 0.02 with Cd = 5.5 (six stories)
    DriftVerdict verdict;
    std::vector<Missing> missing = {};
};

// Six stories set the allowed drift to 0.02, so with Cd 5.5 a drift of 0.002 gives 5.5 × 0.002 /
// 0.02 = 0.55.
void SixStories(Building &b)
{
    for (const char *s : { "S6", "S5", "S4", "S3", "S2", "S1" })
        b.Height(s, 3.2);
}

const DriftCase kDriftCases[] = {
    { "the average of a regular story",
        [](Building &b) { b.Diaphragm("S1", "EX-drift", X, 0.0024, 0.002, 1.2); }, false, false,
        TableKind::DiaphragmDrifts, DriftUsed::Average, 0.002, 0.55, DriftVerdict::Ok },
    { "the maximum where the row's own ratio is above 1.2",
        [](Building &b) { b.Diaphragm("S1", "EX-drift", X, 0.0026, 0.002); }, false, false,
        TableKind::DiaphragmDrifts, DriftUsed::MaximumIrregular, 0.0026, 0.715, DriftVerdict::Ok },
    { "the maximum where the torsion check finds the story irregular",
        [](Building &b) { b.Diaphragm("S1", "EX-drift", X, 0.0022, 0.002, 1.1); }, true, true,
        TableKind::DiaphragmDrifts, DriftUsed::MaximumIrregular, 0.0022, 0.605, DriftVerdict::Ok },
    { "the average where the torsion check finds the story regular, whatever the row's ratio",
        [](Building &b) {
            // The drift row's own 1.3 is overruled by EXP at S2, whose 1.1 makes the story
            // regular.
            b.Diaphragm("S2", "EX-drift", X, 0.0026, 0.002, 1.3);
            b.Diaphragm("S2", "EXP", X, 0.0011, 0.001, 1.1);
        },
        false, true, TableKind::DiaphragmDrifts, DriftUsed::Average, 0.002, 0.55,
        DriftVerdict::Ok },
    { "Story Drifts alone: the maximum", [](Building &b) { b.Drift("S1", "EX-drift", X, 0.003); },
        false, false, TableKind::StoryDrifts, DriftUsed::MaximumOnly, 0.003, 0.825,
        DriftVerdict::Ok },
    { "above the allowed drift", [](Building &b) { b.Drift("S1", "EX-drift", X, 0.004); }, false,
        false, TableKind::StoryDrifts, DriftUsed::MaximumOnly, 0.004, 1.1, DriftVerdict::Exceeds },
    { "on the allowed drift", [](Building &b) { b.Drift("S1", "EX-drift", X, 0.02 / 5.5); }, false,
        false, TableKind::StoryDrifts, DriftUsed::MaximumOnly, 0.02 / 5.5, 1.0, DriftVerdict::Ok },
    { "lengths over the story's height",
        [](Building &b) {
            // 0.0096 / 3.2 = 0.003. The ratio 0.0096 / 0.0064 = 1.5 is above 1.2, so the maximum
            // is taken.
            b.StoryDrift("S1", "EX-drift", X, 0.0096, 0.0064); // ratio 1.5
        },
        false, false, TableKind::StoryMaxAvgDrifts, DriftUsed::MaximumIrregular, 0.003, 0.825,
        DriftVerdict::Ok },
    { "lengths of a story without a height, Story Drifts beside them",
        [](Building &b) {
            // S9 has no height, so its lengths cannot become ratios. The Story Drifts row for the
            // same story is used instead.
            b.StoryDrift("S9", "EX-drift", X, 0.0096, 0.0064).Drift("S9", "EX-drift", X, 0.002);
        },
        false, false, TableKind::StoryDrifts, DriftUsed::MaximumOnly, 0.002, 0.55,
        DriftVerdict::Ok },
    { "lengths of a story without a height alone",
        [](Building &b) { b.StoryDrift("S9", "EX-drift", X, 0.0096, 0.0064); }, false, false,
        TableKind::StoryMaxAvgDrifts, DriftUsed::MaximumOnly, std::nullopt, std::nullopt,
        DriftVerdict::NoValue, { Missing::StoryHeight } },
    { "the larger of a spectral case's Max and Min",
        [](Building &b) {
            // The Min row's −0.0035 has the larger magnitude and gives 5.5 × 0.0035 / 0.02 =
            // 0.9625.
            b.Drift("S1", "SPECX-drift", X, 0.003, Step::Max)
                .Drift("S1", "SPECX-drift", X, -0.0035, Step::Min);
        },
        false, false, TableKind::StoryDrifts, DriftUsed::MaximumOnly, 0.0035, 0.9625,
        DriftVerdict::Ok },
};

TEST(Drift, TakesTheAverageTheMaximumAtIrregularStoriesOrTheMaximumAlone)
{
    for (const DriftCase &c : kDriftCases) {
        SCOPED_TRACE(c.name);
        Building b;
        SixStories(b);
        c.tables(b);
        TorsionResult torsion;
        if (c.torsion) {
            Building t;
            // A separate building classes S1 as irregular without adding an EXP row to the drift
            // tables.
            t.Diaphragm("S1", "EXP", X, 0.00125, 0.001, 1.25);
            torsion = CheckTorsion(t.tables, kRoles, {});
        } else {
            // Without a separate torsion building, the check runs on the same tables, so EXP rows
            // written in a case reach the drift check.
            torsion = CheckTorsion(b.tables, kRoles, {});
        }
        ChecksInputs inputs;
        // X uses 5.5, the Cd every expected demand above was computed with.
        inputs.cd = { 5.5, 4.0 };
        const DriftResult d = CheckDrift(b.tables, kRoles, inputs, torsion);
        ASSERT_EQ(d.rows.size(), 1u);
        const DriftCheckRow &row = d.rows[0];
        EXPECT_EQ(row.source, c.source);
        EXPECT_EQ(row.used, c.used);
        ExpectNear(row.elastic, c.elastic, "Δeu/h");
        ExpectNear(
            row.amplified, c.elastic ? std::optional(5.5 * *c.elastic) : std::nullopt, "Δm/h");
        ExpectNear(row.demand, c.demand, "demand");
        EXPECT_EQ(row.verdict, c.verdict);
        EXPECT_EQ(row.missing, c.missing);
        EXPECT_EQ(row.ratioFromTorsion, c.ratioFromTorsion);
    }
}

TEST(Drift, NamesTheGoverningStoryOfEachDirectionAndSetsAsideRowsOfTheOtherDirection)
{
    Building b;
    SixStories(b);
    // The expected rows go X first (S3, S2, S1), then the EY row at S2. X's governing story is S2,
    // whose 0.0035 is the largest.
    b.Drift("S3", "EX-drift", X, 0.003)
        .Drift("S3", "EX-drift", Y, 0.0001) // a Y row of an X case: set aside
        .Drift("S2", "EX-drift", X, 0.0035)
        .Drift("S1", "EX-drift", X, 0.0025)
        .Drift("S2", "EY-drift", Y, 0.004);
    ChecksInputs inputs;
    inputs.cd = { 5.5, std::nullopt };
    const DriftResult d = CheckDrift(b.tables, kRoles, inputs, {});
    ASSERT_EQ(d.rows.size(), 4u);
    EXPECT_EQ(d.rows[0].story, "S3"); // in the stories' order, X first
    EXPECT_EQ(d.rows[3].direction, Y);
    ASSERT_TRUE(d.governing[0]);
    EXPECT_EQ(d.rows[*d.governing[0]].story, "S2");
    // Y has no Cd, so it has no demand and names no governing story. Its row has no verdict and
    // names Cd as missing.
    EXPECT_FALSE(d.governing[1]); // no Cd in Y: no demand
    EXPECT_EQ(d.rows[3].verdict, DriftVerdict::NoValue);
    EXPECT_EQ(d.rows[3].missing, std::vector<Missing> { Missing::Cd });
    ASSERT_EQ(d.setAside.size(), 1u);
    EXPECT_EQ(d.setAside[0].story, "S3");

    // A case whose role is Unknown does not count as a drift case in X.
    EXPECT_FALSE(
        CheckDrift(b.tables, { { "EX-drift", CaseRole::Unknown } }, inputs, {}).hasCases[0]);
}

TEST(Drift, MillimetresOverMetres)
{
    // The mm columns are converted to metres before dividing by the height in metres: 8.64 mm /
    // 3.2 m = 0.0027. The ratio 9.6 / 8.64 = 1.111 takes the average. The single story allows
    // 0.025.
    const auto read = checks_test::Read("TABLE:  Story Max Over Avg Drifts\n"
                                        "Story\tOutput Case\tDirection\tMax Drift\tAvg Drift\n"
                                        "\t\t\tmm\tmm\nS1\tEX-drift\tX\t9.6\t8.64\n\n"
                                        "Story\tHeight\n\tm\nS1\t3.2\n");
    ChecksInputs inputs;
    inputs.cd = { 5.0, 5.0 };
    const DriftResult d = CheckDrift(read.tables, kRoles, inputs, {});
    ASSERT_EQ(d.rows.size(), 1u);
    EXPECT_EQ(d.rows[0].used, DriftUsed::Average); // ratio 1.111
    ExpectNear(d.rows[0].elastic, 0.0027, "8.64 mm / 3.2 m");
    ExpectNear(d.rows[0].demand, 0.54, "5 × 0.0027 / 0.025");
}

// ---- Scaling ----

struct ScalingCase
{
    const char *name;
    ScalingFactor f;
    double statical, spectral; // V_static and V_RS [tonf]
    std::optional<double> current;
    double multiplier;
    ScalingVerdict verdict;
    std::optional<double> newFactor;
};

// The multiplier is f · V_static / V_RS and the new factor is the present one times it: 0.85 × 500
// / 400 = 1.0625 and 9.81 × 1.0625 = 10.423125. A multiplier of 1 or less leaves the factor as it
// is.
const ScalingCase kScalingCases[] = {
    { "f = 0.85, scaled up", ScalingFactor::Regular, 500, 400, 9.81, 1.0625,
        ScalingVerdict::ScaleUp, 10.423125 },
    { "f = 0.9, exactly 1: not scaled", ScalingFactor::Irregular, 500, 450, 9.81, 1.0,
        ScalingVerdict::NotNeeded, 9.81 },
    // 0.85 × 300.6 / 255.51 is 1.0000000000000002 in doubles: on 1 all the same.
    { "f = 0.85, exactly 1 a rounding above", ScalingFactor::Regular, 300.6, 255.51, 9.81, 1.0,
        ScalingVerdict::NotNeeded, 9.81 },
    { "just below 1: never reduced", ScalingFactor::Irregular, 500, 450.0045, 9.81,
        0.99999000009999900, ScalingVerdict::NotNeeded, 9.81 },
    { "just above 1", ScalingFactor::Irregular, 500, 449.9955, 2.0, 1.0000100000999995,
        ScalingVerdict::ScaleUp, 2.000020000199999 },
    { "f = 1", ScalingFactor::Extreme, 500, 400, 1.0, 1.25, ScalingVerdict::ScaleUp, 1.25 },
    { "no present factor: no new one", ScalingFactor::Extreme, 500, 400, std::nullopt, 1.25,
        ScalingVerdict::ScaleUp, std::nullopt },
};

TEST(Scaling, MultipliesThePresentFactorByFTimesTheStaticOverTheSpectralShear)
{
    for (const ScalingCase &c : kScalingCases) {
        SCOPED_TRACE(c.name);
        Building b;
        // The static shear is given as negative and the spectral one as a Max/Min pair. The
        // expected shears are the positive magnitudes, 500 and 400.
        b.Reaction("EX", -c.statical, 0)
            .Reaction("SPECX", c.spectral, 10, Step::Max)
            .Reaction("SPECX", -c.spectral, -10, Step::Min);
        ChecksInputs inputs;
        inputs.scalingFactor = c.f;
        if (c.current)
            inputs.scaleFactors["SPECX"] = *c.current;
        const ScalingResult s = CheckScaling(b.tables, kRoles, inputs, {});
        ASSERT_EQ(s.rows.size(), 1u);
        const ScalingRow &row = s.rows[0];
        EXPECT_EQ(row.staticCase, "EX");
        ExpectNear(row.staticShear, c.statical, "V static");
        ExpectNear(row.spectralShear, c.spectral, "V spectral");
        ExpectNear(row.f, FactorValue(c.f), "f");
        ExpectNear(row.multiplier, c.multiplier, "multiplier");
        EXPECT_EQ(row.verdict, c.verdict);
        ExpectNear(row.newFactor, c.newFactor, "new factor");
        // Without a present factor the row names something missing, yet still gives its multiplier
        // and verdict.
        EXPECT_EQ(row.missing.empty(), c.current.has_value());
        // The f is given in the inputs, so none is proposed from torsion.
        EXPECT_FALSE(s.factorProposed);
    }
}

TEST(Scaling, TheStaticCaseIsThePlainDesignCaseElseTheLargestEccentricOne)
{
    Building plain;
    // The plain EX is taken though EXP has the larger shear.
    plain.Reaction("EXP", 520, 0).Reaction("EX", 480, 0).Reaction("SPECX", 400, 0);
    EXPECT_EQ(DesignStaticCase(plain.tables, kRoles, X)->name, "EX");
    Building eccentric;
    // Without a plain case the eccentric case of largest magnitude wins: EXP's −520 over EXN's
    // 510. Its shear comes back as 520. Nothing here has a role in Y.
    eccentric.Reaction("EXN", 510, 0).Reaction("EXP", -520, 0).Reaction("SPECX", 400, 0);
    const auto chosen = DesignStaticCase(eccentric.tables, kRoles, X);
    EXPECT_EQ(chosen->name, "EXP");
    ExpectNear(chosen->baseShear, 520, "its base shear");
    EXPECT_FALSE(DesignStaticCase(eccentric.tables, kRoles, Y));

    // Without Base Reactions, by the story shears: a plain case without any gives way.
    Building forces;
    // EX has only a drift row and no story shear, so it gives way. EXN's 310 exceeds EXP's 300.
    forces.Drift("S1", "EX", X, 0.001).Force("S1", "EXP", 0, 300, 0).Force("S1", "EXN", 0, 310, 0);
    EXPECT_EQ(DesignStaticCase(forces.tables, kRoles, X)->name, "EXN");
}

TEST(Scaling, ScalesTheSpectralDriftCasesAgainstTheStaticDriftCaseAndYOnFY)
{
    Building b;
    // The Y design row comes first and uses FY: 0.85 × 600 / 500 = 1.02. The drift row in X pairs
    // SPECX-drift with EX-drift. No design spectral case exists in X.
    b.Reaction("EX-drift", -360, 0)
        .Reaction("SPECX-drift", 300, 20)
        .Reaction("EY", 0, 600)
        .Reaction("SPECY", 30, 500);
    ChecksInputs inputs;
    inputs.scalingFactor = ScalingFactor::Regular;
    const ScalingResult s = CheckScaling(b.tables, kRoles, inputs, {});
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].kind, ScalingKind::Design);
    EXPECT_EQ(s.rows[0].direction, Y);
    ExpectNear(s.rows[0].multiplier, 1.02, "0.85 × 600 / 500");
    EXPECT_EQ(s.rows[1].kind, ScalingKind::Drift);
    EXPECT_EQ(s.rows[1].staticCase, "EX-drift");
    ExpectNear(s.rows[1].multiplier, 1.02, "0.85 × 360 / 300");
    EXPECT_FALSE(s.hasSpectral[0]);
}

TEST(Scaling, ProposesFFromTheLargestTorsionRatio)
{
    struct Case
    {
        double ratio;
        ScalingFactor proposed;
    };
    // A largest ratio up to 1.2 proposes Regular (0.85), up to 1.4 Irregular, and above that
    // Extreme. S1's Y ratio is always above S2's 1.05, so S1 is named.
    for (const Case &c :
        { Case { 1.2, ScalingFactor::Regular }, Case { 1.21, ScalingFactor::Irregular },
            Case { 1.4, ScalingFactor::Irregular }, Case { 1.45, ScalingFactor::Extreme } }) {
        SCOPED_TRACE(c.ratio);
        Building b;
        b.Diaphragm("S2", "EXP", X, 1, 1, 1.05)
            .Diaphragm("S1", "EYP", Y, 1, 1, c.ratio)
            .Reaction("EX", 500, 0)
            .Reaction("SPECX", 500, 0);
        const TorsionResult torsion = CheckTorsion(b.tables, kRoles, {});
        const ScalingResult s = CheckScaling(b.tables, kRoles, {}, torsion);
        EXPECT_EQ(s.proposal.factor, c.proposed);
        EXPECT_EQ(s.proposal.story, "S1");
        EXPECT_EQ(s.factor, c.proposed);
        EXPECT_TRUE(s.factorProposed);
        ExpectNear(s.rows.at(0).f, FactorValue(c.proposed), "f used");
    }
    // Without a torsion check nothing is proposed, and no multiplier is guessed.
    Building b;
    // Without a torsion check and without an f in the inputs, the row names the scaling factor as
    // missing and gives no multiplier.
    b.Reaction("EX", 500, 0).Reaction("SPECX", 400, 0);
    const ScalingResult s = CheckScaling(b.tables, kRoles, {}, {});
    EXPECT_FALSE(s.factor);
    EXPECT_FALSE(s.rows.at(0).multiplier);
    EXPECT_EQ(s.rows[0].missing, std::vector<Missing> { Missing::ScalingFactor });
}

// ---- Stability ----

struct StabilityCase
{
    const char *name;
    double dead, live, shear; // P of each gravity case, V [tonf]
    double drift; // Δeu/h of EX
    double theta;
    StabilityVerdict verdict;
};

// θ = P · drift / V with P the sum of the gravity loads. For example, 1250 × 0.0018 / 25 = 0.09.
// Up to 0.10 no action is needed, up to 0.25 one is required, and above 0.25 the story is
// unstable.
const StabilityCase kStabilityCases[] = {
    { "below 0.10", 1000, 250, 25, 0.0018, 0.09, StabilityVerdict::NotNeeded },
    // 1000 × 0.0041 / 41 is 0.10000000000000002 in doubles: on the limit all the same.
    { "exactly 0.10", 800, 200, 41, 0.0041, 0.10, StabilityVerdict::NotNeeded },
    { "between", 1000, 250, 25, 0.003, 0.15, StabilityVerdict::Required },
    // 1250 × 0.0102 / 51 is 0.25000000000000006.
    { "exactly 0.25", 1000, 250, 51, 0.0102, 0.25, StabilityVerdict::Required },
    { "above 0.25", 1000, 250, 25, 0.00501, 0.2505, StabilityVerdict::Unstable },
};

TEST(Stability, ThetaIsTheGravityLoadTimesTheDriftOverTheShear)
{
    for (const StabilityCase &c : kStabilityCases) {
        SCOPED_TRACE(c.name);
        Building b;
        // Loads and shears are written as negative; θ uses their magnitudes.
        b.Force("S1", "DEAD", -c.dead, 0, 0)
            .Force("S1", "LIVE", -c.live, 0, 0)
            .Force("S1", "EX", 0, -c.shear, 0)
            .Drift("S1", "EX", X, c.drift);
        const StabilityResult s = CheckStability(b.tables, kRoles, {});
        EXPECT_EQ(s.gravityCases, (std::vector<std::string> { "DEAD", "LIVE" }));
        ASSERT_EQ(s.rows.size(), 1u);
        const StabilityRow &row = s.rows[0];
        EXPECT_EQ(row.caseName, "EX");
        ExpectNear(row.gravity, c.dead + c.live, "P, both gravity cases");
        ExpectNear(row.shear, c.shear, "V");
        ExpectNear(row.drift, c.drift, "drift");
        ExpectNear(row.theta, c.theta, "θ");
        EXPECT_EQ(row.verdict, c.verdict);
    }
}

TEST(Stability, SaysWhichValueIsMissing)
{
    Building b;
    // Rows 0–2 are X at S3, S2 and S1. S3's shear is 0, S2 lacks LIVE, and S1 has neither an EX
    // force nor an EX drift. Row 5 is S1 in Y, which has EY's shear but no drift.
    b.Force("S3", "DEAD", -900, 0, 0)
        .Force("S3", "LIVE", -200, 0, 0)
        .Force("S3", "EX", 0, 0, 0) // V = 0
        .Drift("S3", "EX", X, 0.002)
        .Force("S2", "DEAD", -1000, 0, 0) // no LIVE here
        .Force("S2", "EX", 0, 20, 0)
        .Drift("S2", "EX", X, 0.002)
        .Force("S1", "DEAD", -1100, 0, 0)
        .Force("S1", "LIVE", -250, 0, 0)
        .Force("S1", "EY", 0, 0, 20); // neither EX nor its drift at S1
    const StabilityResult s = CheckStability(b.tables, kRoles, {});
    ASSERT_EQ(s.rows.size(), 6u);
    EXPECT_EQ(s.rows[0].missing, std::vector<Missing> { Missing::ZeroStoryShear });
    EXPECT_EQ(s.rows[1].missing, std::vector<Missing> { Missing::GravityLoad });
    EXPECT_EQ(s.rows[1].missingCase, "LIVE");
    EXPECT_EQ(s.rows[2].missing, (std::vector<Missing> { Missing::StoryShear, Missing::Drift }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.rows[i].theta);
        EXPECT_EQ(s.rows[i].verdict, StabilityVerdict::NoValue);
    }
    EXPECT_EQ(s.rows[5].caseName, "EY");
    EXPECT_EQ(s.rows[5].missing, std::vector<Missing> { Missing::Drift });
}

TEST(Stability, LoadsAndShearsInDifferentUnitsAreConvertedAlike)
{
    // 9806.65 kN becomes 1000 tonf, in the tonf of the shears. The Bottom row's 20 is taken over
    // the Top row's 10, so θ = 1000 × 0.001 / 20 = 0.05.
    const auto read = checks_test::Read("Story\tOutput Case\tLocation\tP\tVX\tVY\n"
                                        "\t\t\tkN\ttonf\ttonf\n"
                                        "S1\tDEAD\tBottom\t-9806.65\t0\t0\n"
                                        "S1\tEX\tTop\t0\t-10\t0\n"
                                        "S1\tEX\tBottom\t0\t-20\t0\n\n"
                                        "Story\tOutput Case\tDirection\tDrift\nS1\tEX\tX\t0.001\n");
    const StabilityResult s = CheckStability(read.tables, kRoles, {});
    EXPECT_TRUE(s.unitsDiffer);
    ASSERT_EQ(s.rows.size(), 1u);
    ExpectNear(s.rows[0].gravity, 1000, "P [tonf]");
    ExpectNear(s.rows[0].shear, 20, "V at the bottom [tonf]");
    ExpectNear(s.rows[0].theta, 0.05, "θ");
}

// ---- The example building ----

std::string ExampleText()
{
    std::string text;
    // Each file's text is followed by a newline before the next one is appended.
    for (const char *file :
        { "modal.tsv", "story_drifts.tsv", "diaphragm_drifts.tsv", "story_max_avg_drifts.csv",
            "displacements.tsv", "story_data.csv", "base_reactions.tsv", "story_forces.tsv" })
        text += checks_test::Fixture(file) + "\n";
    return text;
}

TEST(AllChecks, TheExampleBuilding)
{
    const ReadTables read = checks_test::Read(ExampleText());
    // The roles come from the example tables themselves, and the test expects every case to get
    // one.
    const CaseRoles roles = RolesFor(read.tables);
    ChecksInputs inputs;
    inputs.cd = { 5.5, 5.0 };
    inputs.planDimension = { 30.0, 20.0 };
    // Both spectral cases start from 9.80665, so the expected new factor is that times the
    // multiplier.
    inputs.scaleFactors = { { "SPECX", 9.80665 }, { "SPECY", 9.80665 } };
    const ChecksResult r = RunChecks(read.tables, roles, inputs);

    EXPECT_TRUE(r.unknownCases.empty());
    EXPECT_TRUE(r.unitsDiffer); // kN beside tonf, mm beside m
    EXPECT_EQ(r.drift.storyCount, 6);
    EXPECT_EQ(r.drift.allowed, 0.02);
    // The Y rows of EX in Story Drifts, lines 21, 26, ... 46 after the modal table's 16.
    ASSERT_EQ(r.setAside.size(), 6u);
    EXPECT_EQ(r.setAside[0].table, TableKind::StoryDrifts);
    EXPECT_EQ(r.setAside[0].line, 21);
    EXPECT_EQ(r.setAside[5].line, 46);

    // Torsion from the diaphragm drifts: EXP at Story3 is 1.42, the largest: f = 1.
    EXPECT_EQ(r.torsion.rows.front().source, TableKind::DiaphragmDrifts);
    EXPECT_EQ(r.scaling.proposal.story, "Story3");
    EXPECT_EQ(r.scaling.factor, ScalingFactor::Extreme);
    const ScalingRow &specx = r.scaling.rows.at(0);
    EXPECT_EQ(specx.spectralCase, "SPECX");
    EXPECT_EQ(specx.staticCase, "EX");
    ExpectNear(specx.multiplier, 1.25, "1 × 4900 kN / 3920 kN");
    ExpectNear(specx.newFactor, 9.80665 * 1.25, "new factor");

    // Stability of Story1 in X: P = 5914.3 + 1223.6 tonf, V = 499.66 tonf, Δ/h = 0.00228 of EX
    // from Story Drifts (the drift tables give no EX rows with an average).
    const auto story1 = std::find_if(r.stability.rows.begin(), r.stability.rows.end(),
        [](const StabilityRow &row) { return row.story == "Story1" && row.direction == X; });
    ASSERT_NE(story1, r.stability.rows.end());
    // θ = 7137.9 × 0.00228 / 499.66 ≈ 0.0326, the value expected for Story1 in X.
    ExpectNear(story1->theta, 7137.9 * 0.00228 / 499.66, "θ");
    EXPECT_EQ(story1->driftSource, TableKind::StoryDrifts);
}

} // namespace
