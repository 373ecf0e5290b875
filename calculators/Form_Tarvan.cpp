/*
 * Builds the main period and coefficient window: a header, two nested column layouts of typed
 * boxes and lists feeding a results column, and a footer of five buttons. The lists are kept in
 * lists_ under the number in their name, so List1 is lists_[1], and lists_[0] is not set here. A
 * press of Command1 reads the boxes and lists into EmpiricalInputs through ReadInputs, runs
 * CalculateEmpirical and hands the outcome with EmpiricalTexts to PresentCoefficients. The
 * constructor creates every control before it calls Form_Load, and it reserves the room for
 * results after that.
 */
#include "calculators/Form_Tarvan.h"

#include <array>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "calculators/coefficient_widgets.h"
#include "calculators/coefficients.h"
#include "calculators/list_texts.h"
#include "formkit/columns.h"
#include "formkit/form_rows.h"
#include "seismic/seismic.h"
#include "towns/town_button.h"

namespace calculators {

using formkit::AddButtonRow;
using formkit::AddHeader;
using formkit::AddInputRow;
using formkit::AddLabelledList;
using formkit::AddResultBoxes;
using formkit::ButtonSpec;
using formkit::kPleaseClick;
using formkit::MakeLabel;
using formkit::SelectedIndex;

Form_Tarvan::Form_Tarvan(QWidget *parent)
    : SingleSystemWindow(parent, QStringLiteral("Form_Tarvan"),
        " محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4")
{
    AddHeader(body(), this, "Label17(0)",
        "آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4");
    body()->addWidget(
        MakeLabel(this, QStringLiteral("Label7(3)"), "لطفا مقادير زير را وارد کنيد "));
    // Inputs and lists on the right, results with the system's factors beside them; on a narrow
    // screen the results stand under the inputs.
    auto *columns = new formkit::ColumnsLayout;
    columns->addColumn(MakeInputs(), 5);
    columns->addColumn(MakeResults(), 4);
    body()->addLayout(columns, 1);
    MakeButtons();
    Form_Load();
    // Laid out for the results of a tall, heavy building before the first calculation.
    ReserveRoomFor(
        CalculateEmpirical({ "50", "20000", 1, { 0, 1, 0, 0 }, 0, 22, 1 }), EmpiricalTexts);
}

// The typed values and the short lists, then the longer lists, then the systems.
QLayout *Form_Tarvan::MakeInputs()
{
    auto *first = new QVBoxLayout;
    text1_ = AddInputRow(first, this, "Label1(0)", "ارتفاع ساختمان H(m )", "Text1").box;
    text2_ = AddInputRow(first, this, "Label1(2)", "وزن ساختمان W(ton )", "Text2").box;
    // The boxes start with a unit note in place of a number.
    text1_->setText(formkit::Qs("      m واحد      "));
    text2_->setText(formkit::Qs("    ton واحد "));
    lists_[1] = AddLabelledList(first, this, "Label7(0)",
        "آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند", "List1", seismic::kInfillTexts, 2)
                    .list;
    // List7 is built by hand rather than through AddLabelledList because its caption is two labels
    // on one line and it carries a tooltip. FitRows then sizes it for two rows.
    auto *increaseLabels = new QHBoxLayout;
    increaseLabels->addWidget(MakeLabel(this, QStringLiteral("Label7(5)"), " زمان تناوب تجربي"));
    increaseLabels->addWidget(MakeLabel(this, QStringLiteral("Label7(8)"), "به مقدار 25 درصد"));
    increaseLabels->addStretch();
    first->addLayout(increaseLabels);
    lists_[7] = formkit::MakeList(this, QStringLiteral("List7"), seismic::kIncreaseTexts);
    lists_[7]->setToolTip(formkit::Qs(seismic::kIncreaseTooltip));
    formkit::FitRows(lists_[7], 2);
    first->addWidget(lists_[7]);
    lists_[8] = AddLabelledList(first, this, "Label7(6)", "لطفا نوع پهنه را انتخاب نماييد", "List8",
        seismic::kHazardClassTexts, 2)
                    .list;
    lists_[4] = AddLabelledList(first, this, "Label7(2)", "ضريب اهميت ساختمان را انتخاب کنيد ",
        "List4", seismic::kImportanceGroupTexts, 4)
                    .list;
    first->addStretch();

    auto *second = new QVBoxLayout;
    lists_[5] = AddLabelledList(second, this, "Label2(1)", "لطفا سيستم ساختمان را انتخاب نماييد  ",
        "List5", seismic::kPeriodSystemTexts, 5)
                    .list;
    lists_[2] = AddLabelledList(second, this, "Label2(0)",
        "      نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا  ", "List2", seismic::kHazardZoneTexts,
        4)
                    .list;
    lists_[3] = AddLabelledList(second, this, "Label7(1)", "لطفا تيپ زمين را انتخاب نماييد",
        "List3", seismic::kSoilTypeTexts, 5)
                    .list;
    // The town button is handed the zone list and the hazard class list, List2 and List8.
    towns::AddTownButton(this, second, lists_[2], lists_[8]);
    second->addStretch();

    // The two input columns sit inside the outer input column with equal weight. List6 is added
    // below them, so it spans both.
    auto *inputColumns = new formkit::ColumnsLayout;
    inputColumns->addColumn(first, 1);
    inputColumns->addColumn(second, 1);
    auto *inputs = new QVBoxLayout;
    inputs->addLayout(inputColumns);
    lists_[6] = AddLabelledList(inputs, this, "Label7(4)",
        "لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد ", "List6", SystemEntries(), 7)
                    .list;
    return inputs;
}

// The result boxes, the building sketch with the height, and the system's factors.
QLayout *Form_Tarvan::MakeResults()
{
    auto *results = new QVBoxLayout;
    // Each braced group is one row, top to bottom, and the first holds Text9 and Text8 side by
    // side. rows[1] below is therefore the Text5 row.
    const auto rows = AddResultBoxes(results, this,
        { { "Text9", "Text8" }, { "Text5" }, { "Text7" }, { "Text3" }, { "Text6" }, { "Text4" } });
    copyValues_ = AddCopyValuesButton(this, rows[1].layout); // beside K, Text5
    // Text11 goes into the sketch instead of the column, and the sketch takes the spare height
    // with stretch 1.
    auto *sketch = new BuildingSketch(this, formkit::MakeResultBox(this, QStringLiteral("Text11")));
    results->addWidget(sketch, 1);
    results->addWidget(MakeSystemBox(this, QStringLiteral("Label1(5)")));
    return results;
}

void Form_Tarvan::MakeButtons()
{
    const ButtonSpec buttons[] = {
        { "Command1", "K ,C محاسبه ضرايب", kPleaseClick },
        { "Command2", "توزيع نيروي زلزله در تراز طبقات", kPleaseClick },
        { "Command3", "PRINT    چاپ", kPleaseClick },
        { "Command4", "نقشه پهنه بندي خطر نسبي زلزله", kPleaseClick },
        { "Command5", "تذکر مهم :  در خصوص افزايش 25 درصدي زمان تناوب تجربي", kPleaseClick },
    };
    // front() is Command1, the first entry of buttons, and it is the only button connected in this
    // method.
    QPushButton *command1 = AddButtonRow(footer(), this, buttons).front();
    SetCalculateButton(command1);
    connect(command1, &QPushButton::clicked, this, &Form_Tarvan::Command1_Click);
}

EmpiricalInputs Form_Tarvan::ReadInputs() const
{
    // The values must follow the field order of EmpiricalInputs: height and weight as typed,
    // infill, the site, period system, lateral system and period increase.
    return { formkit::Utf8(text1_), formkit::Utf8(text2_), SelectedIndex(lists_[1]), Site(),
        SelectedIndex(lists_[5]), SelectedIndex(lists_[6]), SelectedIndex(lists_[7]) };
}

void Form_Tarvan::Command1_Click()
{
    // Every press reads the controls afresh, so nothing typed is cached between presses.
    PresentCoefficients(CalculateEmpirical(ReadInputs()), EmpiricalTexts);
}

} // namespace calculators
