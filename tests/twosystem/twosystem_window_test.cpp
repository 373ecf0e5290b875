/*
 * Drives the two-system window and the two part-period windows through the fixture's helpers: it
 * types into boxes, chooses list rows, presses Command1 and reads the controls' texts back. The
 * two-system window must show the same nine texts as TwoSystemTexts. On a refusal it must leave
 * every other text unchanged, write a message to Status and move focus to the control named. The
 * part windows, built by MakeForm_TarvanH1 and MakeForm_TarvanH2, are checked on the first press,
 * with a typed height, with a very long height that must not widen the window, and with a refused
 * total height.
 */
#include "tests/fixture.h"

#include <QApplication>

#include <memory>

#include <QDialog>
#include <QRegularExpression>

#include "calculators/Form_Tarvan2SYSTEM.h"
#include "calculators/Form_TarvanH.h"

using calculators::Form_Tarvan2SYSTEM;

namespace {

// Texts of a list's rows, in order. The result is empty when Find returns no list by that name.
QStringList Entries(const QWidget *window, const char *list)
{
    QStringList entries;
    if (auto *widget = Find<QListWidget>(window, list))
        for (int i = 0; i < widget->count(); ++i)
            entries << widget->item(i)->text();
    return entries;
}

// Every text but those of the boxes the user has just changed.
QStringList TextsBut(const QWidget *window, const QStringList &boxes)
{
    // AllTexts entries begin with a control's name and '=', so dropping those that begin with box=
    // removes just the named boxes' own texts.
    QStringList texts = AllTexts(window);
    for (const QString &box : boxes)
        texts.removeIf([&box](const QString &text) { return text.startsWith(box + u'='); });
    return texts;
}

} // namespace

TEST(Form_Tarvan2SYSTEM, ComputesAtOnceAfterOpening)
{
    Form_Tarvan2SYSTEM window;
    // Pressed with the starting values and without showing the window. All six boxes start at 1,
    // which gives the same texts the calculation test expects for that input.
    Click(&window, "Command1");
    const std::pair<const char *, const char *> results[] = {
        { "Text10", "    ضريب زلزله حداقل C= 0" },
        { "Text3", "  زمان تناوب سيستم ترکيبي در ارتفاع  T = 1 ثانيه " },
        { "Text8", "ضريب زلزله C =  0" },
        { "Text9", "ETABS براي استفاده در " },
        { "Text6", " ضريب بازتاب ساختمان براساس سيستم ترکيبي در ارتفاع B = 0" },
        { "Text5", "  ETABS براي استفاده در  K = 1.25" },
        { "Label1(11)", "H1=1" },
        { "Label1(12)", "H2=1" },
        { "Label1(13)", "H total=2" },
    };
    for (const auto &[control, text] : results)
        EXPECT_EQ(Text(&window, control), U(text)) << control;
}

TEST(Form_Tarvan2SYSTEM, RefusalChangesNothingAndGoesToTheBoxAtFault)
{
    Form_Tarvan2SYSTEM window;
    window.show();
    Type(&window, "Text2", "10");
    Type(&window, "Text1", "0.5");
    Type(&window, "Text15", "30");
    Type(&window, "Text13", "7.5");
    Type(&window, "Text16", "5");
    // List3, the soil list, is left unchosen, so these are the inputs of the "no soil" case in the
    // calculation test: C equals Cmin, 0.0588, and H total is 10 + 30 = 40.
    Select(&window, "List2", 0);
    Select(&window, "List4", 0);
    Click(&window, "Command1");
    EXPECT_EQ(Text(&window, "Text8"), U("ضريب زلزله C =  0.0588"));
    EXPECT_EQ(Text(&window, "Label1(13)"), "H total=40");
    // Text1, Text14 and Text15 are typed into later in this test, so their own texts are left out
    // of every comparison.
    const QStringList typed = { "Text1", "Text14", "Text15" };
    const QStringList before = TextsBut(&window, typed);

    // A letter O, not a zero, so H2's box cannot be read as a number.
    Type(&window, "Text15", "3O");
    Click(&window, "Command1");
    // The refused press leaves every other text unchanged, including the results of the earlier
    // press.
    EXPECT_EQ(TextsBut(&window, typed), before);
    EXPECT_TRUE(Text(&window, "Status").contains(U("ارتفاع سيستم دوم H2")));
    EXPECT_EQ(window.focusWidget(), Find<QLineEdit>(&window, "Text15"));

    // A zero period needs a soil type: the list is where to go.
    Type(&window, "Text15", "30");
    // With both periods at 0, the combined T is 0. Without a soil type the calculation refuses and
    // names List3.
    Type(&window, "Text1", "0");
    Type(&window, "Text14", "0");
    Click(&window, "Command1");
    EXPECT_EQ(TextsBut(&window, typed), before);
    EXPECT_FALSE(Text(&window, "Status").isEmpty());
    EXPECT_EQ(window.focusWidget(), Find<QListWidget>(&window, "List3"));
}

