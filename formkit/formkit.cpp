#include "formkit/formkit.h"

#include "formkit/colours.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QVariant>
#include <algorithm>

namespace formkit {
namespace {

const char kRefusedProperty[] = "refused";
const char kReadingOrderProperty[] = "readingOrder";
const QString kErrorStyle = ColourStyle(kErrorColour) + QStringLiteral(" font-weight: bold;");
const QString kNoticeStyle = ColourStyle(kNoticeColour) + QStringLiteral(" font-weight: bold;");
const QString kRefusedStyle
    = QStringLiteral("QLineEdit { border: 2px solid %1; }").arg(QColor(kRefusedBoxColour).name());

// A list that stays without a current entry when it takes the focus. Qt would otherwise make
// the first entry current on focus and paint it framed and tinted, so that an unanswered
// question looks answered; the arrow keys still start from the top.
class ChoiceList : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!hadCurrent && selectedItems().isEmpty())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
};

// List entries in the order they were written, aligned as the list's direction wants.
class AsWrittenDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->displayAlignment
            = QStyle::visualAlignment(option->direction, option->displayAlignment);
        option->direction = Qt::LeftToRight;
    }
};

// A label that lays its text out once for both of its size hints. QLabel lays the text out three
// times for them (with no width given, at the greatest width and at no width), and for a line
// that does not wrap all three come to the same size; shaping a Persian line is the dearest step
// in opening a window, the menu included. A label that wraps, shows rich or selectable text, a
// frame, an indent, a margin, a picture or a mnemonic is measured by QLabel itself. It has no
// meta-object of its own: to everything that asks (qobject_cast, the class name), it is a QLabel.
class OneLineLabel : public QLabel
{
public:
    using QLabel::QLabel;

    QSize sizeHint() const override
    {
        const std::optional<QSize> hint = LineSize();
        return hint ? *hint : QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        const std::optional<QSize> hint = LineSize();
        return hint ? *hint : QLabel::minimumSizeHint();
    }

private:
    // The size QLabel works out for a line of plain text, or nothing where QLabel must measure.
    std::optional<QSize> LineSize() const
    {
        ensurePolished(); // the style may set the font
        const QString shown = text();
        if (shown.isEmpty() || wordWrap() || frameWidth() != 0 || indent() >= 0 || margin() != 0
            || !pixmap().isNull()
            || (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
            || textFormat() == Qt::RichText || textFormat() == Qt::MarkdownText
            || (textFormat() == Qt::AutoText && Qt::mightBeRichText(shown))
            || (buddy() && shown.contains(QLatin1Char('&'))))
            return std::nullopt;
        const QFont current = font();
        const QMargins margins = contentsMargins();
        if (!measured_ || shown != measuredText_ || current != measuredFont_
            || margins != measuredMargins_) {
            // As QLabel asks the font for it when the label has no width to keep to.
            const int width = 2000 - (margins.left() + margins.right());
            const int flags
                = (QStyle::visualAlignment(
                       shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment())
                      & ~(Qt::AlignVCenter | Qt::AlignHCenter))
                | Qt::TextExpandTabs;
            const QRect bounds = fontMetrics().boundingRect(0, 0, width, 2000, flags, shown);
            measuredSize_ = bounds.size()
                + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
            measuredText_ = shown;
            measuredFont_ = current;
            measuredMargins_ = margins;
            measured_ = true;
        }
        return measuredSize_.expandedTo(minimumSize());
    }

    mutable bool measured_ = false;
    mutable QString measuredText_;
    mutable QFont measuredFont_;
    mutable QMargins measuredMargins_;
    mutable QSize measuredSize_;
};

// A read-only box for a result that asks for the width of the widest text it has shown (or is
// to show, ReserveRoom), so that a layout never gives it less and no value is cut at its edge.
// Like OneLineLabel it has no meta-object of its own: to everything that asks, it is a QLineEdit.
class ResultBox : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    QSize minimumSizeHint() const override
    {
        QSize least = QLineEdit::minimumSizeHint();
        least.setWidth(std::max(least.width(), widest_));
        return least;
    }
    QSize sizeHint() const override { return QLineEdit::sizeHint().expandedTo(minimumSizeHint()); }

