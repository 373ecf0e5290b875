#include "checks/Form_Checks.h"

#include <functional>

#include <QApplication>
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
#include <QStringDecoder>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "checks/checks_texts.h"
#include "checks/workbook.h"
#include "formkit/colours.h"
#include "formkit/files.h"
#include "formkit/form_rows.h"
#include "seismic/bidi.h"
#include "seismic/display.h"
#include "sheet/Form_Sheet.h"

namespace checks {
namespace {

using formkit::Qs;

// A sentence with its symbols, numbers and formulas kept whole and in order.
QString Bidi(std::string_view text)
{
    return Qs(seismic::IsolateLeftToRightRuns(text));
}

// Lines of a label that read right to left whatever they begin with: a label takes each line's
// direction from its first letter, which may be a formula's.
QString Lines(const std::vector<std::string> &lines)
{
    QString shown;
    for (const std::string &line : lines)
        shown += (shown.isEmpty() ? QString() : QStringLiteral("\n")) + QChar(0x200F) + Bidi(line);
    return shown;
}

constexpr std::string_view kTitle
    = "کنترل‌های پس از تحلیل، از جدول‌های برنامه تحلیل";

QLabel *Sentence(QWidget *parent, const QString &name, std::string_view text = {})
{
    QLabel *label = formkit::MakeLabel(parent, name);
    if (!text.empty())
        label->setText(Lines({ std::string(text) }));
    formkit::InReadingOrder(label);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    // A wrapped right-to-left line is placed with the blank it broke at: room for it.
    label->setContentsMargins(12, 0, 0, 0);
    return label;
}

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

// Children of a bold group box keep the normal weight.
void Plain(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

QComboBox *Choice(QWidget *parent, const QString &name, const QStringList &entries)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(entries);
    formkit::InReadingOrder(box);
    Plain(box);
    return box;
}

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
    RoleDelegate(QObject *parent, std::function<void(int row, CaseRole role)> chosen)
        : QStyledItemDelegate(parent)
        , chosen_(std::move(chosen))
    { }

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
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::UserRole).toInt());
    }
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override
    {
        // The role goes through the checks' state (chosen_), which rebuilds the table.
    }

private:
    std::function<void(int row, CaseRole role)> chosen_;
};

// How a verdict reads: in words always, and in a tint of its own beside them.
enum class Tone { None, Good, Caution, Bad };

