#include "stories/Form_EQ.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "formkit/columns.h"

namespace stories {
namespace {

using formkit::MakeLabel;
using formkit::Qs;

constexpr int kRowHeight = 22; // [px] of a box in the story grid and in the drawing
constexpr int kRowLabelWidth = 34; // [px] of "W35", "H35"
constexpr int kNumberWidth = 92; // [px] of a typed weight or height

QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Typed numbers and forces read left to right, whatever the window's direction.
QLineEdit *NumberBox(QWidget *parent, const QString &name)
{
    QLineEdit *box = formkit::MakeTextBox(parent, name);
    box->setLayoutDirection(Qt::LeftToRight);
    return box;
}

// The building drawn as a frame of lines around the column of story boxes: a roof, a floor line
// between every two stories, the ground with its hatching at the base, and the dimension line of
// the length L under it.
class BuildingDrawing : public QWidget
{
    Q_OBJECT

public:
    explicit BuildingDrawing(QWidget *parent)
        : QWidget(parent)
    { }

    std::vector<QLineEdit *> floors; // story 35 first
    QLabel *length = nullptr;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (floors.empty() || !length)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRect top = floors.front()->geometry();
        const QRect bottom = floors.back()->geometry();
        const int left = top.left() - 8;
        const int right = top.right() + 8;
        const int roof = top.top() - 6;
        const int base = bottom.bottom() + 7;

        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        for (std::size_t i = 0; i + 1 < floors.size(); ++i) {
            const int y
                = (floors[i]->geometry().bottom() + floors[i + 1]->geometry().top() + 1) / 2;
            painter.drawLine(left, y, right, y);
        }
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        painter.drawLine(left, roof, right, roof);
        painter.drawLine(left, roof, left, base);
        painter.drawLine(right, roof, right, base);

        // Ground.
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 3));
        painter.drawLine(left - 18, base, right + 18, base);
        painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
        for (int x = left - 12; x <= right + 18; x += 9)
            painter.drawLine(x, base + 2, x - 7, base + 9);

        // Length L, from one side of the building to the other.
        const QRect label = length->geometry();
        const int y = label.center().y();
        painter.drawLine(left, y, label.left() - 4, y);
        painter.drawLine(label.right() + 4, y, right, y);
        painter.drawLine(left, y - 6, left, y + 6);
        painter.drawLine(right, y - 6, right, y + 6);
        painter.drawLine(left, y, left + 6, y - 4);
        painter.drawLine(left, y, left + 6, y + 4);
        painter.drawLine(right, y, right - 6, y - 4);
        painter.drawLine(right, y, right - 6, y + 4);
    }
};

QScrollArea *VerticalScroll(QWidget *parent, QWidget *content)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus); // Tab runs through the boxes, not the frames
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setMinimumWidth(content->sizeHint().width()
        + scroll->verticalScrollBar()->sizeHint().width() + 2 * scroll->frameWidth());
    scroll->setMinimumHeight(8 * kRowHeight);
    return scroll;
}

} // namespace

Form_EQ::Form_EQ(QWidget *parent)
    : FormWindow(
        parent, QStringLiteral("Form_EQ"), " توزيع نيروي زلزله در تراز طبقات تا 35 طبقه ساختمان")
{
    // Right to left: the drawing stands on the right, the story grid on the left.
    auto *drawing = new QVBoxLayout;
    auto *label78 = MakeLabel(
        this, QStringLiteral("Label1(78)"), "توزيع نيروي زلزله در تراز طبقات - تا 35 طبقه ساختمان");
    label78->setWordWrap(true);
    label78->setAlignment(Qt::AlignCenter);
    drawing->addWidget(label78);
    drawingScroll_ = VerticalScroll(this, MakeDrawing());
    drawing->addWidget(drawingScroll_, 1);

    auto *grid = new QVBoxLayout;
    grid->addWidget(MakeLabel(
        this, QStringLiteral("Label1(1)"), "   لطفا اطلاعات وزن و ارتفاع خالص طبقه را وارد کنيد"));
    QWidget *gridContent = MakeGrid();
    auto *headings = new QHBoxLayout;
    headings->setContentsMargins(2, 0, 2, 0);
    for (const auto &[name, text] : { std::pair { "Label1(2)", "وزن طبقات (ton )" },
             std::pair { "Label1(0)", "ارتفاع طبقه تا طبقه زيرين (m )" } }) {
        QLabel *heading = MakeLabel(this, QLatin1String(name), text);
        heading->setWordWrap(true);
        heading->setAlignment(Qt::AlignCenter);
        heading->setFixedWidth(kRowLabelWidth + kNumberWidth + 8);
        headings->addWidget(heading);
    }
    headings->addStretch();
    grid->addLayout(headings);
    gridScroll_ = VerticalScroll(this, gridContent);
    grid->addWidget(gridScroll_, 1);

    // On a narrow screen the values of the previous step and the button first, the stories'
    // weights and heights beside or under them, the drawing of the forces last.
    auto *columns = new formkit::ColumnsLayout;
    columns->setColumnGap(12);
    columns->addColumn(drawing);
    columns->addColumn(MakeMiddle());
    columns->addColumn(grid);
    columns->setWrappedOrder({ 1, 2, 0 });
    body()->addLayout(columns, 1);

    // Keyboard order: the top boxes, the weights of stories 1 to 35, their heights, the button.
    std::vector<QWidget *> order { text3_, text4_, text5_, text13_ };
    order.insert(order.end(), text1_.begin(), text1_.end());
    order.insert(order.end(), text2_.begin(), text2_.end());
    order.push_back(command1_);
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order[i], order[i + 1]);

    Form_Load();
    FitScreen();
}

