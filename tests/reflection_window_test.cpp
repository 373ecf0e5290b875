/*
 * Drives the reflection window through the fixture's helpers. The window opens with Text1 at
 * "0.1", five unselected rows in List3 and empty result boxes, and Command1 writes T, B1, N, the
 * formula and B into Text3, Text2, Text4, Text8 and Text6. A refused press must leave every other
 * control as it was, put a message in the status line and give Text1 the focus.
 */
#include "tests/fixture.h"

#include <QLocale>
#include <QRegularExpression>

#include "calculators/Form_Tarvanzb.h"

using calculators::Form_Tarvanzb;

TEST(Form_Tarvanzb, OpensWithItsLoadTextsAndComputesTheWorkedExample)
{
    Form_Tarvanzb window;
    EXPECT_EQ(Text(&window, "Text1"), "0.1");
    EXPECT_EQ(Find<QListWidget>(&window, "List3")->selectedItems().size(), 0);
    EXPECT_EQ(Find<QListWidget>(&window, "List3")->count(), 5);
    for (const char *box : { "Text2", "Text3", "Text4", "Text6", "Text8" })
        EXPECT_TRUE(Text(&window, box).isEmpty()) << box;

    // A Persian default locale must not change a digit or the parsing of "1".
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    Type(&window, "Text1", "1");
    // Row 1 with T = 1 is the pure test's worked example: B1 1.25, N 1.1, B 1.375.
    Select(&window, "List3", 1);
    Click(&window, "Command1");
    // The default locale is global to the process, so it is reset at once and does not reach later
    // tests.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Text(&window, "Text3"), QString::fromUtf8(" زمان تناوب  T = 1 ثانيه "));
    EXPECT_EQ(Text(&window, "Text2"), QString::fromUtf8(" ضريب شکل طيف   B1 = 1.25"));
    EXPECT_EQ(Text(&window, "Text4"), QString::fromUtf8(" ضريب اصلاح طيف  N = 1.1"));
    EXPECT_EQ(Text(&window, "Text8"), QString::fromUtf8("  B = N x B1 "));
    EXPECT_EQ(Text(&window, "Text6"), QString::fromUtf8(" ضريب بازتاب ساختمان B = 1.375"));
}

TEST(Form_Tarvanzb, RefusalChangesNoResultAndNamesThePeriodBox)
{
    Form_Tarvanzb window;
    window.show();
    Click(&window, "Command1"); // no soil, T = 0.1: computed with zero parameters
    EXPECT_EQ(Text(&window, "Text4"), QString::fromUtf8(" ضريب اصلاح طيف  N = 1.0175"));
    // The snapshot is taken after a successful press, so a refusal that blanked or rewrote any
    // result shows up as a difference.
    const QStringList before = AllTexts(&window);

    for (const char *bad : { "", "abc", "0" }) {
        Type(&window, "Text1", bad);
        Click(&window, "Command1");
        QStringList after = AllTexts(&window);
        // Text1 still holds the rejected text, so its entry is set back to the snapshot's "0.1"
        // before comparing. Every other control must match exactly.
        after.replaceInStrings(
            QRegularExpression(QStringLiteral("^Text1=.*")), QStringLiteral("Text1=0.1"));
        EXPECT_EQ(after, before) << bad;
        const QString status = Find<QLabel>(&window, "Status")->text();
        EXPECT_FALSE(status.isEmpty()) << bad;
        EXPECT_FALSE(status.contains(QLatin1String("nan")));
        EXPECT_EQ(window.focusWidget(), Find<QLineEdit>(&window, "Text1")) << bad;
    }

    // A valid press afterwards must clear the status line. T = 0.4 on row 0 gives B1 = 2.5, as in
    // the pure "at Ts" case.
    Type(&window, "Text1", "0.4");
    Select(&window, "List3", 0);
    Click(&window, "Command1");
    EXPECT_TRUE(Find<QLabel>(&window, "Status")->text().isEmpty());
    EXPECT_EQ(Text(&window, "Text2"), QString::fromUtf8(" ضريب شکل طيف   B1 = 2.5"));
}
