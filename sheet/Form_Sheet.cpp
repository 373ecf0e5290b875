/*
 * Builds the building sheet window and runs its calculation. The constructor lays out the site
 * block, one column per direction, the results table, the cover fields and the button row, then
 * connects every input to one edit handler. Command1_Click reads the controls into SheetInputs and
 * runs CalculateSheet. It then either blanks the table and shows the refusal, or writes the texts
 * and keeps a Calculated snapshot of the inputs, town, result and texts. Later edits are compared
 * against that snapshot by ResultsAnswerInputs, ResultsComplete and FollowInputs, which decide
 * whether copying the load patterns and printing the report are allowed; filling_ silences the
 * edit handler while a project fills the controls.
 */
#include "sheet/Form_Sheet.h"

#include <algorithm>

#include <QCalendar>
#include <QClipboard>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "calculators/list_texts.h"
#include "formkit/colours.h"
#include "formkit/columns.h"
#include "formkit/form_rows.h"
#include "formkit/print_flow.h"
#include "seismic/seismic.h"
#include "sheet/sheet_report.h"
#include "towns/town_button.h"
#include "towns/town_lookup.h"
#include "version.h"

namespace sheet {
namespace {

using formkit::AddButtonRow;
using formkit::AddHeader;
using formkit::AddInputRow;
using formkit::AddLabelledList;
using formkit::ButtonSpec;
using formkit::kPleaseClick;
using formkit::MakeLabel;
using formkit::Qs;
using formkit::SelectedIndex;

// Shown in the town label while no town is chosen, both at start and whenever TownLine is given no
// town.
constexpr std::string_view kNoTown = "شهری برگزیده نشده است.";
// Shown once, when an edit makes the table stop answering the inputs, and as Command3_Click's
// error in the same case; the edit handler compares the status text with it so that a further edit
// does not clear it.
constexpr std::string_view kOutOfDate
    = "ورودی‌ها پس از محاسبه تغییر کرده‌اند و جدول نتایج مربوط به ورودی‌های پیشین است؛ برای کپی "
      "یا چاپ، برگه را دوباره با دکمه «محاسبه برگه در دو جهت» حساب کنید.";
// SayCalculated shows this only when the result is Complete; otherwise UnansweredSentence takes
// its place.
constexpr std::string_view kCalculated
    = "برگه حساب شد؛ نتایج دو جهت در جدول «نتایج» زیر ورودی‌ها آمده است.";

// Joins the names in order with the Persian comma and a space, so {"a", "b"} gives "a، b"; an
// empty vector gives an empty string.
QString Listed(const std::vector<std::string> &names)
{
    QStringList all;
    for (const std::string &name : names)
        all << Qs(name);
    return all.join(QStringLiteral("، "));
}

// The status sentence for a result that is not Complete: the unanswered lists by name, then the
// rule that dependent values show a dash and copying and printing wait until every list is
// answered.
QString UnansweredSentence(const SheetResult &result)
{
    return Qs("این فهرست‌ها پاسخ داده نشده‌اند: ")
        + Listed(UnansweredNames(result))
        + Qs(
            "؛ مقادیری که به آنها بسته است «—» است و کپی و چاپ تا پاسخ همه فهرست‌ها انجام "
            "نمی‌شود.");
}

// Every label made through this function is put in right-to-left reading order; the table's value
// labels use MakeLabel directly and skip this step.
QLabel *OwnLabel(QWidget *parent, const QString &name, std::string_view text)
{
    QLabel *label = MakeLabel(parent, name, text);
    formkit::InReadingOrder(label);
    return label;
}

// Bold, in a colour of its own. Fonts and palettes, not style sheets: the window has many labels
// and opens in a few milliseconds only without the style-sheet engine.
void Emphasise(QLabel *label, std::optional<QColor> colour = std::nullopt, double scale = 1.0)
{
    QFont font = label->font();
    font.setBold(true);
    // The scale multiplies the current point size, so 1.15 on a 10-point font gives 11.5 points,
    // and the default 1.0 keeps the size.
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    // Only a given colour touches the palette; without one, the label keeps the text colour it
    // inherits.
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, *colour);
        label->setPalette(palette);
    }
}

