/*
 * Builds the period window for one part of a two-system building and runs its calculation. The
 * constructor lays out a heading, then an inputs column and a results column, then a footer
 * button. A click reads the two height boxes and four list selections in a fixed order into
 * CalculateSystemPeriod, then hands the outcome to Present with SystemPeriodTexts. Every text that
 * differs between the lower and upper part comes from the SystemPart held by reference in part_,
 * so that object must outlive the window. Form_Load writes into boxes that MakeInputs creates, so
 * it can only run after the layout is built.
 */
#include "calculators/Form_TarvanH.h"

#include <array>
#include <string_view>
#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/list_texts.h"
#include "formkit/colours.h"
#include "formkit/columns.h"
#include "seismic/seismic.h"

namespace calculators {
namespace {

using formkit::MakeLabel;

constexpr std::string_view kPleaseClickPeriod = "    لطفا کليک کنيد      "; // one blank more

QLabel *Emphasize(QLabel *label, bool symbol)
{
    QFont font = label->font();
    font.setBold(true);
    if (!symbol)
        font.setPointSizeF(font.pointSizeF() * 1.15);
    label->setFont(font);
    label->setStyleSheet(
        formkit::ColourStyle(symbol ? formkit::kNotedColour : formkit::kHeadingColour));
    return label;
}

// A row of label fragments that read as one sentence, centred.
QHBoxLayout *Sentence(std::initializer_list<QLabel *> fragments)
{
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    // The stretches on both sides share the spare width, so the fragments stay together in the
    // middle however wide the window grows.
    row->addStretch();
    for (QLabel *fragment : fragments)
        row->addWidget(fragment);
    row->addStretch();
    return row;
}

using formkit::FitRows;

// Builds a result label with the given object name and starting text, set to plain text so that no
// value written into it later is read as markup.
QLabel *MakeOutput(QWidget *parent, const char *name, std::string_view text)
{
    QLabel *label = MakeLabel(parent, QString::fromLatin1(name), text);
    label->setTextFormat(Qt::PlainText); // Text2 of the upper part is repeated as typed
    return label;
}

} // namespace

Form_TarvanH::Form_TarvanH(const SystemPart &part, QWidget *parent)
    : FormWindow(parent, QString::fromLatin1(part.windowName), part.title)
    , part_(part)
{
    // The heading goes into body() first so that the columns added next stand under it.
    MakeHeading();
    // Right to left: the inputs on the right, the system and the part's values beside them.
    auto *columns = new formkit::ColumnsLayout;
    columns->setColumnGap(12);
    columns->addColumn(MakeInputs(), 2);
    columns->addColumn(MakeResults(), 3);
    body()->addLayout(columns, 1);

    auto *command1 = formkit::MakeButton(
        this, QStringLiteral("Command1"), part.calculateCaption, kPleaseClickPeriod);
    command1->setMinimumHeight(32);
    footer()->addWidget(command1);
    SetCalculateButton(command1);
    connect(command1, &QPushButton::clicked, this, &Form_TarvanH::Command1_Click);
    // Runs only after MakeInputs, because it writes into text1_ and text2_, which are null until
    // that method creates them.
    Form_Load();
    // Laid out for a typical result before the first calculation.
    ReserveRoomFor(CalculateSystemPeriod(part_, { "36", "12", 0, 1, 0, 22 }), SystemPeriodTexts);
}

// The heading, and the note that asks for the part's H, T and Ru to be written down.
void Form_TarvanH::MakeHeading()
{
    // Each sentence alternates plain fragments with the part's own symbols taken from part_, so
    // one sentence reads right for the lower part or the upper part.
    auto *heading = Sentence({
        Emphasize(MakeLabel(this, QStringLiteral("Label17(2)"),
                      "محاسبه زمان تناوب تجربي براساس دوسيستم  متفاوت در ارتفاع"),
            false),
        Emphasize(MakeLabel(this, QStringLiteral("Label17(3)"), part_.periodSymbol), true),
        Emphasize(
            MakeLabel(this, QStringLiteral("Label17(4)"), "براساس سيستم  و ارتفاع بخش "), false),
        Emphasize(MakeLabel(this, QStringLiteral("Label17(1)"), part_.heightSymbol), true),
    });
    auto *note1 = Sentence({
        MakeLabel(this, QStringLiteral("Label17(5)"), "لطفا بعد از محاسبه زمان تناوب تجربي مقدار "),
        Emphasize(MakeLabel(this, QStringLiteral("Label17(6)"), part_.periodSymbol), true),
        MakeLabel(this, QStringLiteral("Label17(7)"), "و همچنين مشخص شدن مقدار ضريب رفتار "),
        Emphasize(MakeLabel(this, QStringLiteral("Label17(9)"), part_.ruSymbol), true),
    });
    auto *note2 = Sentence({
        MakeLabel(this, QStringLiteral("Label17(8)"), "مقادير  "),
        Emphasize(MakeLabel(this, QStringLiteral("Label17(10)"), part_.notedValues), true),
        MakeLabel(
            this, QStringLiteral("Label17(11)"), "جهت استفاده در مراحل بعد يادداشت بفرماييد "),
    });

    body()->addLayout(heading);
    body()->addLayout(note1);
    body()->addLayout(note2);
    body()->addSpacing(6);
}

// The two heights, the period-formula system, the 25 percent increase, the infill.
QLayout *Form_TarvanH::MakeInputs()
{
    auto *inputs = new QVBoxLayout;
    inputs->addWidget(
        MakeLabel(this, QStringLiteral("Label7(3)"), "لطفا مقادير زير را وارد کنيد "));
    auto *heights = new QGridLayout;
    text1_ = formkit::MakeTextBox(this, QStringLiteral("Text1"));
    text2_ = formkit::MakeTextBox(this, QStringLiteral("Text2"));
    // The label's object name comes from part_, while its text is the shared kTotalHeightText.
    heights->addWidget(
        MakeLabel(this, QString::fromLatin1(part_.totalHeightLabel), kTotalHeightText), 0, 0);
    heights->addWidget(text1_, 0, 1);
    heights->addWidget(
        MakeLabel(this, QString::fromLatin1(part_.partHeightLabel), part_.partHeightText), 1, 0);
    heights->addWidget(text2_, 1, 1);
    // The numbers read left to right inside the right-to-left window, and the 110-pixel cap keeps
    // the boxes from stretching across the grid.
    for (QLineEdit *box : { text1_, text2_ }) {
        box->setLayoutDirection(Qt::LeftToRight);
        box->setMaximumWidth(110);
    }
    // Column 2 holds nothing and takes all the spare width, so the labels and boxes stay packed at
    // the start of each row.
    heights->setColumnStretch(2, 1);
    inputs->addLayout(heights);

    inputs->addWidget(MakeLabel(this, QStringLiteral("Label2(1)"), part_.systemPrompt));
    list5_ = formkit::MakeList(this, QStringLiteral("List5"), seismic::kPeriodSystemTexts);
    FitRows(list5_, seismic::kPeriodSystemCount);
    inputs->addWidget(list5_);

    inputs->addLayout(Sentence({
        MakeLabel(this, QStringLiteral("Label7(5)"), " زمان تناوب تجربي"),
        MakeLabel(this, QStringLiteral("Label7(8)"), "به مقدار 25 درصد"),
    }));
    list7_ = formkit::MakeList(this, QStringLiteral("List7"), seismic::kIncreaseTexts);
    list7_->setToolTip(formkit::Qs(seismic::kIncreaseTooltip));
    FitRows(list7_, 2);
    inputs->addWidget(list7_);

    inputs->addWidget(MakeLabel(
        this, QStringLiteral("Label7(0)"), "آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند"));
    list1_ = formkit::MakeList(this, QStringLiteral("List1"), seismic::kInfillTexts);
    FitRows(list1_, 2);
    inputs->addWidget(list1_);
    inputs->addStretch();

    return inputs;
}

// The lateral-force-resisting system, then what the part's values are.
QLayout *Form_TarvanH::MakeResults()
{
    auto *results = new QVBoxLayout;
    results->addWidget(MakeLabel(this, QStringLiteral("Label7(4)"),
        "لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد "));
    list6_ = formkit::MakeList(this, QStringLiteral("List6"), SystemEntries());
    list6_->setMinimumWidth(540);
    // The third argument is true only when the widest entry is wider than the 540-pixel minimum
    // set on the line before, so the two lines must keep this order.
    FitRows(list6_, 10, list6_->sizeHintForColumn(0) > list6_->minimumWidth());
    results->addWidget(list6_);
    QLineEdit *period = formkit::MakeResultBox(this, QStringLiteral("Text3"));
    QFont periodFont = period->font();
    periodFont.setBold(true);
    period->setFont(periodFont);
    period->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); // as the lines under it
    results->addWidget(period);

