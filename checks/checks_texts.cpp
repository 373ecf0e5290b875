/*
 * Writes each check's result as Persian sentences, table cells and per-row formulas, and gives the
 * words for verdicts, read notes and refusals. Each Write function fills a CheckTexts: title,
 * clause, column headers, then one text row and one formula for each result row, and finally
 * sentences about the whole check. WriteChecks gathers the five checks and adds general notes on
 * units, rows set aside and cases without a role. Numbers go through small formatters with fixed
 * decimals per quantity. Through Compared, they gain decimals so that a value near a limit never
 * reads as that limit. Two functions write tab-separated copy lines with the same rounding as the
 * tables.
 */
#include "checks/checks_texts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "seismic/display.h"
#include "tables/strings.h"

namespace checks {
namespace {

using seismic::FormatRounded;
using seismic::FormatShortest;

// Beyond these a value is shown as zero or in full anyway.
constexpr int kMostDecimals = 17;

// True when each value is AtMost the other, that is, when the value counts as lying on the limit.
bool OnLimit(double value, double limit)
{
    return AtMost(value, limit) && AtMost(limit, value);
}

// `value` with `decimals`, or with more where it would read as one of `limits` without being on
// it.
std::string Compared(double value, int decimals, std::initializer_list<double> limits = {})
{
    // The loop starts at the asked decimals and adds one until no limit the value is off would
    // print the same. For example, a ratio of 1.2004 asked at two decimals would read 1.20, like
    // the limit 1.2; the decimals grow until the texts differ, here at four. A value on its limit
    // returns at the first pass.
    for (int shown = decimals; shown <= kMostDecimals; ++shown) {
        const std::string text = FormatRounded(value, shown);
        bool clash = false;
        for (const double limit : limits)
            clash = clash || (!OnLimit(value, limit) && text == FormatRounded(limit, shown));
        if (!clash)
            return text;
    }
    // Only when even 17 decimals still clash is the shortest exact form used.
    return FormatShortest(value);
}

// `value` with `significant` digits.
std::string Significant(double value, int significant, std::initializer_list<double> limits = {})
{
    // The decimals are significant − 1 − floor(log10|v|). With 3 significant digits, 0.004567 has
    // floor −3, so it gets 5 decimals and reads 0.00457, while 123.4 gets 0 decimals and reads
    // 123. Zero, infinite and NaN values take `significant` as their decimals. The clamp keeps the
    // count within 0..17.
    int decimals = significant;
    if (value != 0 && std::isfinite(value))
        decimals = significant - 1 - static_cast<int>(std::floor(std::log10(std::abs(value))));
    return Compared(value, std::clamp(decimals, 0, kMostDecimals), limits);
}

// An absent value prints the common no-value word; otherwise `write` gets the unwrapped number.
std::string Or(const std::optional<double> &value, const auto &write)
{
    return value ? write(*value) : std::string(kNoValue);
}

std::string Drift(double value)
{
    return Significant(value, kDriftSignificant);
}

std::string Ratio(double value)
{
    // The two torsion thresholds are the limits, so a ratio just above 1.2 or 1.4 never prints as
    // the threshold itself.
    return Compared(value, kRatioDecimals, { kTorsionIrregular, kTorsionExtreme });
}

std::string Factor(double value)
{
    // A multiplier barely above 1 prints distinct from 1, which matches a verdict to scale up.
    return Compared(value, kFactorDecimals, { 1.0 });
}

std::string Force(double value)
{
    return FormatRounded(value, kForceDecimals);
}

std::string Theta(double value)
{
    // Both θ thresholds are limits, so a θ just over 0.1 or 0.25 never reads as the threshold.
    return Compared(value, kThetaDecimals, { kThetaPDelta, kThetaUnstable });
}

std::string Percent(double fraction)
{
    // The fraction is multiplied by 100 before rounding, so 0.85 is written as 85 followed by the
    // percent sign.
    return FormatRounded(fraction * 100.0, kMassPercentDecimals) + "%";
}

std::string Number(int value)
{
    return std::to_string(value);
}

std::string Quote(std::string_view name)
{
    return "«" + std::string(name) + "»";
}

std::string TableText(TableKind kind)
{
    return std::string(TableName(kind));
}

std::string Dir(Direction d)
{
    return std::string(DirectionName(d));
}

// The separator goes only between parts; an empty list gives an empty string.
std::string Join(const std::vector<std::string> &parts, std::string_view separator = "، ")
{
    std::string out;
    for (const std::string &part : parts)
        out += (out.empty() ? "" : std::string(separator)) + part;
    return out;
}

// The same detail goes to every entry, but only the gravity-load entry reads it.
std::string MissingList(const std::vector<Missing> &missing, const std::string &detail = {})
{
    std::vector<std::string> parts;
    for (const Missing m : missing)
        parts.push_back(MissingText(m, detail));
    return Join(parts, "؛ ");
}

// The values of these two tables are shown as lengths in metres with significant digits. Values
// from any other source use the drift format.
bool LengthSource(TableKind kind)
{
    return kind == TableKind::StoryMaxAvgDrifts || kind == TableKind::StoryMaxAvgDisplacements;
}

} // namespace

// A NoValue verdict, or any value outside the listed ones, falls out of the switch to the no-value
// word; the functions below follow the same pattern.
std::string_view VerdictText(DriftVerdict verdict)
{
    switch (verdict) {
    case DriftVerdict::Ok:
        return "قابل قبول";
    case DriftVerdict::Exceeds:
        return "بیش از حد مجاز";
    case DriftVerdict::NoValue:
        break;
    }
    return "بدون مقدار";
}

std::string_view VerdictText(TorsionClass torsionClass)
{
    switch (torsionClass) {
    case TorsionClass::Regular:
        return "منظم";
    case TorsionClass::Irregular:
        return "نامنظم پیچشی";
    case TorsionClass::Extreme:
        return "نامنظم پیچشی شدید";
    case TorsionClass::NoValue:
        break;
    }
    return "بدون مقدار";
}

std::string_view VerdictText(ScalingVerdict verdict)
{
    switch (verdict) {
    case ScalingVerdict::ScaleUp:
        return "ضریب مقیاس باید افزایش یابد";
    case ScalingVerdict::NotNeeded:
        return "افزایش لازم نیست";
    case ScalingVerdict::NoValue:
        break;
    }
    return "بدون مقدار";
}

std::string_view VerdictText(StabilityVerdict verdict)
{
    switch (verdict) {
    case StabilityVerdict::NotNeeded:
        return "اثر P-Δ لازم نیست";
    case StabilityVerdict::Required:
        return "اثر P-Δ باید در تحلیل منظور شود";
    case StabilityVerdict::Unstable:
        return "ناپایدار؛ سازه باید دوباره طراحی شود";
    case StabilityVerdict::NoValue:
        break;
    }
    return "بدون مقدار";
}

// MaximumOnly, and anything not listed, falls through to the last wording after the switch.
std::string_view DriftUsedText(DriftUsed used)
{
    switch (used) {
    case DriftUsed::Average:
        return "میانگین (مرکز جرم)";
    case DriftUsed::MaximumIrregular:
        return "بیشینه (طبقه نامنظم پیچشی)";
    case DriftUsed::MaximumOnly:
        break;
    }
    return "بیشینه (تنها مقدار جدول)";
}

// Extreme, and anything not listed, falls through to the f = 1 wording.
std::string_view FactorText(ScalingFactor factor)
{
    switch (factor) {
    case ScalingFactor::Regular:
        return "f = 0.85 (ساختمان منظم)";
    case ScalingFactor::Irregular:
        return "f = 0.9 (ساختمان نامنظم)";
    case ScalingFactor::Extreme:
        break;
    }
    return "f = 1 (نامنظمی پیچشی شدید، طبقه خیلی نرم یا طبقه خیلی ضعیف)";
}

// GravityLoad has two wordings. With a detail, it names the gravity case that lacks a Bottom row
// at the story. Without one, it says no case has the gravity role. OutOfRange, and anything not
// listed, falls through to the last wording.
std::string MissingText(Missing missing, const std::string &detail)
{
    switch (missing) {
    case Missing::Cd:
        return "ضریب Cd این جهت داده نشده است";
    case Missing::StoryHeight:
        return "ارتفاع این طبقه داده نشده است (جدول Story Definitions یا Story Data را بچسبانید)";
    case Missing::ZeroAverage:
        return "میانگین صفر است و جدول ستون Ratio ندارد";
    case Missing::PlanDimension:
        return "بعد پلان L عمود بر جهت بار داده نشده است";
    case Missing::ScalingFactor:
        return "ضریب f برگزیده نشده و کنترل پیچش هم پیشنهادی نداد";
    case Missing::StaticCase:
        return "برش پایه حالت بار استاتیکی این جهت پیدا نشد";
    case Missing::SpectralShear:
        return "برش پایه حالت طیفی صفر است";
    case Missing::CurrentScaleFactor:
        return "ضریب مقیاس فعلی این حالت طیفی داده نشده است";
    case Missing::GravityLoad:
        if (!detail.empty())
            return "حالت بار ثقلی " + Quote(detail) + " در این طبقه سطر Bottom ندارد";
        return "هیچ حالت باری نقش بار ثقلی ندارد";
    case Missing::StoryShear:
        return "حالت بار طراحی در این طبقه سطر Bottom ندارد";
    case Missing::ZeroStoryShear:
        return "برش طبقه V صفر است";
    case Missing::Drift:
        return "تغییرمکان نسبی حالت بار طراحی در این طبقه در جدول‌های تغییرمکان نسبی نیست";
    case Missing::OutOfRange:
        break;
    }
    return "اعداد جدول مقداری بیرون از گستره محاسبه می‌دهند";
}

std::string ClauseText(std::string_view clause)
{
    return "استاندارد 2800، ویرایش چهارم، بند " + std::string(clause)
        + "، چنان‌که در این برنامه خوانده شده است؛ این بند، رابطه‌ها و عددهای آن را با متن "
          "استاندارد بسنجید.";
}

// The location is built from up to three parts: the table, the line (only when above zero) and the
// column, joined by the Persian comma. With none of them the reason stands alone. Every refusal
// ends by saying no table was taken from this text and that tables read earlier are kept.
std::string RefusalText(const TableRefusal &refusal)
{
    std::vector<std::string> where;
    if (!refusal.table.empty())
        where.push_back("جدول " + Quote(refusal.table));
    if (refusal.line > 0)
        where.push_back("سطر " + Number(refusal.line) + " متن چسبانده‌شده");
    if (!refusal.column.empty())
        where.push_back("ستون " + Quote(refusal.column));
    std::string text = where.empty() ? refusal.reason : Join(where) + ": " + refusal.reason;
    return text
        + " از این متن هیچ جدولی گرفته نشد؛ جدول‌هایی که پیش‌تر خوانده شده بودند به جای خود "
          "هستند.";
}

std::string ReadNoteText(const ReadNote &note)
{
    // A recognised kind is named through TableName, and otherwise by the title as read. Replaced,
    // and anything not listed, falls through to the replacement wording.
    const std::string table = note.table ? Quote(TableName(*note.table)) : Quote(note.title);
    switch (note.kind) {
    case ReadNoteKind::UnknownTableSkipped:
        return "جدول " + table + " (سطر " + Number(note.line)
            + ") از جدول‌هایی نیست که کنترل‌ها به کار می‌برند؛ کنار گذاشته شد.";
    case ReadNoteKind::JoinedSameKind:
        return "جدول دیگری از نوع " + table + " در همین متن (سطر " + Number(note.line)
            + ") به جدول نخست این نوع افزوده شد.";
    case ReadNoteKind::RepeatsMerged:
        return "در جدول " + table + " " + Number(note.count)
            + " سطر عینا تکراری بود که هر کدام یک بار خوانده شد.";
    case ReadNoteKind::DefaultUnits:
        return "جدول " + table
            + " سطر واحد ندارد؛ اعداد آن با واحدهای پیش‌فرض خوانده شد.";
    case ReadNoteKind::Added:
        return "جدول " + table + " با " + Number(note.count) + " سطر خوانده شد.";
    case ReadNoteKind::Replaced:
        break;
    }
    return "جدول " + table + " با " + Number(note.count) + " سطر جای جدول پیشین همین نوع را گرفت.";
}

// Without the modal table, the headers are set but no row is written, so only the sentence saying
// it was not given appears. Otherwise each PeriodRow gives one row and one formula.
CheckTexts WritePeriods(const PeriodsResult &periods)
{
    CheckTexts t;
    t.title = "زمان تناوب‌های تحلیلی";
    t.table.columns
        = { "جهت", "حالت بار", "مد", "T [s]", "نسبت جرم مد", "مد آخر", "جمع نسبت جرم تا مد آخر" };
    if (!periods.given) {
        t.sentences.push_back("جدول Modal Participating Mass Ratios داده نشده است.");
        return t;
    }
    for (const PeriodRow &row : periods.rows) {
        const std::string T = FormatRounded(row.period, kPeriodDecimals);
        t.table.rows.push_back({ Dir(row.direction), row.caseName, Number(row.mode), T,
            Percent(row.massRatio), Number(row.lastMode), Percent(row.cumulativeMassRatio) });
        // The mass-ratio column named in the formula follows the direction: UX for X and UY for Y.
        const std::string u = row.direction == Direction::X ? "UX" : "UY";
        t.formulas.push_back("T" + Dir(row.direction) + " = " + T + " s: مد " + Number(row.mode)
            + " با بیشترین نسبت جرم " + u + " = " + Percent(row.massRatio) + "؛ Sum" + u + " در مد "
            + Number(row.lastMode) + " = " + Percent(row.cumulativeMassRatio));
    }
    // A direction with no row at all gets a sentence saying no mode has a mass ratio above zero.
    for (const Direction d : kDirections)
        if (std::none_of(periods.rows.begin(), periods.rows.end(),
                [d](const PeriodRow &row) { return row.direction == d; }))
            t.sentences.push_back("در جهت " + Dir(d) + " هیچ مدی نسبت جرم بیشتر از صفر ندارد.");
    t.sentences.push_back(periods.form == MassRatioForm::Percent
            ? "نسبت‌های جرم در جدول به صورت درصد نوشته شده‌اند (نسبتی بیشتر از 1 دارد)."
            : "نسبت‌های جرم در جدول به صورت کسری از 1 نوشته شده‌اند.");
    // Other modal cases are mentioned only when rows exist, because the sentence names the first
    // row's case as the one used.
    if (!periods.otherCases.empty() && !periods.rows.empty())
        t.sentences.push_back("جدول حالت‌های مودال دیگری هم دارد ("
            + Join(periods.otherCases) + ")؛ تنها " + Quote(periods.rows.front().caseName)
            + "، نخستین آن‌ها، به کار رفت.");
    return t;
}

CheckTexts WriteDrift(const DriftResult &drift)
{
    CheckTexts t;
    t.title = "کنترل تغییرمکان نسبی طبقات";
    t.clause = ClauseText("3-5 (در طبقات نامنظم پیچشی بند 3-5-4)");
    t.table.columns = { "طبقه", "حالت بار", "جهت", "جدول", "Δ/h بیشینه", "Δ/h میانگین",
        "نسبت بیشینه به میانگین", "مقدار به‌کاررفته", "Δeu/h", "Cd",
        "Δm/h = Cd·Δeu/h", "Δm/h مجاز", "نسبت به مجاز", "نتیجه" };
    // The verdict is the last column; TableOf shades rows by this index.
    t.table.verdict = t.table.columns.size() - 1;
    // The allowed value is formatted once and repeated in every row and formula.
    const std::string allowed = FormatShortest(drift.allowed);
    // These flags record, across rows with an elastic drift, whether the maximum-only value or the
    // average-based choice was used. Each adds its explanatory sentence once, after the
    // per-direction sentences.
    bool anyMaximumOnly = false, anyAverage = false;
    for (const DriftCheckRow &row : drift.rows) {
        const auto cd = drift.cd[Index(row.direction)];
        t.table.rows.push_back({ row.story, row.caseName, Dir(row.direction), TableText(row.source),
            Or(row.maximum, Drift), Or(row.average, Drift),
            Or(row.irregularityRatio,
                [&](double v) { return Ratio(v) + (row.ratioFromTorsion ? " (کنترل پیچش)" : ""); }),
            row.elastic ? std::string(DriftUsedText(row.used)) : std::string(kNoValue),
            Or(row.elastic, Drift), Or(cd, [](double v) { return FormatShortest(v); }),
            Or(row.amplified, Drift), allowed,
            Or(row.demand, [](double v) { return Compared(v, kRatioDecimals, { 1.0 }); }),
            std::string(VerdictText(row.verdict)) });
        if (row.elastic) {
            anyMaximumOnly = anyMaximumOnly || row.used == DriftUsed::MaximumOnly;
            anyAverage = anyAverage || row.used != DriftUsed::MaximumOnly;
        }
        // A row without a demand gets a formula that lists what is missing. A row with a demand is
        // taken to have Cd, elastic and amplified drift as well, since the formula reads all
        // three. For example, Cd 5.5 and Δeu/h 0.0012 give 0.0066, which against an allowed 0.02
        // is 0.33 ≤ 1.
        if (!row.demand) {
            t.formulas.push_back("Δm/h: بدون مقدار؛ " + MissingList(row.missing));
            continue;
        }
        const std::string demand = Compared(*row.demand, kRatioDecimals, { 1.0 });
        t.formulas.push_back("Δm/h = Cd × Δeu/h = " + FormatShortest(*cd) + " × "
            + Drift(*row.elastic) + " = " + Drift(*row.amplified) + "؛ " + Drift(*row.amplified)
            + " / " + allowed + " = " + demand + (row.verdict == DriftVerdict::Ok ? " ≤ 1" : " > 1")
            + ": " + std::string(VerdictText(row.verdict)));
    }
    // The wording for a low-rise or taller building follows storyCount ≤ kLowRiseStories. The
    // sentence also says whether the count was typed or taken from the tables.
    t.sentences.push_back("تعداد طبقات بالای تراز پایه " + Number(drift.storyCount)
        + (drift.storyCountGiven ? " (به انتخاب شما)" : " (از جدول‌ها)") + " است، "
        + (drift.storyCount <= kLowRiseStories ? "تا 5 طبقه" : "بیش از 5 طبقه")
        + ": Δm/h مجاز = " + allowed + ".");
    // For each direction: with no drift cases it adds one sentence and moves on; otherwise it may
    // note a missing Cd, then states the governing row's demand and verdict.
    for (const Direction d : kDirections) {
        const std::size_t i = Index(d);
        if (!drift.hasCases[i]) {
            t.sentences.push_back("جهت " + Dir(d)
                + ": هیچ حالت بار کنترل تغییرمکان نسبی این جهت در جدول‌های تغییرمکان نسبی "
                  "نیست.");
            continue;
        }
        if (!drift.cd[i])
            t.sentences.push_back("جهت " + Dir(d) + ": ضریب Cd داده نشده است؛ Δm/h محاسبه نشد.");
        if (const auto g = drift.governing[i]) {
            const DriftCheckRow &row = drift.rows[*g];
            t.sentences.push_back("جهت " + Dir(d) + ": بیشترین نسبت به مجاز در طبقه " + row.story
                + "، حالت بار " + row.caseName + ": "
                + Compared(*row.demand, kRatioDecimals, { 1.0 }) + "؛ "
                + std::string(VerdictText(row.verdict)) + ".");
        }
    }
    if (anyAverage)
        t.sentences.push_back(
            "جایی که جدول بیشینه و میانگین را می‌دهد، میانگین (تغییرمکان نسبی مرکز جرم) به کار "
            "رفت و در طبقات نامنظم پیچشی (نسبت بیشینه به میانگین بیشتر از 1.2، از کنترل پیچش یا "
            "از همان سطر) بیشینه (تغییرمکان نسبی در لبه‌ها، بند 3-5-4).");
    if (anyMaximumOnly)
        t.sentences.push_back(
            "جدول Story Drifts تنها بیشینه تغییرمکان نسبی طبقه را می‌دهد؛ در سطرهای آن بیشینه به "
            "کار رفت که در سمت اطمینان است.");
    t.sentences.push_back("یادآوری: Δm باید اثر P-Δ را در بر داشته باشد.");
    return t;
}

CheckTexts WriteTorsion(const TorsionResult &torsion)
{
    CheckTexts t;
    t.title = "کنترل نامنظمی پیچشی و ضریب بزرگ‌نمایی Aj";
    t.clause = ClauseText("3-3-7-3");
    t.table.columns = { "طبقه", "حالت بار", "جهت", "جدول", "بیشینه", "میانگین",
        "نسبت بیشینه به میانگین", "نسبت از", "رده", "Aj", "نسبت برون‌محوری 0.05·Aj",
        "L [m]", "برون‌محوری [m]" };
    // Index 8 must stay in step with the class column in the list above, or shading follows the
    // wrong cell.
    t.table.verdict = 8; // the class, "رده"
    bool withoutL = false;
    for (const TorsionRow &row : torsion.rows) {
        // The maximum and average are shown as metres for displacement-type sources and as drift
        // ratios for the rest, in both the cell and the formula.
        const auto value = [&](double v) {
            return LengthSource(row.source) ? Significant(v, kLengthSignificant) + " m" : Drift(v);
        };
        const auto metres = [](double v) { return FormatRounded(v, kEccentricityDecimals); };
        t.table.rows.push_back({ row.story, row.caseName, Dir(row.direction), TableText(row.source),
            value(row.maximum), value(row.average), Or(row.ratio, Ratio),
            row.ratioFromTable ? "ستون Ratio" : "بیشینه / میانگین",
            std::string(VerdictText(row.torsionClass)),
            Or(row.aj, [](double v) { return FormatRounded(v, kAjDecimals); }),
            Or(row.eccentricityRatio,
                [](double v) { return FormatRounded(v, kEccentricityRatioDecimals); }),
            Or(row.planDimension, metres), Or(row.eccentricity, metres) });
        // Records whether any row lacks L, for the closing sentence about eccentricity in metres.
        withoutL = withoutL || !row.planDimension;
        if (!row.ratio) {
            t.formulas.push_back("نسبت: بدون مقدار؛ " + MissingList(row.missing));
            continue;
        }
        const std::string ratio = Ratio(*row.ratio);
        // The ratio is either read from the table's Ratio column or shown as maximum over average.
        // The sign that follows comes from the class: Regular ≤ 1.2, Irregular > 1.2, and
        // otherwise > 1.4.
        std::string f = row.ratioFromTable
            ? "نسبت = " + ratio + " (ستون Ratio)"
            : "نسبت = " + value(row.maximum) + " / " + value(row.average) + " = " + ratio;
        f += row.torsionClass == TorsionClass::Regular    ? " ≤ 1.2"
            : row.torsionClass == TorsionClass::Irregular ? " > 1.2"
                                                          : " > 1.4";
        f += ": " + std::string(VerdictText(row.torsionClass));
        // The formula shows the square (ratio/1.2)² before it is clamped. A ratio of 1.0 gives
        // about 0.69 < 1, so Aj = 1. A ratio of 2.2 gives about 3.36 > 3, so Aj = 3. A ratio of
        // 1.32 gives 1.21, which is Aj itself. An absent square is shown as "…" on the upper
        // branch. A row with a ratio is taken to have Aj and an eccentricity ratio.
        const std::optional<double> &square = row.ajSquare;
        const std::string aj = FormatRounded(*row.aj, kAjDecimals);
        f += "؛ Aj = (" + ratio + " / 1.2)² = ";
        if (square && *square < kAjMinimum)
            f += FormatRounded(*square, kAjDecimals) + " < 1 → Aj = " + aj;
        else if (!square || *square > kAjMaximum)
            f += (square ? FormatRounded(*square, kAjDecimals) : std::string("…"))
                + " > 3 → Aj = " + aj;
        else
            f += aj;
        const std::string ratioShown
            = FormatRounded(*row.eccentricityRatio, kEccentricityRatioDecimals);
        // e/L is 0.05 × Aj, so Aj 1.21 gives 0.0605. The length e is added only when an
        // eccentricity exists, and then it is the shown ratio times L.
        f += "؛ e/L = 0.05 × " + aj + " = " + ratioShown;
        if (row.eccentricity)
            f += "؛ e = " + ratioShown + " × " + metres(*row.planDimension) + " = "
                + metres(*row.eccentricity) + " m";
        t.formulas.push_back(f);
    }
    // hasCases is taken to mean at least one row of that direction exists, since the first such
    // row is read for the name of its table.
    for (const Direction d : kDirections) {
        const std::size_t i = Index(d);
        if (!torsion.hasCases[i]) {
            t.sentences.push_back("جهت " + Dir(d)
                + ": هیچ حالت بار طراحی این جهت در جدول‌های بیشینه به میانگین نیست.");
            continue;
        }
        const auto source = std::find_if(torsion.rows.begin(), torsion.rows.end(),
            [d](const TorsionRow &row) { return row.direction == d; });
        t.sentences.push_back("جهت " + Dir(d) + ": "
            + (torsion.eccentricCases[i]
                    ? std::string("حالت‌های بار طراحی با برون‌محوری")
                    : std::string(
                        "حالت بار طراحی با برون‌محوری نبود؛ حالت‌های بار طراحی بدون "
                        "برون‌محوری"))
            + " از جدول " + Quote(TableName(source->source)) + " به کار رفت.");
    }
    t.sentences.push_back(
        "رده‌ها: نسبت تا 1.2 منظم، بیشتر از 1.2 نامنظم پیچشی و بیشتر از 1.4 نامنظم پیچشی شدید؛ "
        "Aj = (نسبت / 1.2)²، نه کمتر از 1 و نه بیشتر از 3. جدول تغییرمکان‌های نسبی بر جدول "
        "تغییرمکان‌ها مقدم است، مگر آن‌که تغییرمکان‌ها را برگزینید.");
    if (withoutL && !torsion.rows.empty())
        t.sentences.push_back(
            "جایی که بعد پلان L داده نشده است برون‌محوری به متر بدون مقدار "
            "است؛ نسبت برون‌محوری را می‌توان مستقیم در ETABS وارد کرد.");
    if (!torsion.rows.empty())
        t.sentences.push_back(
            "خطوط رونوشت (طبقه، حالت بار و نسبت برون‌محوری) برای جدول "
            "Diaphragm Eccentricity Overrides در ETABS است.");
    return t;
}

// Without a proposed factor or a largest ratio, only the one refusing sentence is given. Otherwise
// the ratio, its place and the factor for its class are written. The text always ends by saying
// other irregularities are not seen here.
std::string ProposalText(const ScalingProposal &proposal)
{
    if (!proposal.factor || !proposal.largestRatio)
        return "کنترل پیچش نسبتی نداد؛ ضریب f پیشنهاد نمی‌شود.";
    const std::string ratio = Ratio(*proposal.largestRatio);
    std::string text = "بیشترین نسبت بیشینه به میانگین در کنترل پیچش " + ratio + " است (طبقه "
        + proposal.story + "، حالت بار " + proposal.caseName + "، جهت " + Dir(proposal.direction)
        + ")";
    switch (*proposal.factor) {
    case ScalingFactor::Extreme:
        text
            += "، بیشتر از 1.4: نامنظمی پیچشی شدید، f = 1 پیشنهاد می‌شود.";
        break;
    case ScalingFactor::Irregular:
        text
            += "، بیشتر از 1.2: نامنظم پیچشی، f = 0.9 پیشنهاد می‌شود.";
        break;
    case ScalingFactor::Regular:
        text
            += "، نه بیشتر از 1.2: از نظر پیچش منظم، f = 0.85 پیشنهاد می‌شود.";
        break;
    }
    return text
        + " نامنظمی‌های دیگر (طبقه نرم یا ضعیف و مانند آن) در این کنترل دیده نمی‌شوند؛ f را "
          "خودتان برگزینید.";
}

std::string ScaleFactorShown(double factor)
{
    // A value too large to scale is shown in its shortest form instead of being rounded.
    const double scaled = factor * 1e4;
    if (!std::isfinite(scaled) || std::abs(scaled) > 1e15)
        return FormatShortest(factor);
    // Up at the fourth decimal, unless the factor is that decimal already (within a rounding).
    const double near = std::round(scaled);
    const double up = std::abs(scaled - near) <= 1e-9 * std::max(1.0, std::abs(scaled))
        ? near
        : std::ceil(scaled);
    return FormatRounded(up / 1e4, kFactorDecimals);
}

namespace {

// A factor scaled up is rounded up at the fourth decimal; a factor left as it is stays as typed.
std::string NewFactorShown(const ScalingRow &row, double factor)
{
    // The copy lines and the table use this same choice, so the copied factor equals the one
    // shown.
    return row.verdict == ScalingVerdict::ScaleUp ? ScaleFactorShown(factor)
                                                  : FormatShortest(factor);
}

} // namespace

CheckTexts WriteScaling(const ScalingResult &scaling)
{
    CheckTexts t;
    t.title = "اصلاح برش پایه تحلیل طیفی";
    t.clause = ClauseText("3-4-1-4");
    t.table.columns = { "جهت", "نوع", "حالت طیفی", "حالت استاتیکی", "V استاتیکی [tonf]",
        "V طیفی [tonf]", "f", "ضریب لازم", "ضریب مقیاس فعلی", "ضریب مقیاس جدید", "نتیجه" };
    t.table.verdict = t.table.columns.size() - 1;
    // Each row's formula is multiplier = f × V_static / V_RS. For example, f 0.85, V_static 420
    // and V_RS 300 give 1.19 > 1, a scale-up, and the new factor is the current one times 1.19.
    for (const ScalingRow &row : scaling.rows) {
        const auto factor = [&row](double v) { return NewFactorShown(row, v); };
        t.table.rows.push_back(
            { Dir(row.direction), row.kind == ScalingKind::Design ? "طراحی" : "تغییرمکان نسبی",
                row.spectralCase, row.staticCase.empty() ? std::string(kNoValue) : row.staticCase,
                Or(row.staticShear, Force), Or(row.spectralShear, Force),
                Or(row.f, [](double v) { return FormatShortest(v); }), Or(row.multiplier, Factor),
                Or(row.currentFactor, [](double v) { return FormatShortest(v); }),
                Or(row.newFactor, factor), std::string(VerdictText(row.verdict)) });
        if (!row.multiplier) {
            t.formulas.push_back("ضریب لازم: بدون مقدار؛ " + MissingList(row.missing));
            continue;
        }
        std::string f = "ضریب لازم = f × V_static / V_RS = " + FormatShortest(*row.f) + " × "
            + Force(*row.staticShear) + " / " + Force(*row.spectralShear) + " = "
            + Factor(*row.multiplier);
        // A multiplier of 1 or below leaves the factor as it is, because spectral results are
        // never scaled down.
        if (row.verdict == ScalingVerdict::NotNeeded) {
            f += " ≤ 1: افزایش لازم نیست (نتایج طیفی کاهش داده نمی‌شوند)";
            f += row.currentFactor
                ? "؛ ضریب مقیاس همان " + FormatShortest(*row.currentFactor) + " می‌ماند"
                : "؛ ضریب مقیاس فعلی همان می‌ماند";
        } else {
            f += " > 1";
            // A present new factor is taken to come with a current one, since the formula prints
            // currentFactor as the first term.
            f += row.newFactor ? "؛ ضریب مقیاس جدید = " + FormatShortest(*row.currentFactor) + " × "
                    + Factor(*row.multiplier) + " = " + factor(*row.newFactor)
                               : "؛ ضریب مقیاس جدید: بدون مقدار (ضریب مقیاس فعلی داده نشده است)";
        }
        t.formulas.push_back(f);
    }
    // The factor sentence appears only when a factor is set, saying whether it was proposed or
    // chosen. The proposal sentence always follows.
    if (scaling.factor)
        t.sentences.push_back(std::string(FactorText(*scaling.factor))
            + (scaling.factorProposed ? "، به پیشنهاد کنترل پیچش." : "، به انتخاب شما."));
    t.sentences.push_back(ProposalText(scaling.proposal));
    // Without Base Reactions the text stops after the factor sentences, skipping the per-direction
    // and prompt sentences.
    if (!scaling.baseReactionsGiven) {
        t.sentences.push_back("جدول Base Reactions داده نشده است.");
        return t;
    }
    for (const Direction d : kDirections)
        if (!scaling.hasSpectral[Index(d)])
            t.sentences.push_back(
                "جهت " + Dir(d) + ": هیچ حالت طیفی این جهت در جدول Base Reactions نیست.");
    // One prompt covers all rows that lack a current factor.
    if (std::any_of(scaling.rows.begin(), scaling.rows.end(),
            [](const ScalingRow &row) { return !row.currentFactor; }))
        t.sentences.push_back(
            "ضریب مقیاس فعلی حالت‌های طیفی را وارد کنید تا ضریب مقیاس جدید نوشته شود.");
    t.sentences.push_back(
        "ضریب‌های مقیاس جدید در خطوط رونوشت در رقم چهارم اعشار به بالا گرد "
        "شده‌اند تا برش پایه اصلاح‌شده از مقدار لازم کمتر نشود.");
    return t;
}

CheckTexts WriteStability(const StabilityResult &stability)
{
    CheckTexts t;
    t.title = "ضریب پایداری θ";
    t.clause = ClauseText("3-6");
    t.table.columns = { "طبقه", "جهت", "حالت بار", "P [tonf]", "V [tonf]", "Δeu/h", "θ", "نتیجه" };
    t.table.verdict = t.table.columns.size() - 1;
    for (const StabilityRow &row : stability.rows) {
        t.table.rows.push_back({ row.story, Dir(row.direction), row.caseName,
            Or(row.gravity, Force), Or(row.shear, Force), Or(row.drift, Drift),
            Or(row.theta, Theta), std::string(VerdictText(row.verdict)) });
        if (!row.theta) {
            // The row's missing case goes in as the detail, so the gravity-load entry can name the
            // case that lacks a Bottom row.
            t.formulas.push_back("θ: بدون مقدار؛ " + MissingList(row.missing, row.missingCase));
            continue;
        }
        // The sign matches the verdict: NotNeeded ≤ 0.1, Required > 0.1, and otherwise > 0.25. For
        // example, P 1200, Δeu/h 0.004 and V 150 give θ = 0.032 ≤ 0.1.
        const char *limit = row.verdict == StabilityVerdict::NotNeeded ? " ≤ 0.1"
            : row.verdict == StabilityVerdict::Required                ? " > 0.1"
                                                                       : " > 0.25";
        t.formulas.push_back("θ = P × (Δeu/h) / V = " + Force(*row.gravity) + " × "
            + Drift(*row.drift) + " / " + Force(*row.shear) + " = " + Theta(*row.theta) + limit
            + ": " + std::string(VerdictText(row.verdict)));
    }
    // Without Story Forces, only the formulas already written remain, and the general sentences
    // are skipped.
    if (!stability.storyForcesGiven) {
        t.sentences.push_back("جدول Story Forces داده نشده است.");
        return t;
    }
    t.sentences.push_back(stability.gravityCases.empty()
            ? "هیچ حالت باری با نقش بار ثقلی در جدول Story Forces نیست."
            : "P: بار ثقلی در پایین هر طبقه (Story Forces، Location = Bottom)، جمع حالت‌های "
                + Join(stability.gravityCases, " + ") + "، به قدر مطلق.");
    // For each direction, the sentence names the design case that supplied V and Δeu/h, or says
    // there is none.
    for (const Direction d : kDirections) {
        const auto &name = stability.designCase[Index(d)];
        t.sentences.push_back("جهت " + Dir(d) + ": "
            + (name ? "V برش طبقه و Δeu/h تغییرمکان نسبی حالت بار " + Quote(*name) + "."
                    : std::string(
                        "هیچ حالت بار طراحی این جهت در جدول‌ها نیست.")));
    }
    t.sentences.push_back(stability.unitsDiffer
            ? "P و V در جدول Story Forces با واحدهای گوناگون نوشته شده‌اند؛ هر دو به tonf تبدیل "
              "شدند."
            : "P و V هر دو از جدول Story Forces و هم‌واحدند (tonf).");
    t.sentences.push_back("θ تا 0.1: اثر P-Δ لازم نیست؛ بیشتر از 0.1: اثر P-Δ باید در تحلیل "
                          "منظور شود؛ بیشتر از 0.25: سازه ناپایدار است و باید دوباره طراحی شود.");
    return t;
}

ChecksTexts WriteChecks(const ChecksResult &result)
{
    // The general notes start empty and are filled below in order: units, units differing, rows
    // set aside, cases without a role.
    ChecksTexts texts { WritePeriods(result.periods), WriteDrift(result.drift),
        WriteTorsion(result.torsion), WriteScaling(result.scaling),
        WriteStability(result.stability), {} };
    std::vector<std::string> units;
    // For each table, length comes before force. A table with neither unit known gets no entry,
    // and units not read from a units row are marked as defaults.
    for (const TableUnitsUsed &used : result.units) {
        std::vector<std::string> names;
        if (used.units.length)
            names.emplace_back(UnitName(*used.units.length));
        if (used.units.force)
            names.emplace_back(UnitName(*used.units.force));
        if (!names.empty())
            units.push_back(TableText(used.table) + ": " + Join(names, " و ")
                + (used.units.fromUnitsRow ? "" : " (پیش‌فرض)"));
    }
    if (!units.empty())
        texts.general.push_back("واحدهای جدول‌ها: " + Join(units, "؛ ") + ".");
    if (result.unitsDiffer)
        texts.general.push_back(
            "جدول‌ها با واحدهای گوناگون داده شده‌اند؛ همه به m و tonf تبدیل شدند.");
    if (!result.setAside.empty()) {
        // A count line comes first, then one line per row set aside, giving its table, line,
        // story, case and the two directions that disagree.
        texts.general.push_back(Number(static_cast<int>(result.setAside.size()))
            + " سطر کنار گذاشته شد، چون جهت آن با جهت حالت بارش یکی نیست:");
        for (const SetAsideRow &row : result.setAside)
            texts.general.push_back(TableText(row.table) + "، سطر " + Number(row.line) + ": طبقه "
                + row.story + "، حالت بار " + row.caseName + " (جهت " + Dir(row.caseDirection)
                + ")، سطر جهت " + Dir(row.rowDirection));
    }
    if (!result.unknownCases.empty())
        texts.general.push_back(
            "حالت‌های بار بی‌نقش، که در هیچ کنترلی به کار نرفتند: "
            + Join(result.unknownCases) + ".");
    return texts;
}

std::string EccentricityOverrideLines(const TorsionResult &torsion)
{
    std::string lines;
    // One tab-separated line per row with an eccentricity ratio: story, case and ratio, each line
    // ending in a newline. The rounding is the table's, so the copied and shown values match.
    // Without such rows the result is empty.
    for (const TorsionRow &row : torsion.rows)
        if (row.eccentricityRatio)
            lines += row.story + "\t" + row.caseName + "\t"
                + FormatRounded(*row.eccentricityRatio, kEccentricityRatioDecimals) + "\n";
    return lines;
}

std::string ScaleFactorLines(const ScalingResult &scaling)
{
    std::string lines;
    // Only rows with a new factor are copied. Scaled-up factors are rounded up as in the table,
    // and the rest are written as they stand.
    for (const ScalingRow &row : scaling.rows)
        if (row.newFactor)
            lines += row.spectralCase + "\t" + NewFactorShown(row, *row.newFactor) + "\n";
    return lines;
}

} // namespace checks
