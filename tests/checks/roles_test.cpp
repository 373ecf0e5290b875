// The roles guessed from the names engineers give their cases, and from the case types.
#include <gtest/gtest.h>

#include "checks/roles.h"
#include "tests/checks/checks_fixtures.h"

using namespace checks;

namespace {

// One case name and case type, with the role the guess must give for them.
struct GuessCase
{
    const char *name;
    const char *caseType;
    CaseRole expected;
};

// Names are read in either letter case, and an empty case type still allows a guess from the name
// alone. The case type can change the guess: EY-drift as a response-spectrum case is a spectral
// drift case, not a static drift case.
const GuessCase kGuesses[] = {
    { "EX", "LinStatic", CaseRole::DesignX },
    { "ex", "", CaseRole::DesignX },
    { "EQX", "LinStatic", CaseRole::DesignX },
    { "EXP", "LinStatic", CaseRole::DesignXEccentric },
    { "EXN", "LinStatic", CaseRole::DesignXEccentric },
    { "EX+E", "LinStatic", CaseRole::DesignXEccentric },
    { "EY", "LinStatic", CaseRole::DesignY },
    { "EYN", "LinStatic", CaseRole::DesignYEccentric },
    { "EX-drift", "LinStatic", CaseRole::DriftX },
    { "EDRIFTX", "LinStatic", CaseRole::DriftX },
    { "DRIFT_XP", "LinStatic", CaseRole::DriftX },
    { "EyDrift", "", CaseRole::DriftY },
    { "SPECX", "LinRespSpec", CaseRole::SpectralX },
    { "RSY", "LinRespSpec", CaseRole::SpectralY },
    { "SX", "LinRespSpec", CaseRole::SpectralX },
    { "SPEC-Y", "", CaseRole::SpectralY },
    { "SPECX-drift", "LinRespSpec", CaseRole::SpectralDriftX },
    { "EY-drift", "LinRespSpec", CaseRole::SpectralDriftY },
    { "DEAD", "LinStatic", CaseRole::Gravity },
    { "Live", "LinStatic", CaseRole::Gravity },
    { "SDEAD", "LinStatic", CaseRole::Gravity },
    { "LIVE-RED", "LinStatic", CaseRole::Gravity },
    { "Modal", "LinModal", CaseRole::Ignored },
    { "MODAL-RITZ", "Eigen", CaseRole::Ignored },
    // What the name does not tell is left to the engineer.
    { "WINDX", "LinStatic", CaseRole::Unknown },
    { "X", "LinStatic", CaseRole::Unknown },
    { "EXY", "LinStatic", CaseRole::Unknown },
    { "EX2", "LinStatic", CaseRole::Unknown },
    { "COMB1", "Combination", CaseRole::Unknown },
    { "", "", CaseRole::Unknown },
};

TEST(CaseRoles, GuessesFromTheNameAndTheCaseType)
{
    // On failure the message names the role actually guessed, by its key.
    for (const GuessCase &c : kGuesses)
        EXPECT_EQ(GuessRole(c.name, c.caseType), c.expected)
            << c.name << " (" << c.caseType << ") guessed "
            << RoleKey(GuessRole(c.name, c.caseType));
}

// Across three fixtures, each case must appear exactly once and in the order listed, with the case
// type from its table and its guessed role.
TEST(CaseRoles, ListsEveryCaseOfTheTablesOnceWithItsTypeAndGuess)
{
    const checks::ReadTables read
        = checks_test::Read(checks_test::Fixture("base_reactions.tsv") + "\n"
            + checks_test::Fixture("story_drifts.tsv") + "\n" + checks_test::Fixture("modal.tsv"));
    const std::vector<CaseSeen> cases = CasesOf(read.tables);
    std::vector<std::string> names;
    for (const CaseSeen &seen : cases)
        names.push_back(seen.name);
    EXPECT_EQ(names,
        (std::vector<std::string> { "EX", "EX-drift", "EY-drift", "SPECX-drift", "DEAD", "LIVE",
            "EXP", "EXN", "EY", "EYP", "EYN", "SPECX", "SPECY", "Modal" }));
    // Entry 3 is SPECX-drift, whose response-spectrum type makes it a spectral drift case.
    EXPECT_EQ(cases[3].caseType, "LinRespSpec");
    EXPECT_EQ(cases[3].guess, CaseRole::SpectralDriftX);
    EXPECT_EQ(RolesFor(read.tables).at("SPECY"), CaseRole::SpectralY);
    EXPECT_EQ(RoleOf({}, "EX"), CaseRole::Unknown); // a case not in the roles has none
}

// Every role's key must read back to that same role, and every role must have a text; a key that
// matches no role gives nullopt.
TEST(CaseRoles, KeysReadBack)
{
    for (int i = 0; i < kCaseRoles; ++i) {
        const auto role = static_cast<CaseRole>(i);
        EXPECT_EQ(RoleOfKey(RoleKey(role)), role);
        EXPECT_FALSE(RoleText(role).empty());
    }
    EXPECT_EQ(RoleOfKey("design"), std::nullopt);
}

} // namespace
