/*
 * Builds the analytical-period window on SingleSystemWindow and runs its calculation. The
 * constructor adds a header, a results column and an inputs column, the button row, and then
 * Form_Load. MakeInputs stores each list in lists_ under the number in its object name: List1 in
 * lists_[1], List7 in lists_[7], and so on. The site lists go to slots 2, 3, 4 and 8. ReadInputs
 * gathers the two typed boxes, List1, Site(), List6 and List7 into AnalyticalInputs.
 * Command1_Click passes that struct to CalculateAnalytical and then to PresentCoefficients with
 * AnalyticalTexts.
 */
#include "calculators/Form_Tarvantahlili.h"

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
using formkit::MakeLabel;
using formkit::SelectedIndex;

Form_Tarvantahlili::Form_Tarvantahlili(QWidget *parent)
    : SingleSystemWindow(parent, QStringLiteral("Form_Tarvantahlili"),
        " محاسبه زمان تناوب و ضريب زلزله آيين نامه 2800 ايران ويرايش 4")
{
    AddHeader(body(), this, "Label17(1)",
        "  آيين نامه طراحي ساختمانها دربرابر زلزله استاندارد 2800 ويرايش 4");
    // The results on the right half, the inputs on the left; on a narrow screen the inputs first
    // and the results under them.
    auto *columns = new formkit::ColumnsLayout;
    columns->addColumn(MakeResults(), 1);
    columns->addColumn(MakeInputs(), 1);
    // Column 0 holds the results and column 1 the inputs; the wrapped order {1, 0} shows the
    // inputs first once the columns no longer fit side by side.
    columns->setWrappedOrder({ 1, 0 });
    body()->addLayout(columns, 1);
    MakeButtons();
    // Runs once both columns exist. The sample layout that follows maps by ReadInputs order: 1.25
    // s, 20000 ton, List1 at index 1, site {0, 1, 0, 0}, List6 at 0 and List7 at 22.
    Form_Load();
    // Laid out for the results of a heavy building before the first calculation.
    ReserveRoomFor(
        CalculateAnalytical({ "1.25", "20000", 1, { 0, 1, 0, 0 }, 0, 22 }), AnalyticalTexts);
}

// The infill question, the two typed values, the period-formula system and the zone, then hazard
// class, importance and soil side by side, and the lateral system at the bottom.
QLayout *Form_Tarvantahlili::MakeInputs()
{
    auto *inputs = new QVBoxLayout;
    // Each list is kept in lists_ at the number in its name, so lists_[1] is List1; ReadInputs and
    // the town button look lists up by these slots.
    lists_[1] = AddLabelledList(inputs, this, "Label7(0)",
        "آيا مياتقاب براي حرکت سازه مانع ايجاد مي کند", "List1", seismic::kInfillTexts, 2)
                    .list;
    inputs->addWidget(
        MakeLabel(this, QStringLiteral("Label7(1)"), "لطفا مقادير زير را وارد کنيد "));
    text1_ = AddInputRow(inputs, this, "Label1(0)", "(Etabs )زمان تناوب تحليلي از ", "Text1").box;
    text2_ = AddInputRow(inputs, this, "Label1(2)", "وزن ساختمان W(ton )", "Text2").box;
    // The boxes start with unit hints instead of numbers. A click made before typing passes these
    // texts on to CalculateAnalytical as they are.
    text1_->setText(formkit::Qs("        واحد ثانيه     "));
    text2_->setText(formkit::Qs("      ton واحد      "));
    auto *middle = new formkit::ColumnsLayout;
    auto *left = new QVBoxLayout;
    auto *right = new QVBoxLayout;
    // The system list goes into the first column and the zone list into the second; the town
    // button joins the zone's column further down.
    lists_[6] = AddLabelledList(right, this, "Label2(1)", "لطفا سيستم ساختمان را انتخاب نماييد  ",
        "List6", kAnalyticalPeriodSystemEntries, 5)
                    .list;
    lists_[2] = AddLabelledList(left, this, "Label2(2)",
        "      نسبت شتاب مبناي طرح  را انتخاب نماييد  A لطفا  ", "List2", kSpacedZoneEntries, 4)
                    .list;
    middle->addColumn(right, 1);
    middle->addColumn(left, 1);
    inputs->addLayout(middle);
    auto *site = new formkit::ColumnsLayout;
    auto *classColumn = new QVBoxLayout;
    auto *importanceColumn = new QVBoxLayout;
    auto *soilColumn = new QVBoxLayout;
    lists_[8] = AddLabelledList(classColumn, this, "Label7(6)", "لطفا نوع پهنه را انتخاب نماييد",
        "List8", kAnalyticalHazardClassEntries, 2)
                    .list;
    lists_[4] = AddLabelledList(importanceColumn, this, "Label7(2)",
        "ضريب اهميت ساختمان را انتخاب کنيد ", "List4", kSpacedImportanceEntries, 4)
                    .list;
    lists_[3] = AddLabelledList(soilColumn, this, "Label7(4)", "لطفا تيپ زمين را انتخاب نماييد",
        "List3", kNowSoilEntries, 5)
                    .list;
    // Each site column ends in a stretch, so the three lists, with 2, 4 and 5 rows, all line up at
    // the top.
    for (QVBoxLayout *column : { classColumn, importanceColumn, soilColumn }) {
        column->addStretch();
        site->addColumn(column, 1);
    }
    inputs->addLayout(site);
    // Added only after List8 exists, because the button takes both the zone list and the
    // hazard-class list; it lands under the zone list.
    towns::AddTownButton(this, left, lists_[2], lists_[8]);
    lists_[7] = AddLabelledList(inputs, this, "Label7(3)",
        "لطفا سيستم مقاوم در برابر نيروهاي جانبي را انتخاب نماييد ", "List7", SystemEntries(), 6)
                    .list;
    return inputs;
}

