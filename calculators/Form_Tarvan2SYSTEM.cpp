#include "calculators/Form_Tarvan2SYSTEM.h"

#include "calculators/coefficient_widgets.h"
#include "calculators/list_texts.h"

#include <string_view>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/twosystem.h"
#include "formkit/colours.h"
#include "formkit/columns.h"
#include "towns/town_button.h"

namespace calculators {

using formkit::kPleaseClick;

namespace {

using formkit::MakeLabel;

} // namespace

// A schematic elevation of the building: the upper system over the lower one between the roof
// and the base level, drawn to the proportions of the two heights of the last calculation, with
// dimension lines for the two parts and the whole. The three height labels and the two level
// names are its children, placed beside what they name; from top to bottom: the total height,
// the upper part, the lower part.
class ElevationSketch : public QWidget
{
    Q_OBJECT

public:
    explicit ElevationSketch(QWidget *parent)
        : QWidget(parent)
    {
        setObjectName(QStringLiteral("Elevation"));
        setFixedSize(390, 330);
        roof_ = MakeLabel(this, QStringLiteral("Label1(4)"), "تراز بام");
        base_ = MakeLabel(this, QStringLiteral("Label1(3)"), "تراز پايه");
        total_ = Height("Label1(13)");
        upper_ = Height("Label1(12)");
        lower_ = Height("Label1(11)");
        Place();
    }

    // The parts' heights [m]: the division moves to their proportion, each part keeping at least
    // a fifth of the building so that it can be seen and labelled.
    void SetParts(float H1, float H2)
    {
        const double total = static_cast<double>(H1) + H2;
        double upper = total > 0.0 && H1 >= 0.0f && H2 >= 0.0f ? H2 / total : 0.5;
        upper = std::clamp(upper, 0.2, 0.8);
        division_ = kRoof + (kBase - kRoof) * upper;
        Place();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x26, 0x32, 0x38);

        // Ground under the base level.
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(kLeft - 30, kBase), QPointF(kRight + 30, kBase));
        p.setPen(QPen(ink, 1));
        for (double x = kLeft - 26; x < kRight + 30; x += 10)
            p.drawLine(QPointF(x, kBase + 2), QPointF(x - 7, kBase + 10));

        // The two parts, each a frame of bays and stories; the lower one braced.
        DrawPart(p, division_, kBase, 4, QColor(0xff, 0xf3, 0xe0), true);
        DrawPart(p, kRoof, division_, 3, QColor(0xe3, 0xf2, 0xfd), false);
        p.setPen(QPen(ink, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(kLeft, kRoof, kRight - kLeft, kBase - kRoof));
        p.drawLine(QPointF(kLeft, division_), QPointF(kRight, division_));

        // Extension lines of the levels and the dimension lines.
        QPen dashed(ink, 1, Qt::DashLine);
        p.setPen(dashed);
        p.drawLine(QPointF(kTotalLine - 6, kRoof), QPointF(kLeft, kRoof));
        p.drawLine(QPointF(kTotalLine - 6, kBase), QPointF(kLeft - 30, kBase));
        p.drawLine(QPointF(kRight, kRoof), QPointF(kPartLine + 6, kRoof));
        p.drawLine(QPointF(kRight, division_), QPointF(kPartLine + 6, division_));
        p.drawLine(QPointF(kRight + 30, kBase), QPointF(kPartLine + 6, kBase));
        p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 1.2));
        p.setBrush(QColor(0xb7, 0x1c, 0x1c));
        Dimension(p, kTotalLine, kRoof, kBase);
        Dimension(p, kPartLine, kRoof, division_);
        Dimension(p, kPartLine, division_, kBase);
    }