// Headings are 15 percent larger than the label font and use kHeadingColour, while the table's
// section titles keep the usual size and use kSectionColour.
QLabel *Heading(QWidget *parent, const QString &name, std::string_view text)
{
    QLabel *label = OwnLabel(parent, name, text);
    Emphasise(label, QColor(formkit::kHeadingColour), 1.15);
    return label;
}

// The day of printing in the Iranian calendar, with the Gregorian date beside it.
std::string Today()
{
    const QDate today = QDate::currentDate();
    const QString gregorian = today.toString(Qt::ISODate);
    const QCalendar jalali(QCalendar::System::Jalali);
    // Where this Qt build has no Jalali calendar, only the ISO Gregorian date is returned.
    if (!jalali.isValid())
        return gregorian.toStdString();
    const QCalendar::YearMonthDay day = jalali.partsFromDate(today);
    // The month and day are padded to two digits, so year 1403, month 1, day 7 prints as
    // 1403/01/07.
    const QString shamsi = QStringLiteral("%1/%2/%3")
                               .arg(day.year)
                               .arg(day.month, 2, 10, QLatin1Char('0'))
                               .arg(day.day, 2, 10, QLatin1Char('0'));
    // The Jalali date comes first and the ISO Gregorian date second, each followed by the name of
    // its calendar.
    return (shamsi + Qs(" هجری شمسی، ") + gregorian + Qs(" میلادی")).toStdString();
}

} // namespace

// The order of the body is the order on screen: title, site, the direction columns, results,
// cover. WatchForChanges comes after every control exists because it connects only to the
// QListWidgets found among the children at that moment. UpdateTitle runs last, so the title
// carries the [*] marker from the start.
Form_Sheet::Form_Sheet(QWidget *parent)
    : FormWindow(parent, QStringLiteral("Form_Sheet"), kSheetTitle)
{
    formkit::InReadingOrder(AddHeader(body(), this, "SheetTitle", kSheetTitle));
    body()->addLayout(MakeSite());
    // One column per direction with equal stretch, so X and Y get the same width.
    auto *directions = new formkit::ColumnsLayout;
    for (int direction = 0; direction < kSheetDirections; ++direction)
        directions->addColumn(MakeDirection(direction), 1);
    body()->addLayout(directions);
    body()->addLayout(MakeResults());
    body()->addLayout(MakeCover());
    body()->addStretch();
    MakeButtons();
    WatchForChanges();
    UpdateTitle();
}

