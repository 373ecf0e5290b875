/*
 * Converts the checks' state to and from its project-file JSON and turns its stored texts and
 * typed boxes into tables and numbers. Writing produces an object with exactly eight keys. Reading
 * insists on exactly those keys and rejects the whole state if any field is missing, of the wrong
 * type, too long or not a known key, so a state is either restored whole or not at all. TablesOf
 * pastes the texts in order into one table set, and ReadInputs parses the typed text, treating a
 * blank box as not given and refusing any other unusable value with the name of its box.
 */
#include "checks/checks_project.h"

#include <cmath>

#include <QJsonArray>
#include <QJsonObject>

#include "checks/checks_json.h"
#include "seismic/parse.h"

namespace checks {
namespace {

QString Text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// A text as the file holds it, or nothing when it is not a string or cannot be held exactly
// (a lone surrogate would come back as another text).
std::optional<std::string> Utf8Of(const QJsonValue &value, std::size_t limit)
{
    if (!value.isString())
        return std::nullopt;
    const QString text = value.toString();
    // A high surrogate followed by a low one is a valid pair, and both are skipped; any other
    // surrogate rejects the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return std::nullopt;
    }
    std::string utf8 = text.toStdString();
    // The limit is on the UTF-8 byte count, not on characters.
    if (utf8.size() > limit)
        return std::nullopt;
    return utf8;
}

constexpr std::size_t kTypedLimit = 1024; // a typed number, a case or a story's name

std::optional<LengthUnit> LengthOf(const QJsonValue &value)
{
    // Only the names UnitName gives for these three length units are accepted.
    for (const LengthUnit unit :
        { LengthUnit::Metre, LengthUnit::Centimetre, LengthUnit::Millimetre })
        if (value.toString() == Text(std::string(UnitName(unit))))
            return unit;
    return std::nullopt;
}

std::optional<ForceUnit> ForceOf(const QJsonValue &value)
{
    for (const ForceUnit unit : { ForceUnit::TonneForce, ForceUnit::KilogramForce,
             ForceUnit::KiloNewton, ForceUnit::Newton })
        if (value.toString() == Text(std::string(UnitName(unit))))
            return unit;
    return std::nullopt;
}

QJsonArray Pair(const std::array<std::string, 2> &values)
{
    return QJsonArray { Text(values[0]), Text(values[1]) };
}

std::optional<std::array<std::string, 2>> PairOf(const QJsonValue &value)
{
    // toArray gives an empty array for a non-array, so the isArray test is what rejects a value of
    // another type.
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != 2)
        return std::nullopt;
    std::array<std::string, 2> pair;
    for (int i = 0; i < 2; ++i) {
        const auto text = Utf8Of(array.at(i), kTypedLimit);
        if (!text)
            return std::nullopt;
        pair[static_cast<std::size_t>(i)] = *text;
    }
    return pair;
}

// The keys the state object must have. Reading compares both their count and each name, so an
// extra or a missing key rejects the file.
constexpr const char *kKeys[] = { "tables", "roles", "storyCount", "planDimension",
    "storyPlanDimension", "scalingFactor", "scaleFactors", "torsionSource" };

} // namespace

QJsonValue ChecksStateJson(const ChecksState &state)
{
    QJsonObject root;
    QJsonArray tables;
    // Each text is stored with its source, its default units as unit names and the text itself,
    // which makes four keys; ReadChecksState requires exactly four.
    for (const PastedText &pasted : state.texts) {
        QJsonObject text;
        text.insert(QStringLiteral("source"), Text(pasted.source));
        text.insert(QStringLiteral("length"), Text(std::string(UnitName(pasted.defaults.length))));
        text.insert(QStringLiteral("force"), Text(std::string(UnitName(pasted.defaults.force))));
        text.insert(QStringLiteral("text"), Text(pasted.text));
        tables.append(text);
    }
    root.insert(QStringLiteral("tables"), tables);
    QJsonObject roles;
    for (const auto &[name, role] : state.roles)
        roles.insert(Text(name), Text(std::string(RoleKey(role))));
    root.insert(QStringLiteral("roles"), roles);
    const TypedInputs &typed = state.typed;
    root.insert(QStringLiteral("storyCount"), Text(typed.storyCount));
    root.insert(QStringLiteral("planDimension"), Pair(typed.planDimension));
    QJsonObject stories;
    for (const auto &[story, pair] : typed.storyPlanDimension)
        stories.insert(Text(story), Pair(pair));
    root.insert(QStringLiteral("storyPlanDimension"), stories);
    // No chosen factor is written as null rather than left out, since reading requires every key
    // to be present.
    root.insert(QStringLiteral("scalingFactor"),
        typed.scalingFactor ? QJsonValue(Text(std::string(FactorKey(*typed.scalingFactor))))
                            : QJsonValue(QJsonValue::Null));
    QJsonObject factors;
    for (const auto &[name, factor] : typed.scaleFactors)
        factors.insert(Text(name), Text(factor));
    root.insert(QStringLiteral("scaleFactors"), factors);
    // Any torsion source other than PreferDrifts is written as displacements.
    root.insert(QStringLiteral("torsionSource"),
        typed.torsionSource == TorsionSource::PreferDrifts ? QStringLiteral("drifts")
                                                           : QStringLiteral("displacements"));
    return root;
}

