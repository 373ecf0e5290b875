// Building blocks of the windows. Every control carries its name as objectName ("Text1",
// "List6", "Label1(14)"), so that a window's texts can be written by name and the program can be
// checked from outside. Controls are made in code: Qt Designer would rename "Label1(14)".
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include <QDialog>
#include <QString>

#include "seismic/outcome.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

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
// A read-only box that grows to the width of the widest text it shows, never cutting a value.
QLineEdit *MakeResultBox(QWidget *parent, const QString &name);
// Keeps room in a result box or a one-line label for a text it is to show, so that the window is
// laid out for it before the first calculation.
void ReserveRoom(QWidget *control, const QString &text);
QListWidget *MakeList(
    QWidget *parent, const QString &name, std::span<const std::string_view> entries);
// Makes a list exactly tall enough for `rows` entries, and a sideways scroll bar under them when
// `sideways` says the entries are wider than the list.
void FitRows(QListWidget *list, int rows, bool sideways = false);
QPushButton *MakeButton(
    QWidget *parent, const QString &name, std::string_view caption, std::string_view tooltip);

// Zero-based index of the selected entry; nothing when no entry is selected.
std::optional<int> SelectedIndex(const QListWidget *list);
// UTF-8 text of a box.
std::string Utf8(const QLineEdit *box);

// What the status line at the foot of a window says: nothing, a notice (something done), or an
// error (something refused or failed). Each kind has one colour everywhere.
enum class MessageKind { None, Notice, Error };

// A modal window in three parts: a body that scrolls when the screen is too small for it, a footer
// of buttons that stays in view under it, and the status line at the foot. A calculation's
// outcome is applied whole: either every result text is written, or the refused box is marked
// and focused, the status line says why in Persian, and no result changes.
class FormWindow : public QDialog
{
    Q_OBJECT

public:
    FormWindow(QWidget *parent, const QString &name, std::string_view caption);

    // The result's texts written (by `texts`, from result to texts), or the refusal shown; the
    // result, or nothing after a refusal. `outcome` must outlive the returned pointer.
    template <typename Result, typename Texts>
    const Result *Present(const seismic::Outcome<Result> &outcome, Texts texts)
    {
        if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome)) {
            ShowRefusal(*refusal);
            return nullptr;
        }
        const Result &result = std::get<Result>(outcome);
        WriteTexts(texts(result));
        return &result;
    }

    // Every text written, marks and message cleared.
    void WriteTexts(const seismic::ResultTexts &texts);
    // Room kept in the result boxes for the texts of a typical result, written nowhere: the
    // window is laid out for its results before the first calculation.
    void ReserveRoomFor(const seismic::ResultTexts &texts);
    // The same for the texts of a calculation of typical inputs, where it gives a result.
    template <typename Result, typename Texts>
    void ReserveRoomFor(const seismic::Outcome<Result> &outcome, Texts texts)
    {
        if (const auto *result = std::get_if<Result>(&outcome))
            ReserveRoomFor(texts(*result));
    }
    void ShowRefusal(const seismic::Refusal &refusal);
    // A notice in the status line: nothing is marked.
    void ShowNotice(const QString &text);
    // A failure that no box caused (a file not written, a page not printed).
    void ShowError(const QString &text);
    void ClearMessage();
    MessageKind messageKind() const { return messageKind_; }
    QLabel *statusLine() const { return status_; }

protected:
    // The window's contents go into the body; buttons that must stay in reach into the footer.
    QVBoxLayout *body() const { return body_; }
    QVBoxLayout *footer() const { return footer_; }
    // Enter in any box of the window presses this button.
    void SetCalculateButton(QPushButton *button);
    bool focusNextPrevChild(bool next) override;

    QLabel *status_ = nullptr;

private:
    void ShowMessage(MessageKind kind, const QString &text);
    void ClearMarks();

    MessageKind messageKind_ = MessageKind::None;
    QVBoxLayout *body_ = nullptr;
    QVBoxLayout *footer_ = nullptr;
};

// A scroll area as large as its contents want, down to a small minimum: a window that holds one
// asks for its natural size and, on a small screen, scrolls up and down instead of growing past
// it. It never scrolls sideways: its contents are to fit its width (ColumnsLayout).
QScrollArea *MakeScrollingBody(QWidget *parent, QWidget *contents);

// Sizes a window to what it wants within the available area of its opener's screen, leaving room
// for the frame, and centres it on the opener (or on the screen), wholly inside that area.
void PlaceOnScreen(QWidget *window, const QWidget *opener);

// Scrolls every scroll area that holds `control` until it is in view.
void Reveal(QWidget *control);

// Reserves the height of a line for a status line, whether it shows a message or not, so that
// nothing under or over it moves when a one-line message comes or goes; a longer message takes
// its further lines from the scrolling body above it.
void KeepHeight(QLabel *status);

} // namespace formkit
