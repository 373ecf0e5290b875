#include "sheet/sheet_project.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringDecoder>

#include "seismic/seismic.h"

namespace sheet {
namespace {

// U+FEFF in UTF-8.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QJsonValue Choice(std::optional<int> choice)
{
    return choice ? QJsonValue(*choice) : QJsonValue(QJsonValue::Null);
}

ProjectRefusal Refuse(ProjectProblem problem)
{
    switch (problem) {
    case ProjectProblem::NotOurs:
        return { problem,
            QString::fromUtf8(
                "این فایل پرونده پروژه برگه محاسبات این نرم‌افزار نیست و باز نشد؛ "
                "برگه تغییری نکرد.") };
    case ProjectProblem::Damaged:
        return { problem,
            QString::fromUtf8("پرونده پروژه آسیب دیده یا ناقص است و باز نشد؛ برگه تغییری "
                              "نکرد.") };
    case ProjectProblem::Newer:
        break;
    }
    return {
        problem,
        QString::fromUtf8(
            "این پرونده پروژه با نسخه تازه‌تری از نرم‌افزار ذخیره شده است و این "
            "نسخه نمی‌تواند آن را باز کند؛ برگه تغییری نکرد.")
    };
}

// Reading fails at the first field that is not as written; the caller refuses the whole file.
class Reader
{
public:
    explicit Reader(const QJsonObject &object)
        : object_(object)
    { }

    bool ok() const { return ok_; }

    std::string Typed(const char *key)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        // A text longer than a box holds would be cut short on the sheet, which would then
        // differ from the file while it says that nothing has changed. Half of a UTF-16 pair
        // ("\ud800" in the file) is no character at all: it would come out as "?".
        const QString text = value.toString();
        if (!value.isString() || text.size() > kSheetProjectMaxText || !text.isValidUtf16()) {
            Fail();
            return {};
        }
        return text.toStdString();
    }

    // A list selection: null, or a whole number that is a row of a list of `count` entries.
    std::optional<int> Selection(const char *key, int count)
    {
        const QJsonValue value = object_.value(QLatin1String(key));
        if (value.isNull())
            return std::nullopt;
        const double number = value.toDouble(-1.0);
        if (!value.isDouble() || !(number >= 0.0 && number < count)
            || std::floor(number) != number) {
            Fail(); // also a missing key
            return std::nullopt;
        }
        return static_cast<int>(number);
    }

    QJsonValue Field(const char *key)
    {
        if (!object_.contains(QLatin1String(key)))
            Fail();
        return object_.value(QLatin1String(key));
    }

    void Fail() { ok_ = false; }

private:
    QJsonObject object_;
    bool ok_ = true;
};

// The cover's fields by their keys in the file.
struct CoverKey
{
    const char *key;
    std::string reports::ReportCover::*field;
};
constexpr CoverKey kCoverKeys[] = {
    { "project", &reports::ReportCover::project },
    { "address", &reports::ReportCover::address },
    { "owner", &reports::ReportCover::owner },
    { "engineer", &reports::ReportCover::engineer },
    { "licence", &reports::ReportCover::licence },
    { "date", &reports::ReportCover::date },
};

// Whether a key is one of the sheet's own inputs.
bool SheetKey(const QString &key)
{
    for (const char *own : { "format", "version", "height", "weight", "infill", "zone", "soil",
             "importance", "increase", "hazardClass", "town", "directions", "cover" })
        if (key == QLatin1String(own))
            return true;
    return false;
}

} // namespace

