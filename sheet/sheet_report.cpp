#include "sheet/sheet_report.h"

#include <algorithm>
#include <span>

#include "calculators/list_texts.h"
#include "seismic/seismic.h"
#include "seismic/shown.h"

namespace sheet {

using calculators::Coefficients;
using calculators::Site;
using seismic::ShownC;
using seismic::ShownFactor;
namespace {

// Left-to-right isolate: a list entry keeps the paragraph order in which the windows show it,
// whatever the sentence around it.
constexpr std::string_view kIsolateLeftToRight = "\u2066";
constexpr std::string_view kPopIsolate = "\u2069";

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
    for (const char c : text) {
        if (c == ' ') {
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
    if (!choice || *choice < 0 || static_cast<std::size_t>(*choice) >= entries.size())
        return "برگزیده نشده";
    return Entry(entries[static_cast<std::size_t>(*choice)]);
}

// The spectrum and coefficients at one period, `T` as the sheet shows that period; `set` names
// the sheet's quantities of that set in `t`.
void AppendCoefficientFormulas(std::vector<std::string> &out, float period, const std::string &T,
    const Site &site, const seismic::LateralSystem &system, float W, const Coefficients &c,
    float beforeMinimum, const SheetDirectionTexts &t, const CoefficientQuantities &set)
{
    const auto shown = [&t, &set](auto member) { return t.Shown(set.*member); };
    const seismic::SoilParameters &soil = site.soil;
    const std::string T0 = ShownFactor(soil.T0);
    const std::string Ts = ShownFactor(soil.Ts);
    const std::string S = ShownFactor(soil.S);
    const std::string S0 = ShownFactor(soil.S0);
    switch (seismic::ShapeFactorBranch(period, soil)) {
    case seismic::ShapeBranch::Rising:
        out.push_back("B1 = S0 + (S - S0 + 1) × T / T0 = " + S0 + " + (" + S + " - " + S0
            + " + 1) × " + T + " / " + T0 + " = " + shown(&CoefficientQuantities::B1)
            + "   (0 ≤ T ≤ T0)");
        break;
    case seismic::ShapeBranch::Plateau:
        out.push_back("B1 = S + 1 = " + S + " + 1 = " + shown(&CoefficientQuantities::B1)
            + "   (T0 = " + T0 + " < T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ShapeBranch::Descending:
        out.push_back("B1 = (S + 1) × Ts / T = (" + S + " + 1) × " + Ts + " / " + T + " = "
            + shown(&CoefficientQuantities::B1) + "   (T > Ts = " + Ts + ")");
        break;
    }
    const seismic::ModificationConstants n = seismic::ModificationConstantsFor(site.hazardClass);
    const std::string end = ShownFactor(seismic::kModificationEnd);
    switch (seismic::ModificationFactorBranch(period, soil.Ts)) {
    case seismic::ModificationBranch::One:
        out.push_back("N = 1   (T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ModificationBranch::Rising:
        out.push_back("N = 1 + " + ShownFactor(n.rise) + " / (" + end + " - Ts) × (T - Ts) = 1 + "
            + ShownFactor(n.rise) + " / (" + end + " - " + Ts + ") × (" + T + " - " + Ts
            + ") = " + shown(&CoefficientQuantities::N) + "   (Ts < T < " + end + ")");
        break;
    case seismic::ModificationBranch::Cap:
        out.push_back("N = " + shown(&CoefficientQuantities::N) + "   (T ≥ " + end + ")");
        break;
    }
    out.push_back("B = N × B1 = " + shown(&CoefficientQuantities::N) + " × "
        + shown(&CoefficientQuantities::B1) + " = " + shown(&CoefficientQuantities::B));
    const std::string A = ShownFactor(site.A);
    const std::string I = ShownFactor(site.I);
    out.push_back("C = A × B × I / Ru = " + A + " × " + shown(&CoefficientQuantities::B) + " × " + I
        + " / " + ShownFactor(system.Ru) + " = " + ShownC(beforeMinimum));
    out.push_back("Cmin = " + ShownFactor(seismic::kMinimumCoefficientFactor)
        + " × A × I = " + ShownFactor(seismic::kMinimumCoefficientFactor) + " × " + A + " × " + I
        + " = " + shown(&CoefficientQuantities::Cmin));
    if (static_cast<double>(beforeMinimum) < c.Cmin)
        out.push_back("C = " + ShownC(beforeMinimum)
            + " < Cmin : C = Cmin = " + shown(&CoefficientQuantities::C));
    out.push_back("V = C × W = " + shown(&CoefficientQuantities::C) + " × " + ShownFactor(W) + " = "
        + shown(&CoefficientQuantities::V) + " ton");
    switch (seismic::DistributionExponentBranch(period)) {
    case seismic::ExponentBranch::One:
        out.push_back("K = 1   (T < " + ShownFactor(seismic::kExponentLinearFrom) + ")");
        break;
    case seismic::ExponentBranch::Linear:
        out.push_back("K = " + ShownFactor(seismic::kExponentSlope) + " × T + "
            + ShownFactor(seismic::kExponentAtZero) + " = " + ShownFactor(seismic::kExponentSlope)
            + " × " + T + " + " + ShownFactor(seismic::kExponentAtZero) + " = "
            + shown(&CoefficientQuantities::K));
        break;
    case seismic::ExponentBranch::Two:
        out.push_back("K = 2   (T > " + ShownFactor(seismic::kExponentLinearTo) + ")");
        break;
    }
}

struct DirectionFormulas
{
    std::vector<std::string> period; // T and 1.25 T
    std::string designCase; // the comparison that chose the design period; empty without T(Etabs)
    std::vector<std::string> design;
    std::vector<std::string> drift;
};

DirectionFormulas FormulasOf(const SheetResult &result, const SheetTexts &texts, int direction)
{
    const auto slot = static_cast<std::size_t>(direction);
    const SheetDirectionResult &d = result.directions[slot];
    const SheetDirectionTexts &t = texts[slot];
    DirectionFormulas f;
    const std::string T = t.Shown(Quantity::T);
    const std::string T125 = t.Shown(Quantity::T125);
    const std::string H = seismic::ShownHeight(result.H);
    if (d.periodSystem) {
        const seismic::PeriodFormula formula
            = seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem));
        const std::string coefficient = ShownFactor(formula.coefficient);
        const std::string exponent = ShownFactor(formula.exponent);
        if (formula.infill)
            f.period.push_back("T = " + coefficient + " × H^" + exponent + " × f = " + coefficient
                + " × " + H + "^" + exponent + " × " + ShownFactor(result.infillFactor) + " = "
                + T);
        else
            f.period.push_back("T = " + coefficient + " × H^" + exponent + " = " + coefficient
                + " × " + H + "^" + exponent + " = " + T);
    } else {
        f.period.push_back("T = " + T);
    }
    const std::string increase = ShownFactor(seismic::kIncrease);
    f.period.push_back(increase + "T = " + increase + " × " + T + " = " + T125);
    const std::string Tetabs = t.Shown(Quantity::Tetabs);
    const ComparedPeriods compared = ComparedPeriodsOf(d);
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
    AppendCoefficientFormulas(f.design, d.designT, t.Shown(Quantity::Tdesign), d.empirical.site,
        d.empirical.system, result.W, d.design, d.designCBeforeMinimum, t, kDesignSet);
    if (d.drift)
        AppendCoefficientFormulas(f.drift, d.drift->T, Tetabs, d.drift->site, d.drift->system,
            result.W, d.drift->coefficients, *d.driftCBeforeMinimum, t, kDriftSet);
    return f;
}

class Html
{
public:
    // A Persian paragraph; `text` is HTML already.
    void Persian(const std::string &text, const char *style = "")
    {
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
    page.Persian(Escaped(
        "در رابطه‌ها اعداد همان‌گونه که در برگه نمایش داده شده‌اند (گرد شده) "
        "جای‌گذاری شده‌اند؛ هر نتیجه از مقادیر گرد نشده محاسبه شده است، از این رو "
        "ممکن است در رقم آخر با محاسبه دستی از اعداد گرد شده اندکی تفاوت داشته "
        "باشد."));

    page.Heading("ورودی‌ها", 13);
    page.Labelled("ارتفاع ساختمان از تراز پایه", "H = " + seismic::ShownHeight(result.H) + " m");
    page.Labelled("وزن ساختمان", "W = " + ShownFactor(result.W) + " ton");
    page.Labelled("پهنه لرزه‌خیزی", Chosen(seismic::kHazardZoneTexts, in.site.zone));
    if (!facts.town.empty())
        page.Labelled("شهر محل ساختمان", facts.town);
    page.Labelled("نسبت شتاب مبنای طرح", "A = " + ShownFactor(result.site.A));
    page.Labelled("نوع پهنه برای ضریب N", Chosen(seismic::kHazardClassTexts, in.site.hazardClass));
    page.Labelled("نوع زمین", Chosen(seismic::kSoilTypeTexts, in.site.soil));
    const seismic::SoilParameters &soil = result.site.soil;
    page.Formula("T0 = " + ShownFactor(soil.T0) + " s    Ts = " + ShownFactor(soil.Ts)
        + " s    S = " + ShownFactor(soil.S) + "    S0 = " + ShownFactor(soil.S0));
    page.Labelled("گروه اهمیت ساختمان", Chosen(seismic::kImportanceGroupTexts, in.site.importance));
    page.Formula("I = " + ShownFactor(result.site.I));
    page.Labelled(
        "آیا میانقاب برای حرکت سازه مانع ایجاد می‌کند",
        Chosen(seismic::kInfillTexts, in.infill));
    page.Formula("f = " + ShownFactor(result.infillFactor));
    page.Labelled("افزایش 25 درصد زمان تناوب تجربی، بدون T(Etabs)\u200E",
        Chosen(seismic::kIncreaseTexts, in.increase));
    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const std::string name(kSheetDirectionNames[slot]);
        const SheetDirectionInputs &d = in.directions[slot];
        page.Labelled("سیستم ساختمان برای زمان تناوب تجربی، جهت " + name,
            Chosen(seismic::kPeriodSystemTexts, d.periodSystem));
        page.Labelled("سیستم مقاوم در برابر نیروهای جانبی، جهت " + name,
            Chosen(calculators::SystemEntries(), d.lateralSystem));
        const auto &drift = result.directions[slot].drift;
        page.Labelled("زمان تناوب تحلیلی، جهت " + name,
            drift ? "T(Etabs) = " + seismic::ShownAnalyticalPeriod(drift->T) + " s" : "داده نشده");
    }

    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const SheetDirectionResult &d = result.directions[slot];
        const SheetDirectionTexts &t = texts[slot];
        const DirectionFormulas f = FormulasOf(result, texts, index);
        page.Heading("محاسبات جهت " + t.name, 14);

        page.Heading("زمان تناوب تجربی", 12);
        if (!d.periodSystem)
            page.Persian(Escaped("سیستم ساختمان برای زمان تناوب تجربی برگزیده نشده است؛ مانند "
                                 "محاسبه‌گر زمان تناوب تجربی، T = "
                + ShownFactor(calculators::kPeriodWithoutSystem) + " ثانیه به کار رفت."));
        else if (!seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem))
                      .infill)
            page.Persian(Escaped("میانقاب در زمان تناوب تجربی این سیستم اثری ندارد."));
        for (const std::string &line : f.period)
            page.Formula(line);

