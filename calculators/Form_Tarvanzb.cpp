/*
 * Computes the reflection coefficient B for one typed period and soil, and shows the whole design
 * spectrum beside it as a table and a plot that can be copied or saved. UpdateSpectrum runs
 * whenever the soil, hazard class or step changes. It rebuilds the table and the curves, and
 * caches clipboardText_ and fileText_. CopySpectrum and SaveSpectrum read only those caches, so
 * they always match the last rebuild. UpdateMarker follows the typed period and moves only the
 * plot's marker. Command1_Click computes the single value through CalculateReflection, separately
 * from the table.
 */
#include "calculators/Form_Tarvanzb.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "calculators/list_texts.h"
#include "calculators/reflection.h"
#include "calculators/reflection_table.h"
#include "formkit/colours.h"
#include "formkit/columns.h"
#include "formkit/curve_chart.h"
#include "formkit/files.h"
#include "seismic/parse.h"

namespace calculators {
namespace {

// The text passed as the fourth argument to each of the three calculation buttons.
constexpr std::string_view kRun = "اجراء  برنامه   ";

// The spectrum table's own texts.
constexpr std::string_view kSpectrumTitle
    = "طيف طرح نوع زمين انتخاب شده براي زمان تناوب 0 تا 4.5 ثانيه";
constexpr std::string_view kClassCaption = "خطر نسبي پهنه براي N :";
constexpr std::string_view kClassTip
    = "ثابت هاي ضريب اصلاح طيف N در جدول؛ محاسبه تک مقداري بالا هميشه خطر نسبي خيلي زياد و "
      "زياد را به کار مي برد";
constexpr std::string_view kStepCaption = "گام زمان تناوب :";
// The entries keep the order of kSpectrumSteps, because UpdateSpectrum looks up the step by this
// combo box's index.
constexpr std::array<std::string_view, 3> kStepEntries = {
    "0.01 ثانيه",
    "0.05 ثانيه",
    "0.1 ثانيه",
};
constexpr int kDefaultStep = 1; // 0.05 s
constexpr std::string_view kCopyCaption = "کپي جدول (T و B)";
constexpr std::string_view kCopyTip
    = "ستون هاي T و B را با جداکننده Tab در حافظه مي گذارد تا در برنامه تحليل يا صفحه گسترده "
      "چسبانده شود";
constexpr std::string_view kSaveCaption = "ذخيره فايل طيف ...";
constexpr std::string_view kSaveTip
    = "فايل متني طيف براي تعريف تابع طيف از فايل در برنامه تحليل: هر سطر يک زوج T B، بدون سطر "
      "عنوان";
constexpr std::string_view kNoSoil
    = "جدول و نمودار طيف خالي است زيرا نوع زمين انتخاب نشده است؛ لطفا نوع زمين را انتخاب "
      "نماييد.";
constexpr std::string_view kCopied = "ستون هاي T و B جدول طيف در حافظه کپي شد.";
constexpr std::string_view kSaved = "فايل طيف ذخيره شد: ";
constexpr std::string_view kNotSaved = "فايل طيف ذخيره نشد و فايلي تغيير نکرد: ";
constexpr std::string_view kNothingToSave = "جدول طيف خالي است؛ ابتدا نوع زمين را انتخاب نماييد.";
constexpr std::string_view kFileFilter = "فايل متني طيف (*.txt);;همه فايل ها (*)";

// The soil names in the plot's caption line.
constexpr std::array<std::string_view, 5> kSoilNames = {
    "زمين نوع I",
    "زمين نوع II",
    "زمين نوع III",
    "زمين نوع IV (خطر نسبي متوسط و کم)",
    "زمين نوع IV (خطر نسبي زياد و خيلي زياد)",
};

// Each curve's colour, used for its line on the plot.
const QColor kColourB(0xc6, 0x28, 0x28);
const QColor kColourB1(0x15, 0x65, 0xc0);
const QColor kColourN(0x2e, 0x7d, 0x32);

// Fills the combo box in the order of entries, so its current index equals the entry's index;
// UpdateSpectrum casts that index to the hazard class.
QComboBox *MakeChoice(
    QWidget *parent, const QString &name, std::span<const std::string_view> entries)
{
    auto *choice = new QComboBox(parent);
    choice->setObjectName(name);
    for (std::string_view entry : entries)
        choice->addItem(formkit::Qs(entry));
    return choice;
}

} // namespace

using formkit::MakeButton;
using formkit::MakeLabel;
using formkit::MakeResultBox;

Form_Tarvanzb::Form_Tarvanzb(QWidget *parent)
    : FormWindow(parent, QStringLiteral("Form_Tarvanzb"),
        "  محاسبه ضريب بازتاب ساختمان با داشتن زمان تناوب براساس آيين نامه 2800 ايران "
        "ويرايش 4 جهت تحليل ديناميکي سازه  :  تحليل طيفي   ")
{
    chart_ = new formkit::SpectrumChart(this, QStringLiteral("SpectrumChart"), QSize(700, 340));
    // The T axis ends at kSpectrumLastPeriod divided by 100, so the constant counts hundredths of
    // a second; UpdateMarker applies the same bound.
    chart_->setAxes({ QStringLiteral("T (s)"), 0, kSpectrumLastPeriod / 100.0, 0.5 },
        { QStringLiteral("B , B1 , N"), 0, 3.5, 0.5 });
    // The whole spectrum: the plot under the single calculation, and on the left, as high as
    // both, a panel with the choices, the table and the two actions; on a narrow screen the
    // panel stands under the plot.
    auto *single = new QVBoxLayout;
    single->addLayout(MakeSingleCalculation());
    single->addWidget(chart_, 1);
    auto *columns = new formkit::ColumnsLayout;
    columns->setColumnGap(8);
    columns->addColumn(single, 1);
    columns->addColumn(MakeSpectrumPanel());
    body()->addLayout(columns, 1);
    // Called only after MakeSingleCalculation has created command1_.
    SetCalculateButton(command1_);

    connect(command1_, &QPushButton::clicked, this, &Form_Tarvanzb::Command1_Click);
    // A change of soil, hazard class or step rebuilds the whole table; a typed period only moves
    // the marker.
    connect(list3_, &QListWidget::itemSelectionChanged, this, &Form_Tarvanzb::UpdateSpectrum);
    connect(hazardClass_, &QComboBox::currentIndexChanged, this, &Form_Tarvanzb::UpdateSpectrum);
    connect(step_, &QComboBox::currentIndexChanged, this, &Form_Tarvanzb::UpdateSpectrum);
    connect(text1_, &QLineEdit::textChanged, this, &Form_Tarvanzb::UpdateMarker);
    connect(copy_, &QPushButton::clicked, this, &Form_Tarvanzb::CopySpectrum);
    connect(save_, &QPushButton::clicked, this, &Form_Tarvanzb::SaveSpectrum_Click);
    // The text box starts empty, so Form_Load's setText fires the textChanged signal already
    // connected above; that places the marker at 0.1 s without a separate call.
    Form_Load();
    // Called once by hand because no selection has changed yet. With no soil selected, it leaves
    // the table empty and shows the notice.
    UpdateSpectrum();
    // Laid out for a typical result before the first calculation.
    ReserveRoomFor(CalculateReflection({ "1.25", 1 }), ReflectionTexts);
}

// The instructions, the period and the soil list; beside them the results and the buttons.
QLayout *Form_Tarvanzb::MakeSingleCalculation()
{
    // Inputs: instructions, the period, the soil list.
    auto *inputs = new QVBoxLayout;
    auto *label11 = MakeLabel(
        this, QStringLiteral("Label1(1)"), "لطفا زمان تناوب را با افزايش 5./.  يا 0/1حداکثر   ");
    auto *label12 = MakeLabel(this, QStringLiteral("Label1(2)"),
        "  تا عدد 4/5 وارد کنيد و ضريب بازتاب محاسبه شده را در کنار زمان "
        "تناوب يادداشت نماييد  ");
    label12->setWordWrap(true);
    inputs->addWidget(label11);
    inputs->addWidget(label12);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(MakeLabel(this, QStringLiteral("Label1(0)"), "زمان تناوب T(s )"));
    text1_ = formkit::MakeTextBox(this, QStringLiteral("Text1"));
    text1_->setLayoutDirection(Qt::LeftToRight);
    periodRow->addWidget(text1_);
    inputs->addLayout(periodRow);
    inputs->addWidget(
        MakeLabel(this, QStringLiteral("Label7(1)"), "لطفا نوع زمين را انتخاب نماييد"));
    list3_ = formkit::MakeList(this, QStringLiteral("List3"), kReflectionSoilEntries);
    list3_->setMinimumHeight(110);
    inputs->addWidget(list3_);
    inputs->addStretch();

    // Results, then the three buttons.
    auto *results = new QVBoxLayout;
    for (const char *name : { "Text2", "Text4", "Text8", "Text3", "Text6" })
        results->addWidget(MakeResultBox(this, QString::fromLatin1(name)));
    // Kept in a member because the constructor both connects it and makes it the calculate button.
    command1_ = MakeButton(this, QStringLiteral("Command1"), " ( B )محاسبه ضريب بازتاب", kRun);
    results->addWidget(command1_);
    results->addWidget(MakeButton(this, QStringLiteral("Command2"),
        "(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي "
        "زياد ",
        kRun));
    results->addWidget(MakeButton(this, QStringLiteral("Command3"),
        "(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي کم و متوسط  ", kRun));
    results->addStretch();

    // Right to left: the first column stands on the right; on a narrow screen the inputs first.
    auto *columns = new formkit::ColumnsLayout;
    // Results form the first column and inputs the second; the wrapped order {1, 0} puts the
    // inputs first on a narrow screen.
    columns->addColumn(results, 1);
    columns->addColumn(inputs, 1);
    columns->setWrappedOrder({ 1, 0 });
    return columns;
}

// The choices of the table, the table, and its two actions.
QLayout *Form_Tarvanzb::MakeSpectrumPanel()
{
    auto *panel = new QVBoxLayout;
    QLabel *title = MakeLabel(this, QStringLiteral("SpectrumTitle"), kSpectrumTitle);
    title->setWordWrap(true);
    title->setStyleSheet(
        QStringLiteral("font-weight: bold; ") + formkit::ColourStyle(formkit::kHeadingColour));
    panel->addWidget(title);
    auto *choices = new QGridLayout;
    QLabel *classLabel = MakeLabel(this, QStringLiteral("SpectrumClassLabel"), kClassCaption);
    hazardClass_ = MakeChoice(this, QStringLiteral("SpectrumClass"), seismic::kHazardClassTexts);
    for (QWidget *widget : std::initializer_list<QWidget *> { classLabel, hazardClass_ })
        widget->setToolTip(formkit::Qs(kClassTip));
    step_ = MakeChoice(this, QStringLiteral("SpectrumStep"), kStepEntries);
    step_->setCurrentIndex(kDefaultStep);
    choices->addWidget(classLabel, 0, 0);
    choices->addWidget(hazardClass_, 0, 1);
    QLabel *stepLabel = MakeLabel(this, QStringLiteral("SpectrumStepLabel"), kStepCaption);
    choices->addWidget(stepLabel, 1, 0);
    choices->addWidget(step_, 1, 1);
    choices->setColumnStretch(1, 1);
    panel->addLayout(choices);

    // The header order T, B1, N, B must match the order in which UpdateSpectrum fills each row's
    // cells.
    table_ = new QTableWidget(0, 4, this);
    table_->setObjectName(QStringLiteral("SpectrumTable"));
    table_->setHorizontalHeaderLabels({ QStringLiteral("T (s)"), QStringLiteral("B1"),
        QStringLiteral("N"), QStringLiteral("B") });
    table_->verticalHeader()->setVisible(false);
    // Each row is one line of text tall plus 6 pixels.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The fixed width keeps the panel from taking width away from the plot as the window grows.
    table_->setFixedWidth(340);
    panel->addWidget(table_, 1);

    copy_ = MakeButton(this, QStringLiteral("SpectrumCopy"), kCopyCaption, kCopyTip);
    save_ = MakeButton(this, QStringLiteral("SpectrumSave"), kSaveCaption, kSaveTip);
    // The panel's own sentences read in the window's direction.
    for (QWidget *own : std::initializer_list<QWidget *> {
             title, classLabel, stepLabel, hazardClass_, step_, copy_, save_ })
        formkit::InReadingOrder(own);
    auto *actions = new QHBoxLayout;
    actions->addWidget(copy_);
    actions->addWidget(save_);
    panel->addLayout(actions);

    return panel;
}

void Form_Tarvanzb::Form_Load()
{
    text1_->setText(QStringLiteral("0.1"));
}

void Form_Tarvanzb::Command1_Click()
{
    // No soil is still passed on to CalculateReflection. The notice is added only when Present
    // returns true.
    const std::optional<int> soil = formkit::SelectedIndex(list3_);
    const auto outcome = CalculateReflection({ formkit::Utf8(text1_), soil });
    if (Present(outcome, ReflectionTexts) && !soil)
        ShowNotice(formkit::Qs(kNoSoil)); // the table beside stays empty: say why
}

void Form_Tarvanzb::UpdateSpectrum()
{
    const std::optional<int> soil = formkit::SelectedIndex(list3_);
    // currentIndex is -1 when the combo box has no current item; max turns that into 0. The cast
    // relies on the entries following the order of the hazard-class values.
    const auto hazardClass
        = static_cast<seismic::HazardClass>(std::max(0, hazardClass_->currentIndex()));
    // The same guard applies here; the index then picks a step from kSpectrumSteps.
    const int step = kSpectrumSteps[static_cast<std::size_t>(std::max(0, step_->currentIndex()))];
    // The table does not depend on the typed period.
    const std::vector<SpectrumRow> rows = SpectrumTable(soil, hazardClass, step);

    // Setting the row count drops any rows left over from a longer table, and setItem replaces the
    // old cells, so nothing needs clearing first.
    table_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SpectrumRow &row = rows[i];
        int column = 0;
        for (const std::string *text : { &row.textT, &row.textB1, &row.textN, &row.textB }) {
            auto *item = new QTableWidgetItem(formkit::Qs(*text));
            item->setTextAlignment(Qt::AlignCenter);
            table_->setItem(static_cast<int>(i), column++, item);
        }
    }
    // The caches and the buttons follow the same rows. An empty table disables both buttons, and
    // CopySpectrum and SaveSpectrum still check for empty text themselves.
    clipboardText_ = SpectrumClipboardText(rows);
    fileText_ = SpectrumFileText(rows);
    copy_->setEnabled(!rows.empty());
    save_->setEnabled(!rows.empty());

