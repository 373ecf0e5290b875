/*
 * Drives the seismic story-force window through its widgets: it fills the weight and height boxes,
 * presses Command1 or types keys, then reads back the result boxes, the status label, the focus
 * and the layout. Helpers build the indexed names of the 35-row grid and reach a story's force box
 * through StoryBoxName, so the tests follow the story-to-box mapping instead of fixing it. The
 * expected numbers are those of the window's own example, ten stories of 100 t and 3 m, which a
 * first press shows with nothing typed.
 */
#include "tests/fixture.h"

#include <QLocale>
#include <QRegularExpression>

#include "stories/Form_EQ.h"

using stories::Form_EQ;
using stories::kStories;
using stories::StoryBoxName;

namespace {

// Builds the name of a grid box. For example, Indexed("Text2", 4) gives "Text2(4)", the height box
// the refusals call H5.
QString Indexed(const char *name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLineEdit *Box(const QWidget *window, const QString &name)
{
    return Find<QLineEdit>(window, name.toLatin1().constData());
}

// Gives an empty string when Box finds no box of that name, so a missing box compares as an empty
// one.
QString BoxText(const QWidget *window, const QString &name)
{
    QLineEdit *box = Box(window, name);
    return box ? box->text() : QString();
}

// Story runs from 1 to kStories. StoryBoxName maps stories to Text7 elements that are not in plain
// story order.
QString StoryBox(const QWidget *window, int story)
{
    return BoxText(window, QString::fromStdString(StoryBoxName(story)));
}

// Sets every one of the kStories rows: the first `stories` rows get 100 t and 3 m, all others get
// zeros, so no row keeps an earlier value.
void FillStories(const QWidget *window, int stories)
{
    for (int row = 0; row < kStories; ++row) {
        Box(window, Indexed("Text1", row))->setText(row < stories ? "100" : "0");
        Box(window, Indexed("Text2", row))->setText(row < stories ? "3" : "0");
    }
}

// These are the two verdict texts of Text10, compared whole with their blanks.
const char kSafe[] = "   ساختمان از نظر واژگوني مشکل ندارد ";
const char kUnsafe[] = "   ساختمان از نظر واژگوني مشکل دارد ";

} // namespace

TEST(Form_EQ, Command1DistributesTheExampleAndChecksIt)
{
    Form_EQ window;
    // The default locale is put back before any check, so it cannot reach later tests.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran)); // changes no digit
    Click(&window, "Command1");
    QLocale::setDefault(QLocale::c());

    // With V = 0.1 × 1000 t = 100 t and K = 1, each force is V·w·h / Σw·h with Σw·h = 100 × 3 ×
    // 55. Story 1 gets 100 × 300 / 16500 = 1.82 and story 10 gets 18.18. The blanks before F
    // differ by story.
    const std::pair<int, const char *> shown[]
        = { { 1, "   F1 =   1.82   ton " }, { 2, "   F2 =   3.64   ton " },
              { 5, "   F5 =   9.09   ton " }, { 6, "F6 =   10.91   ton " },
              { 8, "F8 =   14.55   ton " }, { 10, "   F10 =   18.18   ton " } };
    for (const auto &[story, text] : shown)
        EXPECT_EQ(StoryBox(&window, story), text) << story;
    // Stories 11 and up have neither weight nor height in the example, so their boxes stay empty.
    for (int story = 11; story <= kStories; ++story)
        EXPECT_TRUE(StoryBox(&window, story).isEmpty()) << story;
    // The overturning moment is ΣF·h = 2100 and the resisting moment is 1100 × 10 × 0.7 = 7700.
    // Their ratio, 7700 / 2100, is 3.67.
    EXPECT_EQ(Text(&window, "Text8"), U("2100  t.m  =  لنگر واژگوني  "));
    EXPECT_EQ(Text(&window, "Text9"), U("7700    t.m =  لنگر مقاوم    "));
    EXPECT_EQ(Text(&window, "Text12"), U("3.67  =( لنگر واژگوني  / لنگر مقاوم ) "));
    EXPECT_EQ(Text(&window, "Text10"), U(kSafe));
    EXPECT_EQ(Text(&window, "Text11"), U("1100   ton   =  وزن ساختمان   "));
    EXPECT_EQ(Text(&window, "Text6"), U("100   ton   =  برش پايه   "));
    EXPECT_TRUE(Find<QLabel>(&window, "Status")->text().isEmpty());

    // Unsafe on 4 m: the ratio box of the earlier press is emptied.
    Type(&window, "Text5", "4");
    // With L = 4 the resisting moment drops to 1100 × 4 × 0.7 = 3080, a ratio of 1.47. The ratio
    // box left by the earlier press must then be cleared.
    Click(&window, "Command1");
    EXPECT_EQ(Text(&window, "Text10"), U(kUnsafe));
    EXPECT_TRUE(Text(&window, "Text12").isEmpty());
    EXPECT_EQ(Text(&window, "Text9"), U("3080    t.m =  لنگر مقاوم    "));

    // No seismic force: no moment to check, and never a number that is not one.
    Type(&window, "Text5", "10");
    // L is put back and pressed first, so C = 0 is tried against a safe result it has to replace.
    Click(&window, "Command1");
    Type(&window, "Text3", "0");
    Click(&window, "Command1");
    // With V = 0 the verdict is a third text, neither safe nor unsafe. No ratio is shown because
    // the moment it would divide by is zero.
    EXPECT_FALSE(Text(&window, "Text10").isEmpty());
    EXPECT_NE(Text(&window, "Text10"), U(kSafe));
    EXPECT_TRUE(Text(&window, "Text12").isEmpty());
    EXPECT_EQ(Text(&window, "Text8"), U("0  t.m  =  لنگر واژگوني  "));
    // Every text of the window is scanned, inputs included, for a printed nan or inf.
    for (const QString &text : AllTexts(&window)) {
        EXPECT_FALSE(text.contains(QLatin1String("nan"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QLatin1String("inf"))) << text.toStdString();
    }
}

TEST(Form_EQ, StoryBoxesStandInTheBuildingFromStory35DownToStory1)
{
    Form_EQ window;
    // The window is shown so the layout is done and mapTo gives real positions.
    window.show();
    FillStories(&window, kStories);
    Click(&window, "Command1");

    int above = -1;
    // Walks from the top story down. Each box must sit lower than the one before, and its ST label
    // must be on its left, centred on it within 4 pixels.
    for (int story = kStories; story >= 1; --story) {
        QLineEdit *box = Box(&window, QString::fromStdString(StoryBoxName(story)));
        ASSERT_TRUE(box);
        EXPECT_EQ(
            box->text().startsWith(QString::fromStdString(stories::StoryForcePrefix(story))), true)
            << story;
        const QPoint at = box->mapTo(&window, QPoint(0, 0));
        EXPECT_GT(at.y(), above) << "story " << story << " stands below story " << story + 1;
        above = at.y();
        const auto *label = Find<QLabel>(&window, ("LabelST" + std::to_string(story)).c_str());
        const QPoint labelAt = label->mapTo(&window, QPoint(0, 0));
        EXPECT_LT(labelAt.x(), at.x()) << "ST" << story << " on the left of its box";
        EXPECT_LT(std::abs(labelAt.y() + label->height() / 2 - at.y() - box->height() / 2), 4);
    }
    // Story 16 uses Text7(35), outside the run that gives story s element 35 − s. Its force is 350
    // t × 16 / 630 = 8.89 t.
    EXPECT_EQ(StoryBox(&window, 16), "  F16 =   8.89   ton ");
    EXPECT_EQ(Text(&window, "Text7(35)"), "  F16 =   8.89   ton ");

    // A story that loses its height after an earlier press loses its force.
    Type(&window, "Text2(34)", "0");
    Click(&window, "Command1");
    // Story 35's height becomes 0, so its box Text7(0) is emptied while story 34's Text7(1) keeps
    // a force.
    EXPECT_TRUE(Text(&window, "Text7(0)").isEmpty());
    EXPECT_FALSE(Text(&window, "Text7(1)").isEmpty());
}

TEST(Form_EQ, RefusalChangesNoResultAndFocusesTheBox)
{
    Form_EQ window;
    window.show();
    // A first good press gives the results that every refused press must leave untouched.
    Click(&window, "Command1");
    const QStringList before = AllTexts(&window);

    struct Case
    {
        const char *name;
        std::vector<std::pair<QString, QString>> edits;
        const char *focused; // nullptr when no single box is at fault
        const char *named;
    };
    std::vector<std::pair<QString, QString>> noWeights;
    for (int row = 0; row < kStories; ++row)
        noWeights.push_back({ Indexed("Text1", row), "0" });
    // The last three cases fail on a computed value rather than on a typed text: all weights zero,
    // a negative elevation under a fractional K, and an overflowing resisting moment.
    const Case cases[] = {
        { "empty C", { { "Text3", "" } }, "Text3", "ضريب زلزله" },
        { "W12 not a number", { { "Text1(11)", "abc" } }, "Text1(11)", "W12" },
        { "H3 empty", { { "Text2(2)", "" } }, "Text2(2)", "H3" },
        { "H35 empty, below the rows in view", { { "Text2(34)", "" } }, "Text2(34)", "H35" },
        { "nothing to distribute", noWeights, nullptr, "صفر" },
        { "negative elevation under K = 1.5", { { "Text4", "1.5" }, { "Text2(0)", "-3" } },
            "Text2(0)", "طبقه 1 " },
        { "resisting moment too large", { { "Text5", "1e36" } }, "Text5", "لنگر مقاوم" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // AllTexts yields lines of the form name=text, so only the edited boxes' lines are
        // expected to differ.
        QStringList expected = before;
        std::vector<QString> old;
        for (const auto &[name, text] : c.edits) {
            old.push_back(BoxText(&window, name));
            Box(&window, name)->setText(text);
            expected.replaceInStrings(
                QRegularExpression("^" + QRegularExpression::escape(name) + "=.*$"),
                name + "=" + text);
        }
        Click(&window, "Command1");
        EXPECT_EQ(AllTexts(&window), expected);
        const QString status = Find<QLabel>(&window, "Status")->text();
        EXPECT_TRUE(status.contains(U(c.named))) << status.toStdString();
        EXPECT_FALSE(status.contains(QLatin1String("nan")));
        // The box at fault must take the focus and be scrolled into view, even H35 at the bottom
        // of the grid.
        if (c.focused) {
            auto *box = Find<QLineEdit>(&window, c.focused);
            EXPECT_EQ(window.focusWidget(), box);
            EXPECT_FALSE(box->visibleRegion().isEmpty()) << "scrolled into view";
        }

        // The old texts are restored and pressed again, so each case starts from the same good
        // results with an empty status.
        for (std::size_t i = 0; i < c.edits.size(); ++i)
            Box(&window, c.edits[i].first)->setText(old[i]);
        Click(&window, "Command1");
        EXPECT_TRUE(Find<QLabel>(&window, "Status")->text().isEmpty());
        EXPECT_EQ(AllTexts(&window), before);
    }
}

TEST(Form_EQ, KeyboardRunsDownTheWeightsThenTheHeights)
{
    // The keys go to the window's focused box, as the system hands them to the window in front;
    // whether the platform makes this window the active one does not matter here.
    Form_EQ window;
    window.show();
    const auto focused = [&window] { return window.focusWidget(); };
    const auto focusedName = [&focused] { return focused() ? focused()->objectName() : QString(); };

    // Tab runs through C, T, L and the foundation, then all 35 weights, then all 35 heights, then
    // the button, and wraps back to Text3.
    QStringList order { "Text3", "Text4", "Text5", "Text13" };
    for (int row = 0; row < kStories; ++row)
        order << Indexed("Text1", row);
    for (int row = 0; row < kStories; ++row)
        order << Indexed("Text2", row);
    order << "Command1"
          << "Text3";
    Box(&window, "Text3")->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(focusedName(), order[0]);
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        ASSERT_EQ(focusedName(), order[i]) << i;
    }

    // Arrows move along a column of the grid.
    Box(&window, "Text2(5)")->setFocus(Qt::TabFocusReason);
    // Up and Down move one row within a column. Down on the last row stays where it is.
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Text2(6)");
    QTest::keyClick(focused(), Qt::Key_Up);
    QTest::keyClick(focused(), Qt::Key_Up);
    EXPECT_EQ(focusedName(), "Text2(4)");
    Box(&window, "Text1(34)")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(focused(), Qt::Key_Down);
    EXPECT_EQ(focusedName(), "Text1(34)");

    // Enter in a box computes. (The box's text is selected first: a window not made active gets
    // no focus-in, which would select it.)
    Box(&window, "Text5")->setFocus(Qt::TabFocusReason);
    // Ctrl+A selects the old text, so the typed 4 replaces it instead of being appended.
    QTest::keyClick(focused(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), "4");
    EXPECT_EQ(Text(&window, "Text5"), "4");
    // Return computes with L = 4, which gives the same unsafe verdict as in the first test.
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(Text(&window, "Text10"), U(kUnsafe));
}

TEST(Form_EQ, FitsALaptopScreen)
{
    Form_EQ window;
    // Both the minimum size and the preferred width must fit a 1366 × 700 area.
    const QSize least = window.minimumSizeHint();
    EXPECT_LE(least.width(), 1366);
    EXPECT_LE(least.height(), 700);
    EXPECT_LE(window.sizeHint().width(), 1366);
}
