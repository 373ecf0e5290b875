#include "formkit/files.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "formkit/desktop.h"
#include "formkit/formkit.h"

namespace formkit {

WriteOutcome WriteWholeFile(const QString &path, const QByteArray &data, bool text)
{
    const QFileInfo target(path);
    // A device, a folder or a pipe is never replaced by a file, and a file the user has made
    // read-only stays as it is.
    if (target.exists() && !target.isFile())
        return { false, Qs("اين نام يک فايل معمولي نيست و روي آن نوشته نمي شود.") };
    if (target.exists() && !target.isWritable())
        return { false, Qs("فايل موجود فقط خواندني است.") };
    if (!target.absoluteDir().exists())
        return { false, Qs("پوشه اين فايل وجود ندارد.") };

    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never write into the target itself
    if (!file.open(text ? QIODevice::WriteOnly | QIODevice::Text : QIODevice::WriteOnly))
        return { false, file.errorString() };
    // Leaving without commit() removes the temporary file.
    if (file.write(data) != data.size() || !file.flush())
        return { false, file.errorString() };
    if (!file.commit())
        return { false, file.errorString() };
    return { true, {} };
}

namespace {

QString DocumentsFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return folder;
}

// The files by name only. Qt's own dialog (where the system offers none) would add columns of
// size, type and date, which its Persian translation leaves in English and a scaled screen cuts.
void NamesOnly(QFileDialog &dialog)
{
    dialog.setViewMode(QFileDialog::List);
}

} // namespace

QString AskSavePath(QWidget *parent, const QString &caption, const QString &suggestedName,
    const QString &filter, const QString &suffix)
{
    const QString folder = DocumentsFolder();
    InstallQtTranslation();
    QFileDialog dialog(parent, caption, QDir(folder).filePath(suggestedName), filter);
    dialog.setObjectName(QStringLiteral("SaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    NamesOnly(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString AskOpenPath(
    QWidget *parent, const QString &caption, const QString &startPath, const QString &filter)
{
    const QFileInfo start(startPath);
    const QString folder = !startPath.isEmpty() && start.absoluteDir().exists()
        ? start.absolutePath()
        : DocumentsFolder();
    InstallQtTranslation();
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setObjectName(QStringLiteral("OpenDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    NamesOnly(dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString IsolatedPath(const QString &path)
{
    // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

} // namespace formkit