// H and W, the infill and the increase; the zone with the town lookup and the hazard class; the
// soil and the importance.
QLayout *Form_Sheet::MakeSite()
{
    auto *site = new QVBoxLayout;
    site->addWidget(Heading(this, QStringLiteral("SiteHeading"), "ساختمان و ساختگاه"));
    auto *first = new QVBoxLayout;
    text1_ = AddInputRow(first, this, "Label1(0)", kSheetHeightCaption, kSheetHeightBox).box;
    text2_ = AddInputRow(first, this, "Label1(2)", kSheetWeightCaption, kSheetWeightBox).box;
    // lists_ is indexed by list number, so List1 lands in lists_[1]; ReadInputs and Fill read and
    // write the same slots.
    lists_[1] = AddLabelledList(first, this, "Label7(0)",
        "آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند", "List1", seismic::kInfillTexts, 2)
                    .list;
    first->addWidget(OwnLabel(this, QStringLiteral("Label7(5)"),
        "افزایش 25 درصد زمان تناوب تجربی، جایی که T(Etabs)\u200E داده نشده است"));
    // List7 is built by hand rather than through AddLabelledList, because its caption is the
    // separate label above and it carries a tooltip; it is fitted to two rows.
    lists_[7] = formkit::MakeList(this, QStringLiteral("List7"), seismic::kIncreaseTexts);
    lists_[7]->setToolTip(Qs(seismic::kIncreaseTooltip));
    formkit::FitRows(lists_[7], 2);
    first->addWidget(lists_[7]);
    first->addStretch();

    auto *second = new QVBoxLayout;
    lists_[2] = AddLabelledList(second, this, "Label2(0)",
        "      نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا  ", "List2", seismic::kHazardZoneTexts,
        4)
                    .list;
    lists_[8] = AddLabelledList(second, this, "Label7(6)", "لطفا نوع پهنه را انتخاب نماييد",
        "List8", seismic::kHazardClassTexts, 2)
                    .list;
    auto *town = new QHBoxLayout;
    // The town line starts with the no-town text and the clear button starts disabled; SetTown
    // keeps both in step with town_.
    townLabel_ = OwnLabel(this, QStringLiteral("SheetTown"), kNoTown);
    townLabel_->setWordWrap(true);
    townLabel_->setContentsMargins(12, 0, 0, 0); // as the notes of the results, below
    townClear_ = formkit::MakeButton(this, QStringLiteral("TownClear"), "حذف شهر",
        "شهر برگزیده را از برگه برمی‌دارد؛ پهنه و نوع پهنه همان که برگزیده‌اید می‌ماند.");
    formkit::InReadingOrder(townClear_);
    townClear_->setAutoDefault(false);
    townClear_->setEnabled(false);
    // Clearing goes through SetTown, so the label, the clear button, the changed mark and the
    // out-of-date check are all updated together.
    connect(townClear_, &QPushButton::clicked, this, [this] { SetTown(std::nullopt); });
    town->addWidget(townLabel_, 1);
    town->addWidget(townClear_);
    // Inserting at the zone list's index plus one puts the town row directly under the zone list,
    // above the hazard class label and list that were already appended.
    second->insertLayout(second->indexOf(lists_[2]) + 1, town);
    // The town button receives the zone and hazard-class lists, together with a callback that
    // hands the chosen town to SetTown.
    towns::AddTownButton(
        this, second, lists_[2], lists_[8], [this](const towns::Town &chosen) { SetTown(chosen); });
    second->addStretch();

    auto *third = new QVBoxLayout;
    lists_[3] = AddLabelledList(third, this, "Label7(1)", "لطفا تيپ زمين را انتخاب نماييد", "List3",
        seismic::kSoilTypeTexts, 5)
                    .list;
    lists_[4] = AddLabelledList(third, this, "Label7(2)", "ضريب اهميت ساختمان را انتخاب کنيد ",
        "List4", seismic::kImportanceGroupTexts, 4)
                    .list;
    third->addStretch();

    // Three equal columns: building and period increase; zone, town and hazard class; soil and
    // importance.
    auto *columns = new formkit::ColumnsLayout;
    columns->addColumn(first, 1);
    columns->addColumn(second, 1);
    columns->addColumn(third, 1);
    site->addLayout(columns);
    return site;
}

// One direction's systems and its analytical period.
QLayout *Form_Sheet::MakeDirection(int direction)
{
    // direction indexes the per-direction arrays, so it must lie in 0 to kSheetDirections - 1.
    const auto slot = static_cast<std::size_t>(direction);
    const QString name = Qs(kSheetDirectionNames[slot]);
    auto *column = new QVBoxLayout;
    column->addWidget(Heading(
        this, QStringLiteral("Heading") + name, "جهت " + std::string(kSheetDirectionNames[slot])));
    // Object names are built from the direction name; for X they are Label5X, List5X, Label6X,
    // List6X and LabelTX.
    const std::string periodLabel = ("Label5" + name).toStdString();
    const std::string periodList = ("List5" + name).toStdString();
    periodSystems_[slot] = AddLabelledList(column, this, periodLabel.c_str(),
        "لطفا سيستم ساختمان را انتخاب نماييد  ", periodList.c_str(), seismic::kPeriodSystemTexts, 5)
                               .list;
    const std::string systemLabel = ("Label6" + name).toStdString();
    const std::string systemList = ("List6" + name).toStdString();
    // Two of these stand side by side, narrower than the calculators' own: the system names are
    // all wider than the list and scroll sideways, so their widths need not be measured here.
    column->addWidget(MakeLabel(
        this, Qs(systemLabel), "لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد "));
    lateralSystems_[slot] = formkit::MakeList(this, Qs(systemList), calculators::SystemEntries());
    lateralSystems_[slot]->setMinimumWidth(380);
    formkit::FitRows(lateralSystems_[slot], 6, true);
    column->addWidget(lateralSystems_[slot]);
    const std::string boxLabel = ("LabelT" + name).toStdString();
    const formkit::InputRow period = AddInputRow(
        column, this, boxLabel.c_str(), kSheetPeriodCaptions[slot], kSheetPeriodBoxes[slot]);
    formkit::InReadingOrder(period.label);
    periods_[slot] = period.box;
    // An empty box shows the placeholder text; the tooltip's rule is that empty means the
    // empirical period is used.
    periods_[slot]->setPlaceholderText(Qs("داده نشده"));
    periods_[slot]->setToolTip(Qs("زمان تناوب تحلیلی این جهت از برنامه تحلیل، به ثانیه؛ خالی "
                                  "بگذارید تا زمان تناوب تجربی به کار رود."));
    return column;
}

