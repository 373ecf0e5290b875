// The town lookup as a user meets it: the panel, the dialog the calculators open, and the zoning
// window that names the chosen town on its legend.
#include "tests/fixture.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>

#include "app/Form_PAHNEBANDI.h"
#include "towns/town_lookup.h"
#include "towns/towns.h"

namespace {

using towns::TownLookup;
using towns::TownLookupDialog;

// The rows of the table as "town | province | zone | A | row".
QStringList Rows(const TownLookup &lookup)
{
    const QTableWidget *table = lookup.table();
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Types the text key by key; Persian letters arrive as key events that carry their text.
void TypeKeys(QWidget *box, const QString &text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void TypeInto(QLineEdit *box, const char *utf8)
{
    box->clear();
    TypeKeys(box, U(utf8));
}

void ClickRow(QTableWidget *table, int row)
{
    QTest::mouseClick(
        table->viewport(), Qt::LeftButton, {}, table->visualItemRect(table->item(row, 0)).center());
}

void SelectProvince(const TownLookup &lookup, const char *utf8)
{
    QComboBox *list = lookup.provinceList();
    const int at = utf8[0] ? list->findText(U(utf8)) : 0;
    ASSERT_GE(at, 0) << utf8;
    list->setCurrentIndex(at);
}

} // namespace

// What is typed, in which province, and the rows the table then shows.
TEST(TownLookup, TheTableShowsEveryMatchWithProvinceZoneAndRow)
{
    struct Case
    {
        const char *name, *typed, *province;
        std::vector<const char *> rows; // the first rows, in order
        const char *status; // what the line under the table says
    };
    const Case cases[] = {
        { "Tehran", "تهران", "", { "تهران | تهران | خیلی زیاد | 0.35 | 28" }, "1 شهر" },
        { "Shiraz with Arabic Yeh", "شيراز", "", { "شیراز | فارس | زیاد | 0.30 | 40" }, "1 شهر" },
        { "Urmia with Arabic Yeh", "اروميه", "", { "ارومیه | آذربایجان غربی | زیاد | 0.30 | 62" },
            "1 شهر" },
        { "Abadan, low hazard", "آبادان", "", { "آبادان | خوزستان | کم | 0.20 | 4" }, "1 شهر" },
        { "a name in several provinces, then a longer name", "سردشت", "",
            { "سردشت | آذربایجان غربی | خیلی زیاد | 0.35 | 32",
                "سردشت | خوزستان | زیاد | 0.30 | 31", "سردشت زیدون | خوزستان | زیاد | 0.30 | 33" },
            "3 شهر" },
        { "one province's towns only", "سردشت", "خوزستان",
            { "سردشت | خوزستان | زیاد | 0.30 | 31", "سردشت زیدون | خوزستان | زیاد | 0.30 | 33" },
            "2 شهر" },
        { "a province and nothing typed", "", "قم",
            { "جعفریه | قم | زیاد | 0.30 | 7", "سلفچگان | قم | زیاد | 0.30 | 53" }, "8 شهر" },
        { "nothing typed", "", "", {}, "نام شهر را بنویسید" },
        { "no such town", "نیویورک", "", {}, "پیدا نشد" },
        { "no such town in the province", "تهران", "فارس", {}, "در این استان پیدا نشد" },
        { "a town typed in Latin letters", "tabriz", "", {}, "با حروف فارسی" },
    };
    TownLookup lookup;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SelectProvince(lookup, c.province);
        TypeInto(lookup.searchBox(), c.typed);
        const QStringList rows = Rows(lookup);
        ASSERT_GE(rows.size(), static_cast<qsizetype>(c.rows.size()));
        EXPECT_EQ(rows.size(), static_cast<qsizetype>(lookup.matches().size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(rows[static_cast<qsizetype>(i)], U(c.rows[i]));
        if (c.rows.empty()) {
            EXPECT_TRUE(rows.isEmpty());
        }
        EXPECT_TRUE(Text(&lookup, "TownStatus").contains(U(c.status)))
            << Text(&lookup, "TownStatus").toStdString();
    }
}

TEST(TownLookup, SelectingARowNamesTheTownAndKeepsItWhileListed)
{
    TownLookup lookup;
    QSignalSpy changed(&lookup, &TownLookup::currentTownChanged);
    TypeInto(lookup.searchBox(), "تبر");
    EXPECT_FALSE(lookup.currentTown()) << "nothing is selected until the user selects it";
    EXPECT_EQ(Text(&lookup, "TownChosen"), QString());

    const auto tabriz = towns::FindTown("آذربایجان شرقی", "تبریز");
    ASSERT_TRUE(tabriz);
    ASSERT_TRUE(lookup.selectTown(*tabriz));
    EXPECT_EQ(lookup.currentTown(), tabriz);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(Text(&lookup, "TownChosen")
                  .replace(QChar(0x00A0), QLatin1Char(' '))
                  .remove(QChar(0x2066))
                  .remove(QChar(0x2069)),
        U("تبریز، استان آذربایجان شرقی: پهنه با خطر نسبی خیلی زیاد (A = 0.35)، ردیف 7"));

    TypeKeys(lookup.searchBox(), U("ی"));
    EXPECT_EQ(lookup.currentTown(), tabriz) << "still listed, still selected";
    EXPECT_EQ(changed.count(), 1);

    TypeInto(lookup.searchBox(), "شیراز");
    EXPECT_FALSE(lookup.currentTown());
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(Text(&lookup, "TownChosen"), QString());

    // Every text the user sees reads right to left, and the note is always there.
    EXPECT_EQ(lookup.layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(Text(&lookup, "TownNote").contains(U("پیوست 1")));
    for (const QWidget *control : lookup.findChildren<QWidget *>()) {
        const bool ours = qobject_cast<const QLabel *>(control)
            || qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
            || qobject_cast<const QTableWidget *>(control);
        EXPECT_TRUE(!ours || !control->objectName().isEmpty())
            << control->metaObject()->className();
    }
}

// Enter chooses a town only where one is listed or the user has picked a row: «اسلام آباد»
// lists the towns of Ardabil (A = 0.30) and of Kerman (A = 0.35), and Enter must not take the
// first of them for the user.
TEST(TownLookup, EnterChoosesOnlyTheOneTownListedOrTheRowTheUserPicked)
{
    struct Case
    {
        const char *name, *typed;
        std::function<void(TownLookup &)> before; // what the user does before Enter
        int chosenRow; // the row chosen by Enter; -1: none, the focus goes to the list
    };
    const Case cases[] = {
        { "several towns, none picked", "اسلام آباد", [](TownLookup &) {}, -1 },
        { "several towns, a row the program selected", "اسلام آباد",
            [](TownLookup &lookup) { lookup.selectTown(lookup.matches()[1]); }, -1 },
        { "several towns, the second row clicked", "اسلام آباد",
            [](TownLookup &lookup) {
                ClickRow(lookup.table(), 1);
                lookup.searchBox()->setFocus();
            },
            1 },
        { "one town listed", "شیراز", [](TownLookup &) {}, 0 },
        { "nothing listed", "نیویورک", [](TownLookup &) {}, -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TownLookup lookup;
        lookup.show();
        QSignalSpy chosen(&lookup, &TownLookup::townChosen);
        TypeInto(lookup.searchBox(), c.typed);
        c.before(lookup);
        QTest::keyClick(lookup.searchBox(), Qt::Key_Return);
        if (c.chosenRow >= 0) {
            EXPECT_EQ(chosen.count(), 1);
            EXPECT_EQ(
                lookup.currentTown(), lookup.matches()[static_cast<std::size_t>(c.chosenRow)]);
            continue;
        }
        EXPECT_EQ(chosen.count(), 0);
        if (lookup.matches().size() > 1) {
            EXPECT_EQ(lookup.focusWidget(), lookup.table()) << "on to the list, to pick from";
            EXPECT_TRUE(Text(&lookup, "TownStatus").contains(U("برگزینید")))
                << Text(&lookup, "TownStatus").toStdString();
        }
    }

    // «اسلام آباد» lists both towns: Ardabil's first, Kerman's also.
    TownLookup lookup;
    lookup.show();
    TypeInto(lookup.searchBox(), "اسلام آباد");
    const auto ardabil = towns::FindTown("اردبیل", "اسلام آباد");
    const auto kerman = towns::FindTown("کرمان", "اسلام آباد");
    ASSERT_TRUE(ardabil && kerman);
    EXPECT_NE(std::find(lookup.matches().begin(), lookup.matches().end(), *kerman),
        lookup.matches().end());
    EXPECT_NE(ardabil->zone, kerman->zone);
}

TEST(TownLookup, EnterAndDownArrowFromTheSearchBox)
{
    TownLookup lookup;
    lookup.show();
    QSignalSpy chosen(&lookup, &TownLookup::townChosen);
    QTest::keyClick(lookup.searchBox(), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0) << "nothing listed, nothing chosen";

    // Several listed: Enter moves to the list with no row taken; the arrow keys pick from the
    // top, and Enter then chooses.
    TypeInto(lookup.searchBox(), "خور");
    ASSERT_GT(lookup.matches().size(), 1u);
    QTest::keyClick(lookup.searchBox(), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(lookup.currentTown());
    QTest::keyClick(lookup.table(), Qt::Key_Down);
    EXPECT_EQ(lookup.currentTown(), lookup.matches().front());
    QTest::keyClick(lookup.table(), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 1);

    TypeInto(lookup.searchBox(), "سده");
    QTest::keyClick(lookup.searchBox(), Qt::Key_Down);
    EXPECT_EQ(lookup.currentTown(), lookup.matches().front());
    QTest::keyClick(lookup.table(), Qt::Key_Down);
    EXPECT_EQ(lookup.currentTown(), lookup.matches()[1]);
    QTest::keyClick(lookup.table(), Qt::Key_Return);
    EXPECT_EQ(chosen.count(), 2);

    // Tab from the search box to the province list, then to the towns.
    const auto nextStop = [](QWidget *from) {
        QWidget *next = from->nextInFocusChain();
        while (next != from && next->focusPolicy() == Qt::NoFocus)
            next = next->nextInFocusChain();
        return next;
    };
    EXPECT_EQ(nextStop(lookup.searchBox()), lookup.provinceList());
    EXPECT_EQ(nextStop(lookup.provinceList()), lookup.table());
}

// A town's line, wrapped at any width as a label wraps it, keeps "(A = 0.35)" whole on one line.
TEST(TownLookup, ATownsLineNeverBreaksInsideItsParenthesis)
{
    const auto town = towns::FindTown("کرمان", "اسلام آباد");
    ASSERT_TRUE(town);
    const QString line = towns::DescribeTown(*town);
    const qsizetype open = line.indexOf(QLatin1Char('('));
    const qsizetype close = line.indexOf(QLatin1Char(')'), open);
    ASSERT_GE(open, 0);
    ASSERT_GT(close, open);
    const QFont font = QApplication::font();
    for (int width = 60; width <= 700; width += 7) {
        QTextLayout layout(line, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setTextDirection(Qt::RightToLeft);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine text = layout.createLine(); text.isValid(); text = layout.createLine())
            text.setLineWidth(width);
        layout.endLayout();
        const QTextLine first = layout.lineForTextPosition(static_cast<int>(open));
        EXPECT_EQ(
            first.lineNumber(), layout.lineForTextPosition(static_cast<int>(close)).lineNumber())
            << "at " << width << " pixels";
    }
}

// The way a calculator uses it: opened modally, the town comes back, or nothing on cancel.
TEST(TownLookupDialog, ReturnsTheChosenTown)
{
    struct Case
    {
        const char *name;
        std::function<void(TownLookupDialog *)> user;
        std::optional<towns::Town> expected;
    };
    const auto shiraz = towns::FindTown("فارس", "شیراز");
    const auto khurFars = towns::FindTown("فارس", "خور");
    ASSERT_TRUE(shiraz && khurFars);
    const Case cases[] = {
        { "Enter in the search box",
            [](TownLookupDialog *d) {
                TypeInto(d->lookup()->searchBox(), "شیراز");
                QTest::keyClick(d->lookup()->searchBox(), Qt::Key_Return);
            },
            shiraz },
        { "a double-click on the second row",
            [](TownLookupDialog *d) {
                TypeInto(d->lookup()->searchBox(), "خور");
                QTableWidget *table = d->lookup()->table();
                ClickRow(table, 1);
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                    table->visualItemRect(table->item(1, 0)).center());
            },
            khurFars },
        { "the choose button after selecting",
            [](TownLookupDialog *d) {
                auto *ok = Find<QPushButton>(d, "TownOk");
                EXPECT_FALSE(ok->isEnabled());
                TypeInto(d->lookup()->searchBox(), "شيراز");
                ClickRow(d->lookup()->table(), 0);
                EXPECT_TRUE(ok->isEnabled());
                Click(d, "TownOk");
            },
            shiraz },
        { "cancel",
            [](TownLookupDialog *d) {
                TypeInto(d->lookup()->searchBox(), "شیراز");
                ClickRow(d->lookup()->table(), 0);
                Click(d, "TownCancel");
            },
            std::nullopt },
        { "Escape", [](TownLookupDialog *d) { QTest::keyClick(d, Qt::Key_Escape); }, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool opened = false;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<TownLookupDialog *>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (!dialog) {
                if (QWidget *other = QApplication::activeModalWidget())
                    other->close();
                return; // the watchdog closes a dialog that comes up later
            }
            EXPECT_EQ(dialog->objectName(), QLatin1String("TownLookupDialog"));
            c.user(dialog);
            if (dialog->isVisible())
                dialog->reject(); // so that a failed case does not hang the test
        });
        const std::optional<towns::Town> town = TownLookupDialog::Choose(nullptr);
        EXPECT_TRUE(opened);
        EXPECT_EQ(town, c.expected);
        if (town) {
            EXPECT_EQ(town->zoneIndex(), static_cast<int>(c.expected->zone));
        }
    }
}

// Typing in the zoning window lists the town; choosing it names it on its zone's legend entry.
TEST(ZoningWindow, TheChosenTownIsNamedOnItsZonesLegendEntry)
{
    struct Case
    {
        const char *name, *typed;
        int zone;
        const char *legend; // the text on the marked entry
    };
    const Case cases[] = {
        { "very high", "تبريز", 0, "تبریز (استان آذربایجان شرقی)" },
        { "high", "شیراز", 1, "شیراز (استان فارس)" },
        { "moderate: Khur of Isfahan, the first of two, taken with the arrow key", "خور", 2,
            "خور (استان اصفهان)" },
        { "low", "آبادان", 3, "آبادان (استان خوزستان)" },
    };
    app::Form_PAHNEBANDI window;
    window.show();
    const QList<app::ZoneLegendEntry> legend = app::ZoneLegend();
    auto *search = Find<QLineEdit>(&window, "TownSearch");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(window.focusWidget(), search);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TypeInto(search, c.typed);
        ASSERT_FALSE(window.lookup()->matches().empty());
        QTest::keyClick(search, Qt::Key_Return);
        if (window.lookup()->matches().size() > 1) // Enter went on to the list
            QTest::keyClick(window.lookup()->table(), Qt::Key_Down);
        ASSERT_TRUE(window.markedTown());
        EXPECT_EQ(window.markedTown()->zoneIndex(), c.zone);
        QApplication::processEvents();
        const QImage shot = window.grab().toImage();
        for (int zone = 0; zone < 4; ++zone) {
            const std::string entry = "Legend(" + std::to_string(zone) + ")";
            const std::string town = "LegendTown(" + std::to_string(zone) + ")";
            auto *frame = Find<QFrame>(&window, entry.c_str());
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->property("marked").toBool(), zone == c.zone) << entry;
            EXPECT_EQ(Text(&window, town.c_str()), zone == c.zone ? U(c.legend) : QString());
            // The marked entry is tinted with its zone's colour, the others show the window.
            const QPoint spot = frame->mapTo(&window, QPoint(frame->width() / 2, 3));
            const QColor seen = shot.pixelColor(spot);
            const bool tinted = seen != window.palette().color(QPalette::Window)
                && std::abs(seen.hue() - legend[zone].colour.hue()) < 25;
            EXPECT_EQ(tinted, zone == c.zone) << entry << " " << seen.name().toStdString();
        }
    }
    // Cleared, the legend names no town.
    search->clear();
    EXPECT_FALSE(window.markedTown());
    for (int zone = 0; zone < 4; ++zone) {
        const std::string town = "LegendTown(" + std::to_string(zone) + ")";
        EXPECT_EQ(Text(&window, town.c_str()), QString());
    }
}

// At 150 percent on a 1366 x 768 screen a window has about 910 x 450 logical pixels; the
// windows of the lookup ask for no more than that, and open within the screen they are on.
TEST(ZoningWindow, FitsALaptopScreenAtOneAndAHalfScale)
{
    const QSize room(900, 440);
    app::Form_PAHNEBANDI zoning;
    TownLookupDialog dialog;
    for (QWidget *window : { static_cast<QWidget *>(&zoning), static_cast<QWidget *>(&dialog) }) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
        EXPECT_LE(least.width(), room.width());
        EXPECT_LE(least.height(), room.height());
        const QRect available = window->screen()->availableGeometry();
        EXPECT_LE(window->width(), available.width());
        EXPECT_LE(window->height(), available.height());
    }
    // The map follows its window: at its own size where the window scrolls, larger in a window
    // larger than the contents.
    QWidget *map = Find<QWidget>(&zoning, "Image1");
    ASSERT_NE(map, nullptr);
    EXPECT_LE(map->minimumSize().width(), 240);
    zoning.resize(room);
    zoning.show();
    QApplication::processEvents();
    const QSize small = map->size();
    zoning.resize(room.width() * 3 / 2, room.height() * 2);
    QApplication::processEvents();
    EXPECT_GT(map->width(), small.width());
    EXPECT_GT(map->height(), small.height());
}

TEST(TownLookup, TheProvinceColumnIsAsWideAsTheWidestProvinceInEveryLookup)
{
    // The names are measured once and the measure kept: a second lookup must come out the same.
    for (int lookup = 0; lookup < 2; ++lookup) {
        SCOPED_TRACE(lookup);
        towns::TownLookup panel;
        const auto *table = panel.findChild<QTableWidget *>(QStringLiteral("TownMatches"));
        ASSERT_NE(table, nullptr);
        const QFontMetrics cell = table->fontMetrics();
        const QFontMetrics header = table->horizontalHeader()->fontMetrics();
        int widest = header.horizontalAdvance(table->horizontalHeaderItem(1)->text());
        for (const towns::Town &town : towns::Towns())
            widest = std::max(widest,
                cell.horizontalAdvance(QString::fromUtf8(
                    town.province.data(), static_cast<qsizetype>(town.province.size()))));
        const int padding = 2 * cell.horizontalAdvance(QLatin1Char('0')) + 8;
        EXPECT_EQ(table->columnWidth(1), widest + padding);
    }
}