namespace {

struct PeriodWindow
{
    // Called with a null parent here; the test's unique_ptr then owns and deletes the window.
    QDialog *(*make)(QWidget *);
    const char *name;
};

const PeriodWindow kPeriodWindows[] = {
    { &calculators::MakeForm_TarvanH1, "Form_TarvanH1" },
    { &calculators::MakeForm_TarvanH2, "Form_TarvanH2" },
};

} // namespace

TEST(Form_TarvanH, PressRightAfterOpeningAndThePartHeightOfEach)
{
    // Text3, Label1(14), Label1(2) after the first press, then Label1(2) with 12.50 typed.
    const std::tuple<const char *, const char *, const char *, const char *> expected[] = {
        { "T1 = 0.7 ثانيه ", "Ru1 =6", "H1=1 m", "H1=12.5 m" },
        { "T2 = 0.7 ثانيه ", "Ru2 =6", "H2=1 m", "H2=12.50 m" },
    };
    // Index 0 is the H1 window and index 1 the H2 window, matching the rows of expected. The H1
    // window writes the typed 12.50 as 12.5, while the H2 window echoes it as typed.
    for (int part = 0; part < 2; ++part) {
        std::unique_ptr<QDialog> window(kPeriodWindows[part].make(nullptr));
        const auto &[period, ru, height, typed] = expected[part];
        EXPECT_EQ(Text(window.get(), "Text1"), "1");
        EXPECT_EQ(Text(window.get(), "Text2"), "1");
        EXPECT_TRUE(Text(window.get(), "Text3").isEmpty());
        EXPECT_TRUE(Text(window.get(), "Label1(5)").isEmpty());
        // Label1(20) starts as a single space and holds a height followed by m after each press.
        EXPECT_EQ(Text(window.get(), "Label1(20)"), " ");

        Click(window.get(), "Command1");
        EXPECT_EQ(Text(window.get(), "Text3"), U(period));
        EXPECT_TRUE(Text(window.get(), "Label1(5)").isEmpty());
        EXPECT_EQ(Text(window.get(), "Label1(14)"), U(ru));
        EXPECT_EQ(Text(window.get(), "Label1(17)"), U(" حداکثر ارتفاع مجاز ساختمان"));
        EXPECT_EQ(Text(window.get(), "Label1(2)"), U(height));
        EXPECT_EQ(Text(window.get(), "Label1(1)"), part == 0 ? "Cd1=0" : "Cd2=0");
        EXPECT_EQ(Text(window.get(), "Label1(20)"), "0m");

        Type(window.get(), "Text2", "12.50");
        Select(window.get(), "List7", 1);
        // After this press, Label1(5) holds List6's row 18 text unchanged, and Label1(20) shows
        // 200m.
        Select(window.get(), "List6", 18);
        Click(window.get(), "Command1");
        EXPECT_EQ(Text(window.get(), "Label1(2)"), U(typed));
        // Only the combined value 0.875 is looked for inside the period's text, not the whole
        // text.
        EXPECT_TRUE(Text(window.get(), "Text3").contains(u"0.875"));
        EXPECT_EQ(Text(window.get(), "Label1(5)"), Entries(window.get(), "List6").at(18));
        EXPECT_EQ(Text(window.get(), "Label1(20)"), "200m");
    }
}

TEST(Form_TarvanH, AHeightEchoedAsTypedDoesNotWidenTheWindow)
{
    // The H2 window, which echoes the height text exactly as typed.
    std::unique_ptr<QDialog> window(kPeriodWindows[1].make(nullptr));
    window->show();
    Click(window.get(), "Command1");
    // Lets the layout settle, so that width and sizeHint are read with the first results already
    // shown.
    QApplication::processEvents();
    const int width = window->width();
    const int hint = window->sizeHint().width();
    Type(window.get(), "Text2", QByteArray(1000, '7').constData());
    Click(window.get(), "Command1");
    QApplication::processEvents();
    EXPECT_EQ(Text(window.get(), "Label1(2)").size(), 1000 + 5); // "H2=" ... " m"
    // Neither the window nor its size hint may grow with the 1005-character label.
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->sizeHint().width(), hint);
}

TEST(Form_TarvanH, RefusalChangesNothing)
{
    for (const PeriodWindow &kind : kPeriodWindows) {
        std::unique_ptr<QDialog> window(kind.make(nullptr));
        window->show();
        // List5 row 0 is chosen before the first press. That press sets the texts kept in before.
        Select(window.get(), "List5", 0);
        Click(window.get(), "Command1");
        const QStringList before = TextsBut(window.get(), { "Text1" });

        // A negative total height is refused; the test then checks that nothing else changed, that
        // Status holds the message and that focus is on Text1.
        Type(window.get(), "Text1", "-20");
        Click(window.get(), "Command1");
        EXPECT_EQ(TextsBut(window.get(), { "Text1" }), before) << kind.name;
        EXPECT_TRUE(Text(window.get(), "Status").contains(U("ارتفاع کل ساختمان"))) << kind.name;
        EXPECT_EQ(window->focusWidget(), Find<QLineEdit>(window.get(), "Text1")) << kind.name;
    }
}