    // The plot draws the rows themselves: the straight pieces between them are the spectrum the
    // analysis program interpolates from the file.
    chart_->clearCurves();
    // With no rows, the curves are already cleared; the caption is emptied too, so the plot shows
    // nothing stale.
    if (rows.empty()) {
        chart_->setCaption({});
        ShowNotice(formkit::Qs(kNoSoil));
        return;
    }
    QList<QPointF> b1, n, b;
    for (const SpectrumRow &row : rows) {
        b1.append(QPointF(row.T, row.B1));
        n.append(QPointF(row.T, row.N));
        b.append(QPointF(row.T, row.B));
    }
    chart_->addCurve({ QStringLiteral("B1"), kColourB1, b1, {}, 0 });
    chart_->addCurve({ QStringLiteral("N"), kColourN, n, {}, 0 });
    chart_->addCurve({ QStringLiteral("B"), kColourB, b, {}, 0 });
    // Here soil is dereferenced, so this line is reached only with rows not empty; the soil name
    // indexes kSoilNames.
    chart_->setCaption(formkit::Qs(kSoilNames[static_cast<std::size_t>(*soil)])
        + QStringLiteral(" ، ") + hazardClass_->currentText().trimmed());
    // Clears the status line only while it still shows the no-soil notice, so any other message
    // stays.
    if (statusLine()->text() == formkit::Qs(kNoSoil))
        ClearMessage();
}

