// Every window's captions, control names and starting texts, compared with one reviewed snapshot
// file per window in this folder. A changed caption, a lost or renamed control, a list entry
// with a blank more or less, a tooltip: each shows as a differing line.
//
// To write the snapshots anew after a deliberate change, then review the difference in git:
// ZARIB_RECORD_SNAPSHOTS=1 build/test/tests/snapshots/snapshots_test
#include "tests/fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/Form_MAINS.h"
#include "app/navigation.h"

namespace {

// "[text]" with the blanks visible at both ends.
QString Quoted(const QString &text)
{
    return QLatin1Char('[') + text + QLatin1Char(']');
}

// One line per named control, sorted by name, then class: what it shows when the window opens.
QString Snapshot(const QWidget *window)
{
    QStringList lines;
    lines
        << QStringLiteral("window %1 %2").arg(window->objectName(), Quoted(window->windowTitle()));
    for (const QWidget *control : window->findChildren<QWidget *>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        QString line
            = name + QLatin1Char(' ') + QString::fromLatin1(control->metaObject()->className());
        if (const auto *label = qobject_cast<const QLabel *>(control))
            line += QLatin1Char(' ') + Quoted(label->text());
        else if (const auto *box = qobject_cast<const QLineEdit *>(control))
            line += QLatin1Char(' ') + Quoted(box->text())
                + (box->isReadOnly() ? QStringLiteral(" read-only") : QString());
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            line += QLatin1Char(' ') + Quoted(button->text());
        if (!control->toolTip().isEmpty())
            line += QStringLiteral(" tip ") + Quoted(control->toolTip());
        if (const auto *list = qobject_cast<const QListWidget *>(control)) {
            line += QStringLiteral(" selected %1").arg(list->selectedItems().size());
            for (int row = 0; row < list->count(); ++row)
                line += QStringLiteral("\n  %1 %2").arg(row).arg(Quoted(list->item(row)->text()));
        }
        if (const auto *choice = qobject_cast<const QComboBox *>(control)) {
            line += QStringLiteral(" current %1").arg(choice->currentIndex());
            for (int row = 0; row < choice->count(); ++row)
                line += QStringLiteral("\n  %1 %2").arg(row).arg(Quoted(choice->itemText(row)));
        }
        lines << line;
    }
    std::sort(lines.begin() + 1, lines.end());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The menu and every window the navigation map opens, each once.
std::vector<std::unique_ptr<QWidget>> EveryWindow()
{
    std::vector<std::unique_ptr<QWidget>> windows;
    windows.push_back(std::make_unique<app::Form_MAINS>());
    for (const app::NavigationRule &rule : app::NavigationMap()) {
        std::unique_ptr<QWidget> window(rule.open(nullptr));
        const bool known = std::any_of(windows.begin(), windows.end(),
            [&window](const auto &other) { return other->objectName() == window->objectName(); });
        if (!known)
            windows.push_back(std::move(window));
    }
    return windows;
}

} // namespace

TEST(Snapshots, EveryWindowOpensWithItsReviewedTexts)
{
    const bool record = qEnvironmentVariableIsSet("ZARIB_RECORD_SNAPSHOTS");
    for (const auto &window : EveryWindow()) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QString path = QStringLiteral(ZARIB_SNAPSHOTS "/%1.txt").arg(window->objectName());
        const QByteArray actual = Snapshot(window.get()).toUtf8();
        QFile file(path);
        if (record) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(actual);
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "no snapshot " << path.toStdString();
        const QList<QByteArray> expected = file.readAll().split('\n');
        const QList<QByteArray> lines = actual.split('\n');
        for (qsizetype i = 0; i < std::max(expected.size(), lines.size()); ++i) {
            const QByteArray want = i < expected.size() ? expected[i] : QByteArray("(nothing)");
            const QByteArray got = i < lines.size() ? lines[i] : QByteArray("(nothing)");
            if (want != got) {
                ADD_FAILURE() << "line " << i + 1 << "\n  snapshot: " << want.toStdString()
                              << "\n  now:      " << got.toStdString();
                break;
            }
        }
    }
    if (record)
        GTEST_SKIP() << "snapshots written to " << ZARIB_SNAPSHOTS;
}
