// The "find by town" button of the calculators with a zone list: the town chosen in the lookup
// selects its zone and the hazard class the zone implies, says so, and changes nothing else; the
// calculation then gives the same numbers as the zone chosen by hand. A town chosen in the
// zoning guide the calculator opened does the same.
#include "tests/fixture.h"

#include <QTableWidget>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include "app/Form_PAHNEBANDI.h"
#include "app/navigation.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_Tarvantahlili.h"
#include "towns/town_lookup.h"
#include "towns/towns.h"

namespace {

struct Calculator
{
    const char *name;
    std::function<std::unique_ptr<QWidget>()> open;
    // Lists other than zone and hazard class, with a row picked before the lookup.
    std::vector<std::pair<const char *, int>> others;
};

const Calculator kCalculators[] = {
    { "Form_Tarvan", [] { return std::make_unique<calculators::Form_Tarvan>(); },
        { { "List1", 1 }, { "List3", 1 }, { "List4", 2 }, { "List5", 0 }, { "List6", 19 },
            { "List7", 0 } } },
    { "Form_Tarvantahlili", [] { return std::make_unique<calculators::Form_Tarvantahlili>(); },
        { { "List1", 0 }, { "List3", 2 }, { "List4", 1 }, { "List6", 3 }, { "List7", 12 } } },
    { "Form_Tarvan2SYSTEM", [] { return std::make_unique<calculators::Form_Tarvan2SYSTEM>(); },
        { { "List3", 4 }, { "List4", 3 } } },
};

// As typed by a user, Arabic or Persian Yeh alike.
const char *const kTyped[] = { "تهران", "شيراز", "ارومیه" };

int Row(const QWidget *window, const char *list)
{
    const auto *widget = Find<QListWidget>(window, list);
    return widget && !widget->selectedItems().isEmpty() ? widget->currentRow() : -1;
}

// Presses the window's town button and, in the lookup, types `typed` and presses Enter.
void FindByTown(QWidget *window, const char *typed)
{
    QTimer::singleShot(0, [typed] {
        auto *dialog = qobject_cast<towns::TownLookupDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QLineEdit *search = dialog->lookup()->searchBox();
        search->setText(QString::fromUtf8(typed));
        QTest::keyClick(search, Qt::Key_Return);
    });
    Click(window, "FindTown");
}

} // namespace

TEST(FindByTown, SelectsTheZoneAndItsHazardClassAndNothingElse)
{
    for (const Calculator &calculator : kCalculators) {
        for (const char *typed : kTyped) {
            SCOPED_TRACE(std::string(calculator.name) + " " + typed);
            const std::vector<towns::Town> found = towns::SearchTowns(typed);
            ASSERT_FALSE(found.empty());
            const towns::Town &town = found.front();
            const int hazardClass = town.zoneIndex() <= 1 ? 0 : 1;

            const std::unique_ptr<QWidget> window = calculator.open();
            for (const auto &[list, row] : calculator.others)
                Select(window.get(), list, row);
            const QStringList texts = AllTexts(window.get());
            FindByTown(window.get(), typed);

            EXPECT_EQ(Row(window.get(), "List2"), town.zoneIndex());
            EXPECT_EQ(Row(window.get(), "List8"), hazardClass);
            for (const auto &[list, row] : calculator.others)
                EXPECT_EQ(Row(window.get(), list), row) << list;
            EXPECT_EQ(AllTexts(window.get()), texts) << "nothing is calculated";
            auto *form = qobject_cast<formkit::FormWindow *>(window.get());
            EXPECT_EQ(form->messageKind(), formkit::MessageKind::Notice);
            EXPECT_TRUE(Status(window.get())
                            .contains(QString::fromUtf8(
                                town.name.data(), static_cast<qsizetype>(town.name.size()))));

            // The same numbers as the zone and class chosen by hand.
            const std::unique_ptr<QWidget> byHand = calculator.open();
            for (const auto &[list, row] : calculator.others)
                Select(byHand.get(), list, row);
            Select(byHand.get(), "List2", town.zoneIndex());
            Select(byHand.get(), "List8", hazardClass);
            Click(window.get(), "Command1");
            Click(byHand.get(), "Command1");
            EXPECT_EQ(AllTexts(window.get()), AllTexts(byHand.get()));
        }
    }
}

TEST(FindByTown, CancellingChangesNothing)
{
    calculators::Form_Tarvan window;
    Select(&window, "List2", 3);
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<towns::TownLookupDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    Click(&window, "FindTown");
    EXPECT_EQ(Row(&window, "List2"), 3);
    EXPECT_EQ(Row(&window, "List8"), -1);
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::None);
}

// The zoning guide opened from the calculator: a town the user picks there selects the
// calculator's zone and hazard class and is named in its status line, as with the town button.
TEST(FindByTown, TheZoningGuidesTownReachesTheCalculatorThatOpenedIt)
{
    const auto kerman = towns::FindTown("کرمان", "اسلام آباد");
    ASSERT_TRUE(kerman);
    calculators::Form_Tarvan window;
    app::WireNavigation(&window);
    const std::vector<std::pair<const char *, int>> others
        = { { "List1", 1 }, { "List3", 1 }, { "List4", 2 }, { "List5", 0 }, { "List6", 19 } };
    for (const auto &[list, row] : others)
        Select(&window, list, row);
    Select(&window, "List2", 3);
    Select(&window, "List8", 1);
    const QStringList texts = AllTexts(&window);
    QTimer::singleShot(0, [&kerman] {
        auto *zoning = qobject_cast<app::Form_PAHNEBANDI *>(QApplication::activeModalWidget());
        ASSERT_NE(zoning, nullptr);
        towns::TownLookup *lookup = zoning->lookup();
        lookup->searchBox()->setText(U("اسلام آباد"));
        const auto &matches = lookup->matches();
        const auto at = std::find(matches.begin(), matches.end(), *kerman);
        ASSERT_NE(at, matches.end());
        QTableWidget *table = lookup->table();
        const int row = static_cast<int>(at - matches.begin());
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
            table->visualItemRect(table->item(row, 0)).center());
        zoning->close();
    });
    Click(&window, "Command4");

    EXPECT_EQ(Row(&window, "List2"), kerman->zoneIndex());
    EXPECT_EQ(Row(&window, "List8"), 0);
    for (const auto &[list, row] : others)
        EXPECT_EQ(Row(&window, list), row) << list;
    EXPECT_EQ(AllTexts(&window), texts) << "nothing is calculated";
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Notice);
    EXPECT_TRUE(Status(&window).contains(U("اسلام آباد")) && Status(&window).contains(U("کرمان")))
        << Status(&window).toStdString();
}
