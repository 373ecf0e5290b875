// zarib2800-cli: the building sheet and the checks after the analysis of a project file, for
// scripts. No window is opened; the same libraries compute the same numbers.
//
//     zarib2800-cli check PROJECT.z2800 [TABLE-FILE ...] --json
//
// prints one JSON object: "sheet" with "X" and "Y", then the checks ("periods", "drift",
// "torsion", "scaling", "stability", ...). The table files (.txt, .csv, .xlsx) are read after the
// tables the project keeps, as if pasted in the checks window. A refusal of the project, of a
// table or of a typed input is printed as {"refused": {...}} with exit status 2; a wrong command
// line says how to use the program, with exit status 64.
#include <cstdio>
#include <string>
#include <variant>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "checks/checks_json.h"
#include "checks/checks_project.h"
#include "seismic/json.h"
#include "sheet/building_sheet.h"
#include "sheet/sheet_json.h"
#include "sheet/sheet_project.h"
#include "tables/workbook.h"
#include "version.h"

namespace {

constexpr int kRefused = 2;
constexpr int kUsage = 64;

void Print(const std::string &json)
{
    std::fwrite(json.data(), 1, json.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

int Usage()
{
    std::fputs("usage: zarib2800-cli check PROJECT.z2800 [TABLE-FILE ...] --json\n"
               "       zarib2800-cli --version\n"
               "Prints the building sheet and the checks after the analysis of the project as one\n"
               "JSON object; the table files (.txt, .csv, .xlsx exported by the analysis program)\n"
               "are read after the tables the project keeps. Exit status 2: something refused.\n",
        stderr);
    return kUsage;
}

// {"refused": {"file": ..., "reason": ...}}: a file that cannot be read as what it should be.
int RefuseFile(const QString &path, const QString &reason)
{
    Print("{\"refused\": {\"file\": " + seismic::JsonString(path.toStdString())
        + ", \"reason\": " + seismic::JsonString(reason.toStdString()) + "}}");
    return kRefused;
}

// The bytes of a regular file, at most `limit` of them; nothing (and the reason) otherwise.
std::variant<QByteArray, QString> ReadFile(const QString &path, qint64 limit)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString::fromUtf8("فایل پیدا نشد.");
    if (!info.isFile())
        return QString::fromUtf8("این نام یک فایل معمولی نیست.");
    if (info.size() > limit)
        return QString::fromUtf8(
            "فایل بزرگ‌تر از آن است که خوانده شود.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString::fromUtf8("فایل باز نشد.");
    return file.read(limit + 1);
}

int Check(const QStringList &arguments)
{
    QStringList files;
    bool json = false;
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--json"))
            json = true;
        else if (argument.startsWith(QLatin1String("--")))
            return Usage();
        else
            files << argument;
    }
    if (!json || files.isEmpty())
        return Usage();

    const QString projectPath = files.takeFirst();
    const auto projectBytes = ReadFile(projectPath, sheet::kSheetProjectMaxBytes);
    if (const auto *reason = std::get_if<QString>(&projectBytes))
        return RefuseFile(projectPath, *reason);
    const auto read = sheet::ReadSheetProject(std::get<QByteArray>(projectBytes));
    if (const auto *refusal = std::get_if<sheet::ProjectRefusal>(&read))
        return RefuseFile(projectPath, refusal->message);
    const sheet::SheetProject &project = std::get<sheet::SheetProject>(read);

    const auto calculated = sheet::CalculateSheet(project.inputs);
    if (const auto *refusal = std::get_if<seismic::Refusal>(&calculated)) {
        Print("{\"refused\": {\"sheet\": " + seismic::JsonString(refusal->control)
            + ", \"reason\": " + seismic::JsonString(refusal->message) + "}}");
        return kRefused;
    }
    const sheet::SheetResult &sheetResult = std::get<sheet::SheetResult>(calculated);

    checks::ChecksState state;
    if (const auto saved = project.parts.find(QStringLiteral("checks"));
        saved != project.parts.end()) {
        auto restored = checks::ReadChecksState(saved->second);
        if (!restored)
            return RefuseFile(projectPath,
                QString::fromUtf8(
                    "بخش کنترل‌های پس از تحلیل در پرونده پروژه آسیب دیده است."));
        state = std::move(*restored);
    }
    for (const QString &path : files) {
        const auto bytes = ReadFile(path, static_cast<qint64>(checks::kMaxPastedBytes));
        if (const auto *reason = std::get_if<QString>(&bytes))
            return RefuseFile(path, *reason);
        auto text = tables::TableFileText(std::get<QByteArray>(bytes));
        if (const auto *refusal = std::get_if<tables::WorkbookRefusal>(&text))
            return RefuseFile(path, refusal->reason);
        state.texts.push_back({ QFileInfo(path).fileName().toStdString(), {},
            std::move(std::get<std::string>(text)) });
    }

    const auto tables = checks::TablesOf(state);
    if (const auto *refusal = std::get_if<checks::TableRefusal>(&tables)) {
        Print(checks::RefusalJson(*refusal));
        return kRefused;
    }
    const checks::TableSet &set = std::get<checks::TableSet>(tables);
    const auto inputs = checks::ReadInputs(state.typed, sheet::ChosenCd(project.inputs));
    if (const auto *refusal = std::get_if<checks::InputRefusal>(&inputs)) {
        Print("{\"refused\": {\"input\": " + seismic::JsonString(refusal->box)
            + ", \"reason\": " + seismic::JsonString(refusal->reason) + "}}");
        return kRefused;
    }
    const checks::ChecksResult result = checks::RunChecks(
        set, checks::RolesFor(set, state.roles), std::get<checks::ChecksInputs>(inputs));

    // The checks' object, with the sheet put first.
    std::string checksJson = checks::ChecksJson(result);
    const std::size_t open = checksJson.find('{');
    Print("{\"version\": " + seismic::JsonString(ZARIB_VERSION)
        + ", \"sheet\": " + sheet::SheetJson(sheetResult) + ", " + checksJson.substr(open + 1));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    if (arguments.size() == 1 && arguments.front() == QLatin1String("--version")) {
        std::printf("zarib2800-cli %s\n", ZARIB_VERSION);
        return 0;
    }
    if (arguments.isEmpty() || arguments.front() != QLatin1String("check"))
        return Usage();
    arguments.removeFirst();
    return Check(arguments);
}
