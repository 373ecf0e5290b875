// Every label of every window asks its layout for the same size as a plain QLabel with the same
// text, font and settings would: the windows keep their sizes to the pixel however the labels
// measure themselves.
#include "tests/fixture.h"

#include <QDialog>
#include <QFont>

#include <memory>
#include <typeinfo>

#include "app/Form_MAINS.h"
#include "app/navigation.h"
#include "formkit/formkit.h"

namespace {

// The size hints of a plain QLabel set up like `label`, beside it in the same window.
std::pair<QSize, QSize> PlainHints(const QLabel *label)
{
    QLabel plain(label->text(), label->parentWidget());
    plain.setFont(label->font());
    plain.setLayoutDirection(label->layoutDirection());
    plain.setTextFormat(label->textFormat());
    plain.setAlignment(label->alignment());
    plain.setWordWrap(label->wordWrap());
    plain.setMargin(label->margin());
    plain.setIndent(label->indent());
    plain.setContentsMargins(label->contentsMargins());
    plain.setFrameStyle(label->frameStyle());
    plain.setLineWidth(label->lineWidth());
    plain.setTextInteractionFlags(label->textInteractionFlags());
    plain.setMinimumSize(label->minimumSize());
    plain.setSizePolicy(label->sizePolicy());
    plain.setStyleSheet(label->styleSheet());
    if (!label->pixmap().isNull())
        plain.setPixmap(label->pixmap());
    plain.setScaledContents(label->hasScaledContents());
    plain.setMaximumSize(label->maximumSize());
    return { plain.sizeHint(), plain.minimumSizeHint() };
}

void ExpectPlainSizes(const QWidget *window)
{
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // a swatch of colour: QLabel measures it in every case
        SCOPED_TRACE(window->objectName().toStdString() + " " + label->objectName().toStdString());
        const auto [hint, minimum] = PlainHints(label);
        EXPECT_EQ(label->sizeHint(), hint);
        EXPECT_EQ(label->minimumSizeHint(), minimum);
    }
}

} // namespace

TEST(Labels, EveryWindowsLabelsAskForThePlainLabelsSize)
{
    app::Form_MAINS menu;
    ExpectPlainSizes(&menu);
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        const std::unique_ptr<QDialog> window(rule.open(nullptr));
        ExpectPlainSizes(window.get());
        window->show(); // polished by the style, laid out
        ExpectPlainSizes(window.get());
    }
}

TEST(Labels, ALabelMeasuresItsTextAnewWhenTheTextOrFontChanges)
{
    QWidget window;
    QLabel *label = formkit::MakeLabel(&window, QStringLiteral("Label1"), "C,K محاسبه");
    ASSERT_NE(typeid(*label), typeid(QLabel)); // the label that measures once, checked here
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    label->setText(formkit::Qs("آيين نامه طراحي ساختمان ها در برابر زلزله"));
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    EXPECT_EQ(label->minimumSizeHint(), PlainHints(label).second);
    QFont bigger = label->font();
    bigger.setPointSizeF(bigger.pointSizeF() * 1.6);
    bigger.setBold(true);
    label->setFont(bigger);
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    label->setContentsMargins(3, 4, 5, 6);
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    label->setMinimumSize(900, 10);
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    EXPECT_EQ(label->minimumSizeHint(), PlainHints(label).second);
    label->setWordWrap(true); // measured by QLabel from here on
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
    label->setText(QStringLiteral("<b>2800</b>"));
    EXPECT_EQ(label->sizeHint(), PlainHints(label).first);
}