// The table of results: a caption and the two directions' values on each row, the sections
// under their headings; beside it each direction's design case and checks.
QLayout *Form_Sheet::MakeResults()
{
    auto *results = new QVBoxLayout;
    results->addWidget(Heading(this, QStringLiteral("ResultsHeading"), "نتایج"));
    auto *table = new QGridLayout;
    table->setHorizontalSpacing(18);
    // line counts grid rows. Row 0 holds the direction headers in columns 1 and 2, and column 0
    // holds the captions below.
    int line = 0;
    for (int direction = 0; direction < kSheetDirections; ++direction) {
        const std::string name(kSheetDirectionNames[static_cast<std::size_t>(direction)]);
        QLabel *column = OwnLabel(this, Qs("Column" + name), "جهت " + name);
        Emphasise(column);
        table->addWidget(column, line, 1 + direction, Qt::AlignCenter);
    }
    ++line;
    // Each section title spans all three columns and advances line itself, so the quantity loop
    // only increments line after a caption row.
    const auto section = [&](const char *name, std::string_view text) {
        QLabel *heading = OwnLabel(this, QString::fromLatin1(name), text);
        Emphasise(heading, QColor(formkit::kSectionColour));
        table->addWidget(heading, line++, 0, 1, 3);
    };
    // current starts empty, so the first quantity always opens a section. A heading is written
    // each time the section changes, so kQuantities must keep each section's quantities together
    // or that section would be headed twice.
    std::optional<Section> current;
    for (const QuantityInfo &info : kQuantities) {
        if (info.section != current) {
            current = info.section;
            switch (info.section) {
            case Section::Periods:
                section("SectionPeriods", "زمان تناوب");
                break;
            case Section::Design:
                section("SectionDesign", "ضرایب طرح در زمان تناوب طرح");
                break;
            case Section::Drift:
                section("SectionDrift", "ضرایب کنترل تغییر مکان جانبی با T(Etabs)\u200E");
                break;
            }
        }
        const QString id = QString::fromLatin1(info.key);
        table->addWidget(
            OwnLabel(this, QStringLiteral("Caption(") + id + QLatin1Char(')'), info.caption), line,
            0);
        for (int direction = 0; direction < kSheetDirections; ++direction) {
            // Value labels are named with the direction, then the key in parentheses, such as "X("
            // + key + ")", and they start with kSheetNoValue.
            QLabel *value = MakeLabel(this,
                Qs(kSheetDirectionNames[static_cast<std::size_t>(direction)]) + QLatin1Char('(')
                    + id + QLatin1Char(')'),
                kSheetNoValue);
            value->setAlignment(Qt::AlignCenter);
            value->setMinimumWidth(90);
            Emphasise(value);
            table->addWidget(value, line, 1 + direction);
        }
        ++line;
    }

    // Beside the table, each direction's design case and checks, in sentences.
    auto *notes = new QVBoxLayout;
    for (const std::string_view name : kSheetDirectionNames) {
        QLabel *heading = OwnLabel(this, QStringLiteral("Notes") + Qs(name),
            "زمان تناوب طرح و کنترل‌ها، جهت " + std::string(name));
        Emphasise(heading, QColor(formkit::kSectionColour));
        notes->addWidget(heading);
        // Two wrapped labels per direction, such as "X(Case)" and "X(Checks)", which start with a
        // single blank until a calculation writes them.
        for (const char *part : { "(Case)", "(Checks)" }) {
            QLabel *note = OwnLabel(this, Qs(name) + QLatin1String(part), " ");
            note->setWordWrap(true);
            note->setMinimumWidth(260);
            // A wrapped right-to-left line is placed with the blank it broke at, which would
            // push its last word past the label's left edge: room for it there.
            note->setContentsMargins(12, 0, 0, 0);
            notes->addWidget(note);
        }
        notes->addSpacing(12);
    }
    notes->addStretch();
    // The table keeps its natural width and the notes column takes the stretch, with an 18-pixel
    // gap between them.
    auto *sides = new formkit::ColumnsLayout;
    sides->setColumnGap(18);
    sides->addColumn(table);
    sides->addColumn(notes, 1);
    results->addLayout(sides);
    return results;
}

