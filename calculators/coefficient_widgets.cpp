/*
 * Builds the widgets that the coefficient calculator windows share. CopyValuesButton holds the
 * ShownCoefficients it last received through Follow. It stays disabled until it receives one, and
 * a click puts that value's paste text on the clipboard and its notice in the owning FormWindow.
 * MakeSystemBox lays out the system name and four rows of caption, symbol picture and value. The
 * object names of those labels are the keys that the calculations' texts are written under.
 * BuildingSketch stacks the roof label, an optional middle widget and the base label, then paints
 * the building between wherever the layout has put those labels.
 */
#include "calculators/coefficient_widgets.h"

#include <algorithm>

#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>

#include "formkit/colours.h"
#include "formkit/formkit.h"

namespace calculators {
namespace {

// A factor's symbol, dark text on a green ground.
class Symbol : public QWidget
{
    Q_OBJECT

public:
    Symbol(QWidget *parent, const QString &name, const QString &text)
        : QWidget(parent)
        , text_(text)
    {
        setObjectName(name);
        // The fixed 52 by 24 size gives every row's symbol the same width, whatever its text, so
        // the value column lines up.
        setFixedSize(52, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x1b, 0x5e, 0x20));
        p.setBrush(QColor(0x81, 0xc7, 0x84));
        // The half-pixel inset keeps the one-pixel antialiased outline inside the widget instead
        // of half clipped at its edges.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        QFont font = p.font();
        font.setBold(true);
        font.setPointSizeF(font.pointSizeF() * 1.1);
        p.setFont(font);
        p.setPen(QColor(0x10, 0x20, 0x10));
        p.drawText(rect(), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

} // namespace

// The button starts disabled because nothing can be copied before the first successful
// calculation. It becomes an auto-default button, so Enter activates it while it has focus.
CopyValuesButton::CopyValuesButton(formkit::FormWindow *window)
    : QPushButton(formkit::Qs(kCopyValuesCaption), window)
    , window_(window)
{
    setObjectName(QStringLiteral("CopyValues"));
    formkit::InReadingOrder(this);
    setToolTip(formkit::Qs(kCopyValuesTip));
    setAutoDefault(true);
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, &CopyValuesButton::Copy);
}

void CopyValuesButton::Follow(std::optional<ShownCoefficients> shown)
{
    // The whole optional is replaced. A nullopt after a refusal therefore both disables the button
    // and drops the older values, so Copy cannot paste numbers the boxes no longer stand for.
    shown_ = std::move(shown);
    setEnabled(shown_.has_value());
}

CopyValuesButton *AddCopyValuesButton(formkit::FormWindow *window, QBoxLayout *row)
{
    // The button is parented to the window and moves into the row's widget once it is added. The
    // caller keeps the returned pointer to feed Follow.
    auto *button = new CopyValuesButton(window);
    row->addWidget(button);
    return button;
}

void CopyValuesButton::Copy()
{
    // With no calculation followed there is nothing to copy, and the clipboard is left as it was.
    if (!shown_)
        return;
    QGuiApplication::clipboard()->setText(formkit::Qs(shown_->PasteText()));
    // The notice repeats the copied digits, so the status line shows exactly what went on the
    // clipboard.
    window_->ShowNotice(formkit::Qs(shown_->Notice()));
}

QWidget *MakeSystemBox(QWidget *parent, const QString &nameLabel)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    // The labels are created under `parent` and pass to `box` when the grid adds them. The name
    // spans row 0 across all three columns.
    QLabel *name = formkit::MakeLabel(parent, nameLabel);
    name->setWordWrap(true);
    name->setStyleSheet(
        formkit::ColourStyle(formkit::kHeadingColour) + QStringLiteral(" font-weight: bold;"));
    grid->addWidget(name, 0, 0, 1, 3);
    struct Row
    {
        const char *caption;
        const char *value;
        const char *symbol;
        const char *symbolName;
    };
    // Each caption is paired with a value whose number is out of caption order, for example 14
    // with 19 and 17 with 20. These pairs match the keys AppendSystemTexts writes for Ru, Omega0,
    // Cd and Hmax.
    const Row rows[] = {
        { "Label1(14)", "Label1(19)", "Ru", "SymbolRu" },
        { "Label1(15)", "Label1(22)", "Ω0", "SymbolOmega0" },
        { "Label1(16)", "Label1(21)", "Cd", "SymbolCd" },
        { "Label1(17)", "Label1(20)", "Hmax", "SymbolHmax" },
    };
    int line = 1;
    for (const Row &row : rows) {
        QLabel *caption = formkit::MakeLabel(parent, QString::fromLatin1(row.caption), " ");
        QLabel *value = formkit::MakeLabel(parent, QString::fromLatin1(row.value), " ");
        // The 60-pixel minimum width keeps the value column from collapsing while the label still
        // holds only a blank.
        value->setMinimumWidth(60);
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
        grid->addWidget(caption, line, 0);
        grid->addWidget(
            new Symbol(parent, QString::fromLatin1(row.symbolName), QString::fromUtf8(row.symbol)),
            line, 1);
        grid->addWidget(value, line, 2);
        ++line;
    }
    // Only the caption column stretches, so the symbols and values keep their natural widths at
    // the right of the box.
    grid->setColumnStretch(0, 1);
    return box;
}

BuildingSketch::BuildingSketch(QWidget *parent, QWidget *middle)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    // The 90-pixel left margin keeps the labels clear of the painting. The body runs from x 6 to x
    // 66 and the dimension line sits at x 80.
    layout->setContentsMargins(90, 4, 12, 4);
    roof_ = formkit::MakeLabel(parent, QStringLiteral("Label1(4)"), "تراز بام");
    base_ = formkit::MakeLabel(parent, QStringLiteral("Label1(3)"), "تراز پايه");
    layout->addWidget(roof_);
    // The stretches on either side of `middle` centre it vertically and push the roof and base
    // labels to the top and bottom.
    layout->addStretch();
    if (middle)
        layout->addWidget(middle);
    layout->addStretch();
    layout->addWidget(base_);
    setMinimumHeight(120);
}

