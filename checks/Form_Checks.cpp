/*
 * A window for the checks done after an analysis, built from tables pasted from the analysis
 * program or opened from an exported file. The window works on a ChecksPart: the one belonging to
 * the parent sheet when there is one, otherwise one it owns. Pasting and opening both lead to
 * AddText, which merges the new tables with those already held, keeps only the pasted texts still
 * needed, refreshes the case roles, stores the new state in the part and calls Recompute. The five
 * result tabs, the copy buttons and UsePeriods then read from computed_. Typed inputs and list
 * changes go through ReadTyped followed by Recompute.
 */
#include "checks/Form_Checks.h"

#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "checks/checks_texts.h"
#include "checks/checks_view.h"
#include "formkit/colours.h"
#include "formkit/files.h"
#include "formkit/form_rows.h"
#include "seismic/bidi.h"
#include "seismic/display.h"
#include "sheet/Form_Sheet.h"
#include "tables/workbook.h"

namespace checks {
namespace {

using formkit::Qs;
using view::Bidi;
using view::Lines;
using view::Plain;

// Used both as the window title and as the header text.
constexpr std::string_view kTitle
    = "کنترل‌های پس از تحلیل، از جدول‌های برنامه تحلیل";

// Every explanatory line and result text goes through this: word-wrapped, plain text, laid out in
// reading order.
QLabel *Sentence(QWidget *parent, const QString &name, std::string_view text = {})
{
    QLabel *label = formkit::MakeLabel(parent, name);
    // An empty text leaves the label blank to be filled later, as with unknown_, general_ and the
    // text of each tab.
    if (!text.empty())
        label->setText(Lines({ std::string(text) }));
    formkit::InReadingOrder(label);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // A wrapped right-to-left line is placed with the blank it broke at: room for it.
    label->setContentsMargins(12, 0, 0, 0);
    return label;
}

// A group box with its caption in bold.
QGroupBox *Group(QWidget *parent, const QString &name, std::string_view caption)
{
    auto *group = new QGroupBox(Qs(caption), parent);
    group->setObjectName(name);
    formkit::InReadingOrder(group);
    QFont font = group->font();
    font.setBold(true);
    group->setFont(font);
    return group;
}

// A list whose entries are shown in the order given, so its index matches the position in
// `entries`.
QComboBox *Choice(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    formkit::InReadingOrder(box);
    Plain(box);
    return box;
}

// Whole rows are selected, there are no row numbers, and columns fit their contents with the last
// one stretched. The cases table turns editing back on afterwards.
QTableWidget *ReadOnlyTable(QWidget *parent, const QString &name)
{
    auto *table = new QTableWidget(parent);
    table->setObjectName(name);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->setVisible(false);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    Plain(table);
    return table;
}

// The role column of the table of cases: a list of the roles while a cell is edited.
class RoleDelegate : public QStyledItemDelegate
{
public:
    // `chosen` receives the edited row and the role picked, and does the actual storing.
    RoleDelegate(QObject *parent, std::function<void(int row, CaseRole role)> chosen)
        : QStyledItemDelegate(parent)
        , chosen_(std::move(chosen))
    { }

    // The list has one entry per role in enum order, so an entry's index is the role's value.
    QWidget *createEditor(
        QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("RoleEditor"));
        for (int value = 0; value < kCaseRoles; ++value)
            box->addItem(Qs(RoleText(static_cast<CaseRole>(value))));
        formkit::InReadingOrder(box);
        const int row = index.row();
        // A choice takes effect at once, as a list's does.
        QObject::connect(box, &QComboBox::activated, box, [this, row](int value) {
            if (value >= 0)
                chosen_(row, static_cast<CaseRole>(value));
        });
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        // Expects the cell to hold the role's number under Qt::UserRole.
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::UserRole).toInt());
    }
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override
    {
        // The role goes through the checks' state (chosen_), which rebuilds the table.
    }

private:
    // Called with the row and the role; the table is rebuilt from the checks' state, not written
    // by the delegate.
    std::function<void(int row, CaseRole role)> chosen_;
};

// A table as tab-separated lines, for a spreadsheet.
QString TableText(const QTableWidget *table)
{
    // Header line first, then one line per row, joined with '\n' and with no newline at the end; a
    // row without an item in some column gives an empty field there.
    QStringList lines;
    QStringList header;
    for (int column = 0; column < table->columnCount(); ++column)
        header << table->horizontalHeaderItem(column)->text();
    lines << header.join(QLatin1Char('\t'));
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n'));
}

