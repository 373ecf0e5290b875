// The building sheet's project file: the sheet's inputs as the user left them (the typed texts
// exactly as typed, the list selections, the town chosen in the lookup), in a small JSON document
// that names its format and version:
//
//     { "format": "zarib2800-building-sheet", "version": 2,
//       "height": "20", "weight": "1000",
//       "infill": 1, "zone": 1, "soil": 1, "importance": 2, "increase": 0, "hazardClass": 0,
//       "town": { "province": "تهران", "name": "تهران" },
//       "directions": [
//         { "name": "X", "periodSystem": 0, "lateralSystem": 19, "analyticalPeriod": "0.9" },
//         { "name": "Y", "periodSystem": 3, "lateralSystem": 13, "analyticalPeriod": "" } ] }
//
// A list left without a selection is null, as is "town" when no town was chosen. Version 2 adds
// the report's cover, "cover": { "project", "address", "owner", "engineer", "licence", "date" }
// (texts as typed), and, under keys of their own, the parts built on the sheet ("checks": see
// checks/checks_project.h).
// Reading is strict: whatever is not exactly such a document is refused as a whole, so that a sheet
// is never half filled from a damaged file; a typed text is read character for character (an
// invisible U+FEFF included), and one that no box can hold as written (half of a UTF-16 pair)
// makes the file a damaged one.
#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <variant>

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include "reports/document.h"
#include "sheet/building_sheet.h"
#include "towns/towns.h"

namespace sheet {

inline constexpr char kSheetProjectFormat[] = "zarib2800-building-sheet";
// Version 2 adds the parts built on the sheet (the checks after the analysis) under keys of their
// own; a file of version 1 opens as one without parts.
inline constexpr int kSheetProjectVersion = 2;
// The longest typed text a project may hold: what a text box of the sheet holds (in UTF-16 units).
inline constexpr qsizetype kSheetProjectMaxText = 32767;
// The file name's extension, without the point.
inline constexpr char kSheetProjectSuffix[] = "z2800";
// No project file is anywhere near this size, the tables of the checks included; a larger file is
// not read at all.
inline constexpr qint64 kSheetProjectMaxBytes = 64 << 20;

struct SheetProject
{
    SheetInputs inputs;
    std::optional<towns::Town> town;
    // The fields of the report's cover, as typed (from version 2 on).
    reports::ReportCover cover {};
    // The parts built on the sheet, by key, as the file holds them; each part reads its own.
    std::map<QString, QJsonValue> parts;
    // A town the file names that the program's list no longer has ("name، استان province"): the
    // project opens without it, and the sheet says so.
    std::optional<std::string> missingTown {};

    friend bool operator==(const SheetProject &, const SheetProject &) = default;
};

enum class ProjectProblem {
    NotOurs, // not JSON at all, or JSON of another kind
    Damaged, // our format, but a field is missing, of the wrong type or out of range
    Newer, // written by a later version of the program
};

struct ProjectRefusal
{
    ProjectProblem problem;
    QString message; // Persian
};

// A typed text of a project (UTF-8) as its box holds it, character for character.
QString TypedText(std::string_view utf8);

// The document, UTF-8, indented for a person to read.
QByteArray SheetProjectDocument(const SheetProject &project);

std::variant<SheetProject, ProjectRefusal> ReadSheetProject(const QByteArray &document);

} // namespace sheet