    // The system label starts empty and wraps, so a long system name grows the label downwards
    // instead of widening the column.
    QLabel *system = MakeOutput(this, "Label1(5)", {});
    system->setWordWrap(true);
    system->setStyleSheet(
        formkit::ColourStyle(formkit::kHeadingColour) + QStringLiteral(" font-weight: bold;"));
    results->addWidget(system);
    // The part's Ru and height, which the user notes down, stand out; Cd and Hmax are shown.
    // One value a line, aligned as the period and the system above them.
    QLabel *ru = MakeOutput(this, "Label1(14)", " ");
    QLabel *height = MakeOutput(this, "Label1(2)", " ");
    for (QLabel *noted : { ru, height })
        noted->setStyleSheet(
            formkit::ColourStyle(formkit::kNotedColour) + QStringLiteral(" font-weight: bold;"));
    // The upper part's height is repeated as typed, however long: it must not widen the window.
    height->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // With the Ignored policy the label's own width hint no longer counts, so this 180-pixel
    // minimum is all that keeps room for the height.
    height->setMinimumWidth(180);
    results->addWidget(ru);
    results->addWidget(height);
    results->addWidget(MakeOutput(this, "Label1(1)", " "));
    // The two outputs share one row, kept at their natural widths by the trailing stretch.
    auto *hmax = new QHBoxLayout;
    hmax->addWidget(MakeOutput(this, "Label1(17)", " "));
    hmax->addWidget(MakeOutput(this, "Label1(20)", " "));
    hmax->addStretch();
    results->addLayout(hmax);
    results->addStretch();
    return results;
}

void Form_TarvanH::Form_Load()
{
    // Both heights start at 1, so a click made before any typing still reads numbers.
    text1_->setText(QStringLiteral("1"));
    text2_->setText(QStringLiteral("1"));
}

void Form_TarvanH::Command1_Click()
{
    using formkit::SelectedIndex;
    // The field order matches the constructor's sample. That sample is total height 36, part
    // height 12, then List5 at 0, List7 at 1, List1 at 0 and List6 at 22.
    const auto outcome = CalculateSystemPeriod(part_,
        { formkit::Utf8(text1_), formkit::Utf8(text2_), SelectedIndex(list5_),
            SelectedIndex(list7_), SelectedIndex(list1_), SelectedIndex(list6_) });
    Present(outcome, SystemPeriodTexts);
}

QDialog *MakeForm_TarvanH1(QWidget *parent)
{
    // The two factories differ only in the part they pass: kLowerPart here, kUpperPart in the next
    // one.
    return new Form_TarvanH(kLowerPart, parent);
}

QDialog *MakeForm_TarvanH2(QWidget *parent)
{
    return new Form_TarvanH(kUpperPart, parent);
}

} // namespace calculators
