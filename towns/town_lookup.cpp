/*
 * Builds the town lookup panel and the modal dialog around it. Refresh turns the search text and
 * province choice into matches_ through SearchTowns, rebuilds the table, and selects the previous
 * town again if it is still listed. Every change of selection goes through SelectionChanged, which
 * sets current_, the bold sentence and the status line, and emits currentTownChanged. Enter in the
 * search box or the table, or a double-click, goes to Choose, which emits townChosen only when the
 * pick is unambiguous. The dialog enables its OK button from currentTownChanged, and on townChosen
 * or OK it stores the current town and accepts.
 */
#include "towns/town_lookup.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "formkit/colours.h"
#include "formkit/formkit.h"

namespace towns {

using formkit::InReadingOrder;
using formkit::MakeButton;
using formkit::MakeLabel;
using formkit::MakeTextBox;
using formkit::Qs;
namespace {

// Column indices in the order the columns are filled; kColumnCount sizes the header and width
// arrays below.
enum Column { kTown, kProvince, kZone, kAcceleration, kRow, kColumnCount };

// A table that asks for the width of its columns and about a dozen rows; it can be made smaller.
class MatchTable : public QTableWidget
{
public:
    using QTableWidget::QTableWidget;

    // Width is the header's total section length, plus both frame edges, plus room for a vertical
    // scroll bar.
    QSize sizeHint() const override
    {
        const int width = horizontalHeader()->length() + 2 * frameWidth()
            + verticalScrollBar()->sizeHint().width();
        // Height is the header plus twelve rows at the default row height that the constructor
        // sets.
        const int height = horizontalHeader()->sizeHint().height()
            + 12 * verticalHeader()->defaultSectionSize() + 2 * frameWidth();
        return QSize(width, height);
    }
    QSize minimumSizeHint() const override
    {
        // The table can be squeezed to 200 pixels wide and to the header plus three rows, but no
        // smaller.
        return QSize(200,
            horizontalHeader()->sizeHint().height() + 3 * verticalHeader()->defaultSectionSize());
    }

protected:
    // Without a selected town the table takes the focus with no current row, as the windows'
    // lists do: Qt would frame the first row, and the first arrow key would pass over it.
    void focusInEvent(QFocusEvent *event) override
    {
        // Recorded before the base handler, which makes a cell current when none is.
        const bool hadCurrent = currentIndex().isValid();
        QTableWidget::focusInEvent(event);
        // The current index is undone only when none existed before and no row is selected, so
        // returning focus to an existing selection keeps it.
        if (!hadCurrent && selectionModel()->selectedRows().isEmpty())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

// Pixel advances of the widest town name and the widest province name; zero until measured.
struct NameWidths
{
    int town = 0;
    int province = 0;
};

// The advance of the widest town's name and of the widest province's, in the table's font on its
// screen. Shaping the 1,166 names takes longer than all the rest of opening a window, so it is
// done once for each font and resolution, and each province is measured once, not once a town.
NameWidths WidestNames(const QWidget *table)
{
    // A cache for the life of the program, shared by every lookup. Its key is the font's key, an
    // '@', and the horizontal logical DPI, so a change of font or resolution is measured afresh.
    static QHash<QString, NameWidths> measured;
    const QString key
        = table->font().key() + QLatin1Char('@') + QString::number(table->logicalDpiX());
    if (const auto found = measured.constFind(key); found != measured.constEnd())
        return *found;
    const QFontMetrics cell = table->fontMetrics();
    NameWidths widest;
    for (const towns::Town &town : towns::Towns())
        widest.town = std::max(widest.town, cell.horizontalAdvance(Qs(town.name)));
    for (const std::string_view province : towns::Provinces())
        widest.province = std::max(widest.province, cell.horizontalAdvance(Qs(province)));
    measured.insert(key, widest);
    return widest;
}

// Only ASCII a–z and A–Z count. ShowStatus uses this to explain an empty result after the user
// typed Latin letters.
bool HasLatinLetter(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

QLabel *Sentence(QWidget *parent, const QString &name, std::string_view text = {})
{
    // Each sentence label wraps, so long status text grows downward instead of widening the panel.
    QLabel *label = MakeLabel(parent, name, text);
    InReadingOrder(label);
    label->setWordWrap(true);
    return label;
}

} // namespace

QString ZoneInWords(seismic::HazardZone zone)
{
    // Low is handled after the switch, so any value the cases do not match also gets the last
    // word.
    switch (zone) {
    case seismic::HazardZone::VeryHigh:
        return Qs("خیلی زیاد");
    case seismic::HazardZone::High:
        return Qs("زیاد");
    case seismic::HazardZone::Moderate:
        return Qs("متوسط");
    case seismic::HazardZone::Low:
        break;
    }
    return Qs("کم");
}

QString ZoneAcceleration(seismic::HazardZone zone)
{
    // Fixed notation with two decimals, so an acceleration of 0.3 is written "0.30".
    return QString::number(seismic::DesignBaseAcceleration(zone), 'f', 2);
}

QString DescribeTown(const towns::Town &town)
{
    // No-break spaces inside the parenthesis: a wrapped line never parts "(A" from "= 0.35)";
    // the equation isolated left to right, or the Persian sentence would show it "0.35 = A".
    return Qs("%1، استان %2: پهنه با خطر نسبی %3 (\u2066A\u00A0=\u00A0%4\u2069)، ردیف %5")
        .arg(Qs(town.name), Qs(town.province), ZoneInWords(town.zone), ZoneAcceleration(town.zone),
            QString::number(town.row));
}

TownLookup::TownLookup(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TownLookup"));

    province_ = new QComboBox(this);
    province_->setObjectName(QStringLiteral("TownProvince"));
    InReadingOrder(province_);
    // The first entry's data is an empty string, which Refresh passes to SearchTowns as the
    // province and which ShowStatus reads as no province chosen. Every other entry carries its own
    // name as data.
    province_->addItem(Qs("همه استان‌ها"), QString());
    for (const std::string_view province : towns::Provinces())
        province_->addItem(Qs(province), Qs(province));
    // The width comes from 12 characters rather than from the longest province name.
    province_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    province_->setMinimumContentsLength(12);

    search_ = MakeTextBox(this, QStringLiteral("TownSearch"));
    search_->setPlaceholderText(Qs("بخشی از نام شهر را بنویسید"));
    search_->setClearButtonEnabled(true);
    // The search box and the table are both filtered, so eventFilter handles Enter and Down before
    // the widgets see them.
    search_->installEventFilter(this);

    table_ = new MatchTable(0, kColumnCount, this);
    table_->setObjectName(QStringLiteral("TownMatches"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // With tab navigation off, Tab leaves the table instead of moving from cell to cell, so the
    // tab order set at the end holds.
    table_->setTabKeyNavigation(false);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Row height is the font's line height plus 8 pixels; MatchTable's size hints count rows at
    // this height.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->installEventFilter(this);
    const char *headers[kColumnCount] = { "شهر", "استان", "خطر نسبی", "A", "ردیف" };
    for (int column = 0; column < kColumnCount; ++column)
        table_->setHorizontalHeaderItem(column, new QTableWidgetItem(Qs(headers[column])));
    table_->horizontalHeaderItem(kRow)->setToolTip(Qs(
        "شماره‌ای که در داده‌های برنامه همراه شهر آمده است و گمان می‌رود ردیف آن در پیوست 1 "
        "استاندارد باشد؛ برای یافتن شهر در پیوست."));

    // Columns as wide as their widest possible entry, measured once from the data.
    const QFontMetrics cell = table_->fontMetrics();
    // The header may use a different font from the cells, so each column starts from the width of
    // its own header text.
    const QFontMetrics header = table_->horizontalHeader()->fontMetrics();
    int widths[kColumnCount] = {};
    for (int column = 0; column < kColumnCount; ++column)
        widths[column] = header.horizontalAdvance(Qs(headers[column]));
    const NameWidths names = WidestNames(table_);
    widths[kTown] = std::max(widths[kTown], names.town);
    widths[kProvince] = std::max(widths[kProvince], names.province);
    // Every zone word the enum counts is measured, so the zone column fits the longest of them.
    for (int zone = 0; zone < seismic::kHazardZoneCount; ++zone)
        widths[kZone] = std::max(widths[kZone],
            cell.horizontalAdvance(ZoneInWords(static_cast<seismic::HazardZone>(zone))));
    widths[kAcceleration]
        = std::max(widths[kAcceleration], cell.horizontalAdvance(QStringLiteral("0.35")));
    widths[kRow] = std::max(widths[kRow], cell.horizontalAdvance(QStringLiteral("9999")));
    // For example, with a digit 7 pixels wide the padding is 2 × 7 + 8 = 22 pixels, added to every
    // column.
    const int padding = 2 * cell.horizontalAdvance(QLatin1Char('0')) + 8;
    for (int column = 0; column < kColumnCount; ++column)
        table_->setColumnWidth(column, widths[column] + padding);
    // The town's column takes what is left, and gives up room first when the table is narrow.
    table_->horizontalHeader()->setSectionResizeMode(kTown, QHeaderView::Stretch);
    // This minimum applies to every section: no column can be squeezed below the width of "0.35"
    // plus padding.
    table_->horizontalHeader()->setMinimumSectionSize(
        cell.horizontalAdvance(QStringLiteral("0.35")) + padding);

    status_ = Sentence(this, QStringLiteral("TownStatus"));
    status_->setStyleSheet(formkit::ColourStyle(formkit::kQuietColour));
    chosen_ = Sentence(this, QStringLiteral("TownChosen"));
    chosen_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    // Selectable with the mouse so the user can copy the town sentence.
    chosen_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QLabel *note = Sentence(this, QStringLiteral("TownNote"),
        "این فهرست برای یافتن پهنه کمکی است، نه مرجع: پیش از طراحی، پهنه را با پیوست 1 "
        "استاندارد 2800 بسنجید. پهنه‌ای که خودتان در فهرست پهنه‌ها برمی‌گزینید همیشه ملاک است.");
    note->setStyleSheet(formkit::ColourStyle(formkit::kCautionColour));

    QLabel *provinceLabel = MakeLabel(this, QStringLiteral("TownProvinceLabel"), "استان:");
    QLabel *searchLabel = MakeLabel(this, QStringLiteral("TownSearchLabel"), "نام شهر:");
    for (QLabel *label : { provinceLabel, searchLabel })
        InReadingOrder(label);
    provinceLabel->setBuddy(province_);
    searchLabel->setBuddy(search_);

    auto *choices = new QHBoxLayout;
    choices->addWidget(searchLabel);
    choices->addWidget(search_, 3);
    choices->addSpacing(8);
    choices->addWidget(provinceLabel);
    choices->addWidget(province_, 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(choices);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    layout->addWidget(chosen_);
    layout->addWidget(note);

    // Any edit of the search text or change of province rebuilds the list. Selection changes
    // update current_, and a double-click chooses.
    connect(search_, &QLineEdit::textChanged, this, &TownLookup::Refresh);
    connect(province_, &QComboBox::currentIndexChanged, this, &TownLookup::Refresh);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &TownLookup::SelectionChanged);
    connect(table_, &QTableWidget::cellDoubleClicked, this, &TownLookup::Choose);
    // Focus given to the panel lands in the search box; Tab then moves to the province list and
    // then to the table.
    setFocusProxy(search_);
    setTabOrder(search_, province_);
    setTabOrder(province_, table_);
    // Called once so the table and status line are filled before the panel is first shown.
    Refresh();
}

bool TownLookup::selectTown(const towns::Town &town)
{
    // Whole Town values are compared, so a town is found only if that same entry is among the
    // current matches.
    const auto at = std::find(matches_.begin(), matches_.end(), town);
    if (at == matches_.end())
        return false;
    // The row index equals the position in matches_, because Refresh fills rows in that order.
    SelectRow(static_cast<int>(at - matches_.begin()));
    return true;
}

void TownLookup::SelectRow(int row, bool byUser)
{
    // Through the selection model: QTableView::selectRow() finds the row's cell from the
    // viewport's width, and a table not yet laid out right to left has none there.
    const QModelIndex cell = table_->model()->index(row, kTown);
    // selecting_ is true only during this call. SelectionChanged runs synchronously from
    // setCurrentIndex, so it counts the town as the user's pick only when byUser is set.
    selecting_ = !byUser;
    table_->selectionModel()->setCurrentIndex(
        cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    selecting_ = false;
    // Keeps the row in view, for example when Refresh selects again a town far down a long list.
    table_->scrollTo(cell);
}

bool TownLookup::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses on the two watched widgets are handled here; every other event takes the
    // default path.
    if (event->type() != QEvent::KeyPress || (watched != search_ && watched != table_))
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        Choose();
        return true; // not on to the dialog's buttons
    }
    // Down from the search box into the list, onto its first town: the user's own step.
    if (watched == search_ && key == Qt::Key_Down && !matches_.empty()) {
        table_->setFocus(Qt::TabFocusReason);
        // When a row is already current, Down only moves focus and keeps that row. When none is,
        // the first row is selected as the user's own pick, so a following Enter chooses it.
        if (!current_)
            SelectRow(0, true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TownLookup::Refresh()
{
    matches_ = towns::SearchTowns(
        search_->text().toStdString(), province_->currentData().toString().toStdString());
    {
        // The selection model's signals are blocked during the rebuild, so clearing the selection
        // does not reset current_. SelectionChanged is called once afterwards instead.
        const QSignalBlocker quiet(table_->selectionModel());
        // Repainting is suspended while every matching row is inserted as five new items.
        table_->setUpdatesEnabled(false);
        table_->selectionModel()->clear();
        table_->clearContents();
        table_->setRowCount(static_cast<int>(matches_.size()));
        for (int row = 0; row < table_->rowCount(); ++row) {
            const towns::Town &town = matches_[static_cast<std::size_t>(row)];
            const QString texts[kColumnCount] = { Qs(town.name), Qs(town.province),
                ZoneInWords(town.zone), ZoneAcceleration(town.zone), QString::number(town.row) };
            for (int column = 0; column < kColumnCount; ++column) {
                auto *item = new QTableWidgetItem(texts[column]);
                // The acceleration and row columns, at kAcceleration and after it, are centred;
                // the names and zone words keep the default alignment.
                if (column >= kAcceleration)
                    item->setTextAlignment(Qt::AlignCenter);
                table_->setItem(row, column, item);
            }
        }
        table_->setUpdatesEnabled(true);
    }

    // The selected town stays selected while it is still listed.
    if (!current_ || !selectTown(*current_))
        SelectionChanged();
    // Runs even when SelectionChanged returned early because the town was unchanged, so the count
    // always describes the new list.
    ShowStatus();
}

void TownLookup::ShowStatus()
{
    // A province counts as chosen when the combo's data is not empty, which is every entry but the
    // first.
    const bool province = !province_->currentData().toString().isEmpty();
    // The empty-list cases are tested first: no input at all, then a search with Latin letters,
    // then a plain miss. Only after them comes the count, with a prompt to pick while nothing is
    // selected.
    if (matches_.empty() && search_->text().trimmed().isEmpty() && !province)
        status_->setText(Qs("نام شهر را بنویسید یا استانی را برگزینید."));
    else if (matches_.empty() && HasLatinLetter(search_->text()))
        status_->setText(Qs("شهری با این نام پیدا نشد؛ نام شهرها در این فهرست با حروف فارسی "
                            "نوشته شده است (مانند «تبریز»)، نه با حروف لاتین."));
    else if (matches_.empty())
        status_->setText(province ? Qs("شهری با این نام در این استان پیدا نشد.")
                                  : Qs("شهری با این نام پیدا نشد."));
    else if (current_)
        status_->setText(Qs("%1 شهر").arg(matches_.size()));
    else
        status_->setText(Qs("%1 شهر؛ شهر خود را در فهرست برگزینید.").arg(matches_.size()));
}

void TownLookup::SelectionChanged()
{
    std::optional<towns::Town> town;
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    // The row is checked against matches_, so a selected row beyond the list yields no town.
    if (!rows.isEmpty() && static_cast<std::size_t>(rows.front().row()) < matches_.size())
        town = matches_[static_cast<std::size_t>(rows.front().row())];
    // An unchanged town stops here. For example, when Refresh selects the same town again,
    // pickedByUser_ keeps its earlier value.
    if (town == current_)
        return;
    current_ = town;
    // A town selected by the program, while selecting_ is true, is not counted as the user's pick.
    pickedByUser_ = current_ && !selecting_;
    chosen_->setText(current_ ? DescribeTown(*current_) : QString());
    ShowStatus();
    emit currentTownChanged();
}

void TownLookup::Choose()
{
    // With one match and nothing selected, the lone row is selected first so that current_ is set
    // for the test below.
    if (matches_.size() == 1 && !current_)
        SelectRow(0);
    // A town is chosen when the user picked its row, or when it is the only match, whoever
    // selected it.
    if (current_ && (pickedByUser_ || matches_.size() == 1)) {
        emit townChosen();
        return;
    }
    // With no matches, Enter does nothing.
    if (matches_.empty())
        return;
    // Several towns of that name, and the user has picked none: not the first one listed, which
    // may lie in another province and zone, but the list, for the user to pick from.
    table_->setFocus(Qt::OtherFocusReason);
    // This prompt stays in the status line until the next ShowStatus replaces it.
    status_->setText(Qs("%1 شهر با این نام هست؛ شهر خود را با کلیدهای بالا و پایین یا موس در "
                        "فهرست برگزینید و سپس Enter را بزنید.")
                         .arg(matches_.size()));
}

TownLookupDialog::TownLookupDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TownLookupDialog"));
    setWindowTitle(Qs("یافتن پهنه از نام شهر"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lookup_ = new TownLookup(this);
    ok_ = MakeButton(this, QStringLiteral("TownOk"), "انتخاب این شهر", "");
    QPushButton *cancel = MakeButton(this, QStringLiteral("TownCancel"), "انصراف", "");
    for (QPushButton *button : { ok_, cancel })
        InReadingOrder(button);
    // Disabled until currentTownChanged reports a selected town.
    ok_->setEnabled(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lookup_, 1);
    layout->addLayout(buttons);

    connect(lookup_, &TownLookup::currentTownChanged, this,
        [this] { ok_->setEnabled(lookup_->currentTown().has_value()); });
    connect(lookup_, &TownLookup::townChosen, this, &TownLookupDialog::Accept);
    connect(ok_, &QPushButton::clicked, this, &TownLookupDialog::Accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The dialog starts at its preferred size, which includes MatchTable's twelve rows, but is
    // capped at the screen's available area less 20 by 60. For example, a 1366 by 728 area caps it
    // at 1346 by 668.
    QSize size = sizeHint();
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() - QSize(20, 60));
    resize(size);
    // The panel's focus proxy passes this focus on to the search box.
    lookup_->setFocus(Qt::OtherFocusReason);
}

void TownLookupDialog::Accept()
{
    // The current town is read again here rather than taken from the signal; with none, the dialog
    // stays open.
    chosen_ = lookup_->currentTown();
    if (chosen_)
        accept();
}

std::optional<towns::Town> TownLookupDialog::Choose(QWidget *parent)
{
    // exec runs a nested event loop until accept or reject, and the town is read before the
    // dialog, which lives on the stack, is destroyed on return.
    TownLookupDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenTown();
}

} // namespace towns