private:
    static constexpr double kLeft = 150, kRight = 240; // walls of the building
    static constexpr double kRoof = 40, kBase = 290; // levels
    static constexpr double kTotalLine = 130, kPartLine = 260; // dimension lines
    static constexpr int kLabelWidth = 120;

    QLabel *Height(const char *name)
    {
        QLabel *label = MakeLabel(this, QString::fromLatin1(name), " ");
        label->setTextFormat(Qt::PlainText);
        label->setLayoutDirection(Qt::LeftToRight);
        label->setStyleSheet(
            formkit::ColourStyle(formkit::kNotedColour) + QStringLiteral(" font-weight: bold;"));
        return label;
    }

    void Place()
    {
        const int h = fontMetrics().height() + 4;
        const int w = static_cast<int>(kRight - kLeft) + 60;
        roof_->setGeometry(static_cast<int>(kLeft) - 30, static_cast<int>(kRoof) - h - 4, w, h);
        base_->setGeometry(static_cast<int>(kLeft) - 30, static_cast<int>(kBase) + 12, w, h);
        for (QLabel *level : { roof_, base_ })
            level->setAlignment(Qt::AlignCenter);
        // The total on the far side of its dimension line, level with the roof.
        total_->setGeometry(static_cast<int>(kTotalLine) - 8 - kLabelWidth,
            static_cast<int>(kRoof) + 4, kLabelWidth, h);
        total_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        // The parts beside the middle of their dimension lines.
        upper_->setGeometry(static_cast<int>(kPartLine) + 8,
            static_cast<int>((kRoof + division_) / 2) - h / 2, kLabelWidth, h);
        lower_->setGeometry(static_cast<int>(kPartLine) + 8,
            static_cast<int>((division_ + kBase) / 2) - h / 2, kLabelWidth, h);
        for (QLabel *part : { upper_, lower_ })
            part->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
    }

    void DrawPart(
        QPainter &p, double top, double bottom, int stories, const QColor &fill, bool braced)
    {
        const QRectF part(kLeft, top, kRight - kLeft, bottom - top);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRect(part);
        p.setPen(QPen(QColor(0x78, 0x90, 0x9c), 1));
        const double bay = part.width() / 3;
        for (int i = 1; i < 3; ++i)
            p.drawLine(QPointF(kLeft + i * bay, top), QPointF(kLeft + i * bay, bottom));
        const double story = part.height() / stories;
        for (int i = 1; i < stories; ++i)
            p.drawLine(QPointF(kLeft, top + i * story), QPointF(kRight, top + i * story));
        if (!braced)
            return;
        for (int i = 0; i < stories; ++i) {
            const double y0 = top + i * story, y1 = y0 + story;
            p.drawLine(QPointF(kLeft + bay, y0), QPointF(kLeft + 2 * bay, y1));
            p.drawLine(QPointF(kLeft + 2 * bay, y0), QPointF(kLeft + bay, y1));
        }
    }

    static void Dimension(QPainter &p, double x, double top, double bottom)
    {
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
        for (const auto &[tip, direction] :
            { std::pair { top, 1.0 }, std::pair { bottom, -1.0 } }) {
            QPainterPath arrow;
            arrow.moveTo(x, tip);
            arrow.lineTo(x - 4, tip + 9 * direction);
            arrow.lineTo(x + 4, tip + 9 * direction);
            arrow.closeSubpath();
            p.drawPath(arrow);
        }
    }

    double division_ = (kRoof + kBase) / 2; // between the upper and the lower part
    QLabel *roof_ = nullptr;
    QLabel *base_ = nullptr;
    QLabel *total_ = nullptr;
    QLabel *upper_ = nullptr;
    QLabel *lower_ = nullptr;
};

namespace {

// A list exactly as high as its entries.
QListWidget *FittedList(
    QWidget *parent, const char *name, std::span<const std::string_view> entries)
{
    QListWidget *list = formkit::MakeList(parent, QString::fromLatin1(name), entries);
    formkit::FitRows(list, list->count());
    list->setMinimumWidth(260);
    return list;
}

} // namespace

Form_Tarvan2SYSTEM::Form_Tarvan2SYSTEM(QWidget *parent)
    : CoefficientWindow(parent, QStringLiteral("Form_Tarvan2SYSTEM"),
        "محاسبه ضريب زلزله براي ساختماني که دو سيستم متفاوت در ارتفاع دارد براساس آيين نامه "
        "زلزله 2800 ويرايش 4 ")
{
    MakeHeading();
    // Right to left: the inputs and results on the right, the sketch, the lists on the left; on
    // a narrow screen the lists follow the inputs and the sketch comes last.
    auto *columns = new formkit::ColumnsLayout;
    columns->setColumnGap(8);
    columns->addColumn(MakeInputsAndResults(), 3);
    elevation_ = new ElevationSketch(this);
    columns->addColumn(elevation_, 0, Qt::AlignTop | Qt::AlignHCenter);
    columns->addColumn(MakeSiteLists(), 2);
    columns->setWrappedOrder({ 0, 2, 1 });
    body()->addSpacing(4);
    body()->addLayout(columns, 1);

    auto *command1 = formkit::MakeButton(
        this, QStringLiteral("Command1"), "  K ,C محاسبه ضرايب", kPleaseClick);
    command1->setMinimumHeight(34);
    footer()->addWidget(command1);
    SetCalculateButton(command1);
    connect(command1, &QPushButton::clicked, this, &Form_Tarvan2SYSTEM::Command1_Click);
    Form_Load();
    // Laid out for a typical result before the first calculation.
    ReserveRoomFor(CalculateTwoSystem({ "0.9", "24", "7.5", "0.6", "12", "5", { 0, 1, 0, 0 } }),
        TwoSystemTexts);
}

// The title, then the buttons of the period windows of the two parts.
void Form_Tarvan2SYSTEM::MakeHeading()
{
    QLabel *heading = MakeLabel(this, QStringLiteral("Label1(5)"),
        "محاسبه ضريب زلزله براي ساختماني که دو سيستم متفاوت در ارتفاع دارد براساس آيين نامه "
        "زلزله 2800 ويرايش 4 ");
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    heading->setStyleSheet(formkit::ColourStyle(formkit::kHeadingColour));
    body()->addWidget(heading);

    auto *periods = new QHBoxLayout;
    periods->addStretch();
    auto *command2 = formkit::MakeButton(
        this, QStringLiteral("Command2"), " محاسبه زمان تناوب سيستم 1", kPleaseClick);
    auto *command4 = formkit::MakeButton(
        this, QStringLiteral("Command4"), " محاسبه زمان تناوب سيستم 2", kPleaseClick);
    for (QPushButton *button : { command2, command4 }) {
        button->setMinimumSize(220, 32);
        periods->addWidget(button);
    }
    periods->addStretch();
    body()->addLayout(periods);
}

