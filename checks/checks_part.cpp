/*
 * Keeps the checks' state as a part of the sheet's project, saves and restores it as JSON, and
 * computes the checks on demand for the report. The tables parsed from the pasted texts are cached
 * in tables_, filled lazily by ReadTables. The cache is dropped and tablesVersion_ raised whenever
 * Restore or SetState replaces the texts, so a caller holding an older version knows its view of
 * the tables is stale. Compute reads the tables first, then the typed inputs with the sheet's Cd,
 * and runs the checks only when both are accepted.
 */
#include "checks/checks_part.h"

#include <algorithm>

#include "checks/checks_report.h"
#include "checks/checks_texts.h"
#include "sheet/Form_Sheet.h"

namespace checks {

ChecksPart::ChecksPart(sheet::Form_Sheet *sheet)
    : sheet_(sheet)
{ }

QString ChecksPart::Key() const
{
    return QStringLiteral("checks");
}

std::optional<QString> ChecksPart::Refuse(const QJsonValue &saved) const
{
    // An undefined value means no checks were saved, which is accepted.
    if (saved.isUndefined())
        return std::nullopt;
    const auto state = ReadChecksState(saved);
    if (!state)
        return QString::fromUtf8(
            "بخش کنترل‌های پس از تحلیل در پرونده پروژه آسیب دیده است.");
    // A text kept in the file reads as it read when it was pasted; one that does not was
    // changed after it was written.
    const auto tables = TablesOf(*state);
    // Reading the stored texts again catches a text that no longer parses.
    if (const auto *refusal = std::get_if<TableRefusal>(&tables))
        return QString::fromUtf8("جدولی که در پرونده پروژه نگه داشته شده خوانا نیست: ")
            + QString::fromStdString(refusal->reason);
    return std::nullopt;
}

void ChecksPart::Restore(const QJsonValue &saved)
{
    ChecksState state;
    // A missing value and an unreadable one both give an empty state here; unreadable data is
    // reported by Refuse, not by Restore.
    if (!saved.isUndefined())
        state = ReadChecksState(saved).value_or(ChecksState {});
    state_ = std::move(state);
    // The cache is dropped and the version raised on every restore; changed is not emitted.
    tables_.reset();
    ++tablesVersion_;
}

QJsonValue ChecksPart::Saved() const
{
    // An empty state is saved as undefined, which Refuse and Restore both take as nothing saved.
    if (state_.empty())
        return QJsonValue(QJsonValue::Undefined);
    return ChecksStateJson(state_);
}

void ChecksPart::SetState(ChecksState state)
{
    // An equal state changes nothing and emits nothing.
    if (state == state_)
        return;
    // Only a change of the texts drops the cached tables; a change of roles or typed inputs alone
    // keeps them.
    if (state.texts != state_.texts) {
        tables_.reset();
        ++tablesVersion_;
    }
    state_ = std::move(state);
    emit changed();
}

const ChecksPart::Tables &ChecksPart::ReadTables() const
{
    if (!tables_) {
        Tables read { TablesOf(state_), {} };
        // Each text is parsed again on its own to learn which kinds of table it holds. A kind
        // found in several texts ends up with the source of the last of them, and a text that is
        // refused on its own names no source.
        for (const PastedText &text : state_.texts) {
            const auto own = ReadTablesText(text.text, text.defaults);
            if (const auto *tables = std::get_if<checks::ReadTables>(&own))
                for (std::size_t kind = 0; kind < kAllTableKinds.size(); ++kind)
                    if (Has(tables->tables, kAllTableKinds[kind]))
                        read.sources[kind] = text.source;
        }
        tables_ = std::move(read);
    }
    return *tables_;
}

std::array<std::optional<double>, 2> ChecksPart::SheetCd() const
{
    // With no sheet, both directions have no Cd.
    return sheet_ ? sheet::ChosenCd(sheet_->ReadInputs()) : std::array<std::optional<double>, 2> {};
}

ChecksPart::Outcome ChecksPart::Compute() const
{
    const Tables &tables = ReadTables();
    // A table refusal wins over an input refusal, because the inputs are read only after the
    // tables are accepted.
    if (const auto *refusal = std::get_if<TableRefusal>(&tables.read))
        return *refusal;
    const TableSet &set = std::get<TableSet>(tables.read);
    auto inputs = ReadInputs(state_.typed, SheetCd());
    if (const auto *refusal = std::get_if<InputRefusal>(&inputs))
        return *refusal;
    Computed computed { set, RolesFor(set, state_.roles), std::get<ChecksInputs>(inputs), {} };
    // The checks run on the members held in computed, so the returned result matches the tables,
    // roles and inputs returned with it.
    computed.result = RunChecks(computed.tables, computed.roles, computed.inputs);
    return computed;
}

namespace {

std::string UnitsText(const std::optional<TableUnits> &units)
{
    // No units, or units with neither length nor force, give the unitless label. Otherwise length
    // and force are joined by a comma, followed by a note of whether they came from a units row or
    // from the defaults.
    if (!units || (!units->length && !units->force))
        return "بی‌یکا";
    std::string text;
    if (units->length)
        text += std::string(UnitName(*units->length));
    if (units->force)
        text += (text.empty() ? "" : ", ") + std::string(UnitName(*units->force));
    return text + (units->fromUnitsRow ? " (سطر یکا)" : " (یکای پیش‌فرض)");
}

} // namespace

std::vector<TableUsed> ChecksPart::TablesUsed() const
{
    const Tables &tables = ReadTables();
    const auto *set = std::get_if<TableSet>(&tables.read);
    std::vector<TableUsed> used;
    // The set && test ends the loop at once when the tables were refused, so a refusal yields an
    // empty list.
    for (std::size_t kind = 0; set && kind < kAllTableKinds.size(); ++kind)
        if (Has(*set, kAllTableKinds[kind]))
            used.push_back({ std::string(TableName(kAllTableKinds[kind])),
                RowCount(*set, kAllTableKinds[kind]),
                UnitsText(UnitsOf(*set, kAllTableKinds[kind])),
                tables.sources[kind].value_or(std::string()) });
    return used;
}

std::vector<reports::Section> ChecksPart::ReportSections() const
{
    // Without texts the report gets no checks sections at all.
    if (state_.texts.empty())
        return {};
    const Outcome outcome = Compute();
    if (const auto *refusal = std::get_if<TableRefusal>(&outcome))
        return ChecksNotMadeSections(RefusalText(*refusal));
    if (const auto *refusal = std::get_if<InputRefusal>(&outcome))
        return ChecksNotMadeSections(refusal->reason);
    return ChecksReportSections(std::get<Computed>(outcome).result, TablesUsed());
}

std::vector<sheet::SummaryCheck> ChecksPart::ReportSummary() const
{
    if (state_.texts.empty())
        return {};
    const Outcome outcome = Compute();
    // Only a computed outcome contributes summary lines; either kind of refusal gives none.
    if (const auto *computed = std::get_if<Computed>(&outcome))
        return ChecksSummary(computed->result);
    return {};
}

ChecksPart *AttachChecks(sheet::Form_Sheet *sheet)
{
    auto *part = new ChecksPart(sheet);
    sheet->Attach(part);
    return part;
}

ChecksPart *ChecksOf(const sheet::Form_Sheet *sheet)
{
    // Returns the first attached part that is a ChecksPart.
    for (sheet::ProjectPart *part : sheet->parts())
        if (auto *checks = qobject_cast<ChecksPart *>(part))
            return checks;
    return nullptr;
}

} // namespace checks
