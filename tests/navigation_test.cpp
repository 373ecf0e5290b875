#include "fixture.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "Form_MAINS.h"
#include "Form_Tarvan2SYSTEM.h"
#include "Form_Tarvanzb.h"
#include "navigation.h"

namespace {

// Clicks `button` of `opener` and returns the objectName of the modal window that opened, which
// is then closed.
QString OpenedBy(QWidget *opener, const char *button)
{
    QString opened;
    QTimer::singleShot(0, [&opened] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    Click(opener, button);
    return opened;
}

} // namespace

TEST(Navigation, EveryRuleOfTheMenuOpensItsWindow)
{
    app::Form_MAINS menu;
    menu.show();
    const std::pair<const char *, const char *> expected[] = {
        { "Command1", "Form_Message" },
        { "Command2", "Form_Tarvan" },
        { "Command7", "Form_Tarvantahlili" },
        { "Command8", "Form_Tarvanzb" },
        { "Command3", "Form_Tarvan2SYSTEM" },
    };
    for (const auto &[button, window] : expected)
        EXPECT_EQ(OpenedBy(&menu, button), QLatin1String(window)) << button;
}

TEST(Navigation, TwoSystemWindowOpensThePeriodWindowOfEachPart)
{
    calculators::Form_Tarvan2SYSTEM window;
    app::WireNavigation(&window);
    window.show();
    EXPECT_EQ(OpenedBy(&window, "Command2"), QLatin1String("Form_TarvanH1"));
    EXPECT_EQ(OpenedBy(&window, "Command4"), QLatin1String("Form_TarvanH2"));
}

TEST(Navigation, ReflectionWindowOpensTheTwoCharts)
{
    calculators::Form_Tarvanzb window;
    app::WireNavigation(&window);
    window.show();
    EXPECT_EQ(OpenedBy(&window, "Command2"), QLatin1String("form_Z1"));
    EXPECT_EQ(OpenedBy(&window, "Command3"), QLatin1String("form_Z2"));
}

TEST(Navigation, EveryOpenerAndButtonOfTheMapExists)
{
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        std::unique_ptr<QDialog> window(rule.open(nullptr));
        EXPECT_FALSE(window->objectName().isEmpty()) << rule.opener << " " << rule.button;
    }
}

TEST(Navigation, MenuCarriesItsTexts)
{
    app::Form_MAINS menu;
    EXPECT_EQ(menu.windowTitle(),
        QString::fromUtf8("آيين نامه طراحي ساختمان ها در برابر زلزله استاندارد 2800 ويرايش 4"));
    EXPECT_EQ(Text(&menu, "Label1(0)"),
        QString::fromUtf8("IRANIAN CODE OF PRACTICE FOR SEISMIC RESISTANT DESIGN OF BULDINGS "
                          "  Standard No.2800 ( 4\" Edition )   "));
    for (const char *button : { "Command1", "Command2", "Command3", "Command7", "Command8" })
        EXPECT_TRUE(Find<QPushButton>(&menu, button)
                        ->toolTip()
                        .contains(QString::fromUtf8("لطفا کليک کنيد")))
            << button;
    for (const char *picture : { "Image4", "Image2", "Line35(5)" })
        EXPECT_NE(menu.findChild<QWidget *>(QString::fromLatin1(picture)), nullptr) << picture;
}
