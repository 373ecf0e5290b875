#include "sheet/sheet_project.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include "seismic/seismic.h"

namespace sheet {
namespace {

QJsonValue Choice(std::optional<int> choice)
{
    return choice ? QJsonValue(*choice) : QJsonValue(QJsonValue::Null);
}

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

std::string Utf8(std::string_view text)
{
    return std::string(text);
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
        // differ from the file while it says that nothing has changed.
        if (!value.isString() || value.toString().size() > kSheetProjectMaxText) {
            Fail();
            return {};
        }
        return value.toString().toStdString();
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

} // namespace

QByteArray SheetProjectDocument(const SheetProject &project)
{
    const SheetInputs &in = project.inputs;
    QJsonObject root;
    root.insert(QStringLiteral("format"), QLatin1String(kSheetProjectFormat));
    root.insert(QStringLiteral("version"), kSheetProjectVersion);
    root.insert(QStringLiteral("height"), Text(in.height));
    root.insert(QStringLiteral("weight"), Text(in.weight));
    root.insert(QStringLiteral("infill"), Choice(in.infill));
    root.insert(QStringLiteral("zone"), Choice(in.site.zone));
    root.insert(QStringLiteral("soil"), Choice(in.site.soil));
    root.insert(QStringLiteral("importance"), Choice(in.site.importance));
    root.insert(QStringLiteral("increase"), Choice(in.increase));
    root.insert(QStringLiteral("hazardClass"), Choice(in.site.hazardClass));
    if (project.town) {
        QJsonObject town;
        town.insert(QStringLiteral("province"), Text(Utf8(project.town->province)));
        town.insert(QStringLiteral("name"), Text(Utf8(project.town->name)));
        root.insert(QStringLiteral("town"), town);
    } else {
        root.insert(QStringLiteral("town"), QJsonValue(QJsonValue::Null));
    }
    QJsonArray directions;
    for (std::size_t index = 0; index < in.directions.size(); ++index) {
        const SheetDirectionInputs &d = in.directions[index];
        QJsonObject direction;
        direction.insert(QStringLiteral("name"), Text(Utf8(kSheetDirectionNames[index])));
        direction.insert(QStringLiteral("periodSystem"), Choice(d.periodSystem));
        direction.insert(QStringLiteral("lateralSystem"), Choice(d.lateralSystem));
        direction.insert(QStringLiteral("analyticalPeriod"), Text(d.analyticalPeriod));
        directions.append(direction);
    }
    root.insert(QStringLiteral("directions"), directions);
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::variant<SheetProject, ProjectRefusal> ReadSheetProject(const QByteArray &document)
{
    if (document.size() > kSheetProjectMaxBytes)
        return Refuse(ProjectProblem::NotOurs);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError) {
        // A file that begins as our documents do (their keys are written in alphabetical
        // order, "directions" first) was ours, and is damaged; anything else never was.
        const QByteArray start = document.trimmed().left(64);
        const bool ours = start.startsWith('{')
            && (start.contains("\"directions\"") || document.contains(kSheetProjectFormat));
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
    return project;
}

} // namespace sheet