// The unit lists in MakeTablesBox are built in this order, so DefaultUnits can index these arrays
// with the list's current index.
const std::array<LengthUnit, 3> kLengths
    = { LengthUnit::Metre, LengthUnit::Centimetre, LengthUnit::Millimetre };
const std::array<ForceUnit, 4> kForces
    = { ForceUnit::TonneForce, ForceUnit::KilogramForce, ForceUnit::KiloNewton, ForceUnit::Newton };

} // namespace

Form_Checks::Form_Checks(QWidget *parent)
    : FormWindow(parent, QStringLiteral("Form_Checks"), kTitle)
{
    // A parent Form_Sheet shares its ChecksPart with this window. Without one, or when the sheet
    // gives none, the window makes its own part, parented to itself so it is deleted along with
    // it.
    if (auto *sheet = qobject_cast<sheet::Form_Sheet *>(parent))
        part_ = ChecksOf(sheet);
    if (!part_) {
        own_ = new ChecksPart(nullptr);
        own_->setParent(this);
        part_ = own_;
    }
    QLabel *title = formkit::AddHeader(body(), this, "ChecksTitle", kTitle);
    formkit::InReadingOrder(title);
    body()->addWidget(Sentence(this, QStringLiteral("ChecksNote"),
        "جدول‌ها را در برنامه تحلیل (پنجره نمایش جدول‌ها) برگزینید و کپی کنید و اینجا با Ctrl+V "
        "یا دکمه «چسباندن جدول‌ها» بچسبانید، یا فایل صادرشده txt، csv یا xlsx را باز کنید. "
        "هر جدول از ستون‌هایش شناخته می‌شود؛ چند جدول را می‌توان با هم چسباند. بندهای استاندارد "
        "همان‌گونه که خوانده شده‌اند نام برده شده‌اند؛ آن‌ها را با متن استاندارد 2800 بسنجید."));
    body()->addWidget(MakeTablesBox());
    body()->addWidget(MakeCasesBox());
    body()->addWidget(MakeInputsBox());
    // The results area takes all the spare height.
    body()->addWidget(MakeResults(), 1);
    MakeButtons();
    // Fills every view from the part's current state as soon as the window is built.
    Recompute();
}

QWidget *Form_Checks::MakeTablesBox()
{
    QGroupBox *group
        = Group(this, QStringLiteral("TablesBox"), "جدول‌های برنامه تحلیل");
    auto *layout = new QVBoxLayout(group);
    auto *units = new QHBoxLayout;
    // These units apply only to tables that have no unit row.
    QLabel *caption = Sentence(this, QStringLiteral("DefaultUnitsLabel"),
        "یکای جدول‌هایی که سطر یکا ندارند:");
    Plain(caption);
    QStringList lengths, forces;
    for (const LengthUnit unit : kLengths)
        lengths << Qs(UnitName(unit));
    for (const ForceUnit unit : kForces)
        forces << Qs(UnitName(unit));
    length_ = Choice(this, QStringLiteral("DefaultLength"), lengths);
    force_ = Choice(this, QStringLiteral("DefaultForce"), forces);
    // Unit names are shown left to right inside the right-to-left window.
    for (QComboBox *box : { length_, force_ })
        box->setLayoutDirection(Qt::LeftToRight);
    units->addWidget(caption);
    units->addWidget(length_);
    units->addWidget(force_);
    units->addStretch();
    layout->addLayout(units);
    tables_ = ReadOnlyTable(this, QStringLiteral("ChecksTables"));
    layout->addWidget(tables_);
    return group;
}

QWidget *Form_Checks::MakeCasesBox()
{
    QGroupBox *group = Group(this, QStringLiteral("CasesBox"), "نقش حالت‌های بار");
    auto *layout = new QVBoxLayout(group);
    QLabel *note = Sentence(this, QStringLiteral("CasesNote"),
        "نقش هر حالت بار از نام و نوع آن حدس زده شده است؛ آن را ببینید و در صورت نیاز تغییر "
        "دهید. حالتی که نقش آن «نامعلوم» است در هیچ کنترلی به کار نمی‌رود.");
    Plain(note);
    layout->addWidget(note);
    cases_ = ReadOnlyTable(this, QStringLiteral("ChecksCases"));
    // Unlike the other read-only tables, this one opens an editor on a double click, a key or a
    // click on a selected cell.
    cases_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::SelectedClicked);
    // The role column is column 3. The edited row is mapped to the case name in column 0, so the
    // role is stored against the name rather than the row; a row with no item there is ignored.
    cases_->setItemDelegateForColumn(3, new RoleDelegate(cases_, [this](int row, CaseRole role) {
        if (const QTableWidgetItem *name = cases_->item(row, 0))
            SetRole(name->text().toStdString(), role);
    }));
    cases_->setColumnCount(4);
    cases_->setHorizontalHeaderLabels(
        { Qs("حالت بار"), Qs("نوع حالت"), Qs("حدس برنامه"), Qs("نقش در کنترل‌ها") });
    layout->addWidget(cases_);
    unknown_ = Sentence(this, QStringLiteral("UnknownCases"));
    Plain(unknown_);
    layout->addWidget(unknown_);
    return group;
}

