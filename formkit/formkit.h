// Building blocks of the windows. Every control carries its name as objectName ("Text1",
// "List6", "Label1(14)"), so that a window's texts can be written by name and the program can be
// checked from outside. Controls are made in code: Qt Designer would rename "Label1(14)".
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <QDialog>
#include <QString>

#include "outcome.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace formkit {

// The tooltip of most buttons: "please click", padded as the windows show it.
inline constexpr std::string_view kPleaseClick = "    لطفا کليک کنيد     ";

inline QString Qs(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// How a text reads. The system's captions, prompts and list entries were written to be read with
// left-to-right paragraph order (Persian runs still right to left inside): "K ,C محاسبه ضرايب"
// reads "compute the coefficients C, K" only that way. Labels, buttons and lists therefore show
// their text in that order, whatever the window's direction. Sentences of the program's own,
// written in reading order (messages, notes), are marked with InReadingOrder() and follow the
// window's right-to-left direction.
void InReadingOrder(QWidget *control);
bool IsInReadingOrder(const QWidget *control);

QLabel *MakeLabel(QWidget *parent, const QString &name, std::string_view text = {});
QLineEdit *MakeTextBox(QWidget *parent, const QString &name, std::string_view text = {});
QLineEdit *MakeResultBox(QWidget *parent, const QString &name);
QListWidget *MakeList(
    QWidget *parent, const QString &name, std::span<const std::string_view> entries);
// Makes a list exactly tall enough for `rows` entries.
void FitRows(QListWidget *list, int rows);
QPushButton *MakeButton(
    QWidget *parent, const QString &name, std::string_view caption, std::string_view tooltip);

// Zero-based index of the selected entry; nothing when no entry is selected.
std::optional<int> SelectedIndex(const QListWidget *list);
// UTF-8 text of a box.
std::string Utf8(const QLineEdit *box);

// A modal window with a status line at its foot. A calculation's outcome is applied whole: either
// every result text is written, or the refused box is marked and focused, the status line says
// why in Persian, and no result changes.
class FormWindow : public QDialog
{
public:
    FormWindow(QWidget *parent, const QString &name, std::string_view caption);

    void Apply(const seismic::Outcome &outcome);
    void ShowRefusal(const seismic::Refusal &refusal);
    // A plain message in the status line (not an error: nothing is marked).
    void ShowNotice(const QString &text);
    QLabel *statusLine() const { return status_; }

protected:
    // Where a window places its status line; it is created by the constructor.
    QLabel *status_ = nullptr;

private:
    void ClearMarks();
};

} // namespace formkit