std::optional<ChecksState> ReadChecksState(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject root = value.toObject();
    if (root.size() != static_cast<qsizetype>(std::size(kKeys)))
        return std::nullopt;
    for (const char *key : kKeys)
        if (!root.contains(QLatin1String(key)))
            return std::nullopt;

    ChecksState state;
    if (!root.value(QStringLiteral("tables")).isArray())
        return std::nullopt;
    for (const QJsonValue entry : root.value(QStringLiteral("tables")).toArray()) {
        const QJsonObject text = entry.toObject();
        // Each entry must be an object of exactly four keys. The body may be as long as
        // kMaxPastedBytes, while the source is held to kTypedLimit.
        if (!entry.isObject() || text.size() != 4)
            return std::nullopt;
        const auto source = Utf8Of(text.value(QStringLiteral("source")), kTypedLimit);
        const auto length = LengthOf(text.value(QStringLiteral("length")));
        const auto force = ForceOf(text.value(QStringLiteral("force")));
        const auto body = Utf8Of(text.value(QStringLiteral("text")), kMaxPastedBytes);
        if (!source || !length || !force || !body)
            return std::nullopt;
        state.texts.push_back({ *source, { *length, *force }, *body });
    }

    const QJsonValue roles = root.value(QStringLiteral("roles"));
    if (!roles.isObject())
        return std::nullopt;
    const QJsonObject roleObject = roles.toObject();
    for (auto at = roleObject.begin(); at != roleObject.end(); ++at) {
        const auto name = Utf8Of(QJsonValue(at.key()), kTypedLimit);
        const auto key = Utf8Of(at.value(), kTypedLimit);
        // A value that is not a known role key rejects the whole state.
        const auto role = key ? RoleOfKey(*key) : std::nullopt;
        if (!name || !role)
            return std::nullopt;
        state.roles[*name] = *role;
    }

    TypedInputs &typed = state.typed;
    const auto count = Utf8Of(root.value(QStringLiteral("storyCount")), kTypedLimit);
    const auto plan = PairOf(root.value(QStringLiteral("planDimension")));
    if (!count || !plan)
        return std::nullopt;
    typed.storyCount = *count;
    typed.planDimension = *plan;
    const QJsonValue stories = root.value(QStringLiteral("storyPlanDimension"));
    if (!stories.isObject())
        return std::nullopt;
    const QJsonObject storyObject = stories.toObject();
    for (auto at = storyObject.begin(); at != storyObject.end(); ++at) {
        const auto story = Utf8Of(QJsonValue(at.key()), kTypedLimit);
        const auto pair = PairOf(at.value());
        if (!story || !pair)
            return std::nullopt;
        typed.storyPlanDimension[*story] = *pair;
    }
    const QJsonValue factor = root.value(QStringLiteral("scalingFactor"));
    // null leaves the factor unset; any other value must be a string equal to one of the three
    // factor keys.
    if (!factor.isNull()) {
        bool known = false;
        for (const ScalingFactor f :
            { ScalingFactor::Regular, ScalingFactor::Irregular, ScalingFactor::Extreme })
            if (factor.isString() && factor.toString() == Text(std::string(FactorKey(f)))) {
                typed.scalingFactor = f;
                known = true;
            }
        if (!known)
            return std::nullopt;
    }
    const QJsonValue factors = root.value(QStringLiteral("scaleFactors"));
    if (!factors.isObject())
        return std::nullopt;
    const QJsonObject factorObject = factors.toObject();
    for (auto at = factorObject.begin(); at != factorObject.end(); ++at) {
        const auto name = Utf8Of(QJsonValue(at.key()), kTypedLimit);
        const auto typedFactor = Utf8Of(at.value(), kTypedLimit);
        if (!name || !typedFactor)
            return std::nullopt;
        typed.scaleFactors[*name] = *typedFactor;
    }
    // A non-string value matches neither name and is refused.
    const QString source = root.value(QStringLiteral("torsionSource")).toString();
    if (source == QLatin1String("drifts"))
        typed.torsionSource = TorsionSource::PreferDrifts;
    else if (source == QLatin1String("displacements"))
        typed.torsionSource = TorsionSource::PreferDisplacements;
    else
        return std::nullopt;
    return state;
}