QWidget *Form_Checks::MakeInputsBox()
{
    QGroupBox *group
        = Group(this, QStringLiteral("InputsBox"), "داده‌های کنترل‌ها");
    auto *grid = new QGridLayout(group);
    // The next grid row; advanced by `row` and by each full-width row added directly.
    int line = 0;
    const auto row = [&](const char *labelName, std::string_view caption, QWidget *input) {
        QLabel *label = Sentence(this, QString::fromLatin1(labelName), caption);
        Plain(label);
        grid->addWidget(label, line, 0);
        grid->addWidget(input, line, 1);
        ++line;
    };
    // Each box re-reads every typed value and recomputes when editing finishes.
    const auto box = [this](const char *name) {
        QLineEdit *edit = formkit::MakeTextBox(this, QString::fromLatin1(name));
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setMaximumWidth(160);
        Plain(edit);
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            ReadTyped();
            Recompute();
        });
        return edit;
    };
    storyCount_ = box("StoryCount");
    row("StoryCountLabel",
        "تعداد طبقات بالای تراز پایه (خالی: از روی جدول‌ها)",
        storyCount_);
    // plan_[0] holds the X direction and plan_[1] the Y direction.
    plan_[0] = box("PlanDimensionX");
    row("PlanDimensionXLabel", "بعد پلان عمود بر بار جهت X، L به متر (برای خروج از مرکزیت)",
        plan_[0]);
    plan_[1] = box("PlanDimensionY");
    row("PlanDimensionYLabel", "بعد پلان عمود بر بار جهت Y، L به متر (برای خروج از مرکزیت)",
        plan_[1]);
    // A story's own L where the plan changes over the height; unticked, every story takes its
    // direction's L and what was typed for the stories is dropped.
    perStory_ = new QCheckBox(
        Bidi(
            "بعد پلان جداگانه برای طبقه‌ها (خانه خالی: بعد پلان همان جهت)"),
        this);
    perStory_->setObjectName(QStringLiteral("StoryPlanDimensions"));
    Plain(perStory_);
    grid->addWidget(perStory_, line++, 0, 1, 2);
    // Hidden until the tick box is ticked; its grid stays empty here.
    storyPlan_ = new QWidget(this);
    storyPlan_->setObjectName(QStringLiteral("StoryPlanDimensionBoxes"));
    storyPlanGrid_ = new QGridLayout(storyPlan_);
    storyPlanGrid_->setContentsMargins(0, 0, 0, 0);
    storyPlan_->setVisible(false);
    grid->addWidget(storyPlan_, line++, 0, 1, 2);
    // Ticking only shows the boxes. Unticking also re-reads and recomputes, so per-story values
    // stop counting. Both are skipped while showing_ is set.
    connect(perStory_, &QCheckBox::toggled, this, [this](bool ticked) {
        storyPlan_->setVisible(ticked);
        if (showing_ || ticked)
            return;
        ReadTyped();
        Recompute();
    });
    // Index 0 is the suggestion from the torsion check, followed by the Regular, Irregular and
    // Extreme factors in that order.
    factor_ = Choice(this, QStringLiteral("ScalingFactor"),
        { Qs("پیشنهاد از کنترل پیچش"), Qs(FactorText(ScalingFactor::Regular)),
            Qs(FactorText(ScalingFactor::Irregular)), Qs(FactorText(ScalingFactor::Extreme)) });
    row("ScalingFactorLabel", "ضریب f برای مقیاس برش پایه طیفی", factor_);
    source_ = Choice(this, QStringLiteral("TorsionSource"),
        { Qs("تغییر مکان نسبی طبقه (Drift)، اگر داده شده باشد"),
            Qs("تغییر مکان طبقه (Displacement)، اگر داده شده باشد") });
    row("TorsionSourceLabel", "جدول کنترل پیچش", source_);
    // currentIndexChanged also fires when the code sets the index, hence the showing_ guard.
    for (QComboBox *choice : { factor_, source_ })
        connect(choice, &QComboBox::currentIndexChanged, this, [this] {
            if (showing_)
                return;
            ReadTyped();
            Recompute();
        });
    QLabel *factors = Sentence(this, QStringLiteral("ScaleFactorsLabel"),
        "ضریب مقیاس کنونی هر حالت طیفی در برنامه تحلیل (برای ضریب تازه):");
    Plain(factors);
    grid->addWidget(factors, line++, 0, 1, 2);
    // Empty here; one row per spectral case is added later.
    scaleGrid_ = new QGridLayout;
    grid->addLayout(scaleGrid_, line++, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    return group;
}