// The fields of the report's cover: what a plan checker reads first. Each is printed as typed; one
// left empty is a line to fill by hand, the date the day of printing.
QLayout *Form_Sheet::MakeCover()
{
    auto *cover = new QVBoxLayout;
    cover->addWidget(Heading(this, QStringLiteral("CoverHeading"), "مشخصات پروژه برای جلد گزارش"));
    const char *const names[] = { "CoverProject", "CoverAddress", "CoverOwner", "CoverEngineer",
        "CoverLicence", "CoverDate" };
    // names and kCoverFields must line up one for one; the assertion stops the build if their
    // sizes differ.
    static_assert(std::size(names) == std::size(reports::kCoverFields));
    auto *columns = new formkit::ColumnsLayout;
    // Fields alternate between the two halves by index: 0, 2 and 4 go in the first half and 1, 3
    // and 5 in the second.
    std::array<QVBoxLayout *, 2> halves { new QVBoxLayout, new QVBoxLayout };
    for (std::size_t i = 0; i < cover_.size(); ++i) {
        const std::string label = std::string(names[i]) + "Label";
        const formkit::InputRow row = AddInputRow(
            halves[i % 2], this, label.c_str(), reports::kCoverFields[i].caption, names[i]);
        formkit::InReadingOrder(row.label);
        row.box->setLayoutDirection(Qt::RightToLeft); // Persian names and addresses
        row.box->setMaximumWidth(QWIDGETSIZE_MAX);
        row.box->setMinimumWidth(180);
        cover_[i] = row.box;
    }
    // cover_.back() is the date field, as the last of names; its placeholder tells the user that
    // an empty box means the day of printing.
    cover_.back()->setPlaceholderText(Qs("خالی: روز چاپ"));
    for (QVBoxLayout *half : halves)
        columns->addColumn(half, 1);
    cover->addLayout(columns);
    return cover;
}

// Each entry of kCoverFields holds a pointer to a ReportCover member, and box i writes the member
// at entry i, so cover_ must follow the order of kCoverFields.
reports::ReportCover Form_Sheet::Cover() const
{
    reports::ReportCover cover;
    for (std::size_t i = 0; i < cover_.size(); ++i)
        cover.*reports::kCoverFields[i].field = formkit::Utf8(cover_[i]);
    return cover;
}

void Form_Sheet::MakeButtons()
{
    // The position in this array is the index used below: made[0] calculates, made[1] prints,
    // made[2] copies, and made[3] to made[5] save, save under another name and open.
    const ButtonSpec buttons[] = {
        { "Command1", "محاسبه برگه در دو جهت", kPleaseClick },
        { "Command3", "چاپ گزارش محاسبات", kPleaseClick },
        { "CopyLoadPatterns", "کپی C و K الگوهای بار برای ETABS",
            "برای هر الگوی بار زلزله، EX و EY و نیز EX-drift و EY-drift اگر T(Etabs)\u200E داده شده، یک "
            "سطر با نام، C و K جدا شده با Tab در حافظه می‌گذارد." },
        { "SaveProject", "ذخیره پروژه",
            "ورودی‌های برگه را در پرونده پروژه ذخیره می‌کند." },
        { "SaveProjectAs", "ذخیره با نام دیگر",
            "ورودی‌های برگه را در پرونده تازه‌ای ذخیره می‌کند." },
        { "OpenProject", "باز کردن پروژه",
            "ورودی‌های برگه را از یک پرونده پروژه می‌خواند." },
        { "OpenChecks", "کنترل‌های پس از تحلیل ...",
            "جدول‌های برنامه تحلیل را می‌خواند و زمان تناوب، تغییر مکان جانبی، پیچش و Aj، مقیاس "
            "برش پایه طیفی و ضریب پایداری را کنترل می‌کند." },
    };
    const std::vector<QPushButton *> made = AddButtonRow(footer(), this, buttons);
    for (QPushButton *button : made)
        formkit::InReadingOrder(button);
    QPushButton *command1 = made[0];
    SetCalculateButton(command1);
    connect(command1, &QPushButton::clicked, this, &Form_Sheet::Command1_Click);
    connect(made[1], &QPushButton::clicked, this, &Form_Sheet::Command3_Click);
    copy_ = made[2];
    // Copying starts disabled; only a calculation whose result is Complete, or FollowInputs,
    // enables it.
    copy_->setEnabled(false);
    connect(copy_, &QPushButton::clicked, this, &Form_Sheet::Copy);
    // Save and SaveAs return bool, so lambdas drop the result to fit the clicked signal.
    connect(made[3], &QPushButton::clicked, this, [this] { Save(); });
    connect(made[4], &QPushButton::clicked, this, [this] { SaveAs(); });
    connect(made[5], &QPushButton::clicked, this, &Form_Sheet::Open);
}

