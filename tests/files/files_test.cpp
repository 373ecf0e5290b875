// Files the program writes, on full, filling, locked and failing disks: either the whole new file
// is there and the window says so, or the target is exactly as it was, no temporary file is left,
// and the window says in its error colour, in Persian, what failed. And files it reads: a folder,
// a device or a pipe is refused at once, never waited on.
#include "tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <QPrinterInfo>

#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvanzb.h"
#include "formkit/files.h"
#include "sheet/Form_Sheet.h"
#include "sheet/sheet_project.h"
#include "tests/sheet/sheet_example.h"

#ifndef _WIN32
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Put(const QString &path, const QByteArray &data)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(data), data.size());
}

QStringList Entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A spectrum window with a table to save.
void WithTable(calculators::Form_Tarvanzb &window)
{
    Select(&window, "List3", 1);
    ASSERT_TRUE(Find<QPushButton>(&window, "SpectrumSave")->isEnabled());
}

// Calls `answer` with the modal window of type T as soon as it is up, as long as `waiting` says
// it may still come.
template <typename T>
void WhenModal(
    std::function<void(T *)> answer, std::function<bool()> waiting = [] { return true; })
{
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [poll, answer, waiting] {
        auto *window = waiting() ? qobject_cast<T *>(QApplication::activeModalWidget()) : nullptr;
        if (window)
            answer(window);
        if (window || !waiting())
            *poll = nullptr; // ends the cycle of the shared pointer
        else
            QTimer::singleShot(5, *poll);
    };
    QTimer::singleShot(0, *poll);
}

// Answers the modal windows that printing without a printer opens: "save as PDF" in the
// question, then `typed` as the file name in the save dialog; the questions the dialog asks
// (replace a file?) are noted in `asked` and answered yes.
void AnswerPdfDialogs(const QString &typed, QStringList &asked)
{
    WhenModal<QMessageBox>([typed, &asked](QMessageBox *question) {
        for (QAbstractButton *button : question->buttons())
            if (question->buttonRole(button) == QMessageBox::AcceptRole)
                QTimer::singleShot(0, button, &QAbstractButton::click);
        WhenModal<QFileDialog>([typed, &asked](QFileDialog *files) {
            // The dialog's own question, while the dialog is up.
            const QPointer<QFileDialog> open(files);
            WhenModal<QMessageBox>(
                [&asked](QMessageBox *replace) {
                    asked << replace->text();
                    replace->button(QMessageBox::Yes)->click();
                },
                [open] { return open && open->isVisible(); });
            files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(typed);
            QMetaObject::invokeMethod(files, "accept");
        });
    });
}

// True when `text` says it in Persian: no Latin letter outside the file names it quotes (kept
// left to right between U+2066 and U+2069) and the format's name "PDF". An English system message
// ("Input/output error", "No space left on device") fails it.
bool InPersian(const QString &text)
{
    QString own = text;
    own.remove(QRegularExpression(QStringLiteral("\\x{2066}[^\\x{2069}]*\\x{2069}")));
    own.remove(QStringLiteral("PDF"));
    return !own.contains(QRegularExpression(QStringLiteral("[A-Za-z]")))
        && !own.trimmed().isEmpty();
}

// A sheet calculated from the worked example, opened from a project file in `folder`.
std::unique_ptr<sheet::Form_Sheet> CalculatedSheet(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("example.z2800"));
    Put(path, sheet::SheetProjectDocument({ SheetWorkedExample(), std::nullopt, {}, {}, {} }));
    auto sheet = std::make_unique<sheet::Form_Sheet>();
    EXPECT_TRUE(sheet->OpenProject(path)) << Status(sheet.get()).toStdString();
    QFile::remove(path);
    return sheet;
}

} // namespace

