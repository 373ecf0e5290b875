#include "formkit/files.h"

#include <algorithm>
#include <cstdint>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "formkit/desktop.h"
#include "formkit/formkit.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace formkit {
namespace {

// What the system said of a call that failed: errno on Unix, GetLastError() on Windows.
using SystemError = std::int64_t;

SystemError LastSystemError()
{
#ifdef Q_OS_WIN
    return static_cast<SystemError>(GetLastError());
#else
    return errno;
#endif
}

enum class Doing { Writing, Reading };

// The cause of a failure in the user's words: the system's own message is in English (Qt's
// translation of it, where there is one, is "unknown error").
QString Why(SystemError error, Doing doing)
{
    enum class Cause {
        DiskFull,
        Quota,
        NoPermission,
        InUse,
        ReadOnlyDisk,
        FolderGone,
        Missing,
        NameTooLong,
        TooLarge,
        InputOutput,
        Other
    } cause
        = Cause::Other;
#ifdef Q_OS_WIN
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        cause = Cause::DiskFull;
        break;
    case ERROR_ACCESS_DENIED:
        cause = Cause::NoPermission;
        break;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        cause = Cause::InUse;
        break;
    case ERROR_WRITE_PROTECT:
        cause = Cause::ReadOnlyDisk;
        break;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
        cause = Cause::FolderGone;
        break;
    case ERROR_FILE_NOT_FOUND:
        cause = Cause::Missing;
        break;
    case ERROR_FILENAME_EXCED_RANGE:
        cause = Cause::NameTooLong;
        break;
    case ERROR_FILE_TOO_LARGE:
        cause = Cause::TooLarge;
        break;
    case ERROR_CRC:
    case ERROR_IO_DEVICE:
    case ERROR_GEN_FAILURE:
    case ERROR_WRITE_FAULT:
    case ERROR_READ_FAULT:
    case ERROR_NOT_READY:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_NETNAME_DELETED:
    case ERROR_UNEXP_NET_ERR:
        cause = Cause::InputOutput;
        break;
    default:
        break;
    }
#else
    switch (error) {
    case ENOSPC:
        cause = Cause::DiskFull;
        break;
    case EDQUOT:
        cause = Cause::Quota;
        break;
    case EACCES:
    case EPERM:
        cause = Cause::NoPermission;
        break;
    case ETXTBSY:
        cause = Cause::InUse;
        break;
    case EROFS:
        cause = Cause::ReadOnlyDisk;
        break;
    case ENOTDIR:
        cause = Cause::FolderGone;
        break;
    case ENOENT:
        cause = Cause::Missing;
        break;
    case ENAMETOOLONG:
        cause = Cause::NameTooLong;
        break;
    case EFBIG:
        cause = Cause::TooLarge;
        break;
    case EIO:
        cause = Cause::InputOutput;
        break;
    default:
        break;
    }
#endif
    switch (cause) {
    case Cause::DiskFull:
        return Qs("ديسک پر است و جايي براي اين فايل نمانده است.");
    case Cause::Quota:
        return Qs("سهميه شما از اين ديسک پر شده است.");
    case Cause::NoPermission:
        return doing == Doing::Writing ? Qs("اجازه نوشتن در اين پوشه يا روي اين فايل را نداريد.")
                                       : Qs("اجازه خواندن اين فايل را نداريد.");
    case Cause::InUse:
        return Qs("فايل در دست برنامه ديگري است.");
    case Cause::ReadOnlyDisk:
        return Qs("اين ديسک فقط خواندني است.");
    case Cause::FolderGone:
        return Qs("پوشه اين فايل ديگر وجود ندارد.");
    case Cause::Missing:
        return doing == Doing::Writing ? Qs("پوشه اين فايل ديگر وجود ندارد.")
                                       : Qs("اين فايل وجود ندارد.");
    case Cause::NameTooLong:
        return Qs("نام يا مسير فايل بيش از اندازه بلند است.");
    case Cause::TooLarge:
        return Qs("فايل براي اين ديسک بيش از اندازه بزرگ است.");
    case Cause::InputOutput:
        return Qs("ديسک خطاي ورودي/خروجي گزارش کرد (شايد ديسک آسيب ديده يا جدا شده باشد).");
    case Cause::Other:
        break;
    }
    if (error == 0)
        return Qs("سيستم عامل علت آن را نگفت.");
    return Qs("سيستم عامل خطاي شماره %1 را گزارش کرد.").arg(error);
}

// The step that failed, then why.
WriteOutcome Failed(const char *step, SystemError error)
{
    return { false, Qs(step) + Qs("؛ ") + Why(error, Doing::Writing) };
}

#ifdef Q_OS_WIN
HANDLE Native(int descriptor)
{
    return descriptor < 0 ? INVALID_HANDLE_VALUE
                          : reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}
#else
// Closes the descriptor it holds when it goes.
struct Descriptor
{
    int value;
    ~Descriptor() { ::close(value); }
};
#endif

