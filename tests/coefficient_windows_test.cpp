/*
 * Tests that drive the empirical and analytical coefficient windows through the fixture's helpers
 * and check the exact Persian texts they write. The refusal tests take a snapshot of every
 * control's text with AllTexts before a bad entry and compare it with the texts after the refusal.
 * They drop only the typed box's own entry from both lists, so a write to any other control makes
 * the comparison fail. The last test checks which widgets lay out their text in reading order.
 */
#include "tests/fixture.h"

#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvantahlili.h"

using calculators::Form_Tarvan;
using calculators::Form_Tarvantahlili;

namespace { } // namespace

TEST(Form_Tarvan, ComputesTheWorkedExample)
{
    Form_Tarvan window;
    EnterWorkedExample(&window);
    // The same numbers as the "worked example" case of coefficients_test.cpp, so the window writes
    // what CalculateEmpirical computes.
    EXPECT_EQ(Text(&window, "Text3"), U(" زمان تناوب تجربي  T = 0.757 ثانيه "));
    EXPECT_EQ(Text(&window, "Text8"), U(" ضريب زلزله C = 0.1042"));
    EXPECT_EQ(Text(&window, "Text4"), U(" برش پايه  V = 104.2    ton "));
    EXPECT_EQ(Text(&window, "Text5"), U("  ETABS براي استفاده در  K = 1.128"));
    EXPECT_EQ(Text(&window, "Text6"), U(" ضريب بازتاب ساختمان B = 1.737"));
    EXPECT_EQ(Text(&window, "Text7"), U("    ضريب زلزله حداقل C= 0.036"));
    EXPECT_EQ(Text(&window, "Text11"), U("  H =  20 m "));
    EXPECT_EQ(Text(&window, "Label1(5)"), U("سيستم قاب خمشي :  - فولادي متوسط                  "));
    EXPECT_EQ(Text(&window, "Label1(20)"), "50m");
}

TEST(Form_Tarvantahlili, ComputesTheWorkedExampleAndRefusesWithoutChangingAnything)
{
    Form_Tarvantahlili window;
    window.show();
    // The period box starts at "1", so only the weight needs typing before the lists are chosen.
    EXPECT_EQ(Text(&window, "Text1"), "1");
    Type(&window, "Text2", "1000");
    for (auto [list, row] : { std::pair { "List2", 0 }, { "List3", 1 }, { "List4", 2 },
             { "List7", 0 }, { "List8", 0 } })
        Select(&window, list, row);
    Click(&window, "Command1");
    EXPECT_EQ(Text(&window, "Text8"), U("ضريب زلزله C =  0.0962"));
    EXPECT_EQ(Text(&window, "Text4"), U(" برش پايه  V = 96.2    ton "));
    EXPECT_EQ(Text(&window, "Text3"), U("  زمان تحليلي T(Etabs ) = 1 ثانيه "));
    EXPECT_EQ(Text(&window, "Label1(22)"), "2.5");

    // AllTexts gives one "name=text" entry per control, which is why the typed box's entry is
    // later matched by that prefix.
    const QStringList before = AllTexts(&window);
    for (const char *box : { "Text1", "Text2" }) {
        // A comma decimal is not accepted, so each box is refused in turn while the other still
        // holds a valid value.
        Type(&window, box, "12,5");
        Click(&window, "Command1");
        // A refusal moves the focus to the offending box, and the status line names it by its
        // caption.
        EXPECT_EQ(window.focusWidget(), Find<QLineEdit>(&window, box));
        EXPECT_TRUE(Find<QLabel>(&window, "Status")
                        ->text()
                        .contains(box == QLatin1String("Text1") ? U("زمان تناوب تحليلي")
                                                                : U("وزن ساختمان")));
        QStringList after = AllTexts(&window);
        // The refused box's new entry and its earlier entry are both dropped, and the two lists
        // must then match: nothing else was rewritten.
        after.removeAll(QLatin1String(box) + QStringLiteral("=12,5"));
        QStringList expected = before;
        expected.removeIf(
            [box](const QString &t) { return t.startsWith(QLatin1String(box) + '='); });
        EXPECT_EQ(after, expected) << box;
        // The valid value is put back so that the next box's refusal is not caused by this one.
        Type(&window, box, box == QLatin1String("Text1") ? "1" : "1000");
    }
}

TEST(Form_Tarvan, NegativeHeightIsRefusedAndNothingChanges)
{
    Form_Tarvan window;
    // With nothing typed or selected the period is 0.7 s, the "nothing selected" case of
    // coefficients_test.cpp with H = 1.
    Click(&window, "Command1");
    EXPECT_EQ(Text(&window, "Text3"), U(" زمان تناوب تجربي  T = 0.7 ثانيه "));
    const QStringList before = AllTexts(&window);
    Type(&window, "Text1", "-5");
    Click(&window, "Command1");
    QStringList after = AllTexts(&window);
    // The typed text is mapped back to the earlier "1", so the whole snapshot must be unchanged.
    after.replaceInStrings(QStringLiteral("Text1=-5"), QStringLiteral("Text1=1"));
    EXPECT_EQ(after, before);
    EXPECT_FALSE(Find<QLabel>(&window, "Status")->text().isEmpty());
}

TEST(TextOrder, SystemTextsReadAsWrittenOwnSentencesInReadingOrder)
{
    // " براساس زمان تناوب تحليلي  سازه C,K  محاسبه" reads "computation of C, K from the
    // analytical period" only in left-to-right paragraph order; the program's own sentences (the
    // status line) keep the window's direction.
    Form_Tarvan window;
    // The button's caption is a system text kept in its written left-to-right order, while the
    // status line follows the window's direction.
    EXPECT_FALSE(formkit::IsInReadingOrder(Find<QPushButton>(&window, "Command1")));
    EXPECT_TRUE(formkit::IsInReadingOrder(Find<QLabel>(&window, "Status")));

    const QString text = U(" براساس زمان تناوب تحليلي  سازه C,K  محاسبه");
    QLabel written(text);
    QLabel reading(text);
    formkit::InReadingOrder(&reading);
    for (QLabel *label : { &written, &reading }) {
        label->setLayoutDirection(Qt::RightToLeft);
        label->resize(300, 30);
    }
    // The two labels must paint differently, which shows that InReadingOrder really changes how
    // the same text is laid out.
    EXPECT_NE(written.grab().toImage(), reading.grab().toImage());
}