QWidget *Form_EQ::MakeGrid()
{
    auto *content = new QWidget;
    auto *layout = new QGridLayout(content);
    layout->setHorizontalSpacing(4);
    layout->setVerticalSpacing(2);
    layout->setContentsMargins(2, 2, 2, 2);
    // Story 1 in the top row; in each row the weight, then the height (right to left).
    for (int row = 0; row < kStories; ++row) {
        const QString story = QString::number(row + 1);
        const std::array<std::pair<QChar, std::array<QLineEdit *, kStories> *>, 2> columns {
            { { QLatin1Char('W'), &text1_ }, { QLatin1Char('H'), &text2_ } }
        };
        for (int column = 0; column < 2; ++column) {
            const auto &[letter, boxes] = columns[column];
            auto *label = new QLabel(letter + story, content);
            label->setObjectName(QStringLiteral("Label") + letter + story);
            label->setFixedWidth(kRowLabelWidth);
            label->setAlignment(Qt::AlignCenter);
            QLineEdit *box = NumberBox(content, Indexed(column == 0 ? "Text1" : "Text2", row));
            box->setFixedSize(kNumberWidth, kRowHeight);
            box->installEventFilter(this);
            label->setBuddy(box);
            (*boxes)[row] = box;
            layout->addWidget(label, row, 2 * column);
            layout->addWidget(box, row, 2 * column + 1);
        }
    }
    layout->setColumnStretch(4, 1);
    return content;
}

QWidget *Form_EQ::MakeDrawing()
{
    auto *content = new BuildingDrawing(nullptr);
    auto *layout = new QGridLayout(content);
    layout->setHorizontalSpacing(18); // room for the side of the frame
    layout->setVerticalSpacing(3); // room for the floor lines
    layout->setContentsMargins(28, 12, 28, 4);

    const int width = fontMetrics().horizontalAdvance(QStringLiteral("   F35 =   99999.99   ton "));
    // Story 35 at the top; the box, and its label on its left (right to left).
    for (int story = kStories; story >= 1; --story) {
        const int row = kStories - story;
        QLineEdit *box = formkit::MakeResultBox(content, Qs(StoryBoxName(story)));
        box->setLayoutDirection(Qt::LeftToRight);
        box->setFixedSize(width, kRowHeight);
        auto *label = new QLabel(QStringLiteral("ST%1").arg(story), content);
        label->setObjectName(QStringLiteral("LabelST%1").arg(story));
        layout->addWidget(box, row, 0);
        layout->addWidget(label, row, 1);
        content->floors.push_back(box);
    }
    layout->setRowMinimumHeight(kStories, 16); // the ground and its hatching
    layout->addWidget(
        MakeLabel(content, QStringLiteral("Label1(3)"), "تراز پايه"), kStories + 1, 1);
    content->length = MakeLabel(content, QStringLiteral("Label1(80)"), "L");
    content->length->setAlignment(Qt::AlignCenter);
    layout->addWidget(content->length, kStories + 1, 0, Qt::AlignHCenter);
    layout->setColumnStretch(2, 1);
    return content;
}

