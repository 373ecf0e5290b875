// Shared by the checks' tests: the example tables in tests/checks/tables, reading a text that must
// be read or refused, and a building's tables written row by row in a test.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tables/tables.h"

namespace tables {
// Google Test finds this printer by argument-dependent lookup, which is why it sits in namespace
// tables; a failing comparison of notes then shows the kind as its number and the table's name, or
// "-" for a note without a table.
inline void PrintTo(const ReadNote &note, std::ostream *out)
{
    *out << "{kind " << static_cast<int>(note.kind) << ", table "
         << (note.table ? std::string(TableName(*note.table)) : "-") << ", title [" << note.title
         << "], line " << note.line << ", count " << note.count << "}";
}
} // namespace tables

namespace checks_test {

// The file is read in binary mode so its bytes, line endings included, reach the reader as stored.
// A missing file fails the test but still returns an empty text, so the caller's own assertions
// report what that text lacks.
inline std::string Fixture(const std::string &name)
{
    std::ifstream file(std::string(ZARIB_CHECKS_TABLES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A refusal fails the test with its table, line, column and reason, and gives back an empty
// ReadTables. The test then goes on and fails on what it expects of the tables, not on a bad
// variant access.
inline tables::ReadTables Read(const std::string &text, const tables::Units &defaults = {})
{
    tables::ReadOutcome outcome = tables::ReadTablesText(text, defaults);
    if (const auto *refusal = std::get_if<tables::TableRefusal>(&outcome)) {
        ADD_FAILURE() << "refused: table [" << refusal->table << "] line " << refusal->line
                      << " column [" << refusal->column << "]: " << refusal->reason;
        return {};
    }
    // Getting from the moved variant moves the tables out instead of copying them.
    return std::get<tables::ReadTables>(std::move(outcome));
}

// This is the opposite of Read and uses the reader's default units. A text that is read in full
// fails the test and shows only its first 400 characters, then returns an empty refusal.
inline tables::TableRefusal Refused(const std::string &text)
{
    tables::ReadOutcome outcome = tables::ReadTablesText(text);
    if (!std::holds_alternative<tables::TableRefusal>(outcome)) {
        ADD_FAILURE() << "read, not refused:\n" << text.substr(0, 400);
        return {};
    }
    return std::get<tables::TableRefusal>(outcome);
}

// A building's tables written in a test, row by row; each row gets the next line number.
class Building
{
public:
    // Each table stays absent until a row of its kind is added, as it would be for a table the
    // reader never found.
    tables::TableSet tables;

    Building &Drift(const char *story, const char *caseName, tables::Direction d, double drift,
        tables::Step step = tables::Step::None)
    {
        // The pre-increment numbers the first row 1. The count runs across every table in call
        // order, and tests that expect particular line numbers on set-aside or chosen rows depend
        // on that order.
        Ensure(tables.storyDrifts).rows.push_back({ ++line_, story, caseName, "", step, d, drift });
        return *this;
    }
    Building &Diaphragm(const char *story, const char *caseName, tables::Direction d,
        double maximum, double average, std::optional<double> ratio = std::nullopt,
        tables::Step step = tables::Step::None)
    {
        Ensure(tables.diaphragmDrifts)
            .rows.push_back({ ++line_, story, caseName, "", step, d, maximum, average, ratio });
        return *this;
    }
    // Maximum and average drifts as lengths [m].
    Building &StoryDrift(const char *story, const char *caseName, tables::Direction d,
        double maximum, double average, std::optional<double> ratio = std::nullopt)
    {
        Ensure(tables.storyMaxAvgDrifts)
            .rows.push_back(
                { ++line_, story, caseName, "", tables::Step::None, d, maximum, average, ratio });
        return *this;
    }
    Building &Displacement(const char *story, const char *caseName, tables::Direction d,
        double maximum, double average, std::optional<double> ratio = std::nullopt)
    {
        Ensure(tables.displacements)
            .rows.push_back(
                { ++line_, story, caseName, "", tables::Step::None, d, maximum, average, ratio });
        return *this;
    }
    Building &Height(const char *story, double height)
    {
        Ensure(tables.heights).rows.push_back({ ++line_, story, height, std::nullopt });
        return *this;
    }
    Building &Reaction(
        const char *caseName, double fx, double fy, tables::Step step = tables::Step::None)
    {
        Ensure(tables.baseReactions).rows.push_back({ ++line_, caseName, "", step, fx, fy });
        return *this;
    }
    // A row at the bottom of the story.
    Building &Force(const char *story, const char *caseName, double p, double vx, double vy,
        tables::Step step = tables::Step::None)
    {
        // The true marks this as a bottom row. The stability check takes a story's shear from its
        // bottom row, not its top.
        Ensure(tables.storyForces)
            .rows.push_back({ ++line_, story, caseName, "", step, true, p, vx, vy });
        return *this;
    }
    Building &Modal(int mode, double period, double ux, double uy, double sumUx, double sumUy,
        const char *caseName = "Modal")
    {
        Ensure(tables.modal)
            .rows.push_back({ ++line_, caseName, mode, period, ux, uy, sumUx, sumUy });
        return *this;
    }

private:
    // This creates an empty table on its first use and returns it in place, so later rows of the
    // same kind are added to it.
    template <typename Row> static tables::Table<Row> &Ensure(std::optional<tables::Table<Row>> &t)
    {
        if (!t)
            t.emplace();
        return *t;
    }
    int line_ = 0;
};

} // namespace checks_test