// Later texts add to the same set. The first text that is refused stops reading, and its refusal
// is returned in place of what the earlier texts added.
std::variant<TableRefusal, TableSet> TablesOf(const ChecksState &state)
{
    TableSet tables;
    for (const PastedText &pasted : state.texts) {
        auto added = PasteTables(tables, pasted.text, pasted.defaults);
        if (auto *refusal = std::get_if<TableRefusal>(&added))
            return std::move(*refusal);
    }
    return tables;
}

namespace {

// Requires a parsed number strictly greater than zero, and the negated comparison also rejects
// NaN. For example, "0" and "-2" give nothing, while "24.5" gives 24.5.
std::optional<double> Positive(std::string_view typed)
{
    const auto parsed = seismic::ParseDouble(typed);
    const double *value = std::get_if<double>(&parsed);
    if (!value || !(*value > 0.0))
        return std::nullopt;
    return *value;
}

// Only an empty parse error counts as blank; text that fails to parse for another reason is not
// blank, so callers go on to refuse it.
bool Blank(std::string_view typed)
{
    const auto parsed = seismic::ParseDouble(typed);
    const auto *error = std::get_if<seismic::ParseError>(&parsed);
    return error && *error == seismic::ParseError::Empty;
}

const char *const kDirectionKey[] = { "X", "Y" };

} // namespace

// direction 0 names X and 1 names Y, so story S3 in direction 1 gives PlanDimension(S3,Y); only
// those two directions have a key.
std::string StoryPlanBoxName(const std::string &story, std::size_t direction)
{
    return "PlanDimension(" + story + "," + kDirectionKey[direction] + ")";
}

std::variant<InputRefusal, ChecksInputs> ReadInputs(
    const TypedInputs &typed, const std::array<std::optional<double>, 2> &cd)
{
    ChecksInputs inputs;
    inputs.cd = cd;
    inputs.torsionSource = typed.torsionSource;
    inputs.scalingFactor = typed.scalingFactor;
    // A blank count leaves storyCount unset. Otherwise it must be a whole number from 1 to 1000:
    // "6" gives 6, while "6.5", "0" and "1001" are refused with the box name StoryCount.
    if (!Blank(typed.storyCount)) {
        const auto count = Positive(typed.storyCount);
        if (!count || std::floor(*count) != *count || *count > 1000)
            return InputRefusal {
                "StoryCount",
                "تعداد طبقات بالای تراز پایه باید عددی درست و بزرگ‌تر از صفر باشد (مانند 6)؛ "
                "برای شمردن طبقات از روی جدول‌ها خانه را خالی بگذارید."
            };
        inputs.storyCount = static_cast<int>(*count);
    }
    // Shared by the plan dimensions and the per-story dimensions: a blank box leaves the value
    // empty, a positive number fills it, and anything else returns a refusal naming the given box.
    const auto dimension = [](const std::string &text, const std::string &box,
                               std::optional<double> &into) -> std::optional<InputRefusal> {
        if (Blank(text))
            return std::nullopt;
        into = Positive(text);
        if (!into)
            return InputRefusal { box,
                "بعد پلان L باید عددی بزرگ‌تر از صفر به متر باشد (مانند 24.5)؛ برای ندادن آن "
                "خانه را خالی بگذارید." };
        return std::nullopt;
    };
    // The box names are PlanDimensionX and PlanDimensionY, and the first refusal stops reading.
    for (std::size_t d = 0; d < 2; ++d)
        if (auto refusal = dimension(typed.planDimension[d],
                std::string("PlanDimension") + kDirectionKey[d], inputs.planDimension[d]))
            return *refusal;
    for (const auto &[story, pair] : typed.storyPlanDimension) {
        std::array<std::optional<double>, 2> values;
        for (std::size_t d = 0; d < 2; ++d)
            if (auto refusal = dimension(pair[d], StoryPlanBoxName(story, d), values[d]))
                return *refusal;
        // A story whose two boxes are both blank is left out of the inputs.
        if (values[0] || values[1])
            inputs.storyPlanDimension[story] = values;
    }
    for (const auto &[name, text] : typed.scaleFactors) {
        // A blank scale factor is skipped, so its case gets no entry; a non-positive or unreadable
        // one is refused with the box ScaleFactor(name).
        if (Blank(text))
            continue;
        const auto factor = Positive(text);
        if (!factor)
            return InputRefusal { "ScaleFactor(" + name + ")",
                "ضریب مقیاس کنونی حالت " + name
                    + " باید عددی بزرگ‌تر از صفر باشد (مانند 1)؛ برای ندادن آن خانه را خالی "
                      "بگذارید." };
        inputs.scaleFactors[name] = *factor;
    }
    return inputs;
}

} // namespace checks