void BuildingSketch::paintEvent(QPaintEvent *)
{
    // The building stands at the left edge, from the roof line under "تراز بام" down to the
    // ground line over "تراز پايه": the level lines run from it to the labels, never through them.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(6, 0, -6, 0);
    // The labels' geometry is in this widget's coordinates because the layout made them its
    // children, so the drawing follows the layout. For example, a roof label ending at y 20 and a
    // base label starting at y 100 give roof 23, ground 97 and a body 74 high.
    const double roof = roof_->geometry().bottom() + 3;
    const double ground = base_->geometry().top() - 3;
    // The 10-pixel floor keeps a visible body when the widget is squeezed so far that the labels
    // meet or overlap.
    const QRectF body(area.left(), roof, 60, std::max(ground - roof, 10.0));
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 1.5));
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawRect(body);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    // Four floor lines split the body into five storeys. With the 74-pixel body above they fall at
    // y 37.8, 52.6, 67.4 and 82.2.
    for (int i = 1; i < 5; ++i) {
        const double y = body.top() + body.height() * i / 5.0;
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), 2));
    // The ground line starts 4 pixels left of the body and runs along its bottom to the right edge
    // of the drawing area.
    p.drawLine(QPointF(body.left() - 4, body.bottom()), QPointF(area.right(), body.bottom()));
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), 1, Qt::DashLine));
    p.drawLine(QPointF(body.right(), body.top()), QPointF(body.right() + 40, body.top()));
    // The height dimension with its arrows.
    const double x = body.right() + 14;
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 1.2));
    p.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
    // Each arrowhead is two strokes that meet at the tip, spreading 4 pixels to each side over 7
    // pixels of length.
    p.drawLine(QPointF(x - 4, body.top() + 7), QPointF(x, body.top()));
    p.drawLine(QPointF(x + 4, body.top() + 7), QPointF(x, body.top()));
    p.drawLine(QPointF(x - 4, body.bottom() - 7), QPointF(x, body.bottom()));
    p.drawLine(QPointF(x + 4, body.bottom() - 7), QPointF(x, body.bottom()));
}

} // namespace calculators

#include "coefficient_widgets.moc"
