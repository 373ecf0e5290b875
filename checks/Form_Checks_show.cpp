// The checks window and the state it shows: the typed boxes read into the state, and the state
// shown: the tables held, the cases with their roles, the boxes of the spectral cases' scale
// factors, and every check's sentences and table, with the verdicts in words and a tint beside
// them; after a refusal, no result at all.
#include "checks/Form_Checks.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include "checks/checks_texts.h"
#include "checks/checks_view.h"

namespace checks {
namespace {

using formkit::Qs;
using view::Bidi;
using view::Lines;
using view::Plain;

// How a verdict reads: in words always, and in a tint of its own beside them.
enum class Tone { None, Good, Caution, Bad };

// Matches the cell's whole text against each known verdict's words and returns that verdict's
// tone. An empty verdict text is skipped, so an empty cell can never match it. Any other text
// gives Tone::None and no tint.
Tone ToneOf(const std::string &cell)
{
    struct Known
    {
        std::string_view text;
        Tone tone;
    };
    // Built from VerdictText on every call, so a verdict keeps its tone if its words change. Only
    // these ten verdicts are ever tinted.
    const Known known[] = {
        { VerdictText(DriftVerdict::Ok), Tone::Good },
        { VerdictText(DriftVerdict::Exceeds), Tone::Bad },
        { VerdictText(TorsionClass::Regular), Tone::Good },
        { VerdictText(TorsionClass::Irregular), Tone::Caution },
        { VerdictText(TorsionClass::Extreme), Tone::Bad },
        { VerdictText(ScalingVerdict::NotNeeded), Tone::Good },
        { VerdictText(ScalingVerdict::ScaleUp), Tone::Caution },
        { VerdictText(StabilityVerdict::NotNeeded), Tone::Good },
        { VerdictText(StabilityVerdict::Required), Tone::Caution },
        { VerdictText(StabilityVerdict::Unstable), Tone::Bad },
    };
    for (const Known &k : known)
        if (!k.text.empty() && cell == k.text)
            return k.tone;
    return Tone::None;
}

// Tone::None gives a default-constructed QColor. Fill never asks for it, because it sets a
// background only when the tone is not None.
QColor TintOf(Tone tone)
{
    switch (tone) {
    case Tone::Good:
        return QColor(0xe8, 0xf5, 0xe9);
    case Tone::Caution:
        return QColor(0xff, 0xf3, 0xe0);
    case Tone::Bad:
        return QColor(0xff, 0xeb, 0xee);
    case Tone::None:
        break;
    }
    return QColor();
}

// Rebuilds the table from nothing on each call. The row's verdict cell decides one tint for every
// cell of the row. formulas[row], when present, becomes the tooltip of every cell of that row, so
// the tables show their formulas on hover.
void Fill(QTableWidget *table, const TextTable &text, const std::vector<std::string> &formulas)
{
    table->clear();
    table->setColumnCount(static_cast<int>(text.columns.size()));
    table->setRowCount(static_cast<int>(text.rows.size()));
    // The verdict stands right after the story, case and direction, so that a table wider than
    // the window shows it without scrolling sideways.
    std::vector<std::size_t> order(text.columns.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Example with six columns and the verdict at index 5: the order 0,1,2,3,4,5 becomes
    // 0,1,2,5,3,4. A verdict at index 3 or below, or out of range, leaves the order as it is.
    if (text.verdict && *text.verdict > 3 && *text.verdict < order.size())
        std::rotate(order.begin() + 3, order.begin() + static_cast<std::ptrdiff_t>(*text.verdict),
            order.begin() + static_cast<std::ptrdiff_t>(*text.verdict) + 1);
    QStringList headers;
    for (const std::size_t column : order)
        headers << Bidi(text.columns[column]);
    table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto &cells = text.rows[static_cast<std::size_t>(row)];
        // The tone is read from the verdict's index in the row's own cells, not from its shown
        // column. A row too short to reach the verdict gets no tint.
        const Tone tone = text.verdict && *text.verdict < cells.size()
            ? ToneOf(cells[*text.verdict])
            : Tone::None;
        const QString formula = static_cast<std::size_t>(row) < formulas.size()
            ? Bidi(formulas[static_cast<std::size_t>(row)])
            : QString();
        for (int column = 0; column < table->columnCount(); ++column) {
            const std::size_t from = order[static_cast<std::size_t>(column)];
            // A row shorter than the header gets empty cells for the columns it lacks.
            auto *item = new QTableWidgetItem(from < cells.size() ? Bidi(cells[from]) : QString());
            item->setTextAlignment(Qt::AlignCenter);
            if (tone != Tone::None)
                item->setBackground(TintOf(tone));
            if (!formula.isEmpty())
                item->setToolTip(formula);
            table->setItem(row, column, item);
        }
    }
    // Tall enough for its rows up to a screenful; more scroll inside the table.
    const int rows = std::min(table->rowCount(), 14);
    // Example: with 20 rows, 14 are counted, so the height is the header, 15 default rows and both
    // frame edges.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
        + (rows + 1) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
}

} // namespace

// Copies the part's state, overwrites its typed inputs from the boxes, and hands the whole state
// back with SetState. While showing_ is set, Recompute is filling these controls from the state,
// so nothing is read back.
void Form_Checks::ReadTyped()
{
    if (showing_)
        return;
    ChecksState state = part_->state();
    TypedInputs &typed = state.typed;
    typed.storyCount = formkit::Utf8(storyCount_);
    for (std::size_t d = 0; d < 2; ++d)
        typed.planDimension[d] = formkit::Utf8(plan_[d]);
    // Unticked, every per-story length is dropped, even for stories without a box. Ticked, only
    // stories with a box are updated, and lengths typed for other stories stay.
    if (!perStory_->isChecked())
        typed.storyPlanDimension.clear();
    for (const auto &[story, boxes] : storyPlanBoxes_) {
        const std::array<std::string, 2> pair { formkit::Utf8(boxes[0]), formkit::Utf8(boxes[1]) };
        // A story whose two boxes are both empty leaves the state. A story with one box filled
        // keeps the pair, with an empty string for the other direction.
        if (!perStory_->isChecked() || (pair[0].empty() && pair[1].empty()))
            typed.storyPlanDimension.erase(story);
        else
            typed.storyPlanDimension[story] = pair;
    }
    // Index 0 of the combo means no factor chosen, and index n stands for enum value n−1.
    // Recompute maps it back as value + 1, so for example index 2 ↔ value 1.
    typed.scalingFactor = factor_->currentIndex() <= 0
        ? std::nullopt
        : std::optional(static_cast<ScalingFactor>(factor_->currentIndex() - 1));
    // Only index 1 selects displacements. Any other index, including −1 when nothing is selected,
    // gives drifts.
    typed.torsionSource = source_->currentIndex() == 1 ? TorsionSource::PreferDisplacements
                                                       : TorsionSource::PreferDrifts;
    // Only cases that have a box are touched, so a factor typed for a case that is no longer
    // spectral stays in the state.
    for (const auto &[name, box] : scaleBoxes_) {
        const std::string text = formkit::Utf8(box);
        if (text.empty())
            typed.scaleFactors.erase(name);
        else
            typed.scaleFactors[name] = text;
    }
    part_->SetState(std::move(state));
}

void Form_Checks::Recompute()
{
    // The controls are filled from the state even when the outcome is a refusal, so the tables,
    // cases and inputs stay in view. computed is null in that case.
    const ChecksPart::Outcome outcome = part_->Compute();
    const auto *computed = std::get_if<ChecksPart::Computed>(&outcome);
    showing_ = true;
    const TypedInputs &typed = part_->state().typed;
    storyCount_->setText(Qs(typed.storyCount));
    for (std::size_t d = 0; d < 2; ++d)
        plan_[d]->setText(Qs(typed.planDimension[d]));
    factor_->setCurrentIndex(typed.scalingFactor ? static_cast<int>(*typed.scalingFactor) + 1 : 0);
    source_->setCurrentIndex(typed.torsionSource == TorsionSource::PreferDisplacements ? 1 : 0);
    ShowTables();
    ShowCases(computed);
    ShowScaleFactorBoxes();
    ShowStoryPlanBoxes(computed);
    showing_ = false;

    // Both refusals clear the results first, so nothing from an earlier computation stays on
    // screen. A table refusal goes to the general error line, while an input refusal is tied to
    // the box it names.
    if (const auto *refusal = std::get_if<TableRefusal>(&outcome)) {
        ClearResults();
        ShowError(Bidi(RefusalText(*refusal)));
        return;
    }
    if (const auto *refusal = std::get_if<InputRefusal>(&outcome)) {
        ClearResults();
        ShowRefusal({ refusal->box, seismic::IsolateLeftToRightRuns(refusal->reason) });
        return;
    }
    ShowResults(computed);
    ClearMessage();
}

// One row per table the part reports as used. A pasted table, with its empty source, gets a fixed
// text in the last column instead.
void Form_Checks::ShowTables()
{
    tables_->clear();
    tables_->setColumnCount(4);
    tables_->setHorizontalHeaderLabels({ Qs("جدول"), Qs("سطرها"), Qs("یکاها"), Qs("از کجا") });
    tables_->setRowCount(0);
    int row = 0;
    for (const TableUsed &used : part_->TablesUsed()) {
        tables_->insertRow(row);
        const QString cells[] = { Qs(used.name), QString::number(used.rows), Qs(used.units),
            used.source.empty() ? Qs("چسبانده شده") : Qs(used.source) };
        for (int column = 0; column < 4; ++column)
            tables_->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    // The height always leaves room for at least one row, even with nothing held. Unlike the table
    // of cases, it is not capped.
    tables_->setMinimumHeight(tables_->horizontalHeader()->sizeHint().height()
        + (std::max(row, 1) + 1) * tables_->verticalHeader()->defaultSectionSize());
}

void Form_Checks::ShowCases(const ChecksPart::Computed *computed)
{
    const auto *tables = std::get_if<TableSet>(&part_->ReadTables().read);
    // The roles in effect come from RolesFor, which combines the tables with the engineer's
    // choices. When the tables cannot be read, there are no cases and no roles.
    const CaseRoles roles = tables ? RolesFor(*tables, part_->state().roles) : CaseRoles {};
    // Rebuilt only when the cases or their roles change: a typed input leaves them as they are.
    if (!casesShown_ || casesShown_->version != part_->tablesVersion()
        || casesShown_->roles != roles) {
        cases_->setRowCount(0);
        int row = 0;
        for (const CaseSeen &seen : tables ? CasesOf(*tables) : std::vector<CaseSeen> {}) {
            cases_->insertRow(row);
            cases_->setItem(row, 0, new QTableWidgetItem(Qs(seen.name)));
            cases_->setItem(row, 1, new QTableWidgetItem(Qs(seen.caseType)));
            cases_->setItem(row, 2, new QTableWidgetItem(Qs(RoleText(seen.guess))));
            // Column 3 holds the role in effect, with its enum value in Qt::UserRole. It is bold
            // when it differs from the guess shown in column 2, so a role the engineer changed
            // stands out.
            const CaseRole role = RoleOf(roles, seen.name);
            auto *chosen = new QTableWidgetItem(Qs(RoleText(role)));
            chosen->setData(Qt::UserRole, static_cast<int>(role));
            chosen->setFlags(chosen->flags() | Qt::ItemIsEditable);
            chosen->setToolTip(Qs("برای تغییر نقش دو بار کلیک کنید یا F2 را بزنید."));
            if (role != seen.guess) {
                QFont font = chosen->font();
                font.setBold(true);
                chosen->setFont(font);
            }
            cases_->setItem(row, 3, chosen);
            ++row;
        }
        cases_->setMinimumHeight(cases_->horizontalHeader()->sizeHint().height()
            + (std::min(std::max(row, 1), 10) + 1)
                * cases_->verticalHeader()->defaultSectionSize());
        casesShown_ = CasesShown { part_->tablesVersion(), roles };
    }
    // Unknown cases come only from a computation, so after a refusal the label is emptied.
    const std::vector<std::string> unknown
        = computed ? computed->result.unknownCases : std::vector<std::string> {};
    if (unknown.empty()) {
        unknown_->clear();
        return;
    }
    QStringList names;
    for (const std::string &name : unknown)
        names << Qs(name);
    // The names are wrapped in the Unicode left-to-right isolate U+2066 and its closing U+2069.
    // This keeps Latin case names and their separators in order inside the right-to-left sentence.
    unknown_->setText(
        Qs("این حالت‌ها نقش معلومی ندارند و در هیچ کنترلی به کار نرفتند: ")
        + QChar(0x2066) + names.join(QStringLiteral("، ")) + QChar(0x2069));
}

// The state is changed at once, so a ReadTyped before the queued Recompute already sees the new
// role. A second choice for the same case overwrites the first.
void Form_Checks::SetRole(const std::string &caseName, CaseRole role)
{
    ChecksState state = part_->state();
    state.roles[caseName] = role;
    part_->SetState(std::move(state));
    // The table of cases is rebuilt, its editor with it: later, from the event loop.
    QMetaObject::invokeMethod(this, &Form_Checks::Recompute, Qt::QueuedConnection);
}

// A box is wanted for each case whose role family is Spectral or SpectralDrift, in the order
// CasesOf gives.
void Form_Checks::ShowScaleFactorBoxes()
{
    std::vector<std::string> spectral;
    if (const auto *tables = std::get_if<TableSet>(&part_->ReadTables().read)) {
        const CaseRoles roles = RolesFor(*tables, part_->state().roles);
        for (const CaseSeen &seen : CasesOf(*tables)) {
            const RoleFamily family = PartsOf(RoleOf(roles, seen.name)).family;
            if (family == RoleFamily::Spectral || family == RoleFamily::SpectralDrift)
                spectral.push_back(seen.name);
        }
    }
    std::vector<std::string> shown;
    for (const auto &[name, box] : scaleBoxes_)
        shown.push_back(name);
    // scaleBoxes_ is a map, so its names come out sorted, and comparing against the sorted wanted
    // list ignores order. Example: wanted EY, EX against shown EX, EY matches, so nothing is
    // rebuilt. Only a change in the set of names rebuilds.
    if (shown != [&spectral] {
            std::vector<std::string> sorted = spectral;
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }()) {
        // Each label and box is deleted with its layout item, and its editingFinished connection
        // goes with it.
        while (QLayoutItem *item = scaleGrid_->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        scaleBoxes_.clear();
        int line = 0;
        for (const std::string &name : spectral) {
            auto *label = new QLabel(Qs(name), this);
            label->setObjectName(QStringLiteral("ScaleFactorLabel(") + Qs(name) + QLatin1Char(')'));
            QLineEdit *box = formkit::MakeTextBox(
                this, QStringLiteral("ScaleFactor(") + Qs(name) + QLatin1Char(')'));
            box->setLayoutDirection(Qt::LeftToRight);
            box->setMaximumWidth(160);
            box->setPlaceholderText(Qs("داده نشده"));
            // Finishing one box reads every typed control, not only this one, before recomputing.
            connect(box, &QLineEdit::editingFinished, this, [this] {
                ReadTyped();
                Recompute();
            });
            scaleGrid_->addWidget(label, line, 0);
            scaleGrid_->addWidget(box, line, 1);
            scaleBoxes_[name] = box;
            ++line;
        }
        scaleGrid_->setColumnStretch(2, 1);
    }
    // Every box is refilled from the state, whether rebuilt or not, so the boxes show what the
    // state holds.
    for (const auto &[name, box] : scaleBoxes_) {
        const auto typed = part_->state().typed.scaleFactors.find(name);
        box->setText(
            typed == part_->state().typed.scaleFactors.end() ? QString() : Qs(typed->second));
    }
}

void Form_Checks::ShowStoryPlanBoxes(const ChecksPart::Computed *computed)
{
    const auto &typed = part_->state().typed.storyPlanDimension;
    // The stories of the torsion check, and any other a length was typed for, so that nothing
    // typed is out of sight; kept as they are while a refusal stands (no computation).
    if (computed) {
        // add keeps first-seen order and drops repeats. The torsion check's stories come first,
        // then stories that only have typed lengths, in the map's order.
        std::vector<std::string> stories;
        const auto add = [&stories](const std::string &story) {
            if (std::find(stories.begin(), stories.end(), story) == stories.end())
                stories.push_back(story);
        };
        for (const TorsionRow &row : computed->result.torsion.rows)
            add(row.story);
        for (const auto &[story, pair] : typed)
            add(story);
        if (stories != storyPlanStories_) {
            while (QLayoutItem *item = storyPlanGrid_->takeAt(0)) {
                delete item->widget();
                delete item;
            }
            storyPlanBoxes_.clear();
            const std::string_view heads[] = { "طبقه", "L جهت X [m]", "L جهت Y [m]" };
            for (int column = 0; column < 3; ++column) {
                auto *head = new QLabel(Bidi(heads[column]), this);
                Plain(head);
                storyPlanGrid_->addWidget(head, 0, column);
            }
            int line = 1;
            for (const std::string &story : stories) {
                auto *label = new QLabel(Qs(story), this);
                Plain(label);
                storyPlanGrid_->addWidget(label, line, 0);
                std::array<QLineEdit *, 2> &boxes = storyPlanBoxes_[story];
                for (std::size_t d = 0; d < 2; ++d) {
                    boxes[d] = formkit::MakeTextBox(this, Qs(StoryPlanBoxName(story, d)));
                    boxes[d]->setLayoutDirection(Qt::LeftToRight);
                    boxes[d]->setMaximumWidth(120);
                    Plain(boxes[d]);
                    connect(boxes[d], &QLineEdit::editingFinished, this, [this] {
                        ReadTyped();
                        Recompute();
                    });
                    storyPlanGrid_->addWidget(boxes[d], line, static_cast<int>(d) + 1);
                }
                ++line;
            }
            storyPlanGrid_->setColumnStretch(3, 1);
            storyPlanStories_ = std::move(stories);
        }
    }
    for (const auto &[story, boxes] : storyPlanBoxes_) {
        const auto found = typed.find(story);
        for (std::size_t d = 0; d < 2; ++d)
            boxes[d]->setText(found == typed.end() ? QString() : Qs(found->second[d]));
    }
    // Any typed per-story length ticks the box, so no typed value is hidden. Nothing here unticks
    // it, so with nothing typed the tick stays as the engineer left it.
    if (!typed.empty())
        perStory_->setChecked(true);
    storyPlan_->setVisible(perStory_->isChecked());
}

// Drops the stored computation, puts kNoValue in every tab's sentences, and empties every tab's
// table. All three action buttons are disabled, so none is enabled without a computation.
void Form_Checks::ClearResults()
{
    computed_.reset();
    general_->clear();
    for (Tab &tab : tabViews_) {
        tab.text->setText(Qs(kNoValue));
        tab.table->clear();
        tab.table->setRowCount(0);
        tab.table->setColumnCount(0);
    }
    for (QPushButton *button : { usePeriods_, copyEccentricities_, copyFactors_ })
        button->setEnabled(false);
}

// Relies on computed being non-null. Recompute calls this only after both kinds of refusal are
// ruled out.
void Form_Checks::ShowResults(const ChecksPart::Computed *computed)
{
    // With no table of any kind held, the results are cleared and every tab shows the same prompt
    // instead of a check.
    const bool anyTable = std::any_of(kAllTableKinds.begin(), kAllTableKinds.end(),
        [computed](TableKind kind) { return Has(computed->tables, kind); });
    if (!anyTable) {
        ClearResults();
        for (Tab &tab : tabViews_)
            tab.text->setText(Qs(
                "هنوز جدولی داده نشده است: جدول‌های برنامه تحلیل را بچسبانید یا "
                "فایل آن‌ها را باز کنید."));
        return;
    }
    computed_ = *computed;
    const ChecksTexts texts = WriteChecks(computed->result);
    // In the same order as tabViews_, so index 0 is the periods and index 3 is the scaling.
    const CheckTexts *each[]
        = { &texts.periods, &texts.drift, &texts.torsion, &texts.scaling, &texts.stability };
    for (std::size_t i = 0; i < tabViews_.size(); ++i) {
        const CheckTexts &t = *each[i];
        std::vector<std::string> lines;
        // The clause comes first, when there is one, then the sentences. In every tab the formulas
        // also reach the table rows as tooltips through Fill.
        if (!t.clause.empty())
            lines.push_back(t.clause);
        lines.insert(lines.end(), t.sentences.begin(), t.sentences.end());
        if (i == 0 || i == 3) // the periods and the scaling are few: their formulas in view
            lines.insert(lines.end(), t.formulas.begin(), t.formulas.end());
        tabViews_[i].text->setText(Lines(lines));
        Fill(tabViews_[i].table, t.table, t.formulas);
    }
    // A long list of rows set aside would push the checks out of view: its first lines here, all
    // of them in the report.
    constexpr std::size_t kGeneralLines = 6;
    std::vector<std::string> general = texts.general;
    // Example: 7 lines are shown whole. 8 lines show the first 6 and a closing line giving the 2
    // left out, since cutting a single line would save nothing.
    if (general.size() > kGeneralLines + 1) {
        const std::size_t more = general.size() - kGeneralLines;
        general.resize(kGeneralLines);
        general.push_back("… و " + std::to_string(more) + " سطر دیگر (همه در گزارش).");
    }
    general_->setText(Lines(general));
    const ChecksResult &result = computed->result;
    // The periods can be used only when there are analytical periods and part_->sheet() is set.
    // The copy buttons follow whether their line-writers produce anything to copy.
    usePeriods_->setEnabled(!result.periods.rows.empty() && part_->sheet());
    copyEccentricities_->setEnabled(!EccentricityOverrideLines(result.torsion).empty());
    copyFactors_->setEnabled(!ScaleFactorLines(result.scaling).empty());
}

} // namespace checks