        page.Heading("زمان تناوب طرح", 12);
        page.Persian(Escaped(t.designCase));
        if (!f.designCase.empty())
            page.Formula(f.designCase);

        page.Heading(
            "ضرایب طرح در زمان تناوب طرح T = " + t.Shown(Quantity::Tdesign) + " ثانیه", 12);
        page.Labelled("سیستم مقاوم جانبی", Chosen(calculators::SystemEntries(), d.lateralSystem));
        page.Formula("Ru = " + t.Shown(Quantity::Ru) + "    Ω0 = " + t.Shown(Quantity::Omega0)
            + "    Cd = " + t.Shown(Quantity::Cd) + "    Hmax = " + t.Shown(Quantity::Hmax));
        for (const std::string &line : f.design)
            page.Formula(line);

        if (d.drift) {
            page.Heading("ضرایب برای کنترل تغییر مکان جانبی در T = T(Etabs) = "
                    + t.Shown(Quantity::Tetabs) + " ثانیه",
                12);
            for (const std::string &line : f.drift)
                page.Formula(line);
        }

        page.Heading("کنترل‌ها", 12);
        for (const std::string &check : t.checks)
            page.Persian("• " + Escaped(check));
    }

    page.Heading("الگوهای بار زلزله برای ETABS", 13);
    for (const SheetDirectionTexts &t : texts)
        page.Formula(
            "E" + t.name + "   C = " + t.Shown(Quantity::C) + "   K = " + t.Shown(Quantity::K));
    for (const SheetDirectionTexts &t : texts)
        if (t[Quantity::DriftC])
            page.Formula("E" + t.name + "-drift   C = " + t.Shown(Quantity::DriftC)
                + "   K = " + t.Shown(Quantity::DriftK));
    page.Persian(
        Escaped(
            "نتایج را پیش از به کار بردن در طراحی با متن آیین‌نامه بسنجید."),
        "margin-top:12px; color:#616161;");
    return page.Done();
}

} // namespace sheet