    // Keeps room for `text`; true when the box asks for more than before.
    bool Reserve(const QString &text)
    {
        if (text.isEmpty())
            return false;
        const int frame
            = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
        const QMargins margins = textMargins();
        // The frame, and the margin of 2 pixels a line edit keeps inside it, on each side.
        const int needed = fontMetrics().horizontalAdvance(text) + 2 * (frame + 2) + margins.left()
            + margins.right() + 2;
        if (needed <= widest_)
            return false;
        widest_ = needed;
        updateGeometry();
        return true;
    }

private:
    int widest_ = 0;
};

} // namespace

void ReserveRoom(QWidget *control, const QString &text)
{
    if (auto *box = dynamic_cast<ResultBox *>(control)) {
        box->Reserve(text);
    } else if (auto *label = qobject_cast<QLabel *>(control); label && !label->wordWrap()) {
        // A minimum of its own, as a plain label would be given one: the values and captions
        // such a label shows are short and of a known length.
        const QMargins margins = label->contentsMargins();
        const int width
            = label->fontMetrics().horizontalAdvance(text) + margins.left() + margins.right();
        label->setMinimumWidth(std::max(label->minimumWidth(), width));
    }
}

void InReadingOrder(QWidget *control)
{
    control->setProperty(kReadingOrderProperty, true);
}

bool IsInReadingOrder(const QWidget *control)
{
    return control->property(kReadingOrderProperty).toBool();
}

QLabel *MakeLabel(QWidget *parent, const QString &name, std::string_view text)
{
    auto *label = new OneLineLabel(Qs(text), parent);
    label->setObjectName(name);
    return label;
}

QLineEdit *MakeTextBox(QWidget *parent, const QString &name, std::string_view text)
{
    auto *box = new QLineEdit(Qs(text), parent);
    box->setObjectName(name);
    return box;
}

QLineEdit *MakeResultBox(QWidget *parent, const QString &name)
{
    auto *box = new ResultBox(parent);
    box->setObjectName(name);
    QObject::connect(
        box, &QLineEdit::textChanged, box, [box](const QString &text) { box->Reserve(text); });
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::ClickFocus); // results can be selected and copied, not tabbed through
    return box;
}

QListWidget *MakeList(
    QWidget *parent, const QString &name, std::span<const std::string_view> entries)
{
    auto *list = new ChoiceList(parent);
    list->setItemDelegate(new AsWrittenDelegate(list));
    list->setObjectName(name);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::string_view entry : entries)
        list->addItem(Qs(entry));
    list->setCurrentRow(-1);
    list->clearSelection();
    return list;
}

void FitRows(QListWidget *list, int rows, bool sideways)
{
    // A list whose entries are wider than the list scrolls sideways: the scroll bar takes a row's
    // room unless its height is added.
    const int bar = sideways ? list->horizontalScrollBar()->sizeHint().height() : 0;
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth() + 2 + bar);
}

QPushButton *MakeButton(
    QWidget *parent, const QString &name, std::string_view caption, std::string_view tooltip)
{
    auto *button = new QPushButton(Qs(caption), parent);
    button->setObjectName(name);
    button->setToolTip(Qs(tooltip));
    // Enter on a focused button presses it, as in every desktop program.
    button->setAutoDefault(true);
    return button;
}

std::optional<int> SelectedIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    return list->row(selected.front());
}

std::string Utf8(const QLineEdit *box)
{
    return box->text().toStdString();
}