void Form_Tarvanzb::UpdateMarker()
{
    // The typed period, where the plot has room for it; a text that is no number marks nothing.
    const auto period = seismic::ParseSingle(formkit::Utf8(text1_));
    // get_if yields null when the parsed result is not a number. A negative period, or one past
    // the axis end, clears the marker.
    const float *T = std::get_if<float>(&period);
    if (T && *T >= 0.0f && *T <= kSpectrumLastPeriod / 100.0f)
        chart_->setMarker(*T, QStringLiteral("T"));
    else
        chart_->setMarker(std::nullopt);
}

void Form_Tarvanzb::CopySpectrum()
{
    // With nothing cached, the click does nothing and shows no message.
    if (clipboardText_.empty())
        return;
    QGuiApplication::clipboard()->setText(formkit::Qs(clipboardText_));
    ShowNotice(formkit::Qs(kCopied));
}

void Form_Tarvanzb::SaveSpectrum_Click()
{
    const QString path = formkit::AskSavePath(this, formkit::Qs(kSaveCaption),
        QStringLiteral("spectrum.txt"), formkit::Qs(kFileFilter), QStringLiteral("txt"));
    // An empty path writes nothing and shows no message.
    if (!path.isEmpty())
        SaveSpectrum(path);
}

// Returns true only when the file was written. An empty table or a failed write shows an error and
// returns false.
bool Form_Tarvanzb::SaveSpectrum(const QString &path)
{
    if (fileText_.empty()) {
        ShowError(formkit::Qs(kNothingToSave));
        return false;
    }
    const formkit::WriteOutcome outcome
        = formkit::WriteWholeFile(path, QByteArray::fromStdString(fileText_), true);
    if (!outcome.written) {
        ShowError(formkit::Qs(kNotSaved) + formkit::IsolatedPath(path) + QStringLiteral(" ؛ ")
            + outcome.error);
        return false;
    }
    // The notice repeats the path so the user can see where the file went.
    ShowNotice(formkit::Qs(kSaved) + formkit::IsolatedPath(path));
    return true;
}

} // namespace calculators
