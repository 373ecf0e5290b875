#include "calculators/coefficient_widgets.h"

#include <algorithm>
#include <vector>

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "formkit/formkit.h"
#include "formkit/town_lookup.h"
#include "version.h"

namespace calculators {
namespace {

constexpr std::string_view kTownCaption = "یافتن پهنه از روی شهر ...";
constexpr std::string_view kTownTip
    = "پهنه لرزه‌خیزی شهر محل ساختمان را از فهرست شهرهای پیوست 1 استاندارد 2800 پیدا می‌کند و "
      "در فهرست پهنه‌ها برمی‌گزیند؛ پهنه را پیش از طراحی با پیوست 1 بسنجید.";
constexpr std::string_view kTownChosen = "پهنه و نوع پهنه از روی این شهر برگزیده شد: ";
constexpr std::string_view kTownCheck
    = ". پهنه را با پیوست 1 استاندارد بسنجید؛ برای محاسبه دکمه محاسبه را بزنید.";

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
        setFixedSize(52, 24);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QColor(0x1b, 0x5e, 0x20));
        p.setBrush(QColor(0x81, 0xc7, 0x84));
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

void AddHeader(QBoxLayout *layout, QWidget *parent, const char *titleName, std::string_view title)
{
    QLabel *heading = formkit::MakeLabel(parent, QString::fromLatin1(titleName), title);
    QFont font = heading->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    heading->setStyleSheet(QStringLiteral("color: #0d47a1;"));
    auto *credits = new QHBoxLayout;
    QLabel *program = formkit::MakeLabel(parent, QStringLiteral("Credit1"));
    program->setText(formkit::Qs(ZARIB_CREDIT));
    QLabel *dedication = formkit::MakeLabel(parent, QStringLiteral("Credit2"),
        "تقديم به مهندسين سازه اي که ايمني ساختمان ها را مي سازند");
    for (QLabel *label : { program, dedication })
        label->setStyleSheet(QStringLiteral("color: #616161;"));
    credits->addWidget(program);
    credits->addStretch();
    credits->addWidget(dedication);
    layout->addWidget(heading);
    layout->addLayout(credits);
}

void AddResultBoxes(QBoxLayout *layout, QWidget *parent,
    std::initializer_list<std::initializer_list<const char *>> rows)
{
    for (const auto &row : rows) {
        auto *line = new QHBoxLayout;
        for (const char *name : row)
            line->addWidget(formkit::MakeResultBox(parent, QString::fromLatin1(name)), 1);
        layout->addLayout(line);
    }
}

QPushButton *AddButtonRow(QBoxLayout *layout, QWidget *parent, std::span<const ButtonSpec> buttons)
{
    std::vector<QPushButton *> made;
    for (const ButtonSpec &wanted : buttons) {
        QPushButton *button = formkit::MakeButton(
            parent, QString::fromLatin1(wanted.name), wanted.caption, wanted.tooltip);
        button->setMinimumHeight(32);
        made.push_back(button);
    }
    // As many buttons to a row as the screen's width takes: on a small or scaled screen the row
    // wraps instead of widening the window past the screen.
    const QScreen *screen = parent->screen();
    const int room = screen ? screen->availableGeometry().width() - 120 : 1200;
    const int spacing = parent->style()->layoutSpacing(
        QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
    int columns = static_cast<int>(made.size());
    // The width of the grid with `perRow` buttons to a row: its columns line up, each as wide as
    // its widest button.
    const auto widest = [&made, spacing](int perRow) {
        int width = 0;
        for (int column = 0; column < perRow; ++column) {
            int widestHere = 0;
            for (std::size_t i = static_cast<std::size_t>(column); i < made.size();
                 i += static_cast<std::size_t>(perRow))
                widestHere = std::max(widestHere, made[i]->sizeHint().width());
            width += widestHere + spacing;
        }
        return width;
    };
    while (columns > 1 && widest(columns) > room)
        --columns;
    auto *grid = new QGridLayout;
    for (std::size_t i = 0; i < made.size(); ++i)
        grid->addWidget(made[i], static_cast<int>(i) / columns, static_cast<int>(i) % columns);
    layout->addLayout(grid);
    return made.empty() ? nullptr : made.front();
}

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
    shown_ = std::move(shown);
    setEnabled(shown_.has_value());
}

CopyValuesButton *AddCopyValuesButton(formkit::FormWindow *window, QBoxLayout *results)
{
    auto *button = new CopyValuesButton(window);
    const auto *kBox = window->findChild<QLineEdit *>(QStringLiteral("Text5"));
    for (int i = 0; i < results->count(); ++i)
        if (auto *row = qobject_cast<QBoxLayout *>(results->itemAt(i)->layout()))
            if (row->indexOf(kBox) >= 0)
                row->addWidget(button);
    return button;
}

void CopyValuesButton::Copy()
{
    if (!shown_)
        return;
    QGuiApplication::clipboard()->setText(formkit::Qs(shown_->PasteText()));
    window_->ShowNotice(formkit::Qs(shown_->Notice()));
}

QPushButton *MakeTownButton(
    formkit::FormWindow *window, QListWidget *zone, QListWidget *hazardClass, TownChosen chosen)
{
    QPushButton *button
        = formkit::MakeButton(window, QStringLiteral("FindTown"), kTownCaption, kTownTip);
    formkit::InReadingOrder(button);
    button->setAutoDefault(false); // Enter in a box calculates, it does not open the lookup
    QObject::connect(button, &QPushButton::clicked, window, [window, zone, hazardClass, chosen] {
        const std::optional<seismic::Town> town = formkit::TownLookupDialog::Choose(window);
        if (!town)
            return;
        zone->setCurrentRow(town->zoneIndex());
        const bool high = town->zone == seismic::HazardZone::VeryHigh
            || town->zone == seismic::HazardZone::High;
        hazardClass->setCurrentRow(high ? 0 : 1);
        if (chosen)
            chosen(*town);
        window->ShowNotice(
            formkit::Qs(kTownChosen) + formkit::DescribeTown(*town) + formkit::Qs(kTownCheck));
    });
    return button;
}

void AddTownButton(formkit::FormWindow *window, QBoxLayout *column, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen)
{
    auto *row = new QHBoxLayout;
    row->addWidget(MakeTownButton(window, zone, hazardClass, std::move(chosen)));
    row->addStretch();
    column->insertLayout(column->indexOf(zone) + 1, row);
}

QListWidget *AddLabelledList(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view prompt, const char *listName, std::span<const std::string_view> entries,
    int rows)
{
    QLabel *label = formkit::MakeLabel(parent, QString::fromLatin1(labelName), prompt);
    QListWidget *list = formkit::MakeList(parent, QString::fromLatin1(listName), entries);
    // Wide enough for the entries, short of the very long system names which scroll instead.
    const int wanted = list->sizeHintForColumn(0) + 2 * list->frameWidth() + 8;
    constexpr int kWidest = 420;
    list->setMinimumWidth(std::min(wanted, kWidest));
    formkit::FitRows(list, rows, wanted > kWidest);
    layout->addWidget(label);
    layout->addWidget(list);
    return list;
}

QLineEdit *AddInputRow(QBoxLayout *layout, QWidget *parent, const char *labelName,
    std::string_view caption, const char *boxName)
{
    auto *row = new QHBoxLayout;
    row->addWidget(formkit::MakeLabel(parent, QString::fromLatin1(labelName), caption), 1);
    QLineEdit *box = formkit::MakeTextBox(parent, QString::fromLatin1(boxName));
    box->setLayoutDirection(Qt::LeftToRight);
    box->setMaximumWidth(140);
    row->addWidget(box);
    layout->addLayout(row);
    return box;
}

QWidget *MakeSystemBox(QWidget *parent, const QString &nameLabel)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    QLabel *name = formkit::MakeLabel(parent, nameLabel);
    name->setWordWrap(true);
    name->setStyleSheet(QStringLiteral("color: #0d47a1; font-weight: bold;"));
    grid->addWidget(name, 0, 0, 1, 3);
    struct Row
    {
        const char *caption;
        const char *value;
        const char *symbol;
        const char *symbolName;
    };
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
        value->setMinimumWidth(60);
        value->setStyleSheet(QStringLiteral("font-weight: bold;"));
        grid->addWidget(caption, line, 0);
        grid->addWidget(
            new Symbol(parent, QString::fromLatin1(row.symbolName), QString::fromUtf8(row.symbol)),
            line, 1);
        grid->addWidget(value, line, 2);
        ++line;
    }
    grid->setColumnStretch(0, 1);
    return box;
}

