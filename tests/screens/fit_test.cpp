// Every window, opened through the navigation map as a user opens it, on the screen this test
// runs with (ctest runs it on 1366 x 768 and 1920 x 1080 screens at 100, 125, 150 and 200 %):
// the window lies wholly inside the screen's available area, and its calculate and print
// buttons and its status line can be brought into view.
#include "tests/fixture.h"

#include <QDialog>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <vector>

#include "app/Form_MAINS.h"
#include "app/navigation.h"
#include "formkit/formkit.h"

namespace {

// Controls that must be in reach wherever a window has them.
const char *const kReachable[] = { "Command1", "Command2", "Command3", "Command4", "Command5",
    "Command7", "Command8", "Status" };

void CheckFits(QWidget *window)
{
    SCOPED_TRACE(window->objectName().toStdString());
    const QRect area = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << "window " << frame.width() << "x" << frame.height() << "+" << frame.x() << "+"
        << frame.y() << " on a screen of " << area.width() << "x" << area.height();
    for (const char *name : kReachable) {
        auto *control = window->findChild<QWidget *>(QString::fromLatin1(name));
        if (!control || !control->isVisibleTo(window))
            continue;
        formkit::Reveal(control);
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_FALSE(control->visibleRegion().isEmpty()) << name << " cannot be brought into view";
        EXPECT_TRUE(window->rect().intersects(at)) << name << " lies outside the window";
    }
}

// Presses the path's buttons from `step` on, each in the window the one before opened, checks
// the last window, and closes them all again, one level per modal event loop.
void Follow(QWidget *window, const std::vector<const app::NavigationRule *> &path, std::size_t step,
    QStringList &checked)
{
    if (step == path.size()) {
        QApplication::processEvents();
        CheckFits(window);
        checked << window->objectName();
        return;
    }
    QTimer::singleShot(0, [&path, step, &checked] {
        QWidget *opened = QApplication::activeModalWidget();
        if (!opened)
            return;
        Follow(opened, path, step + 1, checked);
        opened->close();
    });
    auto *button = window->findChild<QPushButton *>(QString::fromLatin1(path[step]->button));
    ASSERT_NE(button, nullptr) << path[step]->button;
    formkit::Reveal(button);
    button->click();
}

} // namespace

TEST(Fit, EveryWindowFitsTheScreenAndKeepsItsButtonsInReach)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("screen %dx%d at scale %s\n", screen->availableGeometry().width(),
        screen->availableGeometry().height(), qgetenv("QT_SCALE_FACTOR").constData());
    // ctest names the screen it sets up ("1366x768@1.25"); a run that did not get it would check
    // every window on some other screen.
    if (const QString asked = qEnvironmentVariable("ZARIB_FIT_SCREEN"); !asked.isEmpty()) {
        static const QRegularExpression form(QStringLiteral("^(\\d+)x(\\d+)@([0-9.]+)$"));
        const QRegularExpressionMatch parts = form.match(asked);
        ASSERT_TRUE(parts.hasMatch()) << asked.toStdString();
        const double scale = parts.captured(3).toDouble();
        ASSERT_GT(scale, 0.0);
        EXPECT_NEAR(screen->availableGeometry().width(), parts.captured(1).toDouble() / scale, 1.0)
            << "not the screen asked for: " << asked.toStdString();
        ASSERT_NEAR(screen->availableGeometry().height(), parts.captured(2).toDouble() / scale, 1.0)
            << "not the screen asked for: " << asked.toStdString();
    }
    app::Form_MAINS menu;
    formkit::PlaceOnScreen(&menu, nullptr);
    menu.show();
    QApplication::processEvents();
    CheckFits(&menu);
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        SCOPED_TRACE(std::string(rule.opener) + " " + rule.button);
        QStringList checked;
        Follow(&menu, app::RouteTo(rule), 0, checked);
        EXPECT_EQ(checked, QStringList { app::OpenedName(rule) });
    }
}