QWidget *Form_Checks::MakeResults()
{
    auto *results = new QWidget(this);
    auto *layout = new QVBoxLayout(results);
    layout->setContentsMargins(0, 0, 0, 0);
    general_ = Sentence(this, QStringLiteral("ChecksGeneral"));
    layout->addWidget(general_);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("ChecksResults"));
    // Five names and five captions, one per entry of tabViews_, which the loop walks.
    const char *const names[] = { "Periods", "Drift", "Torsion", "Scaling", "Stability" };
    const std::string_view captions[] = { "زمان تناوب تحلیلی", "تغییر مکان جانبی نسبی", "پیچش و Aj",
        "مقیاس برش پایه طیفی", "ضریب پایداری" };
    for (std::size_t i = 0; i < tabViews_.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Page"));
        auto *layout = new QVBoxLayout(page);
        tabViews_[i].text = Sentence(this, QString::fromLatin1(names[i]) + QStringLiteral("Text"));
        // Result text can be selected with the mouse for copying.
        tabViews_[i].text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        tabViews_[i].table
            = ReadOnlyTable(this, QString::fromLatin1(names[i]) + QStringLiteral("Table"));
        layout->addWidget(tabViews_[i].text);
        layout->addWidget(tabViews_[i].table, 1);
        tabs_->addTab(page, Bidi(captions[i]));
    }
    formkit::InReadingOrder(tabs_->tabBar());
    layout->addWidget(tabs_, 1);
    return results;
}

void Form_Checks::MakeButtons()
{
    // The order of these entries fixes the indices into `made` used below.
    const formkit::ButtonSpec buttons[] = {
        { "PasteTables", "چسباندن جدول‌ها (Ctrl+V)",
            "جدول‌هایی را که در برنامه تحلیل یا در یک صفحه‌گسترده کپی کرده‌اید می‌خواند." },
        { "OpenTables", "باز کردن فایل جدول‌ها ...",
            "فایل txt، csv یا xlsx صادرشده از برنامه تحلیل را می‌خواند." },
        { "ClearTables", "حذف همه جدول‌ها",
            "جدول‌ها و نقش حالت‌ها را برمی‌دارد؛ داده‌های تایپ‌شده می‌ماند." },
        { "UsePeriods", "گذاشتن زمان‌های تناوب در برگه",
            "زمان تناوب تحلیلی هر جهت را در خانه T(Etabs)\u200E برگه می‌گذارد و برگه را دوباره "
            "حساب می‌کند." },
        { "CopyEccentricities", "کپی خروج از مرکزیت‌ها",
            "برای هر طبقه و حالت بار، نسبت خروج از مرکزیت 0.05Aj را برای جایگزینی خروج از "
            "مرکزیت دیافراگم‌ها در برنامه تحلیل کپی می‌کند." },
        { "CopyScaleFactors", "کپی ضرایب مقیاس تازه",
            "ضریب مقیاس تازه هر حالت طیفی را با نام آن، جدا شده با Tab، کپی می‌کند." },
        { "CopyTable", "کپی جدول این برگه",
            "جدول برگه نمایش داده شده را با ستون‌های جدا شده با Tab کپی می‌کند." },
    };
    const std::vector<QPushButton *> made = formkit::AddButtonRow(footer(), this, buttons);
    for (QPushButton *button : made)
        formkit::InReadingOrder(button);
    connect(made[0], &QPushButton::clicked, this, &Form_Checks::PasteFromClipboard);
    connect(made[1], &QPushButton::clicked, this, &Form_Checks::OpenFile);
    connect(made[2], &QPushButton::clicked, this, &Form_Checks::ClearTables);
    usePeriods_ = made[3];
    connect(usePeriods_, &QPushButton::clicked, this, &Form_Checks::UsePeriods);
    copyEccentricities_ = made[4];
    // Both copy buttons do nothing until a computation has been stored in computed_.
    connect(copyEccentricities_, &QPushButton::clicked, this, [this] {
        if (!computed_)
            return;
        QGuiApplication::clipboard()->setText(
            Qs(EccentricityOverrideLines(computed_->result.torsion)));
        ShowNotice(Qs(
            "نسبت‌های خروج از مرکزیت طبقه‌ها در حافظه کپی شد (طبقه، حالت بار، نسبت)."));
    });
    copyFactors_ = made[5];
    connect(copyFactors_, &QPushButton::clicked, this, [this] {
        if (!computed_)
            return;
        QGuiApplication::clipboard()->setText(Qs(ScaleFactorLines(computed_->result.scaling)));
        ShowNotice(Qs(
            "ضرایب مقیاس تازه حالت‌های طیفی در حافظه کپی شد (حالت، ضریب)."));
    });
    connect(made[6], &QPushButton::clicked, this, [this] {
        // Every tab is one of tabViews_, so the current index picks its table.
        const Tab &tab = tabViews_[static_cast<std::size_t>(tabs_->currentIndex())];
        QGuiApplication::clipboard()->setText(TableText(tab.table));
        ShowNotice(
            Qs("جدول برگه «") + tabs_->tabText(tabs_->currentIndex()) + Qs("» در حافظه کپی شد."));
    });
}