QString TypedText(std::string_view utf8)
{
    // QString::fromUtf8() would take a leading U+FEFF for a byte order mark and drop it.
    QStringDecoder decode(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decode(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QByteArray SheetProjectDocument(const SheetProject &project)
{
    const SheetInputs &in = project.inputs;
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kSheetProjectFormat));
    root.insert(QStringLiteral("version"), kSheetProjectVersion);
    root.insert(QStringLiteral("height"), TypedText(in.height));
    root.insert(QStringLiteral("weight"), TypedText(in.weight));
    root.insert(QStringLiteral("infill"), Choice(in.infill));
    root.insert(QStringLiteral("zone"), Choice(in.site.zone));
    root.insert(QStringLiteral("soil"), Choice(in.site.soil));
    root.insert(QStringLiteral("importance"), Choice(in.site.importance));
    root.insert(QStringLiteral("increase"), Choice(in.increase));
    root.insert(QStringLiteral("hazardClass"), Choice(in.site.hazardClass));
    if (project.town) {
        QJsonObject town;
        town.insert(QStringLiteral("province"), TypedText(project.town->province));
        town.insert(QStringLiteral("name"), TypedText(project.town->name));
        root.insert(QStringLiteral("town"), town);
    } else {
        root.insert(QStringLiteral("town"), QJsonValue(QJsonValue::Null));
    }
    QJsonArray directions;
    for (std::size_t index = 0; index < in.directions.size(); ++index) {
        const SheetDirectionInputs &d = in.directions[index];
        QJsonObject direction;
        direction.insert(QStringLiteral("name"), TypedText(kSheetDirectionNames[index]));
        direction.insert(QStringLiteral("periodSystem"), Choice(d.periodSystem));
        direction.insert(QStringLiteral("lateralSystem"), Choice(d.lateralSystem));
        direction.insert(QStringLiteral("analyticalPeriod"), TypedText(d.analyticalPeriod));
        directions.append(direction);
    }
    root.insert(QStringLiteral("directions"), directions);
    QJsonObject cover;
    for (const CoverKey &field : kCoverKeys)
        cover.insert(QLatin1String(field.key), TypedText(project.cover.*field.field));
    root.insert(QStringLiteral("cover"), cover);
    for (const auto &[key, value] : project.parts)
        if (!value.isUndefined() && !root.contains(key))
            root.insert(key, value);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<SheetProject, ProjectRefusal> ReadSheetProject(const QByteArray &document)
{
    if (document.size() > kSheetProjectMaxBytes)
        return Refuse(ProjectProblem::NotOurs);
    // A byte order mark before the document is no part of it. Qt's JSON reader drops a U+FEFF
    // that begins a string as well, taking it for one; written as an escape, the same character
    // is kept, and the text is read as written.
    QByteArray text = document.startsWith(kByteOrderMark) ? document.mid(3) : document;
    text.replace(kByteOrderMark, "\\ufeff");
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        // A file that begins as our documents do (their keys are written in alphabetical
        // order, "cover" or, in the first version, "directions" first) was ours, and is damaged;
        // anything else never was.
        const QByteArray start = text.trimmed().left(64);
        const bool ours = start.startsWith('{')
            && (start.contains("\"cover\"") || start.contains("\"directions\"")
                || text.contains(kSheetProjectFormat));
        return Refuse(ours ? ProjectProblem::Damaged : ProjectProblem::NotOurs);
    }
    if (!json.isObject())
        return Refuse(ProjectProblem::NotOurs);
    const QJsonObject root = json.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String(kSheetProjectFormat))
        return Refuse(ProjectProblem::NotOurs);
    const QJsonValue version = root.value(QStringLiteral("version"));
    const double number = version.toDouble(-1.0);
    if (!version.isDouble() || std::floor(number) != number || number < 1.0)
        return Refuse(ProjectProblem::Damaged);
    if (number > kSheetProjectVersion)
        return Refuse(ProjectProblem::Newer);

    Reader read(root);
    SheetProject project;
    SheetInputs &in = project.inputs;
    in.height = read.Typed("height");
    in.weight = read.Typed("weight");
    in.infill = read.Selection("infill", static_cast<int>(seismic::kInfillTexts.size()));
    in.site.zone = read.Selection("zone", seismic::kHazardZoneCount);
    in.site.soil = read.Selection("soil", seismic::kSoilTypeCount);
    in.site.importance = read.Selection("importance", seismic::kImportanceGroupCount);
    in.increase = read.Selection("increase", static_cast<int>(seismic::kIncreaseTexts.size()));
    in.site.hazardClass = read.Selection("hazardClass", seismic::kHazardClassCount);

    const QJsonValue town = read.Field("town");
    if (town.isObject()) {
        const QJsonObject where = town.toObject();
        const QJsonValue province = where.value(QStringLiteral("province"));
        const QJsonValue name = where.value(QStringLiteral("name"));
        if (!province.isString() || !name.isString())
            return Refuse(ProjectProblem::Damaged);
        project.town
            = towns::FindTown(province.toString().toStdString(), name.toString().toStdString());
        // A town since taken out of the list is no damage: the rest of the project stands.
        if (!project.town)
            project.missingTown
                = (name.toString() + QString::fromUtf8("، استان ") + province.toString())
                      .toStdString();
    } else if (!town.isNull()) {
        return Refuse(ProjectProblem::Damaged);
    }

    const QJsonValue directions = read.Field("directions");
    if (!directions.isArray() || directions.toArray().size() != kSheetDirections)
        return Refuse(ProjectProblem::Damaged);
    for (int index = 0; index < kSheetDirections; ++index) {
        const QJsonValue entry = directions.toArray().at(index);
        if (!entry.isObject())
            return Refuse(ProjectProblem::Damaged);
        const auto slot = static_cast<std::size_t>(index);
        Reader direction(entry.toObject());
        const QJsonValue name = direction.Field("name");
        if (name.toString().toStdString() != kSheetDirectionNames[slot])
            return Refuse(ProjectProblem::Damaged);
        SheetDirectionInputs &d = in.directions[slot];
        d.periodSystem = direction.Selection("periodSystem", seismic::kPeriodSystemCount);
        d.lateralSystem = direction.Selection("lateralSystem", seismic::kLateralSystemCount);
        d.analyticalPeriod = direction.Typed("analyticalPeriod");
        if (!direction.ok())
            return Refuse(ProjectProblem::Damaged);
    }
    if (!read.ok())
        return Refuse(ProjectProblem::Damaged);
    // From version 2 on, the cover (where the file has one: an earlier copy of this version may
    // not), and every other key is a part built on the sheet.
    if (number >= 2) {
        const QJsonValue cover = root.value(QStringLiteral("cover"));
        if (!cover.isUndefined()) {
            if (!cover.isObject()
                || cover.toObject().size() != static_cast<qsizetype>(std::size(kCoverKeys)))
                return Refuse(ProjectProblem::Damaged);
            Reader fields(cover.toObject());
            for (const CoverKey &field : kCoverKeys)
                project.cover.*field.field = fields.Typed(field.key);
            if (!fields.ok())
                return Refuse(ProjectProblem::Damaged);
        }
        for (auto at = root.begin(); at != root.end(); ++at)
            if (!SheetKey(at.key()))
                project.parts[at.key()] = at.value();
    }
    return project;
}

} // namespace sheet