// The results top to bottom, the note's two halves on one line, the sketch and the system box.
QLayout *Form_Tarvantahlili::MakeResults()
{
    auto *results = new QVBoxLayout;
    // Each inner list is one row of boxes, so rows[1] is Text5 and rows[4] is Text11 beside
    // Text12.
    const auto rows = AddResultBoxes(results, this,
        { { "Text9", "Text8" }, { "Text5" }, { "Text10" }, { "Text7" }, { "Text11", "Text12" },
            { "Text3" }, { "Text6" }, { "Text4" } });
    // The two halves of the note's second line are fixed texts: room for all of each.
    const std::array<std::string_view, 2> halves = { kDriftNoteText11, kDriftNoteText12 };
    // Each half of the note gets the pixel width of its fixed text plus 24, so neither half is cut
    // off when the column narrows.
    for (std::size_t i = 0; i < halves.size(); ++i) {
        QLineEdit *box = rows[4].boxes[i];
        box->setMinimumWidth(box->fontMetrics().horizontalAdvance(formkit::Qs(halves[i])) + 24);
    }
    copyValues_ = AddCopyValuesButton(this, rows[1].layout); // beside K, Text5
    // The sketch's stretch of 1 gives it whatever height the boxes above and the system box below
    // leave over.
    results->addWidget(new BuildingSketch(this, nullptr), 1);
    results->addWidget(MakeSystemBox(this, QStringLiteral("Label1(1)")));
    return results;
}

void Form_Tarvantahlili::MakeButtons()
{
    const ButtonSpec buttons[] = {
        { "Command1", "با زمات تناوب تحليلي  K ,C محاسبه ضرايب", "    لطفا کليک کنيد     " },
        { "Command3", "PRINT    چاپ", "    لطفا کليک کنيد    " },
    };
    // front() is the first spec's button, Command1, so it must stay first in the array.
    QPushButton *command1 = AddButtonRow(footer(), this, buttons).front();
    SetCalculateButton(command1);
    connect(command1, &QPushButton::clicked, this, &Form_Tarvantahlili::Command1_Click);
}

AnalyticalInputs Form_Tarvantahlili::ReadInputs() const
{
    // The order must match the fields of AnalyticalInputs: period text, weight text, the infill
    // answer, the site, the period-formula system and the lateral system.
    return { formkit::Utf8(text1_), formkit::Utf8(text2_), SelectedIndex(lists_[1]), Site(),
        SelectedIndex(lists_[6]), SelectedIndex(lists_[7]) };
}

void Form_Tarvantahlili::Command1_Click()
{
    PresentCoefficients(CalculateAnalytical(ReadInputs()), AnalyticalTexts);
}

} // namespace calculators