TEST(Files, ANameTypedWithoutTheExtensionIsAskedAboutWithIt)
{
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "this machine has a printer: the report would be printed, not saved";
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.pdf"));
    Put(kept, "an older report");
    calculators::Form_Tarvan window;
    Click(&window, "Command1");
    QStringList asked;
    AnswerPdfDialogs(folder.filePath(QStringLiteral("kept")), asked);
    app::PrintEmpiricalReport(&window);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked.front().contains(QStringLiteral("kept.pdf"))) << asked.front().toStdString();
    EXPECT_TRUE(Contents(kept).startsWith("%PDF"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("kept"))));
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Notice);
}

TEST(Files, AFolderThatIsGoneAtWritingTimeIsSaidAndNothingIsMade)
{
    QTemporaryDir folder;
    const QString gone = folder.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    calculators::Form_Tarvanzb window;
    WithTable(window);
    ASSERT_TRUE(QDir(gone).removeRecursively()); // between the dialog and the write
    EXPECT_FALSE(window.SaveSpectrum(gone + QStringLiteral("/spectrum.txt")));
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_FALSE(QFile::exists(gone));

    // Printing there: no PDF, the error colour, the name of the file.
    if (!QPrinterInfo::defaultPrinter().isNull())
        return;
    calculators::Form_Tarvan empirical;
    QStringList asked;
    AnswerPdfDialogs(gone + QStringLiteral("/report.pdf"), asked);
    app::PrintEmpiricalReport(&empirical);
    EXPECT_EQ(empirical.messageKind(), formkit::MessageKind::Error);
    EXPECT_TRUE(Status(&empirical).contains(QStringLiteral("report.pdf")));
    EXPECT_FALSE(QFile::exists(gone));
}

TEST(Files, NeverReplacesWhatIsNotAPlainFile)
{
    QTemporaryDir folder;
    const QString sub = folder.filePath(QStringLiteral("sub"));
    ASSERT_TRUE(QDir().mkdir(sub));
    const formkit::WriteOutcome outcome = formkit::WriteWholeFile(sub, "x");
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_TRUE(QFileInfo(sub).isDir());
    EXPECT_EQ(Entries(folder.path()), QStringList());
}

