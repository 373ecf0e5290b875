// Files the program writes, on full and locked disks: either the whole new file is there and the
// window says so, or the target is exactly as it was, no temporary file is left, and the window
// says in its error colour what failed.
#include "tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

#include <QPrinterInfo>

#include "app/printing.h"
#include "calculators/Form_Tarvan.h"
#include "calculators/Form_Tarvanzb.h"
#include "formkit/files.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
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

#ifndef _WIN32

namespace {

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
    // Writes a filler file until not one more byte fits.
    void Fill() const
    {
        QFile filler(filePath("filler"));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) { }
        const QByteArray byte(1, 'f');
        while (filler.write(byte) == 1) { }
    }

private:
    QTemporaryDir root_;
    bool mounted_ = false;
};

} // namespace

TEST(Files, AFullDiskKeepsTheOldFileAndSaysSo)
{
    FullFileSystem disk;
    if (!disk.ready())
        GTEST_SKIP() << "mounting a small tmpfs needs root; skipped (the full-disk case is not "
                        "checked on this machine)";
    // An older spectrum file of 130 bytes, written before the disk filled up.
    const QString spectrum = disk.filePath("spectrum.txt");
    const QByteArray older(130, 's');
    Put(spectrum, older);
    disk.Fill();
    const QStringList before = Entries(QFileInfo(spectrum).path());

    calculators::Form_Tarvanzb window;
    WithTable(window);
    EXPECT_FALSE(window.SaveSpectrum(spectrum));
    EXPECT_EQ(window.messageKind(), formkit::MessageKind::Error);
    EXPECT_EQ(Contents(spectrum), older);
    const QString fresh = disk.filePath("new.txt");
    EXPECT_FALSE(window.SaveSpectrum(fresh));
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(Entries(QFileInfo(spectrum).path()), before);

    // A PDF report there, new and over a good older one.
    calculators::Form_Tarvan empirical;
    Click(&empirical, "Command1");
    for (const char *name : { "report.pdf", "spectrum.txt" }) {
        const QString path = disk.filePath(name);
        const QByteArray was = Contents(path);
        QStringList asked;
        if (!QPrinterInfo::defaultPrinter().isNull())
            break;
        AnswerPdfDialogs(path, asked);
        app::PrintEmpiricalReport(&empirical);
        EXPECT_EQ(empirical.messageKind(), formkit::MessageKind::Error) << name;
        EXPECT_EQ(Contents(path), was) << name;
    }
    EXPECT_EQ(Entries(QFileInfo(spectrum).path()), before);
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
        return !overLocked.written && !overLocked.error.isEmpty() && !inLocked.written
            && !inLocked.error.isEmpty();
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