QLayout *Form_EQ::MakeMiddle()
{
    auto *middle = new QVBoxLayout;
    middle->addWidget(
        MakeLabel(this, QStringLiteral("Label1(75)"), "  اطلاعات از مرحله قبل را وارد کنيد"));
    auto *top = new QGridLayout;
    const std::array<std::tuple<const char *, std::string_view, const char *, QLineEdit **>, 4>
        rows { {
            { "Label1(76)", "ضريب زلزله", "Text3", &text3_ },
            { "Label1(77)", " ( زمان تناوب ( ثانيه     ", "Text4", &text4_ },
            { "Label1(79)", "L ( m )", "Text5", &text5_ },
            { "Label1(4)", "وزن فنداسيون و خاک روي آن( ton )", "Text13", &text13_ },
        } };
    for (int row = 0; row < 4; ++row) {
        const auto &[labelName, caption, boxName, box] = rows[row];
        QLabel *label = MakeLabel(this, QLatin1String(labelName), caption);
        *box = NumberBox(this, QLatin1String(boxName));
        (*box)->setFixedWidth(kNumberWidth + 20);
        label->setBuddy(*box);
        top->addWidget(label, row, 0);
        top->addWidget(*box, row, 1);
    }
    top->setColumnStretch(2, 1);
    middle->addLayout(top);
    middle->addSpacing(8);

    command1_ = formkit::MakeButton(
        this, QStringLiteral("Command1"), "توزيع نيروي زلزله در تراز طبقات", "اجراء  برنامه   ");
    SetCalculateButton(command1_); // Enter in any box computes
    connect(command1_, &QPushButton::clicked, this, &Form_EQ::Command1_Click);
    middle->addWidget(command1_);
    middle->addSpacing(8);

    const int width = fontMetrics().horizontalAdvance(
        Qs("   ساختمان از نظر واژگوني مشکل ندارد ") + QStringLiteral("    "));
    for (const char *name : { "Text11", "Text8", "Text9", "Text12", "Text10", "Text6" }) {
        QLineEdit *box = formkit::MakeResultBox(this, QLatin1String(name));
        // A box takes the direction of its text; the column stays flush right either way.
        box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        box->setMinimumWidth(std::max(width, 300));
        middle->addWidget(box);
    }
    middle->addStretch();
    return middle;
}

void Form_EQ::FitScreen()
{
    // Tall enough to show every row where the screen allows it, never taller than the screen:
    // the grid and the drawing scroll on their own, the middle column stays in view.
    layout()->activate();
    const int rows = std::max(
        gridScroll_->widget()->sizeHint().height(), drawingScroll_->widget()->sizeHint().height());
    const int shown = std::max(gridScroll_->height(), drawingScroll_->height());
    int height = sizeHint().height() - shown + rows + 2 * gridScroll_->frameWidth();
    int width = sizeHint().width();
    if (const QScreen *screen = this->screen()) {
        const QRect available = screen->availableGeometry();
        height = std::min(height, available.height() - 60);
        width = std::min(width, available.width() - 20);
    }
    resize(width, height);
}

void Form_EQ::showEvent(QShowEvent *event)
{
    FormWindow::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    // The building is first seen from its base, where the example's stories stand.
    QTimer::singleShot(0, this, [this] {
        drawingScroll_->verticalScrollBar()->setValue(
            drawingScroll_->verticalScrollBar()->maximum());
    });
}

bool Form_EQ::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return FormWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
    if (step == 0 || key->modifiers() != Qt::NoModifier)
        return FormWindow::eventFilter(watched, event);
    for (auto *column : { &text1_, &text2_ }) {
        const auto found = std::find(column->begin(), column->end(), watched);
        if (found == column->end())
            continue;
        const auto row = (found - column->begin()) + step;
        if (row >= 0 && row < kStories) {
            QLineEdit *next = (*column)[static_cast<std::size_t>(row)];
            next->setFocus(Qt::TabFocusReason);
            gridScroll_->ensureWidgetVisible(next, 0, kRowHeight);
        }
        return true;
    }
    return FormWindow::eventFilter(watched, event);
}

void Form_EQ::Form_Load()
{
    for (int row = 0; row < kStories; ++row) {
        const bool example = row < 10; // ten stories of 100 t and 3 m
        text1_[row]->setText(example ? QStringLiteral("100") : QStringLiteral("0"));
        text2_[row]->setText(example ? QStringLiteral("3") : QStringLiteral("0"));
    }
    text3_->setText(QStringLiteral("0.1"));
    text4_->setText(QStringLiteral("0.1"));
    text5_->setText(QStringLiteral("10"));
    text13_->setText(QStringLiteral("100"));
}

StoryTexts Form_EQ::ReadInputs() const
{
    StoryTexts texts;
    texts.C = formkit::Utf8(text3_);
    texts.T = formkit::Utf8(text4_);
    texts.L = formkit::Utf8(text5_);
    texts.Wf = formkit::Utf8(text13_);
    for (int row = 0; row < kStories; ++row) {
        texts.weights[row] = formkit::Utf8(text1_[row]);
        texts.heights[row] = formkit::Utf8(text2_[row]);
    }
    return texts;
}

void Form_EQ::Command1_Click()
{
    const auto outcome = CalculateStoryForces(ReadInputs());
    Present(outcome, StoryForcesTexts);
    // A refused row of the grid is scrolled into view, as Tab would do.
    if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome)) {
        auto *box = gridScroll_->widget()->findChild<QLineEdit *>(Qs(refusal->control));
        if (box && !refusal->control.empty())
            gridScroll_->ensureWidgetVisible(box, 0, kRowHeight);
    }
}

} // namespace stories

#include "Form_EQ.moc"
