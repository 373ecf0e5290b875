// The windows' font: "B Mehr", then "Arial Unicode MS", then the bundled Vazirmatn, whichever the
// machine has first; the report's "nazanin" and "arial" find a face that has Persian letters.
#include "tests/fixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>

#include "formkit/fonts.h"

namespace {

QStringList Chain(std::initializer_list<const char *> installed)
{
    return formkit::ScreenFamilies([installed](const QString &family) {
        for (const char *name : installed)
            if (family == QLatin1String(name))
                return true;
        return false;
    });
}

// Whether the face that `font` resolves to draws the Persian letter "gaf".
bool DrawsPersian(const QFont &font)
{
    return QRawFont::fromFont(font, QFontDatabase::Arabic).supportsCharacter(QChar(0x06AF));
}

} // namespace

TEST(Fonts, TheChainHoldsTheWantedFamiliesThisMachineHasThenVazirmatn)
{
    EXPECT_EQ(Chain({}), QStringList { QStringLiteral("Vazirmatn") });
    EXPECT_EQ(Chain({ "B Mehr" }),
        (QStringList { QStringLiteral("B Mehr"), QStringLiteral("Vazirmatn") }));
    EXPECT_EQ(Chain({ "Arial Unicode MS" }),
        (QStringList { QStringLiteral("Arial Unicode MS"), QStringLiteral("Vazirmatn") }));
    EXPECT_EQ(Chain({ "Arial Unicode MS", "B Mehr" }),
        (QStringList { QStringLiteral("B Mehr"), QStringLiteral("Arial Unicode MS"),
            QStringLiteral("Vazirmatn") }));
}

TEST(Fonts, TheWindowsDrawInTheFirstFamilyOfTheChainThatThisMachineHas)
{
    const QStringList chain = QApplication::font().families();
    ASSERT_FALSE(chain.isEmpty());
    EXPECT_EQ(chain.constLast(), QStringLiteral("Vazirmatn"));
    QFont bold = QApplication::font();
    bold.setBold(true);
    for (const QFont &font : { QApplication::font(), bold }) {
        EXPECT_EQ(QFontInfo(font).family(), chain.constFirst());
        EXPECT_TRUE(DrawsPersian(font));
    }
}

TEST(Fonts, TheReportsFamiliesFindAFaceWithPersianLetters)
{
    for (const char *family : { "nazanin", "arial" }) {
        SCOPED_TRACE(family);
        const QFont font { QString::fromLatin1(family) };
        EXPECT_TRUE(DrawsPersian(font)) << QFontInfo(font).family().toStdString();
    }
}