Tone ToneOf(const std::string &cell)
{
    struct Known
    {
        std::string_view text;
        Tone tone;
    };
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

void Fill(QTableWidget *table, const TextTable &text, const std::vector<std::string> &formulas)
{
    table->clear();
    table->setColumnCount(static_cast<int>(text.columns.size()));
    table->setRowCount(static_cast<int>(text.rows.size()));
    QStringList headers;
    for (const std::string &column : text.columns)
        headers << Bidi(column);
    table->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto &cells = text.rows[static_cast<std::size_t>(row)];
        Tone tone = Tone::None;
        for (const std::string &cell : cells)
            if (const Tone t = ToneOf(cell); t != Tone::None)
                tone = t;
        const QString formula = static_cast<std::size_t>(row) < formulas.size()
            ? Bidi(formulas[static_cast<std::size_t>(row)])
            : QString();
        for (int column = 0; column < table->columnCount(); ++column) {
            auto *item = new QTableWidgetItem(static_cast<std::size_t>(column) < cells.size()
                    ? Bidi(cells[static_cast<std::size_t>(column)])
                    : QString());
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
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
        + (rows + 1) * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
}

// A table as tab-separated lines, for a spreadsheet.
QString TableText(const QTableWidget *table)
{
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

const std::array<LengthUnit, 3> kLengths
    = { LengthUnit::Metre, LengthUnit::Centimetre, LengthUnit::Millimetre };
const std::array<ForceUnit, 4> kForces
    = { ForceUnit::TonneForce, ForceUnit::KilogramForce, ForceUnit::KiloNewton, ForceUnit::Newton };

// The text of a file the analysis program or a spreadsheet wrote: UTF-8 or UTF-16 with its mark,
// else UTF-8.
std::string DecodedText(const QByteArray &bytes)
{
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decode(encoding.value_or(QStringConverter::Utf8));
    const QString text = decode(bytes);
    return text.toStdString();
}

} // namespace

Form_Checks::Form_Checks(QWidget *parent)
    : FormWindow(parent, QStringLiteral("Form_Checks"), kTitle)
{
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
    body()->addWidget(MakeResults(), 1);
    MakeButtons();
    Recompute();
}

QWidget *Form_Checks::MakeTablesBox()
{
    QGroupBox *group
        = Group(this, QStringLiteral("TablesBox"), "جدول‌های برنامه تحلیل");
    auto *layout = new QVBoxLayout(group);
    auto *units = new QHBoxLayout;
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
    cases_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::SelectedClicked);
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
    int line = 0;
    const auto row = [&](const char *labelName, std::string_view caption, QWidget *input) {
        QLabel *label = Sentence(this, QString::fromLatin1(labelName), caption);
        Plain(label);
        grid->addWidget(label, line, 0);
        grid->addWidget(input, line, 1);
        ++line;
    };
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
    plan_[0] = box("PlanDimensionX");
    row("PlanDimensionXLabel", "بعد پلان عمود بر بار جهت X، L به متر (برای خروج از مرکزیت)",
        plan_[0]);
    plan_[1] = box("PlanDimensionY");
    row("PlanDimensionYLabel", "بعد پلان عمود بر بار جهت Y، L به متر (برای خروج از مرکزیت)",
        plan_[1]);
    factor_ = Choice(this, QStringLiteral("ScalingFactor"),
        { Qs("پیشنهاد از کنترل پیچش"), Qs(FactorText(ScalingFactor::Regular)),
            Qs(FactorText(ScalingFactor::Irregular)), Qs(FactorText(ScalingFactor::Extreme)) });
    row("ScalingFactorLabel", "ضریب f برای مقیاس برش پایه طیفی", factor_);
    source_ = Choice(this, QStringLiteral("TorsionSource"),
        { Qs("تغییر مکان نسبی طبقه (Drift)، اگر داده شده باشد"),
            Qs("تغییر مکان طبقه (Displacement)، اگر داده شده باشد") });
    row("TorsionSourceLabel", "جدول کنترل پیچش", source_);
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
    const char *const names[] = { "Periods", "Drift", "Torsion", "Scaling", "Stability" };
    const std::string_view captions[] = { "زمان تناوب تحلیلی", "تغییر مکان جانبی نسبی", "پیچش و Aj",
        "مقیاس برش پایه طیفی", "ضریب پایداری" };
    for (std::size_t i = 0; i < tabViews_.size(); ++i) {
        auto *page = new QWidget;
        page->setObjectName(QString::fromLatin1(names[i]) + QStringLiteral("Page"));
        auto *layout = new QVBoxLayout(page);
        tabViews_[i].text = Sentence(this, QString::fromLatin1(names[i]) + QStringLiteral("Text"));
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
        const Tab &tab = tabViews_[static_cast<std::size_t>(tabs_->currentIndex())];
        QGuiApplication::clipboard()->setText(TableText(tab.table));
        ShowNotice(
            Qs("جدول برگه «") + tabs_->tabText(tabs_->currentIndex()) + Qs("» در حافظه کپی شد."));
    });
}

Units Form_Checks::DefaultUnits() const
{
    return { kLengths[static_cast<std::size_t>(std::max(0, length_->currentIndex()))],
        kForces[static_cast<std::size_t>(std::max(0, force_->currentIndex()))] };
}