// The six values noted in the period windows (system 1 on the right, system 2 beside it), then
// the results, with the note for ETABS beside C and the copy button at the end of the K row.
QLayout *Form_Tarvan2SYSTEM::MakeInputsAndResults()
{
    auto *inputs = new QVBoxLayout;
    QLabel *instruction = MakeLabel(
        this, QStringLiteral("Label7(3)"), "لطفا با توجه به محاسبات فوق مقادير زير را وارد کنيد  ");
    instruction->setStyleSheet(QStringLiteral("font-weight: bold;"));
    inputs->addWidget(instruction);
    auto *boxes = new QGridLayout;
    for (std::size_t i = 0; i < kTwoSystemBoxes.size(); ++i) {
        const TwoSystemBox &box = kTwoSystemBoxes[i];
        const int row = static_cast<int>(i % 3), column = static_cast<int>(i / 3) * 2;
        boxes->addWidget(
            MakeLabel(this, QStringLiteral("Label3(%1)").arg(i), box.caption), row, column);
        boxes_[i] = formkit::MakeTextBox(this, QString::fromLatin1(box.control));
        boxes_[i]->setLayoutDirection(Qt::LeftToRight);
        boxes_[i]->setFixedWidth(80);
        boxes->addWidget(boxes_[i], row, column + 1);
    }
    boxes->setColumnMinimumWidth(2, 150);
    inputs->addLayout(boxes);
    inputs->addSpacing(6);

    const auto result = [this](const char *name) {
        return formkit::MakeResultBox(this, QString::fromLatin1(name));
    };
    inputs->addWidget(result("Text10"));
    inputs->addWidget(result("Text3"));
    auto *cRow = new QHBoxLayout;
    cRow->addWidget(result("Text8"), 3);
    cRow->addWidget(result("Text9"), 2);
    inputs->addLayout(cRow);
    inputs->addWidget(result("Text6"));
    copyValues_ = new CopyValuesButton(this);
    auto *kRow = new QHBoxLayout;
    kRow->addWidget(result("Text5"), 1);
    kRow->addWidget(copyValues_);
    inputs->addLayout(kRow);
    inputs->addStretch();
    return inputs;
}

// The site: zone, soil, importance, hazard class.
QLayout *Form_Tarvan2SYSTEM::MakeSiteLists()
{
    auto *lists = new QVBoxLayout;
    lists->addWidget(MakeLabel(
        this, QStringLiteral("Label2(0)"), " نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا  "));
    list2_ = FittedList(this, "List2", kSpacedZoneEntries);
    lists->addWidget(list2_);
    lists->addWidget(
        MakeLabel(this, QStringLiteral("Label7(1)"), "لطفا تيپ زمين را انتخاب نماييد"));
    list3_ = FittedList(this, "List3", kNowSoilEntries);
    lists->addWidget(list3_);
    lists->addWidget(
        MakeLabel(this, QStringLiteral("Label7(2)"), "ضريب اهميت ساختمان را انتخاب کنيد "));
    list4_ = FittedList(this, "List4", kSpacedImportanceEntries);
    lists->addWidget(list4_);
    lists->addWidget(
        MakeLabel(this, QStringLiteral("Label7(6)"), "لطفا نوع پهنه را انتخاب نماييد"));
    list8_ = FittedList(this, "List8", kTwoSystemHazardClassEntries);
    lists->addWidget(list8_);
    towns::AddTownButton(this, lists, list2_, list8_);
    lists->addStretch();
    return lists;
}

void Form_Tarvan2SYSTEM::Form_Load()
{
    for (QLineEdit *box : boxes_)
        box->setText(QStringLiteral("1"));
}

void Form_Tarvan2SYSTEM::Command1_Click()
{
    using formkit::SelectedIndex;
    using formkit::Utf8;
    const auto outcome = CalculateTwoSystem({ Utf8(boxes_[0]), Utf8(boxes_[1]), Utf8(boxes_[2]),
        Utf8(boxes_[3]), Utf8(boxes_[4]), Utf8(boxes_[5]),
        { SelectedIndex(list2_), SelectedIndex(list3_), SelectedIndex(list4_),
            SelectedIndex(list8_) } });
    const TwoSystemResult *result = Present(outcome, TwoSystemTexts);
    if (result)
        elevation_->SetParts(result->H1, result->H2);
    copyValues_->Follow(
        result ? std::optional(CoefficientsToPaste(result->C, result->K)) : std::nullopt);
}

} // namespace calculators

#include "Form_Tarvan2SYSTEM.moc"
