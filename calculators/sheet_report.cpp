/*
 * Builds the two-direction calculation sheet, both as an HTML report and as plain formula lines.
 * FormulasOf gathers one direction's empirical-period lines, the comparison that picked the design
 * period, and the B1, N, B, C, Cmin, V and K lines. It writes those last lines for the design
 * period and, when an analytical period exists, again for drift. Each number comes from the
 * sheet's own texts, looked up by key, while each formula branch is chosen from the unrounded
 * period. SheetReportHtml lays everything out through the Html builder, which escapes the text.
 */
#include "calculators/sheet_report.h"

#include <algorithm>
#include <span>

#include "calculators/list_texts.h"
#include "calculators/reflection.h"
#include "seismic/display.h"
#include "seismic/seismic.h"

namespace calculators {
namespace {

using seismic::FormatRounded;
using seismic::FormatShortest;

// Left-to-right isolate: a list entry keeps the paragraph order in which the windows show it,
// whatever the sentence around it.
constexpr std::string_view kIsolateLeftToRight = "\u2066";
// Entry wraps every list entry between the isolate opener and this pop, so the isolate never leaks
// into the Persian sentence around it.
constexpr std::string_view kPopIsolate = "\u2069";

// Escapes the four characters that could break HTML text or a double-quoted attribute. Every other
// byte, including each byte of multibyte UTF-8, is copied unchanged.
std::string Escaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A list entry without the blanks that placed it in its list.
std::string Entry(std::string_view text)
{
    std::string out;
    bool blank = false;
    // Collapses each run of blanks to one and drops leading and trailing blanks. For example, "
    // II  نوع" becomes "II نوع".
    for (const char c : text) {
        if (c == ' ') {
            // The flag is set only once something has been kept, so leading blanks never produce a
            // space. Trailing blanks leave the flag set, but no later character writes it.
            blank = !out.empty();
            continue;
        }
        if (blank)
            out += ' ';
        blank = false;
        out += c;
    }
    return std::string(kIsolateLeftToRight) + out + std::string(kPopIsolate);
}

std::string Chosen(std::span<const std::string_view> entries, std::optional<int> choice)
{
    // No choice, a negative index or an index past the list all give the "not chosen" text instead
    // of indexing out of range.
    if (!choice || *choice < 0 || static_cast<std::size_t>(*choice) >= entries.size())
        return "برگزیده نشده";
    return Entry(entries[static_cast<std::size_t>(*choice)]);
}

// Returns the first row whose key matches. A missing key gives an empty string, so a formula then
// shows an empty slot rather than failing.
std::string Value(const std::vector<SheetRow> &rows, std::string_view key)
{
    const auto row
        = std::find_if(rows.begin(), rows.end(), [key](const SheetRow &r) { return r.key == key; });
    return row == rows.end() ? std::string() : row->value;
}

// The spectrum and coefficients at one period, `T` as the sheet shows that period; `rows` are
// the sheet's rows of that set, keyed with `prefix`.
void AppendCoefficientFormulas(std::vector<std::string> &out, float period, const std::string &T,
    const Site &site, const seismic::LateralSystem &system, float W, const Coefficients &c,
    float beforeMinimum, const std::vector<SheetRow> &rows, const std::string &prefix)
{
    // The design rows use an empty prefix and the drift rows use "drift", so shown("B1") reads the
    // key "B1" or "driftB1".
    const auto shown = [&rows, &prefix](const char *key) { return Value(rows, prefix + key); };
    const seismic::SoilParameters &soil = site.soil;
    const std::string T0 = FormatShortest(soil.T0);
    const std::string Ts = FormatShortest(soil.Ts);
    const std::string S = FormatShortest(soil.S);
    const std::string S0 = FormatShortest(soil.S0);
    // The branch is picked from the float period itself, not from its displayed text T.
    switch (seismic::ShapeFactorBranch(period, soil)) {
    case seismic::ShapeBranch::Rising:
        out.push_back("B1 = S0 + (S - S0 + 1) × T / T0 = " + S0 + " + (" + S + " - " + S0
            + " + 1) × " + T + " / " + T0 + " = " + shown("B1") + "   (0 ≤ T ≤ T0)");
        break;
    case seismic::ShapeBranch::Plateau:
        out.push_back("B1 = S + 1 = " + S + " + 1 = " + shown("B1") + "   (T0 = " + T0
            + " < T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ShapeBranch::Descending:
        out.push_back("B1 = (S + 1) × Ts / T = (" + S + " + 1) × " + Ts + " / " + T + " = "
            + shown("B1") + "   (T > Ts = " + Ts + ")");
        break;
    }
    const seismic::ModificationConstants n = seismic::ModificationConstantsFor(site.hazardClass);
    // The end period where N stops rising comes from seismic and is printed in the line, never
    // written here as a literal.
    const std::string end = FormatShortest(seismic::kModificationEnd);
    switch (seismic::ModificationFactorBranch(period, soil.Ts)) {
    case seismic::ModificationBranch::One:
        out.push_back("N = 1   (T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ModificationBranch::Rising:
        out.push_back("N = 1 + " + FormatShortest(n.rise) + " / (" + end
            + " - Ts) × (T - Ts) = 1 + " + FormatShortest(n.rise) + " / (" + end + " - " + Ts
            + ") × (" + T + " - " + Ts + ") = " + shown("N") + "   (Ts < T < " + end + ")");
        break;
    case seismic::ModificationBranch::Cap:
        // Past the end period the line gives only the sheet's N, with no derivation.
        out.push_back("N = " + shown("N") + "   (T ≥ " + end + ")");
        break;
    }
    out.push_back("B = N × B1 = " + shown("N") + " × " + shown("B1") + " = " + shown("B"));
    const std::string A = FormatShortest(site.A);
    const std::string I = FormatShortest(site.I);
    // The C line shows beforeMinimum through ShownC, because the sheet's own C row may already
    // hold Cmin.
    out.push_back("C = A × B × I / Ru = " + A + " × " + shown("B") + " × " + I + " / "
        + FormatShortest(system.Ru) + " = " + ShownC(beforeMinimum));
    out.push_back("Cmin = " + FormatShortest(seismic::kMinimumCoefficientFactor)
        + " × A × I = " + FormatShortest(seismic::kMinimumCoefficientFactor) + " × " + A + " × " + I
        + " = " + shown("Cmin"));
    // The floor line appears only when the raw C fell below Cmin. The comparison is made in double
    // on unrounded values, so it follows the calculation, not the shown digits.
    if (static_cast<double>(beforeMinimum) < c.Cmin)
        out.push_back("C = " + ShownC(beforeMinimum) + " < Cmin : C = Cmin = " + shown("C"));
    out.push_back(
        "V = C × W = " + shown("C") + " × " + FormatShortest(W) + " = " + shown("V") + " ton");
    switch (seismic::DistributionExponentBranch(period)) {
    case seismic::ExponentBranch::One:
        out.push_back("K = 1   (T < " + FormatShortest(seismic::kExponentLinearFrom) + ")");
        break;
    case seismic::ExponentBranch::Linear:
        out.push_back("K = " + FormatShortest(seismic::kExponentSlope) + " × T + "
            + FormatShortest(seismic::kExponentAtZero) + " = "
            + FormatShortest(seismic::kExponentSlope) + " × " + T + " + "
            + FormatShortest(seismic::kExponentAtZero) + " = " + shown("K"));
        break;
    case seismic::ExponentBranch::Two:
        out.push_back("K = 2   (T > " + FormatShortest(seismic::kExponentLinearTo) + ")");
        break;
    }
}

// One direction's formula lines, kept in separate groups so the HTML report can put headings
// between them, while SheetFormulas simply concatenates them.
struct DirectionFormulas
{
    std::vector<std::string> period; // T and 1.25 T
    std::string designCase; // the comparison that chose the design period; empty without T(Etabs)
    std::vector<std::string> design;
    std::vector<std::string> drift;
};

// direction indexes both result.directions and texts, so it must be below kSheetDirections.
DirectionFormulas FormulasOf(const SheetResult &result, const SheetTexts &texts, int direction)
{
    const auto slot = static_cast<std::size_t>(direction);
    const SheetDirectionResult &d = result.directions[slot];
    const SheetDirectionTexts &t = texts[slot];
    DirectionFormulas f;
    const std::string T = Value(t.periods, "T");
    const std::string T125 = Value(t.periods, "T125");
    // H gets three decimals, as in the report's input section, so the period line repeats the
    // height the reader saw there.
    const std::string H = FormatRounded(result.H, 3);
    // With no period-formula system there is no formula to expand, and the line only repeats the
    // sheet's T.
    if (d.periodSystem) {
        const seismic::PeriodFormula formula
            = seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem));
        const std::string coefficient = FormatShortest(formula.coefficient);
        const std::string exponent = FormatShortest(formula.exponent);
        // Only formulas flagged infill multiply by the infill factor f; the others leave it out of
        // the line entirely.
        if (formula.infill)
            f.period.push_back("T = " + coefficient + " × H^" + exponent + " × f = " + coefficient
                + " × " + H + "^" + exponent + " × " + FormatShortest(result.infillFactor) + " = "
                + T);
        else
            f.period.push_back("T = " + coefficient + " × H^" + exponent + " = " + coefficient
                + " × " + H + "^" + exponent + " = " + T);
    } else {
        f.period.push_back("T = " + T);
    }
    const std::string increase = FormatShortest(seismic::kIncrease);
    // The increase line always appears, whatever the design case: kIncrease times the shown T, set
    // against the sheet's T125 text.
    f.period.push_back(increase + "T = " + increase + " × " + T + " = " + T125);
    const std::string Tetabs = Value(t.periods, "Tetabs");
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    // AsChosen leaves designCase empty, and both SheetFormulas and the report test for that
    // emptiness to leave the comparison out. The other cases spell their comparison with the texts
    // from ComparedPeriodsOf.
    switch (d.designCase) {
    case DesignPeriodCase::AsChosen:
        break;
    case DesignPeriodCase::Increased:
        f.designCase = "T(Etabs) = " + compared.Tetabs + " ≥ 1.25T = " + compared.T125;
        break;
    case DesignPeriodCase::Analytical:
        f.designCase = "T = " + compared.T + " ≤ T(Etabs) = " + compared.Tetabs
            + " < 1.25T = " + compared.T125;
        break;
    case DesignPeriodCase::Empirical:
        f.designCase = "T(Etabs) = " + compared.Tetabs + " < T = " + compared.T;
        break;
    }
    // The design lines use the empirical site and system at d.designT, whose shown text is the
    // "Tdesign" row. Their keys carry no prefix.
    AppendCoefficientFormulas(f.design, d.designT, Value(t.periods, "Tdesign"), d.empirical.site,
        d.empirical.system, result.W, d.design, d.designCBeforeMinimum, t.design, "");
    // Drift lines exist only when an analytical period was given, and they are evaluated at that
    // period, shown as "Tetabs". driftCBeforeMinimum is dereferenced without a check, so it must
    // be set whenever drift is.
    if (d.drift)
        AppendCoefficientFormulas(f.drift, d.drift->T, Tetabs, d.drift->site, d.drift->system,
            result.W, d.drift->coefficients, *d.driftCBeforeMinimum, t.drift, "drift");
    return f;
}

// Appends paragraphs to html_ in call order. Done wraps them in a UTF-8 page and may be called at
// any time, since it clears nothing. Persian inserts text as given, while Heading, Formula and
// Labelled escape their text themselves.
class Html
{
public:
    // A Persian paragraph; `text` is HTML already.
    void Persian(const std::string &text, const char *style = "")
    {
        // style is placed inside the style attribute as is, so callers pass only fixed CSS.
        html_ += std::string("<p dir=\"rtl\" align=\"right\" style=\"margin-top:2px; "
                             "margin-bottom:2px; ")
            + style + "\">" + text + "</p>\n";
    }
    void Heading(const std::string &text, int size, bool centred = false)
    {
        html_ += "<p dir=\"rtl\" align=\"" + std::string(centred ? "center" : "right")
            + "\" style=\"margin-top:10px; margin-bottom:4px; font-size:" + std::to_string(size)
            + "pt; font-weight:bold; color:#0d47a1;\">" + Escaped(text) + "</p>\n";
    }
    void Formula(const std::string &text)
    {
        // Formulas run left to right but are aligned right. pre-wrap keeps the runs of blanks that
        // separate values on one line.
        html_ += "<p dir=\"ltr\" align=\"right\" style=\"margin-top:1px; margin-bottom:1px; "
                 "font-family:arial; font-size:10pt; white-space:pre-wrap;\">"
            + Escaped(text) + "</p>\n";
    }
    void Labelled(std::string_view label, const std::string &value)
    {
        Persian("<b>" + Escaped(label) + ":</b> " + Escaped(value));
    }
    std::string Done() const
    {
        return "<html><head><meta charset=\"utf-8\"></head>"
               "<body style=\"font-family:nazanin; font-size:11pt;\">\n"
            + html_ + "</body></html>\n";
    }

private:
    std::string html_;
};

} // namespace

// Keeps the report's order: period lines, the design-period comparison if there is one, the design
// lines, then the drift lines.
std::vector<std::string> SheetFormulas(
    const SheetResult &result, const SheetTexts &texts, int direction)
{
    DirectionFormulas f = FormulasOf(result, texts, direction);
    std::vector<std::string> all = f.period;
    if (!f.designCase.empty())
        all.push_back(f.designCase);
    all.insert(all.end(), f.design.begin(), f.design.end());
    all.insert(all.end(), f.drift.begin(), f.drift.end());
    return all;
}

std::string SheetReportHtml(const SheetInputs &in, const SheetResult &result,
    const SheetTexts &texts, const SheetReportFacts &facts)
{
    Html page;
    page.Heading("برگه محاسبات ضرایب زلزله ساختمان در دو جهت X و Y", 16, true);
    // The text is escaped here because Persian inserts its argument as raw HTML.
    page.Persian(
        Escaped(
            "آیین‌نامه طراحی ساختمان‌ها در برابر زلزله، استاندارد 2800 ایران، "
            "ویرایش چهارم"),
        "text-align:center;");
    page.Labelled("نرم‌افزار", facts.program);
    page.Labelled("تاریخ", facts.date);
    if (!facts.project.empty())
        page.Labelled("پرونده پروژه", facts.project);
    // A plan checker who recomputes a line from the rounded numbers in it may differ in the last
    // digit: B1 is shown with five decimals from a period shown with three.
    page.Persian(Escaped("در رابطه‌ها اعداد همان‌گونه که در برگه نمایش داده شده‌اند (گرد شده) "
                         "جای‌گذاری شده‌اند؛ هر نتیجه از مقادیر گرد نشده محاسبه شده است، از این رو "
                         "ممکن است در رقم آخر با محاسبه دستی از اعداد گرد شده اندکی تفاوت داشته "
                         "باشد."));

    page.Heading("ورودی‌ها", 13);
    page.Labelled("ارتفاع ساختمان از تراز پایه", "H = " + FormatRounded(result.H, 3) + " m");
    page.Labelled("وزن ساختمان", "W = " + FormatShortest(result.W) + " ton");
    // Each list is indexed by the raw input choice, so a missing or out-of-range choice prints the
    // "not chosen" text.
    page.Labelled("پهنه لرزه‌خیزی", Chosen(seismic::kHazardZoneTexts, in.zone));
    if (!facts.town.empty())
        page.Labelled("شهر محل ساختمان", facts.town);
    page.Labelled("نسبت شتاب مبنای طرح", "A = " + FormatShortest(result.site.A));
    page.Labelled("نوع پهنه برای ضریب N", Chosen(seismic::kHazardClassTexts, in.hazardClass));
    page.Labelled("نوع زمین", Chosen(seismic::kSoilTypeTexts, in.soil));
    const seismic::SoilParameters &soil = result.site.soil;
    page.Formula("T0 = " + FormatShortest(soil.T0) + " s    Ts = " + FormatShortest(soil.Ts)
        + " s    S = " + FormatShortest(soil.S) + "    S0 = " + FormatShortest(soil.S0));
    page.Labelled("گروه اهمیت ساختمان", Chosen(seismic::kImportanceGroupTexts, in.importance));
    page.Formula("I = " + FormatShortest(result.site.I));
    page.Labelled(
        "آیا میانقاب برای حرکت سازه مانع ایجاد می‌کند",
        Chosen(seismic::kInfillTexts, in.infill));
    page.Formula("f = " + FormatShortest(result.infillFactor));
    // U+200E, the left-to-right mark, keeps the parenthesised T(Etabs) the right way round at the
    // end of a right-to-left label.
    page.Labelled("افزایش 25 درصد زمان تناوب تجربی، بدون T(Etabs)\u200E",
        Chosen(seismic::kIncreaseTexts, in.increase));
    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const std::string name(kSheetDirectionNames[slot]);
        const SheetDirectionInputs &d = in.directions[slot];
        page.Labelled("سیستم ساختمان برای زمان تناوب تجربی، جهت " + name,
            Chosen(seismic::kPeriodSystemTexts, d.periodSystem));
        // SystemEntries builds a fresh array on each call. The span Chosen receives over that
        // temporary stays valid only for the call.
        page.Labelled("سیستم مقاوم در برابر نیروهای جانبی، جهت " + name,
            Chosen(SystemEntries(), d.lateralSystem));
        const auto &drift = result.directions[slot].drift;
        page.Labelled("زمان تناوب تحلیلی، جهت " + name,
            drift ? "T(Etabs) = " + FormatRounded(drift->T, 4) + " s" : "داده نشده");
    }

    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const SheetDirectionResult &d = result.directions[slot];
        const SheetDirectionTexts &t = texts[slot];
        const DirectionFormulas f = FormulasOf(result, texts, index);
        page.Heading("محاسبات جهت " + t.name, 14);