void Form_Sheet::WatchForChanges()
{
    // One handler for every input. It does nothing while filling_ is set; otherwise it marks the
    // project changed, checks whether the table still answers, and rewrites the town line, because
    // the chosen zone may now differ from the town's.
    const auto edited = [this] {
        if (filling_)
            return;
        // An edit replaces what the status line said was done (saved, copied, opened): it is
        // no longer what the sheet holds. The out-of-date notice stays; errors stay until mended.
        if (messageKind() == formkit::MessageKind::Notice && statusLine()->text() != Qs(kOutOfDate))
            ClearMessage();
        MarkChanged();
        FollowInputs();
        townLabel_->setText(TownLine(town_, SelectedIndex(lists_[2])));
    };
    for (QLineEdit *box : { text1_, text2_, periods_[0], periods_[1] })
        connect(box, &QLineEdit::textChanged, this, edited);
    for (QLineEdit *box : cover_)
        connect(box, &QLineEdit::textChanged, this, edited);
    // Lists are gathered from the children at the time of the call, which covers the site lists
    // and both directions' lists.
    for (QListWidget *list : findChildren<QListWidget *>())
        connect(list, &QListWidget::itemSelectionChanged, this, edited);
}

// Compares the whole SheetInputs and the town, so an edit that is undone, such as typing a digit
// and deleting it, makes this true again.
bool Form_Sheet::ResultsAnswerInputs() const
{
    return calculated_ && calculated_->inputs == ReadInputs() && calculated_->town == town_;
}

bool Form_Sheet::ResultsComplete() const
{
    return ResultsAnswerInputs() && Complete(calculated_->result);
}

void Form_Sheet::FollowInputs()
{
    // Nothing is said before any calculation or while a project fills the controls; OpenProject
    // recalculates after filling.
    if (filling_ || !calculated_)
        return;
    // tableAnswered_ holds the previous answer, so a notice appears only on a change: going from
    // answered to not answered shows the out-of-date notice, and going back repeats the calculated
    // message.
    const bool current = ResultsAnswerInputs();
    // Said once, when the table stops answering the boxes; an edit undone makes it answer again.
    if (!current && tableAnswered_)
        ShowNotice(Qs(kOutOfDate));
    else if (current && !tableAnswered_)
        SayCalculated();
    tableAnswered_ = current;
    // Copying follows every edit: it is allowed only while the table answers the inputs and every
    // list is answered.
    copy_->setEnabled(ResultsComplete());
}

SheetInputs Form_Sheet::ReadInputs() const
{
    // Field order follows SheetInputs: height, weight, infill, then the site as zone, soil,
    // importance and hazard class, then the increase; the directions start empty and are filled
    // below.
    SheetInputs in { formkit::Utf8(text1_), formkit::Utf8(text2_), SelectedIndex(lists_[1]),
        { SelectedIndex(lists_[2]), SelectedIndex(lists_[3]), SelectedIndex(lists_[4]),
            SelectedIndex(lists_[8]) },
        SelectedIndex(lists_[7]), {} };
    for (std::size_t slot = 0; slot < in.directions.size(); ++slot)
        in.directions[slot] = { SelectedIndex(periodSystems_[slot]),
            SelectedIndex(lateralSystems_[slot]), formkit::Utf8(periods_[slot]) };
    return in;
}