BuildingSketch::BuildingSketch(QWidget *parent, QWidget *middle)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(90, 4, 12, 4);
    roof_ = formkit::MakeLabel(parent, QStringLiteral("Label1(4)"), "تراز بام");
    base_ = formkit::MakeLabel(parent, QStringLiteral("Label1(3)"), "تراز پايه");
    layout->addWidget(roof_);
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
    const double roof = roof_->geometry().bottom() + 3;
    const double ground = base_->geometry().top() - 3;
    const QRectF body(area.left(), roof, 60, std::max(ground - roof, 10.0));
    p.setPen(QPen(QColor(0x42, 0x42, 0x42), 1.5));
    p.setBrush(QColor(0xec, 0xef, 0xf1));
    p.drawRect(body);
    p.setPen(QPen(QColor(0x90, 0xa4, 0xae), 1));
    for (int i = 1; i < 5; ++i) {
        const double y = body.top() + body.height() * i / 5.0;
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), 2));
    p.drawLine(QPointF(body.left() - 4, body.bottom()), QPointF(area.right(), body.bottom()));
    p.setPen(QPen(QColor(0x21, 0x21, 0x21), 1, Qt::DashLine));
    p.drawLine(QPointF(body.right(), body.top()), QPointF(body.right() + 40, body.top()));
    // The height dimension with its arrows.
    const double x = body.right() + 14;
    p.setPen(QPen(QColor(0xb7, 0x1c, 0x1c), 1.2));
    p.drawLine(QPointF(x, body.top()), QPointF(x, body.bottom()));
    p.drawLine(QPointF(x - 4, body.top() + 7), QPointF(x, body.top()));
    p.drawLine(QPointF(x + 4, body.top() + 7), QPointF(x, body.top()));
    p.drawLine(QPointF(x - 4, body.bottom() - 7), QPointF(x, body.bottom()));
    p.drawLine(QPointF(x + 4, body.bottom() - 7), QPointF(x, body.bottom()));
}

} // namespace calculators

#include "coefficient_widgets.moc"