bool Form_Checks::AddText(const std::string &text, const std::string &source)
{
    if (text.size() > kMaxPastedBytes) {
        ShowError(Qs(
            "این متن بزرگ‌تر از آن است که جدول‌های یک ساختمان باشد و خوانده نشد؛ "
            "جدول‌ها را جداگانه بچسبانید."));
        return false;
    }
    ChecksState state = part_->state();
    const auto &tables = part_->ReadTables().read;
    if (const auto *refusal = std::get_if<TableRefusal>(&tables)) {
        ShowError(Bidi(RefusalText(*refusal)));
        return false;
    }
    TableSet held = std::get<TableSet>(tables);
    const Units defaults = DefaultUnits();
    const auto added = PasteTables(held, text, defaults);
    if (const auto *refusal = std::get_if<TableRefusal>(&added)) {
        ShowError(Bidi(RefusalText(*refusal)
            + " جدول‌های پیشین همان‌گونه که بودند ماندند."));
        return false;
    }
    const auto &notes = std::get<std::vector<ReadNote>>(added);
    if (notes.empty()) {
        ShowError(Qs(
            "در این متن جدولی از جدول‌های به کار رفته در کنترل‌ها پیدا نشد؛ جدول را با "
            "سطر عنوان ستون‌هایش کپی کنید."));
        return false;
    }
    state.texts.push_back({ source, defaults, text });
    // A text whose every table a later one replaced is no longer kept.
    std::vector<PastedText> kept;
    std::vector<TableKind> later;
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
    state.roles = RolesFor(held, state.roles);
    part_->SetState(std::move(state));
    Recompute();
    QStringList said;
    for (const ReadNote &note : notes)
        said << Bidi(ReadNoteText(note));
    if (messageKind() != formkit::MessageKind::Error)
        ShowNotice(said.join(QLatin1Char(' ')));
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
    std::string text;
    if (LooksLikeWorkbook(bytes)) {
        auto workbook = WorkbookText(bytes);
        if (const auto *refusal = std::get_if<WorkbookRefusal>(&workbook)) {
            ShowError(refusal->reason + QLatin1Char(' ') + formkit::IsolatedPath(path));
            return false;
        }
        text = std::move(std::get<std::string>(workbook));
    } else {
        text = DecodedText(bytes);
    }
    return AddText(text, info.fileName().toStdString());
}

void Form_Checks::OpenFile()
{
    const QString path = formkit::AskOpenPath(this,
        Qs("باز کردن فایل جدول‌های برنامه تحلیل"), QString(),
        Qs("جدول‌های برنامه تحلیل")
            + QStringLiteral(" (*.txt *.csv *.xlsx *.tsv)"));
    if (!path.isEmpty())
        AddFile(path);
}

void Form_Checks::PasteFromClipboard()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (text.trimmed().isEmpty()) {
        ShowError(Qs("حافظه متنی ندارد؛ جدول را در برنامه تحلیل کپی کنید و دوباره بچسبانید."));
        return;
    }
    AddText(text.toStdString(), std::string());
}