FormWindow::FormWindow(QWidget *parent, const QString &name, std::string_view caption)
    : QDialog(parent)
{
    setObjectName(name);
    setWindowTitle(Qs(caption));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);
    auto *contents = new QWidget(this);
    contents->setObjectName(QStringLiteral("BodyContents"));
    body_ = new QVBoxLayout(contents);
    footer_ = new QVBoxLayout;
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    InReadingOrder(status_);
    status_->setWordWrap(true);
    status_->setStyleSheet(kErrorStyle);
    KeepHeight(status_);
    auto *page = new QVBoxLayout(this);
    page->addWidget(MakeScrollingBody(this, contents), 1);
    page->addLayout(footer_);
    page->addWidget(status_);
}

void FormWindow::SetCalculateButton(QPushButton *button)
{
    button->setDefault(true);
}

bool FormWindow::focusNextPrevChild(bool next)
{
    if (!QDialog::focusNextPrevChild(next))
        return false;
    // Tab, and the wrap from the last button to the first box, into the scrolling body: the box
    // comes into view before anything is typed into it.
    if (QWidget *focused = focusWidget(); focused && focused != this)
        Reveal(focused);
    return true;
}

void FormWindow::WriteTexts(const seismic::ResultTexts &texts)
{
    ClearMarks();
    ClearMessage();
    for (const seismic::ResultText &result : texts) {
        QWidget *control = findChild<QWidget *>(Qs(result.control));
        if (auto *box = qobject_cast<QLineEdit *>(control)) {
            box->clear();
            box->setText(Qs(result.text));
            box->setCursorPosition(0);
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(Qs(result.text));
        } else {
            qFatal("no result control named %s", result.control.c_str());
        }
    }
}

void FormWindow::ReserveRoomFor(const seismic::ResultTexts &texts)
{
    for (const seismic::ResultText &result : texts)
        if (auto *control = findChild<QWidget *>(Qs(result.control)))
            ReserveRoom(control, Qs(result.text) + QStringLiteral("00")); // two digits more
}

void FormWindow::ShowRefusal(const seismic::Refusal &refusal)
{
    ClearMarks();
    ShowMessage(MessageKind::Error, Qs(refusal.message));
    if (refusal.control.empty())
        return;
    if (auto *box = findChild<QLineEdit *>(Qs(refusal.control))) {
        box->setProperty(kRefusedProperty, true);
        box->setStyleSheet(kRefusedStyle);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        Reveal(box);
    } else if (QWidget *control = findChild<QWidget *>(Qs(refusal.control))) {
        control->setFocus(Qt::OtherFocusReason); // a list to choose from
        Reveal(control);
    }
}

void FormWindow::ShowNotice(const QString &text)
{
    ClearMarks();
    ShowMessage(MessageKind::Notice, text);
}

void FormWindow::ShowError(const QString &text)
{
    ClearMarks();
    ShowMessage(MessageKind::Error, text);
}

void FormWindow::ClearMessage()
{
    messageKind_ = MessageKind::None;
    status_->clear();
}

void FormWindow::ShowMessage(MessageKind kind, const QString &text)
{
    messageKind_ = kind;
    status_->setStyleSheet(kind == MessageKind::Error ? kErrorStyle : kNoticeStyle);
    status_->setText(text);
}

namespace {

class ScrollingBody : public QScrollArea
{
    Q_OBJECT

public:
    using QScrollArea::QScrollArea;

    // The contents' size with room for the vertical scroll bar beside them: a window that the
    // screen makes shorter than its contents scrolls up and down, and the bar must not take its
    // width from the contents, which would then be cut or scroll sideways.
    QSize sizeHint() const override
    {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        const int bar = verticalScrollBar()->sizeHint().width();
        return widget()->sizeHint() + QSize(frame + bar, frame);
    }
    QSize minimumSizeHint() const override
    {
        const int line = fontMetrics().height();
        return QSize(12 * line, 6 * line);
    }
};

} // namespace