// Every byte through the file's own descriptor, so that a failure keeps its cause (the
// QIODevice's error tells a full disk from a failing one no better than "write error"): 0, or the
// system's error.
SystemError WriteAll(int descriptor, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qint64 left = bytes.size();
#ifdef Q_OS_WIN
    const HANDLE file = Native(descriptor);
    if (file == INVALID_HANDLE_VALUE)
        return ERROR_INVALID_HANDLE;
    while (left > 0) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<qint64>(left, qint64(1) << 30));
        if (!WriteFile(file, next, chunk, &written, nullptr))
            return LastSystemError();
        if (written == 0)
            return ERROR_DISK_FULL;
        next += written;
        left -= written;
    }
#else
    if (descriptor < 0)
        return EBADF;
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        next += written;
        left -= written;
    }
#endif
    return 0;
}

// The file's bytes onto the disk, and the disk's word on them: 0, or the system's error.
// QSaveFile::commit() syncs and closes as well, but goes on to the rename whatever the disk said.
SystemError SyncToDisk(int descriptor)
{
#ifdef Q_OS_WIN
    if (!FlushFileBuffers(Native(descriptor))) {
        const SystemError error = LastSystemError();
        // A file system that cannot be asked has reported no error.
        if (error != ERROR_INVALID_FUNCTION && error != ERROR_NOT_SUPPORTED)
            return error;
    }
#else
    if (::fsync(descriptor) != 0) {
        const SystemError error = errno;
        // A file system that cannot be asked has reported no error.
        if (error != EINVAL && error != ENOTSUP && error != EOPNOTSUPP && error != ENOSYS)
            return error;
    }
    // A network or user-space file system may report a lost write only when the file is closed.
    // Closing a second descriptor of the file asks it the same question and leaves Qt's own
    // descriptor open for the rename.
    const int copy = ::dup(descriptor);
    if (copy >= 0 && ::close(copy) != 0 && errno != EINTR)
        return errno;
#endif
    return 0;
}

} // namespace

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

    QByteArray bytes = data;
#ifdef Q_OS_WIN
    if (text)
        bytes.replace("\n", "\r\n");
#else
    Q_UNUSED(text);
#endif
    QSaveFile file(path);
    file.setDirectWriteFallback(false); // never write into the target itself
    if (!file.open(QIODevice::WriteOnly))
        return Failed("فايل تازه در اين پوشه ساخته نشد", LastSystemError());
    // Leaving without commit() removes the temporary file.
    if (const SystemError error = WriteAll(file.handle(), bytes))
        return Failed("نوشتن فايل نيمه کاره ماند", error);
    if (const SystemError error = SyncToDisk(file.handle()))
        return Failed("ديسک نوشتن کامل فايل را تأييد نکرد", error);
    if (!file.commit())
        return Failed("فايل تازه جايگزين فايل پيشين نشد", LastSystemError());
    return { true, {} };
}

ReadOutcome ReadFileStart(const QString &path, qint64 limit)
{
    const auto failed = [](SystemError error) {
        return ReadOutcome { std::nullopt, Why(error, Doing::Reading) };
    };
    const ReadOutcome notAFile { std::nullopt,
        Qs("اين نام يک فايل معمولي نيست (پوشه، دستگاه يا لوله است) و خوانده نمي شود.") };
    QByteArray data;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.exists())
        return failed(ERROR_FILE_NOT_FOUND);
    if (!info.isFile())
        return notAFile;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failed(LastSystemError());
    const HANDLE handle = Native(file.handle());
    // The path may have changed since the look above.
    if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK)
        return notAFile;
    while (data.size() < limit) {
        const qsizetype start = data.size();
        const auto chunk = static_cast<DWORD>(std::min<qint64>(limit - start, 1 << 16));
        data.resize(start + chunk);
        DWORD got = 0;
        if (!ReadFile(handle, data.data() + start, chunk, &got, nullptr))
            return failed(LastSystemError());
        data.resize(start + got);
        if (got == 0)
            break;
    }
#else
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return notAFile;
    // Without waiting: a path that has become a pipe since the look above would otherwise wait
    // for a writer for ever. What was opened is looked at once more.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0)
        return failed(errno);
    const Descriptor closer { descriptor };
    if (::fstat(descriptor, &status) != 0)
        return failed(errno);
    if (!S_ISREG(status.st_mode))
        return notAFile;
    while (data.size() < limit) {
        const qsizetype start = data.size();
        const qsizetype chunk = static_cast<qsizetype>(std::min<qint64>(limit - start, 1 << 16));
        data.resize(start + chunk);
        const ssize_t got
            = ::read(descriptor, data.data() + start, static_cast<std::size_t>(chunk));
        if (got < 0 && errno == EINTR) {
            data.resize(start);
            continue;
        }
        if (got < 0)
            return failed(errno);
        data.resize(start + got);
        if (got == 0)
            break;
    }
#endif
    return { data, {} };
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