        page.Heading("زمان تناوب تجربی", 12);
        // No system gives a note that the default period was used. A system whose formula ignores
        // infill gives a note saying so. Infill systems get no note, since their formula line
        // shows f.
        if (!d.periodSystem)
            page.Persian(Escaped("سیستم ساختمان برای زمان تناوب تجربی برگزیده نشده است؛ مانند "
                                 "محاسبه‌گر زمان تناوب تجربی، T = "
                + FormatShortest(kPeriodWithoutSystem) + " ثانیه به کار رفت."));
        else if (!seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem))
                      .infill)
            page.Persian(Escaped("میانقاب در زمان تناوب تجربی این سیستم اثری ندارد."));
        for (const std::string &line : f.period)
            page.Formula(line);

        page.Heading("زمان تناوب طرح", 12);
        // t.designCase is the sheet's prose, while f.designCase is the numeric comparison, which
        // is absent for AsChosen.
        page.Persian(Escaped(t.designCase));
        if (!f.designCase.empty())
            page.Formula(f.designCase);

        page.Heading(
            "ضرایب طرح در زمان تناوب طرح T = " + Value(t.periods, "Tdesign") + " ثانیه", 12);
        page.Labelled("سیستم مقاوم جانبی", Chosen(SystemEntries(), d.lateralSystem));
        page.Formula("Ru = " + Value(t.design, "Ru") + "    Ω0 = " + Value(t.design, "Omega0")
            + "    Cd = " + Value(t.design, "Cd") + "    Hmax = " + Value(t.design, "Hmax"));
        for (const std::string &line : f.design)
            page.Formula(line);

        // The drift heading and lines appear only for a direction with an analytical period,
        // matching FormulasOf, which leaves f.drift empty otherwise.
        if (d.drift) {
            page.Heading("ضرایب برای کنترل تغییر مکان جانبی در T = T(Etabs) = "
                    + Value(t.periods, "Tetabs") + " ثانیه",
                12);
            for (const std::string &line : f.drift)
                page.Formula(line);
        }

        page.Heading("کنترل‌ها", 12);
        for (const std::string &check : t.checks)
            page.Persian("• " + Escaped(check));
    }

    // One load-pattern line per direction with the design C and K, then a "-drift" line for each
    // direction whose drift rows are not empty.
    page.Heading("الگوهای بار زلزله برای ETABS", 13);
    for (const SheetDirectionTexts &t : texts)
        page.Formula(
            "E" + t.name + "   C = " + Value(t.design, "C") + "   K = " + Value(t.design, "K"));
    for (const SheetDirectionTexts &t : texts)
        if (!t.drift.empty())
            page.Formula("E" + t.name + "-drift   C = " + Value(t.drift, "driftC")
                + "   K = " + Value(t.drift, "driftK"));
    page.Persian(
        Escaped(
            "نتایج را پیش از به کار بردن در طراحی با متن آیین‌نامه بسنجید."),
        "margin-top:12px; color:#616161;");
    return page.Done();
}

} // namespace calculators