bool Form_Sheet::SetAnalyticalPeriods(
    const std::array<std::optional<QString>, kSheetDirections> &periods)
{
    // A direction given no value keeps what its box holds, so passing one value recalculates with
    // the other box as typed.
    for (std::size_t slot = 0; slot < periods.size(); ++slot)
        if (periods[slot])
            periods_[slot]->setText(*periods[slot]);
    // Each setText has already fired the edit handler; the calculation runs once, after all boxes
    // are set.
    Command1_Click();
    // Command1_Click resets calculated_ on a refusal, so this returns false exactly when the sheet
    // refused its inputs.
    return calculated_.has_value();
}

void Form_Sheet::Command1_Click()
{
    const SheetInputs inputs = ReadInputs();
    const auto outcome = CalculateSheet(inputs);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome)) {
        // No number of earlier inputs stays beside the refusal: the table is emptied, and the
        // user presses again once the box is mended.
        WriteTexts(SheetBlankWindowTexts());
        ShowRefusal(*refusal);
        calculated_.reset();
        tableAnswered_ = false;
        copy_->setEnabled(false);
        return;
    }
    const SheetResult &result = std::get<SheetResult>(outcome);
    SheetTexts texts = WriteSheet(result);
    // The window texts include the town sentence only when a town is chosen and its zone differs
    // from the zone list.
    WriteTexts(SheetWindowTexts(texts, TownChecks(inputs)));
    // The snapshot keeps the inputs and town it was made from; ResultsAnswerInputs compares
    // against these to know what the table answers.
    calculated_ = Calculated { inputs, town_, result, std::move(texts) };
    tableAnswered_ = true;
    copy_->setEnabled(Complete(result));
    SayCalculated();
    ShowResults();
}

void Form_Sheet::SayCalculated(const QString &before)
{
    if (!calculated_)
        return;
    // before is placed in front of the message, so OpenProject can report the opened file in the
    // same status line.
    if (Complete(calculated_->result))
        ShowNotice(before + Qs(kCalculated));
    else
        ShowNotice(before + UnansweredSentence(calculated_->result));
}

void Form_Sheet::ShowResults()
{
    auto *body = findChild<QScrollArea *>(QStringLiteral("Body"));
    auto *heading = findChild<QWidget *>(QStringLiteral("ResultsHeading"));
    // Does nothing when the scroll area, the heading or the scrolled widget is not found.
    if (!body || !heading || !body->widget())
        return;
    // The heading at the top of the view, the table under it as far as the view goes.
    body->widget()->layout()->activate();
    // Leaves 8 pixels above the heading. The value is clamped to the bar's range, so near the end
    // of the page the view scrolls as far as it can.
    const int top = heading->mapTo(body->widget(), QPoint(0, 0)).y() - 8;
    QScrollBar *bar = body->verticalScrollBar();
    bar->setValue(std::clamp(top, bar->minimum(), bar->maximum()));
}

std::vector<std::string> Form_Sheet::TownChecks(const SheetInputs &inputs) const
{
    // No sentence without a town, without a chosen zone, or when the chosen zone is the town's
    // own; for example, zone index 2 with a town whose zoneIndex is 2 gives none.
    if (!town_ || !inputs.site.zone || *inputs.site.zone == town_->zoneIndex())
        return {};
    // Each A isolated left to right with no-break spaces, as the town's own line writes it.
    const auto a = [](seismic::HazardZone zone) {
        return QStringLiteral("(\u2066A\u00A0=\u00A0") + towns::ZoneAcceleration(zone)
            + QStringLiteral("\u2069)");
    };
    // The sentence names both accelerations and says the zone from the list was used; it is
    // returned as the only element of the vector.
    return { (Qs("پهنه برگزیده در فهرست ") + a(static_cast<seismic::HazardZone>(*inputs.site.zone))
        + Qs(" با پهنه شهر ") + Qs(town_->name) + Qs(" در فهرست شهرها ") + a(town_->zone)
        + Qs(" یکی نیست؛ پهنه برگزیده در فهرست به کار رفت. پهنه را با پیوست 1 استاندارد بسنجید."))
                 .toStdString() };
}