Units Form_Checks::DefaultUnits() const
{
    // max(0, …) turns an index of -1 (nothing selected) into the first unit.
    return { kLengths[static_cast<std::size_t>(std::max(0, length_->currentIndex()))],
        kForces[static_cast<std::size_t>(std::max(0, force_->currentIndex()))] };
}

bool Form_Checks::AddText(const std::string &text, const std::string &source)
{
    // Refused before any reading; the size limit is the same one AddFile uses.
    if (text.size() > kMaxPastedBytes) {
        ShowError(Qs(
            "این متن بزرگ‌تر از آن است که جدول‌های یک ساختمان باشد و خوانده نشد؛ "
            "جدول‌ها را جداگانه بچسبانید."));
        return false;
    }
    ChecksState state = part_->state();
    // The tables already held are read back first; if they no longer read, nothing new is added.
    const auto &tables = part_->ReadTables().read;
    if (const auto *refusal = std::get_if<TableRefusal>(&tables)) {
        ShowError(Bidi(RefusalText(*refusal)));
        return false;
    }
    TableSet held = std::get<TableSet>(tables);
    const Units defaults = DefaultUnits();
    // Works on a copy of the held tables; on a refusal the part's state is left unchanged.
    const auto added = PasteTables(held, text, defaults);
    if (const auto *refusal = std::get_if<TableRefusal>(&added)) {
        ShowError(Bidi(RefusalText(*refusal)
            + " جدول‌های پیشین همان‌گونه که بودند ماندند."));
        return false;
    }
    const auto &notes = std::get<std::vector<ReadNote>>(added);
    // No notes means none of the text's tables is used by the checks.
    if (notes.empty()) {
        ShowError(Qs(
            "در این متن جدولی از جدول‌های به کار رفته در کنترل‌ها پیدا نشد؛ جدول را با "
            "سطر عنوان ستون‌هایش کپی کنید."));
        return false;
    }
    // The units are stored with the text so it reads the same way when read again. The source is
    // the file name, or empty for a paste.
    state.texts.push_back({ source, defaults, text });
    // A text whose every table a later one replaced is no longer kept.
    std::vector<PastedText> kept;
    std::vector<TableKind> later;
    // Walks from newest to oldest and keeps a text only if it holds some table kind that no newer
    // text holds. Example: A(X, Y), B(Y), C(X), with C newest: C is kept for X, B for Y, and A is
    // dropped. Texts that no longer read are dropped too. Inserting at the front keeps the
    // oldest-first order.
    for (auto text = state.texts.rbegin(); text != state.texts.rend(); ++text) {
        const auto read = ReadTablesText(text->text, text->defaults);
        bool needed = false;
        if (const auto *own = std::get_if<ReadTables>(&read))
            for (const TableKind kind : kAllTableKinds)
                if (Has(own->tables, kind)
                    && std::find(later.begin(), later.end(), kind) == later.end()) {
                    needed = true;
                    later.push_back(kind);
                }
        if (needed)
            kept.insert(kept.begin(), *text);
    }
    state.texts = std::move(kept);
    // Roles are rebuilt from the merged tables, with the earlier roles passed in.
    state.roles = RolesFor(held, state.roles);
    part_->SetState(std::move(state));
    Recompute();
    QStringList said;
    for (const ReadNote &note : notes)
        said << Bidi(ReadNoteText(note));
    // When Recompute has left an error message, that error stays on show instead of the notice.
    if (messageKind() != formkit::MessageKind::Error) {
        ShowNotice(said.join(QLatin1Char(' ')));
        formkit::Reveal(tabs_); // the checks of what was just read
    }
    return true;
}