void Form_Checks::ClearTables()
{
    ChecksState state = part_->state();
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

void Form_Checks::ReadTyped()
{
    if (showing_)
        return;
    ChecksState state = part_->state();
    TypedInputs &typed = state.typed;
    typed.storyCount = formkit::Utf8(storyCount_);
    for (std::size_t d = 0; d < 2; ++d)
        typed.planDimension[d] = formkit::Utf8(plan_[d]);
    typed.scalingFactor = factor_->currentIndex() <= 0
        ? std::nullopt
        : std::optional(static_cast<ScalingFactor>(factor_->currentIndex() - 1));
    typed.torsionSource = source_->currentIndex() == 1 ? TorsionSource::PreferDisplacements
                                                       : TorsionSource::PreferDrifts;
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
    ShowScaleFactorBoxes(computed);
    showing_ = false;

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

void Form_Checks::ShowTables()
{
    tables_->clear();
    tables_->setColumnCount(4);
    tables_->setHorizontalHeaderLabels({ Qs("جدول"), Qs("سطرها"), Qs("یکاها"), Qs("از کجا") });
    tables_->setRowCount(0);
    const ChecksPart::Tables &held = part_->ReadTables();
    const auto *tables = std::get_if<TableSet>(&held.read);
    int row = 0;
    for (std::size_t kind = 0; tables && kind < kAllTableKinds.size(); ++kind) {
        const TableKind which = kAllTableKinds[kind];
        if (!Has(*tables, which))
            continue;
        tables_->insertRow(row);
        const auto units = UnitsOf(*tables, which);
        QStringList unitText;
        if (units && units->length)
            unitText << Qs(UnitName(*units->length));
        if (units && units->force)
            unitText << Qs(UnitName(*units->force));
        QString unitsCell
            = unitText.isEmpty() ? Qs("بی‌یکا") : unitText.join(QStringLiteral(", "));
        if (units && !unitText.isEmpty())
            unitsCell += units->fromUnitsRow ? Qs(" (سطر یکا)") : Qs(" (یکای پیش‌فرض)");
        const std::string &source = held.sources[kind].value_or(std::string());
        const QString cells[] = { Qs(TableName(which)), QString::number(RowCount(*tables, which)),
            unitsCell, source.empty() ? Qs("چسبانده شده") : Qs(source) };
        for (int column = 0; column < 4; ++column)
            tables_->setItem(row, column, new QTableWidgetItem(cells[column]));
        ++row;
    }
    tables_->setMinimumHeight(tables_->horizontalHeader()->sizeHint().height()
        + (std::max(row, 1) + 1) * tables_->verticalHeader()->defaultSectionSize());
}

void Form_Checks::ShowCases(const ChecksPart::Computed *computed)
{
    const auto *tables = std::get_if<TableSet>(&part_->ReadTables().read);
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
    const std::vector<std::string> unknown
        = computed ? computed->result.unknownCases : std::vector<std::string> {};
    if (unknown.empty()) {
        unknown_->clear();
        return;
    }
    QStringList names;
    for (const std::string &name : unknown)
        names << Qs(name);
    unknown_->setText(
        Qs("این حالت‌ها نقش معلومی ندارند و در هیچ کنترلی به کار نرفتند: ")
        + QChar(0x2066) + names.join(QStringLiteral("، ")) + QChar(0x2069));
}

void Form_Checks::SetRole(const std::string &caseName, CaseRole role)
{
    ChecksState state = part_->state();
    state.roles[caseName] = role;
    part_->SetState(std::move(state));
    // The table of cases is rebuilt, its editor with it: later, from the event loop.
    QMetaObject::invokeMethod(this, &Form_Checks::Recompute, Qt::QueuedConnection);
}

void Form_Checks::ShowScaleFactorBoxes(const ChecksPart::Computed *computed)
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
    (void)computed;
    std::vector<std::string> shown;
    for (const auto &[name, box] : scaleBoxes_)
        shown.push_back(name);
    if (shown != [&spectral] {
            std::vector<std::string> sorted = spectral;
            std::sort(sorted.begin(), sorted.end());
            return sorted;
        }()) {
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
    for (const auto &[name, box] : scaleBoxes_) {
        const auto typed = part_->state().typed.scaleFactors.find(name);
        box->setText(
            typed == part_->state().typed.scaleFactors.end() ? QString() : Qs(typed->second));
    }
}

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

void Form_Checks::ShowResults(const ChecksPart::Computed *computed)
{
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
    const CheckTexts *each[]
        = { &texts.periods, &texts.drift, &texts.torsion, &texts.scaling, &texts.stability };
    for (std::size_t i = 0; i < tabViews_.size(); ++i) {
        const CheckTexts &t = *each[i];
        std::vector<std::string> lines;
        if (!t.clause.empty())
            lines.push_back(t.clause);
        lines.insert(lines.end(), t.sentences.begin(), t.sentences.end());
        if (i == 0 || i == 3) // the periods and the scaling are few: their formulas in view
            lines.insert(lines.end(), t.formulas.begin(), t.formulas.end());
        tabViews_[i].text->setText(Lines(lines));
        Fill(tabViews_[i].table, t.table, t.formulas);
    }
    general_->setText(Lines(texts.general));
    const ChecksResult &result = computed->result;
    usePeriods_->setEnabled(!result.periods.rows.empty() && part_->sheet());
    copyEccentricities_->setEnabled(!EccentricityOverrideLines(result.torsion).empty());
    copyFactors_->setEnabled(!ScaleFactorLines(result.scaling).empty());
}

void Form_Checks::UsePeriods()
{
    if (!computed_ || !part_->sheet())
        return;
    std::array<std::optional<QString>, 2> periods;
    for (const PeriodRow &row : computed_->result.periods.rows)
        periods[Index(row.direction)] = Qs(seismic::FormatShortest(row.period));
    const bool calculated = part_->sheet()->SetAnalyticalPeriods(periods);
    ShowNotice(calculated
            ? Qs("زمان تناوب تحلیلی هر جهت در خانه T(Etabs)\u200E برگه گذاشته شد و برگه دوباره "
                 "حساب شد.")
            : Qs(
                "زمان‌های تناوب در برگه گذاشته شد، ولی برگه حساب نشد؛ پیام برگه را ببینید."));
}

} // namespace checks
