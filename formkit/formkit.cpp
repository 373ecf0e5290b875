#include "formkit.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVariant>

namespace formkit {
namespace {

const char kRefusedProperty[] = "refused";
const char kReadingOrderProperty[] = "readingOrder";
const QString kErrorStyle = QStringLiteral("color: #b71c1c; font-weight: bold;");
const QString kNoticeStyle = QStringLiteral("color: #1b5e20; font-weight: bold;");
const QString kRefusedStyle = QStringLiteral("QLineEdit { border: 2px solid #c62828; }");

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

} // namespace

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
    auto *label = new QLabel(Qs(text), parent);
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
    QLineEdit *box = MakeTextBox(parent, name);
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

void FitRows(QListWidget *list, int rows)
{
    list->setFixedHeight(list->sizeHintForRow(0) * rows + 2 * list->frameWidth() + 2);
}

QPushButton *MakeButton(
    QWidget *parent, const QString &name, std::string_view caption, std::string_view tooltip)
{
    auto *button = new QPushButton(Qs(caption), parent);
    button->setObjectName(name);
    button->setToolTip(Qs(tooltip));
    button->setAutoDefault(false);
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
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    InReadingOrder(status_);
    status_->setWordWrap(true);
    status_->setStyleSheet(kErrorStyle);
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
    } else if (QWidget *control = findChild<QWidget *>(Qs(refusal.control))) {
        control->setFocus(Qt::OtherFocusReason); // a list to choose from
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
