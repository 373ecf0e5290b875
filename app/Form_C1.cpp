/*
 * Builds a fixed dialog with one long right-to-left note stacked above a button and an empty
 * label. The constructor is the only code and sets everything once, keeping no state, and the note
 * takes any spare height.
 */
#include "app/Form_C1.h"

#include <string_view>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "formkit/colours.h"
#include "formkit/formkit.h"

namespace app {

using formkit::kPleaseClick;

namespace {

// Adjacent literals are joined into one string at compile time, and the view of it is handed to
// MakeLabel.
constexpr std::string_view kNote
    = "تذکر مهم :    در ابتدا طراحي ميتوانيد زمان تناوب تجربي را 25 درصد افزايش دهيد "
      "و بعد از تحليل و بدست آوردن زمان تناوب تحليلي در صورتي که زمان تناوب تحليلي "
      "از زمان تناوب تجربي 25 درصد افزايش داده شده بيشتر بود ، افزايش انجام شده قابل "
      "قبول خواهد بود ، در غير اينصورت براي محاسبات ضرايب زلزله ميتوانيد افزايش 25 "
      "درصد را در نظر نگيريد و يا اينکه از زمان تناوب تحليلي مذکور توسط بخش محاسبات "
      "ضريب زلزله با داشتن زمان تناوب تحليلي استفاده بفرماييد و ضرايب محاسبه شده "
      "مذکور را براي طراحي المانهاي سازه استفاده بفرماييد ";

} // namespace

Form_C1::Form_C1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_C1"));
    setWindowTitle(formkit::Qs("تذکر مهم : افزايش 25 درصدي زمان تناوب تجربي"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *note = formkit::MakeLabel(this, QStringLiteral("Label7"), kNote);
    note->setWordWrap(true);
    // AlignAbsolute keeps AlignRight on the right edge; without it, the RightToLeft direction set
    // next would turn AlignRight into the left edge.
    note->setAlignment(Qt::AlignTop | Qt::AlignRight | Qt::AlignAbsolute);
    note->setLayoutDirection(Qt::RightToLeft);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont noteFont = note->font();
    // Scales the inherited size; a 9 pt font becomes 10.35 pt.
    noteFont.setPointSizeF(noteFont.pointSizeF() * 1.15);
    note->setFont(noteFont);
    note->setStyleSheet(formkit::ColourStyle(formkit::kHeadingColour));

    auto *command7 = formkit::MakeButton(
        this, QStringLiteral("Command7"), " براساس زمان تناوب تحليلي   C,K  محاسبه", kPleaseClick);
    command7->setMinimumHeight(34);
    auto *label8 = formkit::MakeLabel(this, QStringLiteral("Label8"));

    auto *layout = new QVBoxLayout(this);
    // Stretch 1 gives the note all the extra height, so the button and the label below keep their
    // natural heights.
    layout->addWidget(note, 1);
    layout->addWidget(command7);
    layout->addWidget(label8);
    resize(600, 320);
}

} // namespace app
