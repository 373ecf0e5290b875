// The checks after the analysis as a part of the building's project: the state the engineer
// builds in the checks window (the pasted tables, the roles of the cases, the typed inputs),
// kept with the building sheet in its project file and printed after it in its report. The
// sheet gives the checks the Cd of the lateral system chosen in each direction.
#pragma once

#include <array>
#include <optional>
#include <variant>

#include "checks/checks.h"
#include "checks/checks_project.h"
#include "checks/checks_report.h"
#include "sheet/project_part.h"

namespace sheet {
class Form_Sheet;
}

namespace checks {

class ChecksPart : public sheet::ProjectPart
{
    Q_OBJECT

public:
    explicit ChecksPart(sheet::Form_Sheet *sheet);

    QString Key() const override;
    std::optional<QString> Refuse(const QJsonValue &saved) const override;
    void Restore(const QJsonValue &saved) override;
    QJsonValue Saved() const override;
    std::vector<reports::Section> ReportSections() const override;
    std::vector<sheet::SummaryCheck> ReportSummary() const override;

    sheet::Form_Sheet *sheet() const { return sheet_; }
    const ChecksState &state() const { return state_; }
    // A new state; says the project changed when it differs.
    void SetState(ChecksState state);

    // The tables of the state's texts, read again only when the texts change, with the name of
    // the text each kind of table came from (empty for a paste).
    struct Tables
    {
        std::variant<TableRefusal, TableSet> read;
        std::array<std::optional<std::string>, kTableKinds> sources;
    };
    const Tables &ReadTables() const;
    // The tables held, one line each (name, rows, units, where from), as the window lists them
    // and the report's chapter begins with them; none where the texts cannot be read.
    std::vector<TableUsed> TablesUsed() const;
    // Counts the changes of the texts: what was shown of the tables is current while it stays.
    int tablesVersion() const { return tablesVersion_; }

    // Cd of the lateral system chosen on the sheet in X and in Y; none where none is chosen.
    std::array<std::optional<double>, 2> SheetCd() const;

    // Everything the checks compute from the state, or why they cannot.
    struct Computed
    {
        TableSet tables;
        CaseRoles roles; // the state's roles, and the guess for any case they do not name
        ChecksInputs inputs;
        ChecksResult result;
    };
    using Outcome = std::variant<TableRefusal, InputRefusal, Computed>;
    Outcome Compute() const;

private:
    sheet::Form_Sheet *sheet_;
    ChecksState state_;
    mutable std::optional<Tables> tables_; // of state_.texts
    int tablesVersion_ = 0;
};

// Attaches a checks part to the sheet window, which owns it.
ChecksPart *AttachChecks(sheet::Form_Sheet *sheet);
// The checks part of a sheet window; nothing where none is attached.
ChecksPart *ChecksOf(const sheet::Form_Sheet *sheet);

} // namespace checks
