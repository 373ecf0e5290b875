/*
 * Builds the main window and stacks its parts in a fixed order. The order is the English title,
 * the Persian title lines, a rule, a middle row of command buttons beside the cover picture, and a
 * footer with the logo and the credit lines. All of it sits in one widget placed in a scrolling
 * body, which the window's margin-less layout holds. Titles are coloured through palettes rather
 * than style sheets. WireNavigation is called last, after every button has been created with its
 * object name.
 */
#include "app/Form_MAINS.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/navigation.h"
#include "app/pictures.h"
#include "formkit/colours.h"
#include "formkit/formkit.h"
#include "version.h"

namespace app {

using formkit::kPleaseClick;

using formkit::MakeButton;
using formkit::MakeLabel;

Form_MAINS::Form_MAINS(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Form_MAINS"));
    setWindowTitle(
        formkit::Qs("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));

    auto *english = MakeLabel(this, QStringLiteral("Label1(0)"),
        "IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS   "
        "Standard No.2800 ( 4\" Edition )   ");
    // Fixed to left to right so the Latin text does not follow whatever direction the window would
    // otherwise give it.
    english->setLayoutDirection(Qt::LeftToRight);
    english->setAlignment(Qt::AlignCenter);
    QFont englishFont = english->font();
    englishFont.setBold(true);
    english->setFont(englishFont);

    auto *title = MakeLabel(
        this, QStringLiteral("Label1(1)"), " آيين نامه طراحي ساختمان ها در برابر زلزله         ");
    auto *standard
        = MakeLabel(this, QStringLiteral("Label1(4)"), "   استاندارد 2800 ويرايش 4      ");
    auto *updated = MakeLabel(this, QStringLiteral("Label1(5)"), "بروز رساني شده مرداد 1401   ");
    QFont titleFont = title->font();
    // Title size is 1.6 times the base, so 9 pt becomes 14.4 pt bold; the same font goes to the
    // standard line so the two lines match, while the update line keeps the default size.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    titleFont.setBold(true);
    title->setFont(titleFont);
    standard->setFont(titleFont);
    for (QLabel *label : { title, standard, updated })
        label->setAlignment(Qt::AlignCenter);
    // Palettes, not style sheets: a style sheet would bring the style-sheet engine into start-up.
    const std::pair<QLabel *, QColor> colours[] = { { title, QColor(formkit::kHeadingColour) },
        { standard, QColor(formkit::kNotedColour) } };
    for (const auto &[label, colour] : colours) {
        QPalette palette = label->palette();
        // WindowText is the role a QLabel paints its text with; the palette is copied, changed and
        // set back for each label.
        palette.setColor(QPalette::WindowText, colour);
        label->setPalette(palette);
    }

    auto *rule = new QFrame(this);
    rule->setObjectName(QStringLiteral("Line35(5)"));
    rule->setFrameShape(QFrame::HLine);
    rule->setLineWidth(2);

    auto *cover = new Picture(this, QStringLiteral("Image4"), &PaintCover, QSize(400, 240));
    auto *logo = new Picture(this, QStringLiteral("Image2"), &PaintLogo, QSize(72, 72));

    auto *buttons = new QVBoxLayout;
    // Each entry is an object name and a caption; the array order is the buttons' top-to-bottom
    // order, and the names are plain Latin, hence fromLatin1 below.
    const std::pair<const char *, std::string_view> kButtons[] = {
        { "Command2", " همراه با محاسبه زمان تناوب تجربي سازه  C,K محاسبه " },
        { "Command7", " براساس زمان تناوب تحليلي  سازه C,K  محاسبه" },
        { "Command3",
            "      و زمان تناوب تجربي ساختمان داراي دو سيستم سازه اي مختلف در ارتفاع C,K محاسبه " },
        { "Command8", "    جهت رسم منحني طيف سازهT براساس مقادير مختلف  B محاسبه مقادير " },
        { "Command1", "صحبتي کوتاه با مهندسين عزيزي که از نرم افزار استفاده ميکنند " },
        { "Command9", "Y و X برگه محاسبات ساختمان در دو جهت" },
    };
    for (const auto &[name, caption] : kButtons) {
        QPushButton *button = MakeButton(this, QString::fromLatin1(name), caption, kPleaseClick);
        // 34 px keeps every button the same minimum height however short its caption is.
        button->setMinimumHeight(34);
        buttons->addWidget(button);
    }
    // The stretch keeps the buttons packed at the top when the cover beside them is taller.
    buttons->addStretch();

    // Who made the program and for which edition of the code; the user checks the results.
    auto *maker = MakeLabel(this, QStringLiteral("Label2"));
    maker->setText(formkit::Qs(ZARIB_CREDIT));
    auto *contact = MakeLabel(this, QStringLiteral("Label3"),
        "نتايج را پيش از استفاده در طراحي با متن آيين نامه کنترل فرماييد");

    auto *middle = new QHBoxLayout;
    // The buttons' column and the cover both stretch by 1, so they split the row's extra width
    // evenly.
    middle->addLayout(buttons, 1);
    middle->addWidget(cover, 1);

    auto *footer = new QHBoxLayout;
    auto *credits = new QVBoxLayout;
    credits->addWidget(maker);
    credits->addWidget(contact);
    footer->addWidget(logo);
    // Only the credit lines stretch, so the logo keeps its width and the text takes the rest of
    // the footer.
    footer->addLayout(credits, 1);

    // Everything in a body that scrolls when even the pictures cannot give way enough (a small
    // screen at twice the scale).
    auto *contents = new QWidget(this);
    auto *page = new QVBoxLayout(contents);
    page->addWidget(english);
    page->addWidget(title);
    page->addWidget(standard);
    page->addWidget(updated);
    page->addWidget(rule);
    // The middle row is the only stretching item on the page, so extra height goes to the buttons
    // and the cover, not to the titles or the footer.
    page->addLayout(middle, 1);
    page->addLayout(footer);
    auto *window = new QVBoxLayout(this);
    // No margins here, so the scroll area reaches the window's edges; the page layout keeps its
    // own margins inside.
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(formkit::MakeScrollingBody(this, contents));

    WireNavigation(this);
}

} // namespace app
