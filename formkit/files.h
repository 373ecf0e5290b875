// Files the program writes (the project file, the spectrum file, the PDF reports): all or nothing,
// and the truth about it. A file is written to a temporary file beside the target, every write
// checked, then flushed to the disk and closed, and only when the disk has reported no error on
// any of these is it renamed over the target; on any failure the target is exactly as it was
// (absent, or the old file byte for byte), no temporary file is left behind, and the error says
// in Persian what failed and why (the disk is full, no permission, the folder is gone, an
// input/output error), never in the system's English.
//
// And the file the program reads (the project file): only a plain file, so that a folder, a
// device or a pipe is refused at once instead of being waited on.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

class QWidget;

namespace formkit {

struct WriteOutcome
{
    bool written = false;
    QString error; // why not, in Persian, when not written
};

// `text`: line feeds become the platform's line ends (CR LF on Windows).
WriteOutcome WriteWholeFile(const QString &path, const QByteArray &data, bool text = false);

struct ReadOutcome
{
    std::optional<QByteArray> data; // nothing when the file was not read
    QString error; // why not, in Persian
};

// The first `limit` bytes of a plain file (all of a smaller one).
ReadOutcome ReadFileStart(const QString &path, qint64 limit);

// Asks where to save, starting in the user's Documents folder with `suggestedName` (or, when that
// is an absolute path, in its own folder). A name typed
// without an extension gets `suffix` before the dialog asks whether to replace an existing file,
// so that the question is about the file that will be written. Empty when the user cancels.
QString AskSavePath(QWidget *parent, const QString &caption, const QString &suggestedName,
    const QString &filter, const QString &suffix);

// Asks which file to open, starting in the folder of `startPath` when it has one, else in the
// user's Documents folder. Empty when the user cancels.
QString AskOpenPath(
    QWidget *parent, const QString &caption, const QString &startPath, const QString &filter);

// A file path inside a Persian sentence, kept left to right as a whole.
QString IsolatedPath(const QString &path);

} // namespace formkit