bool Form_Checks::AddFile(const QString &path)
{
    // A file larger than any paste of one building is not read: one byte more tells.
    const formkit::ReadOutcome read
        = formkit::ReadFileStart(path, static_cast<qint64>(kMaxPastedBytes) + 1);
    if (!read.data) {
        ShowError(Qs("فایل جدول‌ها خوانده نشد: ") + formkit::IsolatedPath(path)
            + QStringLiteral(" ؛ ") + read.error);
        return false;
    }
    const QByteArray &bytes = *read.data;
    if (bytes.size() > static_cast<qsizetype>(kMaxPastedBytes)) {
        ShowError(
            Qs("این فایل بزرگ‌تر از آن است که جدول‌های یک ساختمان باشد و خوانده نشد: ")
            + formkit::IsolatedPath(path));
        return false;
    }
    const QFileInfo info(path);
    // Turns the bytes of any accepted file type into table text, or a reason it cannot.
    const auto text = TableFileText(bytes);
    if (const auto *refusal = std::get_if<WorkbookRefusal>(&text)) {
        ShowError(refusal->reason + QLatin1Char(' ') + formkit::IsolatedPath(path));
        return false;
    }
    // The file name, without its folder, becomes the text's source.
    return AddText(std::get<std::string>(text), info.fileName().toStdString());
}

void Form_Checks::OpenFile()
{
    const QString path = formkit::AskOpenPath(this,
        Qs("باز کردن فایل جدول‌های برنامه تحلیل"), QString(),
        Qs("جدول‌های برنامه تحلیل")
            + QStringLiteral(" (*.txt *.csv *.xlsx *.tsv)"));
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        AddFile(path);
}

void Form_Checks::PasteFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    // A clipboard holding only white space is refused; a paste has no source name.
    if (text.trimmed().isEmpty()) {
        ShowError(Qs("حافظه متنی ندارد؛ جدول را در برنامه تحلیل کپی کنید و دوباره بچسبانید."));
        return;
    }
    AddText(text.toStdString(), std::string());
}

void Form_Checks::ClearTables()
{
    ChecksState state = part_->state();
    // Only the pasted texts and the roles are cleared; typed values in the state are kept.
    state.texts.clear();
    state.roles.clear();
    part_->SetState(std::move(state));
    Recompute();
    ShowNotice(Qs("همه جدول‌ها برداشته شد."));
}

void Form_Checks::keyPressEvent(QKeyEvent *event)
{
    // Boxes paste into themselves; anywhere else Ctrl+V pastes tables.
    if (event->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        return;
    }
    FormWindow::keyPressEvent(event);
}

void Form_Checks::UsePeriods()
{
    // Needs both a computed result and a sheet to write into.
    if (!computed_ || !part_->sheet())
        return;
    // A direction that has no period row stays empty; a later row for the same direction
    // overwrites an earlier one.
    std::array<std::optional<QString>, 2> periods;
    for (const PeriodRow &row : computed_->result.periods.rows)
        periods[Index(row.direction)] = Qs(seismic::FormatShortest(row.period));
    // Returns whether the sheet recalculated, which picks the notice shown.
    const bool calculated = part_->sheet()->SetAnalyticalPeriods(periods);
    ShowNotice(calculated
            ? Qs("زمان تناوب تحلیلی هر جهت در خانه T(Etabs)\u200E برگه گذاشته شد و برگه دوباره "
                 "حساب شد.")
            : Qs(
                "زمان‌های تناوب در برگه گذاشته شد، ولی برگه حساب نشد؛ پیام برگه را ببینید."));
}

} // namespace checks