void Form_Sheet::Copy()
{
    // Refuses a stale or incomplete table even if the click arrives while the table no longer
    // answers.
    if (!ResultsComplete())
        return;
    const std::string paste = SheetPasteText(calculated_->texts);
    QGuiApplication::clipboard()->setText(Qs(paste));
    // Each line of the pasted text starts with its pattern name before the first tab; those names
    // are listed back in the notice.
    QStringList patterns;
    for (const QString &line : Qs(paste).split(QLatin1Char('\n')))
        patterns << line.section(QLatin1Char('\t'), 0, 0);
    ShowNotice(
        Qs("مقادیر C و K این الگوهای بار در حافظه کپی شد: ") + patterns.join(QStringLiteral("، ")));
}

QString Form_Sheet::TownLine(const std::optional<towns::Town> &town, std::optional<int> zone) const
{
    if (!town)
        return Qs(kNoTown);
    QString line = towns::DescribeTown(*town);
    // The mismatch note is added only when a zone is chosen and it differs from the town's; with
    // no zone chosen, the town's description stands alone.
    if (zone && *zone != town->zoneIndex())
        line += Qs("؛ پهنه برگزیده در برگه با پهنه این شهر در فهرست یکی نیست و پهنه برگزیده به "
                   "کار می‌رود");
    return line;
}

void Form_Sheet::SetTown(const std::optional<towns::Town> &town)
{
    // Setting the same town again returns at once, so neither the changed mark nor the status line
    // moves.
    if (town_ == town)
        return;
    town_ = town;
    townLabel_->setText(TownLine(town_, SelectedIndex(lists_[2])));
    townClear_->setEnabled(town_.has_value());
    MarkChanged();
    FollowInputs();
}

std::optional<reports::Document> Form_Sheet::Report() const
{
    if (!ResultsComplete())
        return std::nullopt;
    // The file name is empty for a project never saved. The town line is built from the snapshot's
    // town and zone, which ResultsComplete has just shown equal the current ones.
    SheetReportFacts facts { ZARIB_CREDIT, Today(),
        path_.isEmpty() ? std::string() : QFileInfo(path_).fileName().toStdString(),
        calculated_->town ? TownLine(calculated_->town, calculated_->inputs.site.zone).toStdString()
                          : std::string(),
        Cover() };
    std::vector<SummaryCheck> checks;
    std::vector<reports::Section> chapters;
    // Each attached part adds its summary checks to the sheet's report and its own sections after
    // the sheet's sections, in attachment order.
    for (const ProjectPart *part : parts_) {
        for (SummaryCheck &check : part->ReportSummary())
            checks.push_back(std::move(check));
        for (reports::Section &section : part->ReportSections())
            chapters.push_back(std::move(section));
    }
    reports::Document report
        = SheetReport(calculated_->inputs, calculated_->result, calculated_->texts, facts, checks);
    report.sections.insert(report.sections.end(), std::make_move_iterator(chapters.begin()),
        std::make_move_iterator(chapters.end()));
    return report;
}

void Form_Sheet::Command3_Click()
{
    const std::optional<reports::Document> report = Report();
    if (!report) {
        // The error names the first reason that applies, in this order: no calculation, a stale
        // table, then unanswered lists.
        if (!calculated_)
            ShowError(Qs("برای چاپ گزارش، نخست برگه را با دکمه «محاسبه برگه در دو جهت» حساب "
                         "کنید."));
        else if (!ResultsAnswerInputs())
            ShowError(Qs(kOutOfDate));
        else
            ShowError(
                Qs("برای چاپ گزارش، نخست این فهرست‌ها را پاسخ دهید و برگه را دوباره حساب "
                   "کنید: ")
                + Listed(UnansweredNames(calculated_->result)));
        return;
    }
    // The print job title and the suggested PDF file name for the report.
    formkit::PrintDocument(this, *report, QStringLiteral("Zarib2800 building sheet"),
        QStringLiteral("building-sheet-2800.pdf"));
}

} // namespace sheet