// Opening a project: what is not a plain file is refused at once, in Persian, and the sheet stays
// as it was. A pipe is never waited on: a writer that comes after three seconds would let an
// open() that waits for one return, so a refusal that took that long shows the wait.
TEST(Files, WhatIsNotAPlainFileIsRefusedAtOnceWhenOpened)
{
    QTemporaryDir folder;
    const QString sub = folder.filePath(QStringLiteral("project.z2800"));
    ASSERT_TRUE(QDir().mkdir(sub));
    struct Case
    {
        const char *name;
        QString path;
        const char *says;
    };
    std::vector<Case> cases = {
        { "a folder", sub, "فايل معمولي نيست" },
        { "a file that is not there", folder.filePath(QStringLiteral("missing.z2800")),
            "وجود ندارد" },
    };
#ifndef _WIN32
    const QString pipe = folder.filePath(QStringLiteral("pipe.z2800"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    cases.push_back({ "a pipe", pipe, "فايل معمولي نيست" });
    if (QFileInfo::exists(QStringLiteral("/dev/null")))
        cases.push_back({ "a device", QStringLiteral("/dev/null"), "فايل معمولي نيست" });
#endif
    QTemporaryDir elsewhere;
    const std::unique_ptr<sheet::Form_Sheet> sheet = CalculatedSheet(elsewhere.path());
    const QStringList before = AllTexts(sheet.get());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<bool> done = false;
#ifndef _WIN32
        std::thread writer([&] {
            QElapsedTimer waited;
            waited.start();
            while (!done && waited.elapsed() < 3000)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (done)
                return;
            const int end = open(QFile::encodeName(pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (end >= 0)
                close(end);
        });
#endif
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(sheet->OpenProject(c.path));
        const qint64 took = clock.elapsed();
        done = true;
#ifndef _WIN32
        writer.join();
#endif
        EXPECT_LT(took, 1000) << "ms to refuse";
        EXPECT_EQ(sheet->messageKind(), formkit::MessageKind::Error);
        EXPECT_TRUE(Status(sheet.get()).contains(U(c.says))) << Status(sheet.get()).toStdString();
        EXPECT_TRUE(InPersian(Status(sheet.get()))) << Status(sheet.get()).toStdString();
        EXPECT_EQ(AllTexts(sheet.get()), before);
    }
}

#ifndef _WIN32

namespace {

// Each of the program's savers: a window with something to save, and its save to a path. True
// when the window says it saved.
struct Saver
{
    const char *name;
    const char *file;
    std::function<std::unique_ptr<formkit::FormWindow>(const QString &folder)> make;
    std::function<void(formkit::FormWindow *, const QString &path)> save;
};

std::vector<Saver> EverySaver()
{
    const auto pdf = [](void (*print)(QWidget *)) {
        return [print](formkit::FormWindow *window, const QString &path) {
            QStringList asked;
            AnswerPdfDialogs(path, asked);
            print(window);
        };
    };
    std::vector<Saver> savers = {
        { "the project file", "project.z2800",
            [](const QString &folder) -> std::unique_ptr<formkit::FormWindow> {
                return CalculatedSheet(folder);
            },
            [](formkit::FormWindow *window, const QString &path) {
                static_cast<sheet::Form_Sheet *>(window)->SaveProject(path);
            } },
        { "the spectrum file", "spectrum.txt",
            [](const QString &) -> std::unique_ptr<formkit::FormWindow> {
                auto window = std::make_unique<calculators::Form_Tarvanzb>();
                WithTable(*window);
                return window;
            },
            [](formkit::FormWindow *window, const QString &path) {
                static_cast<calculators::Form_Tarvanzb *>(window)->SaveSpectrum(path);
            } },
    };
    // Reports are saved as PDF where no printer takes them.
    if (QPrinterInfo::defaultPrinter().isNull()) {
        savers.push_back({ "the calculator's PDF report", "report.pdf",
            [](const QString &) -> std::unique_ptr<formkit::FormWindow> {
                auto window = std::make_unique<calculators::Form_Tarvan>();
                Click(window.get(), "Command1");
                return window;
            },
            pdf(&app::PrintEmpiricalReport) });
        savers.push_back({ "the sheet's PDF report", "sheet.pdf",
            [](const QString &folder) -> std::unique_ptr<formkit::FormWindow> {
                return CalculatedSheet(folder);
            },
            pdf([](QWidget *window) {
                static_cast<sheet::Form_Sheet *>(window)->Command3_Click();
            }) });
    }
    return savers;
}

// Runs `check` as an ordinary user: read-only files and folders hold only for users without
// root's rights. As root, in a child process turned into "nobody".
bool AsOrdinaryUser(const std::function<bool()> &check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
        _exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void GiveToNobody(const QString &path)
{
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
}

// A small file system, filled to the last block, for as long as the object lives.
class FullFileSystem
{
public:
    FullFileSystem()
    {
        if (geteuid() != 0 || !root_.isValid())
            return;
        mounted_
            = mount("tmpfs", QFile::encodeName(root_.path()).constData(), "tmpfs", 0, "size=256k")
            == 0;
    }
    ~FullFileSystem()
    {
        if (mounted_)
            umount2(QFile::encodeName(root_.path()).constData(), MNT_DETACH);
    }
    bool ready() const { return mounted_; }
    QString filePath(const char *name) const { return root_.filePath(QString::fromLatin1(name)); }
    // Writes a filler file until not one more byte fits, then gives back `room` bytes.
    void Fill(qint64 room = 0) const
    {
        QFile filler(filePath("filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) { }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) { }
        if (room > 0)
            filler.resize(filler.size() - room);
    }

private:
    QTemporaryDir root_;
    bool mounted_ = false;
};

// A disk whose write-back fails: while a folder is set here, fsync() and close() of a file in it
// report EIO (close() still releases the descriptor, as the kernel's does). The program's calls,
// and Qt's, reach these through the executable's symbol table before the C library's.
char gFailingFolder[4096] = {};
std::atomic<bool> gFailFsync = false;
std::atomic<bool> gFailClose = false;

bool InFailingFolder(int fd)
{
    if (gFailingFolder[0] == '\0')
        return false;
    char link[64];
    char target[4096] = {};
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, target, sizeof target - 1);
    const std::size_t prefix = std::strlen(gFailingFolder);
    return length > 0 && std::strncmp(target, gFailingFolder, prefix) == 0 && target[prefix] == '/';
}

class FailingDisk
{
public:
    FailingDisk(const QString &folder, bool fsyncFails, bool closeFails)
    {
        const QByteArray name = QFile::encodeName(QFileInfo(folder).canonicalFilePath());
        std::snprintf(gFailingFolder, sizeof gFailingFolder, "%s", name.constData());
        gFailFsync = fsyncFails;
        gFailClose = closeFails;
    }
    ~FailingDisk()
    {
        gFailingFolder[0] = '\0';
        gFailFsync = false;
        gFailClose = false;
    }
};

} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (gFailFsync && InFailingFolder(fd)) {
        errno = EIO;
        return -1;
    }
    return real(fd);
}

extern "C" int close(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "close"));
    const bool fail = gFailClose && InFailingFolder(fd);
    const int result = real(fd);
    if (fail) {
        errno = EIO;
        return -1;
    }
    return result;
}

// Each saver, on a disk that takes the bytes but then reports an error when they are to reach the
// disk (fsync) or when the file is closed: the save is not called a save, the older file stays
// byte for byte, and the window says the disk reported an input/output error.
TEST(Files, ASaveTheDiskReportedAnErrorOnIsNoSave)
{
    QTemporaryDir elsewhere;
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("failing"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const struct
    {
        const char *name;
        bool fsyncFails;
        bool closeFails;
    } faults[] = { { "fsync fails", true, false }, { "close fails", false, true } };
    for (const auto &fault : faults) {
        SCOPED_TRACE(fault.name);
        for (const Saver &saver : EverySaver()) {
            SCOPED_TRACE(saver.name);
            const std::unique_ptr<formkit::FormWindow> window = saver.make(elsewhere.path());
            const QString over = QDir(folder).filePath(QString::fromLatin1(saver.file));
            const QString fresh = QDir(folder).filePath(QStringLiteral("new-") + saver.file);
            Put(over, "a good older file");
            const QStringList before = Entries(folder);
            for (const QString &path : { over, fresh }) {
                window->ClearMessage();
                {
                    const FailingDisk disk(folder, fault.fsyncFails, fault.closeFails);
                    saver.save(window.get(), path);
                }
                EXPECT_EQ(window->messageKind(), formkit::MessageKind::Error);
                EXPECT_TRUE(Status(window.get()).contains(U("خطاي ورودي/خروجي")))
                    << Status(window.get()).toStdString();
                EXPECT_TRUE(InPersian(Status(window.get()))) << Status(window.get()).toStdString();
            }
            EXPECT_EQ(Contents(over), "a good older file");
            EXPECT_EQ(Entries(folder), before);
            QFile::remove(over);
        }
    }
    // The same disk working again: every saver saves there.
    for (const Saver &saver : EverySaver()) {
        const std::unique_ptr<formkit::FormWindow> window = saver.make(elsewhere.path());
        const QString path = QDir(folder).filePath(QString::fromLatin1(saver.file));
        saver.save(window.get(), path);
        EXPECT_EQ(window->messageKind(), formkit::MessageKind::Notice) << saver.name;
        EXPECT_GT(QFileInfo(path).size(), 20) << saver.name;
    }
}

// Each saver on a disk with no room left, and on one that fills while the file is written: the
// older file stays byte for byte, a new one is not made, and the window names the cause.
TEST(Files, AFullOrFillingDiskKeepsTheOldFileAndSaysTheDiskIsFull)
{
    for (const qint64 room : { qint64(0), qint64(8192) }) {
        SCOPED_TRACE(room == 0 ? "a full disk" : "a disk that fills while the file is written");
        FullFileSystem disk;
        if (!disk.ready())
            GTEST_SKIP() << "mounting a small tmpfs needs root; skipped (the full-disk case is "
                            "not checked on this machine)";
        QTemporaryDir elsewhere;
        // An older spectrum file of 130 bytes, written before the disk filled up.
        const QByteArray older(130, 's');
        Put(disk.filePath("spectrum.txt"), older);
        disk.Fill(room);
        const QStringList before = Entries(disk.filePath("."));
        int refused = 0;
        for (const Saver &saver : EverySaver()) {
            SCOPED_TRACE(saver.name);
            const std::unique_ptr<formkit::FormWindow> window = saver.make(elsewhere.path());
            for (const char *name : { saver.file, "spectrum.txt" }) {
                const QString path = disk.filePath(name);
                const QByteArray was = Contents(path);
                window->ClearMessage();
                saver.save(window.get(), path);
                if (room > 0 && window->messageKind() == formkit::MessageKind::Notice) {
                    // A small file fits in what is left, and is there whole.
                    EXPECT_NE(Contents(path), was) << name;
                    QFile::remove(path);
                    Put(disk.filePath("spectrum.txt"), older);
                    continue;
                }
                ++refused;
                EXPECT_EQ(window->messageKind(), formkit::MessageKind::Error) << name;
                EXPECT_EQ(Contents(path), was) << name;
                EXPECT_TRUE(Status(window.get()).contains(U("ديسک پر است")))
                    << Status(window.get()).toStdString();
                EXPECT_TRUE(InPersian(Status(window.get()))) << Status(window.get()).toStdString();
            }
            EXPECT_EQ(Entries(disk.filePath(".")), before);
        }
        EXPECT_GT(refused, 0) << "every file fitted";
    }
}

TEST(Files, AReadOnlyFileOrFolderIsLeftAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    GiveToNobody(folder.path());
    const QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    Put(locked, "%PDF a good older report");
    GiveToNobody(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    const QString lockedFolder = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkdir(lockedFolder));
    GiveToNobody(lockedFolder);
    QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::ExeOwner);

    EXPECT_TRUE(AsOrdinaryUser([&] {
        const formkit::WriteOutcome overLocked = formkit::WriteWholeFile(locked, "%PDF new");
        const formkit::WriteOutcome inLocked
            = formkit::WriteWholeFile(lockedFolder + QStringLiteral("/new.pdf"), "%PDF new");
        return !overLocked.written && InPersian(overLocked.error) && !inLocked.written
            && InPersian(inLocked.error) && inLocked.error.contains(U("اجازه نوشتن"));
    }));
    EXPECT_EQ(Contents(locked), "%PDF a good older report");
    EXPECT_EQ(Entries(folder.path()), QStringList { QStringLiteral("locked.pdf") });
    EXPECT_EQ(Entries(lockedFolder), QStringList());
    QFile::setPermissions(lockedFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

#else

// On Windows a file is made read-only by its attribute, which anyone who may write the folder can
// clear: the program must still leave such a file alone rather than clear it.
TEST(Files, AReadOnlyFileIsLeftAsItWas)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString locked = folder.filePath(QStringLiteral("locked.pdf"));
    Put(locked, "%PDF a good older report");
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser));

    const formkit::WriteOutcome outcome = formkit::WriteWholeFile(locked, "%PDF new");
    EXPECT_FALSE(outcome.written);
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(Contents(locked), "%PDF a good older report");
    EXPECT_EQ(Entries(folder.path()), QStringList { QStringLiteral("locked.pdf") });
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
}

#endif
