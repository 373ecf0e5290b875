/*
 * Tests of the seismic formulas, from the spectrum's shape factor B1 and modification factor N
 * through their product B, the site tables, the empirical period, the coefficient C with its
 * minimum, the base shear and the exponent K. Most checks either match worked results rounded to a
 * few digits or rebuild a value with the same single-precision steps and demand exact equality.
 * The branch tests rebuild each piecewise expression from the branch the code reports, so the
 * reported branch and the value must agree. kSoilII is shared by several tests.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "seismic/display.h"
#include "seismic/seismic.h"

using namespace seismic;

namespace {

// Soil II parameters, built once and read by the shape, reflection and worked-example tests.
const SoilParameters kSoilII = SoilParametersFor(SoilType::II);

} // namespace

TEST(Spectrum, ShapeFactorBranches)
{
    const SoilParameters I = SoilParametersFor(SoilType::I);
    EXPECT_DOUBLE_EQ(ShapeFactorB1(0.0f, I), 1.0); // S0 at T = 0
    EXPECT_NEAR(ShapeFactorB1(0.05f, I), 1.75, 1e-7); // rising branch
    EXPECT_DOUBLE_EQ(ShapeFactorB1(0.1f, SoilParameters { 0.1f, 0.4, 1.5, 1.0 }), 2.5); // T = T0
    EXPECT_DOUBLE_EQ(ShapeFactorB1(0.4f, SoilParameters { 0.1, 0.4f, 1.5, 1.0 }), 2.5); // T = Ts
    EXPECT_DOUBLE_EQ(ShapeFactorB1(1.0f, kSoilII), 1.25);
    EXPECT_DOUBLE_EQ(ShapeFactorB1(-1.0f, I), -1.0); // a negative period takes the falling branch
}

TEST(Spectrum, ModificationFactor)
{
    EXPECT_DOUBLE_EQ(ModificationFactorN(0.5f, 0.5, HazardClass::VeryHighAndHigh), 1.0);
    // With rise 0.7 and cap at 4 s: 1 + 0.7 / (4 − 0.5) · (1 − 0.5) = 1.1. A tolerance is used
    // because the float period and double steps need not land on the double nearest 1.1.
    EXPECT_NEAR(ModificationFactorN(1.0f, 0.5, HazardClass::VeryHighAndHigh), 1.1, 1e-15);
    // Moderate hazard rises by 0.4: 1 + 0.4 / (4 − 1) · (2 − 1).
    EXPECT_NEAR(
        ModificationFactorN(2.0f, 1.0, HazardClass::ModerateAndLow), 1.0 + 0.4 / 3.0, 1e-15);
    // At 4 s and past it, N stays at the cap of its hazard class.
    for (float T : { 4.0f, 6.0f }) {
        EXPECT_DOUBLE_EQ(ModificationFactorN(T, 0.5, HazardClass::VeryHighAndHigh), 1.7);
        EXPECT_DOUBLE_EQ(ModificationFactorN(T, 0.5, HazardClass::ModerateAndLow), 1.4);
    }
}

TEST(Spectrum, ReflectionFactorIsStoredInSinglePrecision)
{
    // Exact comparison works because 1.375 is exactly representable in float.
    EXPECT_EQ(ReflectionFactorB(1.0f, kSoilII, HazardClass::VeryHighAndHigh), 1.375f);
    const float B = ReflectionFactorB(
        2.0f, SoilParametersFor(SoilType::IVModerateLow), HazardClass::ModerateAndLow);
    // The double product is narrowed to float once, so the expected value must take the same
    // single rounding.
    EXPECT_EQ(B, static_cast<float>(1.625 * (1.0 + 0.4 / 3.0)));
    // Soil entry 3 with the class of high hazard is accepted: S = 2.25, cap 1.7.
    EXPECT_EQ(ReflectionFactorB(
                  5.0f, SoilParametersFor(SoilType::IVModerateLow), HazardClass::VeryHighAndHigh),
        static_cast<float>(1.7 * (3.25 * 1.0 / 5.0)));
}

TEST(Tables, SiteValues)
{
    // Both sides are float, so the table value must be exactly 0.30f.
    EXPECT_EQ(DesignBaseAcceleration(HazardZone::High), 0.30f);
    EXPECT_EQ(ImportanceFactor(ImportanceGroup::Group4), 0.8f);
    const SoilParameters iv = SoilParametersFor(SoilType::IVHighVeryHigh);
    EXPECT_EQ(iv.S, 1.75);
    EXPECT_EQ(iv.S0, 1.1);
}

TEST(Tables, LateralSystemsShowTheirOwnValues)
{
    struct Row
    {
        int index;
        const char *Ru, *Omega0, *Cd, *Hmax;
    };
    // Values are compared as shortest text, so float storage of the table does not leak into the
    // comparison.
    const Row rows[] = { { 29, "2", "1.5", "2", "10" }, { 2, "3.5", "2.5", "3.5", "0" },
        { 15, "7.5", "3", "5.5", "200" }, { 25, "7.5", "2.5", "4", "200" },
        { 27, "7", "2.5", "5.5", "200" }, { 19, "5", "3", "4", "50" } };
    for (const Row &row : rows) {
        const LateralSystem &system = LateralSystemTable[row.index];
        EXPECT_EQ(FormatShortest(system.Ru), row.Ru) << row.index;
        EXPECT_EQ(FormatShortest(system.Omega0), row.Omega0) << row.index;
        EXPECT_EQ(FormatShortest(system.Cd), row.Cd) << row.index;
        EXPECT_EQ(FormatShortest(system.Hmax), row.Hmax) << row.index;
    }
}

TEST(EmpiricalPeriod, Formulas)
{
    struct Case
    {
        float H;
        PeriodSystem system;
        float f, m;
        double expected;
    };
    // First case: 20^0.75 ≈ 9.457, times 0.08 ≈ 0.75659; the second is 0.8 of that. The braced
    // frame with infill keeps its bare value, and the increase multiplies 0.64093 by 1.25 to give
    // 0.80116.
    const Case cases[] = {
        { 20, PeriodSystem::SteelMomentFrame, kInfillFree, kNoIncrease, 0.75659 },
        { 20, PeriodSystem::SteelMomentFrame, kInfillObstructs, kNoIncrease, 0.60527 },
        { 30, PeriodSystem::ConcreteMomentFrame, kInfillFree, kNoIncrease, 1.06753 },
        { 30, PeriodSystem::ConcentricBracedFrame, kInfillObstructs, kNoIncrease, 0.64093 },
        { 30, PeriodSystem::ConcentricBracedFrame, kInfillObstructs, kIncrease, 0.80116 },
        { 20, PeriodSystem::EccentricBracedFrame, kInfillObstructs, kNoIncrease, 0.60527 },
        { 0, PeriodSystem::DualSystem, kInfillFree, kIncrease, 0.0 },
    };
    for (const Case &c : cases)
        EXPECT_NEAR(EmpiricalPeriod(c.H, c.system, c.f, c.m), c.expected, 1e-5) << c.H;
    // f = 1 and m = 1 give the same period as the free, unincreased case above.
    EXPECT_EQ(FormatRounded(EmpiricalPeriod(20, PeriodSystem::SteelMomentFrame, 1, 1), 3), "0.757");
    // Each step is stored in single precision.
    const float plain = static_cast<float>(std::pow(30.0, 0.75) * 0.05);
    // The period is rounded to float before the 1.25 increase and again after it; a single
    // rounding of the full product could differ in the last bit.
    EXPECT_EQ(EmpiricalPeriod(30, PeriodSystem::DualSystem, 1, kIncrease),
        static_cast<float>(static_cast<double>(plain) * 1.25));
}

TEST(Coefficient, WorkedExamples)
{
    // Zone 1, soil II, group 3, steel moment frame, H = 20 m, W = 1000 t, system 19, class 0.
    const float T = EmpiricalPeriod(20, PeriodSystem::SteelMomentFrame, kInfillFree, kNoIncrease);
    const float B = ReflectionFactorB(T, kSoilII, HazardClass::VeryHighAndHigh);
    // C = 0.30 · 1.737 · 1 / 5 ≈ 0.1042; Cmin = 0.12 · 0.30 · 1 = 0.036; base shear 1000 · C ≈
    // 104.2; K = 0.5 · 0.7566 + 0.75 ≈ 1.128.
    const auto [C, Cmin] = SeismicCoefficient(B, 0.30f, 1.0f, 5.0f);
    EXPECT_EQ(FormatRounded(B, 3), "1.737");
    EXPECT_EQ(FormatRounded(C, 4), "0.1042");
    EXPECT_EQ(FormatRounded(Cmin, 4), "0.036");
    EXPECT_EQ(FormatRounded(BaseShear(1000, C), 1), "104.2");
    EXPECT_EQ(FormatRounded(DistributionExponentK(T), 3), "1.128");

    // Below the minimum: T = 3 s, soil I, A = 0.35, Ru = 7.5.
    const float B3
        = ReflectionFactorB(3.0f, SoilParametersFor(SoilType::I), HazardClass::VeryHighAndHigh);
    // 0.502 · 0.35 / 7.5 ≈ 0.0234 is below 0.12 · 0.35 = 0.042, so C is raised to Cmin and the
    // base shear becomes 42.
    const auto low = SeismicCoefficient(B3, 0.35f, 1.0f, 7.5f);
    EXPECT_EQ(FormatRounded(B3, 3), "0.502");
    EXPECT_EQ(low.C, static_cast<float>(low.Cmin));
    EXPECT_EQ(FormatRounded(low.C, 4), "0.042");
    EXPECT_EQ(FormatRounded(BaseShear(1000, low.C), 1), "42");

    // The analytical example: C stored in single precision lies below 0.09625.
    const auto analytical = SeismicCoefficient(1.375f, 0.35f, 1.0f, 5.0f);
    // 0.35f is slightly below 0.35, so four digits round down to 0.0962 rather than up.
    EXPECT_EQ(FormatRounded(analytical.C, 4), "0.0962");
    EXPECT_EQ(FormatRounded(BaseShear(1000, analytical.C), 1), "96.2");
}

TEST(Coefficient, NegativeReflectionIsRaisedToTheMinimum)
{
    // A negative B gives a negative C before the minimum, so the result is always the floor 0.12 ·
    // 0.25 = 0.03.
    const auto result = SeismicCoefficient(-1.0f, 0.25f, 1.0f, 5.0f);
    EXPECT_EQ(result.Cmin, 0.12 * 0.25f * 1.0f);
    EXPECT_EQ(result.C, static_cast<float>(result.Cmin));
}

TEST(Coefficient, ExponentK)
{
    // K is 1 up to 0.5 s, then 0.5 · T + 0.75 (1.5 at 1.5 s), and 2 from 2.5 s on. A negative
    // period also gives 1.
    const std::pair<float, float> cases[] = { { 0.4f, 1.0f }, { 0.5f, 1.0f }, { 1.5f, 1.5f },
        { 2.5f, 2.0f }, { 3.0f, 2.0f }, { -1.0f, 1.0f } };
    for (const auto &[T, K] : cases)
        EXPECT_EQ(DistributionExponentK(T), K) << T;
}

// The branch each piecewise formula reports is the one its value came from: at and on either
// side of every boundary, the value is that branch's expression.
TEST(Spectrum, BranchesNameThePartThatGaveTheValue)
{
    const SoilParameters soil = SoilParametersFor(SoilType::III); // T0 0.15, Ts 0.7
    // nextafter gives the neighbouring float on either side, so the cases probe both sides of each
    // boundary.
    const auto above = [](float T) { return std::nextafter(T, 10.0f); };
    const auto below = [](float T) { return std::nextafter(T, 0.0f); };
    struct Case
    {
        const char *name;
        float T;
        ShapeBranch shape;
        ModificationBranch modification;
        ExponentBranch exponent;
    };
    const Case cases[] = {
        { "zero", 0.0f, ShapeBranch::Rising, ModificationBranch::One, ExponentBranch::One },
        { "just below T0", below(0.15f), ShapeBranch::Rising, ModificationBranch::One,
            ExponentBranch::One },
        { "0.15 in single precision lies above T0", 0.15f, ShapeBranch::Plateau,
            ModificationBranch::One, ExponentBranch::One },
        { "at the start of the linear K", 0.5f, ShapeBranch::Plateau, ModificationBranch::One,
            ExponentBranch::Linear },
        { "at Ts", 0.7f, ShapeBranch::Plateau, ModificationBranch::One, ExponentBranch::Linear },
        { "just above Ts", above(0.7f), ShapeBranch::Descending, ModificationBranch::Rising,
            ExponentBranch::Linear },
        { "at the end of the linear K", 2.5f, ShapeBranch::Descending, ModificationBranch::Rising,
            ExponentBranch::Linear },
        { "just above 2.5 s", above(2.5f), ShapeBranch::Descending, ModificationBranch::Rising,
            ExponentBranch::Two },
        { "at 4 s", 4.0f, ShapeBranch::Descending, ModificationBranch::Cap, ExponentBranch::Two },
        { "negative", -1.0f, ShapeBranch::Descending, ModificationBranch::One,
            ExponentBranch::One },
    };
    // Shape and K do not depend on hazard and are simply checked twice, while N's rise and cap
    // differ between the two classes.
    for (const HazardClass hazard : { HazardClass::VeryHighAndHigh, HazardClass::ModerateAndLow }) {
        const ModificationConstants n = ModificationConstantsFor(hazard);
        for (const Case &c : cases) {
            SCOPED_TRACE(c.name);
            // Widened to double so that the expected expressions run in the same precision as the
            // code they must match exactly.
            const double T = c.T;
            EXPECT_EQ(ShapeFactorBranch(c.T, soil), c.shape);
            EXPECT_EQ(ModificationFactorBranch(c.T, soil.Ts), c.modification);
            EXPECT_EQ(DistributionExponentBranch(c.T), c.exponent);
            const double B1 = c.shape == ShapeBranch::Rising
                ? soil.S0 + (soil.S - soil.S0 + 1.0) * T / soil.T0
                : c.shape == ShapeBranch::Plateau ? soil.S + 1.0
                                                  : (soil.S + 1.0) * soil.Ts / T;
            // Exact equality holds only if the test's expression and the code's expression use the
            // same operations in the same order.
            EXPECT_EQ(ShapeFactorB1(c.T, soil), B1);
            const double N = c.modification == ModificationBranch::One ? 1.0
                : c.modification == ModificationBranch::Rising
                ? 1.0 + n.rise / (kModificationEnd - soil.Ts) * (T - soil.Ts)
                : n.cap;
            EXPECT_EQ(ModificationFactorN(c.T, soil.Ts, hazard), N);
            const double K = c.exponent == ExponentBranch::One ? 1.0
                : c.exponent == ExponentBranch::Two            ? 2.0
                                                    : kExponentSlope * T + kExponentAtZero;
            EXPECT_EQ(DistributionExponent(c.T), K);
        }
    }
    // Pins the constants that the rebuilt N expression reads, so both sides cannot drift together.
    EXPECT_EQ(ModificationConstantsFor(HazardClass::VeryHighAndHigh).rise, 0.7);
    EXPECT_EQ(ModificationConstantsFor(HazardClass::ModerateAndLow).cap, 1.4);
}

// The period formula a sheet writes out is the one the empirical period is computed with.
TEST(EmpiricalPeriod, FormulaOfEachSystemGivesThePeriod)
{
    for (int system = 0; system < kPeriodSystemCount; ++system) {
        SCOPED_TRACE(system);
        const PeriodFormula formula = PeriodFormulaFor(static_cast<PeriodSystem>(system));
        for (const float H : { 3.0f, 20.0f, 57.5f }) {
            // The bare period is computed in double and narrowed once. Only formulas flagged with
            // infill take the reduction.
            const double bare
                = std::pow(static_cast<double>(H), formula.exponent) * formula.coefficient;
            const double withInfill = formula.infill ? bare * kInfillObstructs : bare;
            EXPECT_EQ(EmpiricalPeriod(
                          H, static_cast<PeriodSystem>(system), kInfillObstructs, kNoIncrease),
                static_cast<float>(withInfill))
                << H;
        }
    }
    // Concrete frames take the infill reduction and dual systems ignore it, which is why f does
    // not affect the dual case above.
    EXPECT_TRUE(PeriodFormulaFor(PeriodSystem::ConcreteMomentFrame).infill);
    EXPECT_FALSE(PeriodFormulaFor(PeriodSystem::DualSystem).infill);
    EXPECT_EQ(PeriodFormulaFor(PeriodSystem::ConcreteMomentFrame).exponent, 0.9);
}

TEST(Coefficient, BeforeTheMinimumAndTheMinimum)
{
    // Before the minimum, C = B · A · I / Ru is evaluated in double and stored as float.
    EXPECT_EQ(CoefficientBeforeMinimum(2.5f, 0.35f, 1.0f, 7.5f),
        static_cast<float>(2.5 * static_cast<double>(0.35f) / 7.5));
    // The minimum stays in double, computed from float inputs; callers narrow it when C is raised.
    EXPECT_EQ(MinimumCoefficient(0.35f, 1.4f), 0.12 * 0.35f * 1.4f);
    const auto raised = SeismicCoefficient(0.5f, 0.35f, 1.0f, 7.5f);
    // 0.5 · 0.35 / 7.5 ≈ 0.0233 lies below 0.042, so this input exercises the raising path.
    EXPECT_LT(CoefficientBeforeMinimum(0.5f, 0.35f, 1.0f, 7.5f), raised.Cmin);
    EXPECT_EQ(raised.C, static_cast<float>(raised.Cmin));
}