QScrollArea *MakeScrollingBody(QWidget *parent, QWidget *contents)
{
    auto *scroll = new ScrollingBody(parent);
    scroll->setObjectName(QStringLiteral("Body"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab runs through the controls, not the frame
    // Never sideways: the contents are to fit the width, their columns wrapping where it is
    // narrow (ColumnsLayout); the fit test holds every window to it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(contents);
    return scroll;
}

void PlaceOnScreen(QWidget *window, const QWidget *opener)
{
    const QScreen *screen = opener ? opener->screen() : window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Room for a title bar and borders, which a window's own size does not include.
    const QRect area = screen->availableGeometry();
    const QSize frame(16, 48);
    const QSize room = (area.size() - frame).expandedTo(QSize(100, 100));
    // The size the window set for itself, or the one its contents ask for.
    const QSize asked = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const QSize wanted = asked.expandedTo(window->minimumSizeHint());
    QSize size = wanted.boundedTo(room);
    // A body whose columns wrap on a narrow screen grows taller: as tall as that width needs.
    const auto *body = window->findChild<QScrollArea *>(QStringLiteral("Body"));
    if (body && body->widget() && body->widget()->hasHeightForWidth()
        && size.width() < wanted.width()) {
        const QSize bodyAsked = body->sizeHint();
        const int bodyWidth = bodyAsked.width() - (wanted.width() - size.width())
            - body->verticalScrollBar()->sizeHint().width() - 2 * body->frameWidth();
        const int tall = body->widget()->heightForWidth(bodyWidth) + 2 * body->frameWidth();
        if (tall > bodyAsked.height())
            size.setHeight(std::min(room.height(), wanted.height() + tall - bodyAsked.height()));
    }
    window->resize(size);
    const QRect around = opener && opener->isVisible() ? opener->frameGeometry() : area;
    QRect placed(QPoint(0, 0), size + frame);
    placed.moveCenter(around.center());
    // Wholly inside the available area.
    placed.moveLeft(std::clamp(placed.left(), area.left(), area.right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), area.top(), area.bottom() - placed.height() + 1));
    window->move(placed.topLeft());
}

namespace {

// Moves one scroll bar of `scroll` until the span [low, high) of `control` (along the bar, in
// viewport coordinates) lies in view. QScrollArea::ensureWidgetVisible goes the wrong way in a
// right-to-left window; here the direction is found by trying.
void Bring(QScrollArea *scroll, QWidget *control, QScrollBar *bar, bool horizontal)
{
    const auto span = [&] {
        const QPoint at = control->mapTo(scroll->viewport(), QPoint(0, 0));
        return horizontal ? std::pair { at.x(), at.x() + control->width() }
                          : std::pair { at.y(), at.y() + control->height() };
    };
    const int room = horizontal ? scroll->viewport()->width() : scroll->viewport()->height();
    const int margin = 8;
    const auto [low, high] = span();
    int move = 0; // how far the content must travel towards higher coordinates
    if (low < margin)
        move = margin - low;
    else if (high > room - margin)
        move = std::max(room - margin - high, margin - low);
    if (move == 0)
        return;
    const int start = bar->value();
    bar->setValue(start - move);
    const int moved = span().first - low;
    if (moved == 0 || (moved > 0) != (move > 0)) // the bar runs the other way
        bar->setValue(start + move);
}

} // namespace

void Reveal(QWidget *control)
{
    // The innermost scroll area first, so that each outer one then brings the inner into view.
    for (QWidget *up = control->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            Bring(scroll, control, scroll->horizontalScrollBar(), true);
            Bring(scroll, control, scroll->verticalScrollBar(), false);
        }
    }
}

void KeepHeight(QLabel *status)
{
    const QFontMetrics metrics(status->font());
    status->setMinimumHeight(metrics.lineSpacing() + 4);
    status->setAlignment(Qt::AlignVCenter | Qt::AlignLeading);
}

void FormWindow::ClearMarks()
{
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (box->property(kRefusedProperty).toBool()) {
            box->setProperty(kRefusedProperty, false);
            box->setStyleSheet(QString());
        }
    }
}

} // namespace formkit

#include "formkit.moc"
