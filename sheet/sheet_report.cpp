/*
 * Turns the building sheet's inputs, results and shown texts into the calculation report and its
 * summary table. FormulasOf builds one direction's formula lines from the shown texts: the
 * empirical period, the comparison that picked the design period, and the design and drift
 * coefficient sets. SheetReport places those lines in sections through Writer, keeping each group
 * on one page. SheetFormulas lists the same lines in the same order without placing them. Numbers
 * in the lines come from SheetDirectionTexts::Shown or the seismic Shown helpers, so the report
 * shows the sheet's own digits.
 */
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

using reports::Ltr;
using reports::Persian;
using reports::Rtl;

// A list entry without the blanks that placed it in its list, in the left-to-right paragraph
// order in which the windows show it, whatever the sentence around it.
reports::Span Entry(std::string_view text)
{
    // Blank runs shrink to one space, and leading and trailing blanks are dropped. For "  a   b
    // ": the leading blanks find out empty and set nothing, "a" is added, the next blanks set
    // blank, "b" brings one space before it, and the trailing blanks are never written, giving "a
    // b".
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
    return Ltr(out);
}

reports::Text Chosen(std::span<const std::string_view> entries, std::optional<int> choice)
{
    // A missing choice, a negative one or one past the list (choice 5 of five entries) all read as
    // not chosen, never as an entry.
    if (!choice || *choice < 0 || static_cast<std::size_t>(*choice) >= entries.size())
        return Persian("برگزیده نشده");
    return { Entry(entries[static_cast<std::size_t>(*choice)]) };
}

// Formulas that stand together on a page: the spectrum's three, the coefficient with its
// minimum, the base shear, the exponent.
using FormulaGroups = std::vector<std::vector<std::string>>;

// The spectrum and coefficients at one period, `T` as the sheet shows that period; `set` names
// the sheet's quantities of that set in `t`.
void AppendCoefficientFormulas(FormulaGroups &out, float period, const std::string &T,
    const Site &site, const seismic::LateralSystem &system, float W, const Coefficients &c,
    float beforeMinimum, const SheetDirectionTexts &t, const CoefficientQuantities &set)
{
    // Takes a pointer to a member of CoefficientQuantities, so the same formula text serves the
    // design set and the drift set: set picks which Quantity, and t gives its shown text.
    const auto shown = [&t, &set](auto member) { return t.Shown(set.*member); };
    const seismic::SoilParameters &soil = site.soil;
    // First group: the spectrum's B1, N and B, which the report keeps together.
    out.emplace_back();
    const std::string T0 = ShownFactor(soil.T0);
    const std::string Ts = ShownFactor(soil.Ts);
    const std::string S = ShownFactor(soil.S);
    const std::string S0 = ShownFactor(soil.S0);
    // The branch comes from the period and the soil, and the condition printed after each formula
    // matches the branch taken, so the reader sees why that form applies.
    switch (seismic::ShapeFactorBranch(period, soil)) {
    case seismic::ShapeBranch::Rising:
        out.back().push_back("B1 = S0 + (S - S0 + 1) × T / T0 = " + S0 + " + (" + S + " - " + S0
            + " + 1) × " + T + " / " + T0 + " = " + shown(&CoefficientQuantities::B1)
            + "   (0 ≤ T ≤ T0)");
        break;
    case seismic::ShapeBranch::Plateau:
        out.back().push_back("B1 = S + 1 = " + S + " + 1 = " + shown(&CoefficientQuantities::B1)
            + "   (T0 = " + T0 + " < T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ShapeBranch::Descending:
        out.back().push_back("B1 = (S + 1) × Ts / T = (" + S + " + 1) × " + Ts + " / " + T + " = "
            + shown(&CoefficientQuantities::B1) + "   (T > Ts = " + Ts + ")");
        break;
    }
    // The constants depend on the hazard class; only the Rising branch prints n.rise.
    const seismic::ModificationConstants n = seismic::ModificationConstantsFor(site.hazardClass);
    const std::string end = ShownFactor(seismic::kModificationEnd);
    switch (seismic::ModificationFactorBranch(period, soil.Ts)) {
    case seismic::ModificationBranch::One:
        out.back().push_back("N = 1   (T ≤ Ts = " + Ts + ")");
        break;
    case seismic::ModificationBranch::Rising:
        out.back().push_back("N = 1 + " + ShownFactor(n.rise) + " / (" + end
            + " - Ts) × (T - Ts) = 1 + " + ShownFactor(n.rise) + " / (" + end + " - " + Ts + ") × ("
            + T + " - " + Ts + ") = " + shown(&CoefficientQuantities::N) + "   (Ts < T < " + end
            + ")");
        break;
    case seismic::ModificationBranch::Cap:
        out.back().push_back("N = " + shown(&CoefficientQuantities::N) + "   (T ≥ " + end + ")");
        break;
    }
    // B is written with the shown N and B1, not recomputed here.
    out.back().push_back("B = N × B1 = " + shown(&CoefficientQuantities::N) + " × "
        + shown(&CoefficientQuantities::B1) + " = " + shown(&CoefficientQuantities::B));
    // Second group: C before the minimum, Cmin and, where it applies, the replacement of C by
    // Cmin.
    out.emplace_back();
    const std::string A = ShownFactor(site.A);
    const std::string I = ShownFactor(site.I);
    // The computed C is printed from beforeMinimum, because the shown C is the value after the
    // minimum.
    out.back().push_back("C = A × B × I / Ru = " + A + " × " + shown(&CoefficientQuantities::B)
        + " × " + I + " / " + ShownFactor(system.Ru) + " = " + ShownC(beforeMinimum));
    out.back().push_back("Cmin = " + ShownFactor(seismic::kMinimumCoefficientFactor)
        + " × A × I = " + ShownFactor(seismic::kMinimumCoefficientFactor) + " × " + A + " × " + I
        + " = " + shown(&CoefficientQuantities::Cmin));
    // The replacement line appears only when the raw coefficient falls below Cmin, compared as
    // double. With 0.08 against a Cmin of 0.1, the line reads "C = 0.08 < Cmin : C = Cmin = 0.1".
    if (static_cast<double>(beforeMinimum) < c.Cmin)
        out.back().push_back("C = " + ShownC(beforeMinimum)
            + " < Cmin : C = Cmin = " + shown(&CoefficientQuantities::C));
    // Third group: the base shear, from the final C and the weight W in tons.
    out.emplace_back();
    out.back().push_back("V = C × W = " + shown(&CoefficientQuantities::C) + " × " + ShownFactor(W)
        + " = " + shown(&CoefficientQuantities::V) + " ton");
    // Fourth group: the height-distribution exponent K.
    out.emplace_back();
    // K is 1 below kExponentLinearFrom, 2 above kExponentLinearTo, and linear in T between them.
    switch (seismic::DistributionExponentBranch(period)) {
    case seismic::ExponentBranch::One:
        out.back().push_back("K = 1   (T < " + ShownFactor(seismic::kExponentLinearFrom) + ")");
        break;
    case seismic::ExponentBranch::Linear:
        out.back().push_back("K = " + ShownFactor(seismic::kExponentSlope) + " × T + "
            + ShownFactor(seismic::kExponentAtZero) + " = " + ShownFactor(seismic::kExponentSlope)
            + " × " + T + " + " + ShownFactor(seismic::kExponentAtZero) + " = "
            + shown(&CoefficientQuantities::K));
        break;
    case seismic::ExponentBranch::Two:
        out.back().push_back("K = 2   (T > " + ShownFactor(seismic::kExponentLinearTo) + ")");
        break;
    }
}

// One direction's formula lines, split into the groups the report places in separate sections.
struct DirectionFormulas
{
    std::vector<std::string> period; // T and 1.25 T
    std::string designCase; // the comparison that chose the design period; empty without T(Etabs)
    FormulaGroups design;
    FormulaGroups drift; // none without T(Etabs)
};

// direction indexes both result.directions and texts without a check, so it must be a valid slot
// below kSheetDirections.
DirectionFormulas FormulasOf(const SheetResult &result, const SheetTexts &texts, int direction)
{
    const auto slot = static_cast<std::size_t>(direction);
    const SheetDirectionResult &d = result.directions[slot];
    const SheetDirectionTexts &t = texts[slot];
    DirectionFormulas f;
    const std::string T = t.Shown(Quantity::T);
    const std::string T125 = t.Shown(Quantity::T125);
    const std::string H = seismic::ShownHeight(result.H);
    // With a period system chosen, T is written from its formula, and the infill factor f appears
    // only for formulas that use it. Without a system, only the value of T is shown.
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
    // Written as the increase factor times T, for example "1.25T = 1.25 × 0.5 = 0.625".
    f.period.push_back(increase + "T = " + increase + " × " + T + " = " + T125);
    const std::string Tetabs = t.Shown(Quantity::Tetabs);
    const ComparedPeriods compared = ComparedPeriodsOf(d);
    // AsChosen leaves designCase empty, so no comparison line is written. The other three cases
    // write the inequality that chose the design period, from the texts ComparedPeriodsOf gives.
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
    // The design set uses the empirical site and system at the design period, shown as Tdesign.
    AppendCoefficientFormulas(f.design, d.designT, t.Shown(Quantity::Tdesign), d.empirical.site,
        d.empirical.system, result.W, d.design, d.designCBeforeMinimum, t, kDesignSet);
    // The drift set exists only with an analytical period. driftCBeforeMinimum is dereferenced, so
    // it must be set whenever drift is.
    if (d.drift)
        AppendCoefficientFormulas(f.drift, d.drift->T, Tetabs, d.drift->site, d.drift->system,
            result.W, d.drift->coefficients, *d.driftCBeforeMinimum, t, kDriftSet);
    return f;
}

// The document, section by section.
class Writer
{
public:
    // Each Add goes to the last section opened, so a section must be opened before any block is
    // added.
    void Section(reports::Text heading, int level)
    {
        document_.sections.push_back({ std::move(heading), level, {} });
    }
    void Add(reports::Block block) { document_.sections.back().blocks.push_back(std::move(block)); }
    void Paragraph(std::string text) { Add({ reports::Paragraph { Persian(std::move(text)) } }); }
    void Labelled(std::string_view label, reports::Text value)
    {
        Add({ reports::Labelled { std::string(label), std::move(value) } });
    }
    // Blocks that stand together on a page.
    void Together(std::vector<reports::Block> blocks)
    {
        // A single block is added as it is, and an empty list adds nothing. Two or more are
        // wrapped so they stay on one page.
        if (blocks.size() == 1)
            Add(std::move(blocks.front()));
        else if (!blocks.empty())
            Add({ reports::KeepTogether { std::move(blocks) } });
    }
    reports::Document &document() { return document_; }

private:
    reports::Document document_;
};

reports::Block FormulaBlock(std::string text)
{
    return { reports::Formula { std::move(text) } };
}

reports::Block LabelledBlock(std::string_view label, reports::Text value)
{
    return { reports::Labelled { std::string(label), std::move(value) } };
}

// Each group becomes a block kept on one page, one formula per line.
void WriteFormulaGroups(Writer &page, const FormulaGroups &groups)
{
    for (const std::vector<std::string> &group : groups) {
        std::vector<reports::Block> blocks;
        for (const std::string &line : group)
            blocks.push_back(FormulaBlock(line));
        page.Together(std::move(blocks));
    }
}

// A number cell reads left to right, and its flow is left unset.
reports::Cell NumberCell(std::string text)
{
    return { { Ltr(std::move(text)) }, std::nullopt };
}

} // namespace

// The order matches the report: period lines, the design comparison if any, the design groups,
// then the drift groups.
std::vector<std::string> SheetFormulas(
    const SheetResult &result, const SheetTexts &texts, int direction)
{
    DirectionFormulas f = FormulasOf(result, texts, direction);
    std::vector<std::string> all = f.period;
    if (!f.designCase.empty())
        all.push_back(f.designCase);
    // f.drift is empty without T(Etabs), so it adds nothing then.
    for (const FormulaGroups *groups : { &f.design, &f.drift })
        for (const std::vector<std::string> &group : *groups)
            all.insert(all.end(), group.begin(), group.end());
    return all;
}

reports::Table SheetSummary(const SheetTexts &texts, const std::vector<SummaryCheck> &checks)
{
    reports::Table table;
    // The caption column reads right to left and has the widest last field, 2.6 against 1.0 for
    // each direction column.
    table.columns.push_back(
        { Persian("مورد"), reports::Align::Right, reports::Flow::RightToLeft, 2.6 });
    for (const SheetDirectionTexts &t : texts)
        table.columns.push_back(
            { Persian("جهت " + t.name), reports::Align::Centre, reports::Flow::LeftToRight, 1.0 });
    // Six fixed rows of shown quantities. The drift rows take whatever Shown gives for a direction
    // without T(Etabs).
    const std::pair<std::string_view, Quantity> rows[] = {
        { "زمان تناوب طرح به ثانیه", Quantity::Tdesign },
        { "ضریب زلزله C", Quantity::C },
        { "توان توزیع نیرو در ارتفاع K", Quantity::K },
        { "برش پایه V به تن", Quantity::V },
        { "ضریب زلزله C برای کنترل تغییر مکان جانبی", Quantity::DriftC },
        { "توان K برای کنترل تغییر مکان جانبی", Quantity::DriftK },
    };
    for (const auto &[caption, quantity] : rows) {
        reports::TableRow row;
        row.cells.push_back({ Persian(std::string(caption)) });
        for (const SheetDirectionTexts &t : texts)
            row.cells.push_back(NumberCell(t.Shown(quantity)));
        table.rows.push_back(std::move(row));
    }
    // A check not made in a direction shows kSheetNoValue there. The row is emphasised if any
    // direction's verdict is not met.
    for (const SummaryCheck &check : checks) {
        reports::TableRow row;
        row.cells.push_back({ Persian(check.name) });
        for (const std::optional<CheckVerdict> &verdict : check.directions) {
            if (!verdict) {
                row.cells.push_back(NumberCell(std::string(kSheetNoValue)));
                continue;
            }
            // The governing story stays as its own span, followed by the verdict after a Persian
            // comma, and the whole cell reads right to left.
            row.cells.push_back({ { verdict->governing, Rtl("، " + verdict->verdict) },
                reports::Flow::RightToLeft });
            row.emphasised = row.emphasised || !verdict->met;
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

reports::Document SheetReport(const SheetInputs &in, const SheetResult &result,
    const SheetTexts &texts, const SheetReportFacts &facts, const std::vector<SummaryCheck> &checks)
{
    Writer page;
    reports::Document &document = page.document();
    document.title = "برگه محاسبات ضرایب زلزله ساختمان در دو جهت X و Y";
    document.subtitle = {
        "آیین‌نامه طراحی ساختمان‌ها در برابر زلزله، استاندارد 2800 ایران، "
        "ویرایش چهارم"
    };
    // The report is dated the day it is printed unless the engineer dates it.
    reports::ReportCover cover = facts.cover;
    // An empty cover date is filled with the day of printing. A typed date is kept.
    if (cover.date.empty())
        cover.date = facts.date;
    document.cover = cover;

    // An unnamed opening section holds the program and, when the sheet is saved, the project
    // file's name.
    page.Section({}, 1);
    page.Labelled("نرم‌افزار", Persian(facts.program));
    if (!facts.project.empty())
        page.Labelled("پرونده پروژه", { Ltr(facts.project) });

    page.Section(Persian("خلاصه نتایج در دو جهت"), 1);
    // The note tells the reader that the formulas use rounded shown values while results come from
    // unrounded ones, so a hand check can differ in the last digit.
    page.Add({ SheetSummary(texts, checks) });
    // A plan checker who recomputes a line from the rounded numbers in it may differ in the last
    // digit: B1 is shown with five decimals from a period shown with three.
    page.Add({ reports::Note { Persian(
        "در رابطه‌ها اعداد همان‌گونه که در برگه نمایش داده شده‌اند (گرد شده) "
        "جای‌گذاری شده‌اند؛ هر نتیجه از مقادیر گرد نشده محاسبه شده است، از این رو "
        "ممکن است در رقم آخر با محاسبه دستی از اعداد گرد شده اندکی تفاوت داشته "
        "باشد.") } });

    page.Section(Persian("ورودی‌ها"), 1);
    page.Labelled(
        "ارتفاع ساختمان از تراز پایه", { Ltr("H = " + seismic::ShownHeight(result.H) + " m") });
    page.Labelled("وزن ساختمان", { Ltr("W = " + ShownFactor(result.W) + " ton") });
    // Each selection is printed through Chosen, so an unset or out-of-range selection reads as not
    // chosen.
    page.Labelled("پهنه لرزه‌خیزی", Chosen(seismic::kHazardZoneTexts, in.site.zone));
    if (!facts.town.empty())
        page.Labelled("شهر محل ساختمان", Persian(facts.town));
    page.Labelled("نسبت شتاب مبنای طرح", { Ltr("A = " + ShownFactor(result.site.A)) });
    page.Labelled("نوع پهنه برای ضریب N", Chosen(seismic::kHazardClassTexts, in.site.hazardClass));
    const seismic::SoilParameters &soil = result.site.soil;
    page.Together({ LabelledBlock("نوع زمین", Chosen(seismic::kSoilTypeTexts, in.site.soil)),
        FormulaBlock("T0 = " + ShownFactor(soil.T0) + " s    Ts = " + ShownFactor(soil.Ts)
            + " s    S = " + ShownFactor(soil.S) + "    S0 = " + ShownFactor(soil.S0)) });
    page.Together({ LabelledBlock("گروه اهمیت ساختمان",
                        Chosen(seismic::kImportanceGroupTexts, in.site.importance)),
        FormulaBlock("I = " + ShownFactor(result.site.I)) });
    page.Together(
        { LabelledBlock(
              "آیا میانقاب برای حرکت سازه مانع ایجاد می‌کند",
              Chosen(seismic::kInfillTexts, in.infill)),
            FormulaBlock("f = " + ShownFactor(result.infillFactor)) });
    // The left-to-right mark after "T(Etabs)" keeps the closing parenthesis with the Latin text
    // inside the right-to-left label.
    page.Labelled("افزایش 25 درصد زمان تناوب تجربی، بدون T(Etabs)\u200E",
        Chosen(seismic::kIncreaseTexts, in.increase));
    // Each direction's three inputs stand together. The analytical period is printed from
    // drift->T, so a direction without drift reads as not given.
    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const std::string name(kSheetDirectionNames[slot]);
        const SheetDirectionInputs &d = in.directions[slot];
        const auto &drift = result.directions[slot].drift;
        page.Together({ LabelledBlock("سیستم ساختمان برای زمان تناوب تجربی، جهت " + name,
                            Chosen(seismic::kPeriodSystemTexts, d.periodSystem)),
            LabelledBlock("سیستم مقاوم در برابر نیروهای جانبی، جهت " + name,
                Chosen(calculators::SystemEntries(), d.lateralSystem)),
            LabelledBlock("زمان تناوب تحلیلی، جهت " + name,
                drift ? reports::Text { Ltr(
                    "T(Etabs) = " + seismic::ShownAnalyticalPeriod(drift->T) + " s") }
                      : Persian("داده نشده")) });
    }

    // FormulasOf is called again for each direction, so these sections print the same lines
    // SheetFormulas returns.
    for (int index = 0; index < kSheetDirections; ++index) {
        const auto slot = static_cast<std::size_t>(index);
        const SheetDirectionResult &d = result.directions[slot];
        const SheetDirectionTexts &t = texts[slot];
        const DirectionFormulas f = FormulasOf(result, texts, index);
        page.Section(Persian("محاسبات جهت " + t.name), 1);

        page.Section(Persian("زمان تناوب تجربی"), 2);
        std::vector<reports::Block> period;
        // Explains the period used when no system is chosen, or that infill has no effect for this
        // system, before the period formulas.
        if (!d.periodSystem)
            period.push_back({ reports::Paragraph {
                Persian("سیستم ساختمان برای زمان تناوب تجربی برگزیده نشده است؛ مانند "
                        "محاسبه‌گر زمان تناوب تجربی، T = "
                    + ShownFactor(calculators::kPeriodWithoutSystem) + " ثانیه به کار رفت.") } });
        else if (!seismic::PeriodFormulaFor(static_cast<seismic::PeriodSystem>(*d.periodSystem))
                      .infill)
            period.push_back({ reports::Paragraph {
                Persian("میانقاب در زمان تناوب تجربی این سیستم اثری ندارد.") } });
        for (const std::string &line : f.period)
            period.push_back(FormulaBlock(line));
        page.Together(std::move(period));

        page.Section(Persian("زمان تناوب طرح"), 2);
        // The design period section opens with the sheet's text for the case, followed by the
        // comparison formula when there is one.
        std::vector<reports::Block> design { { reports::Paragraph { Persian(t.designCase) } } };
        if (!f.designCase.empty())
            design.push_back(FormulaBlock(f.designCase));
        page.Together(std::move(design));

        // The heading mixes right-to-left words with a left-to-right period, so each part keeps
        // its own direction.
        page.Section({ Rtl("ضرایب طرح در زمان تناوب طرح "),
                         Ltr("T = " + t.Shown(Quantity::Tdesign)), Rtl(" ثانیه") },
            2);
        // The chosen lateral system stays on one page with its Ru, Ω0, Cd and Hmax.
        page.Together({ LabelledBlock("سیستم مقاوم جانبی",
                            Chosen(calculators::SystemEntries(), d.lateralSystem)),
            FormulaBlock("Ru = " + t.Shown(Quantity::Ru) + "    Ω0 = " + t.Shown(Quantity::Omega0)
                + "    Cd = " + t.Shown(Quantity::Cd) + "    Hmax = " + t.Shown(Quantity::Hmax)) });
        WriteFormulaGroups(page, f.design);

        // The drift section is written only when an analytical period was given.
        if (d.drift) {
            page.Section({ Rtl("ضرایب برای کنترل تغییر مکان جانبی در "),
                             Ltr("T = T(Etabs) = " + t.Shown(Quantity::Tetabs)), Rtl(" ثانیه") },
                2);
            WriteFormulaGroups(page, f.drift);
        }

        page.Section(Persian("کنترل‌ها"), 2);
        // The sheet's check texts are printed as bullets, in the order the texts hold them.
        for (const std::string &check : t.checks)
            page.Paragraph("• " + check);
    }

    // One load pattern per direction, and a drift pattern only for directions whose DriftC has a
    // value. All of them stay on one page.
    page.Section(Persian("الگوهای بار زلزله برای ETABS"), 1);
    std::vector<reports::Block> patterns;
    for (const SheetDirectionTexts &t : texts)
        patterns.push_back(FormulaBlock(
            "E" + t.name + "   C = " + t.Shown(Quantity::C) + "   K = " + t.Shown(Quantity::K)));
    for (const SheetDirectionTexts &t : texts)
        if (t[Quantity::DriftC])
            patterns.push_back(FormulaBlock("E" + t.name + "-drift   C = "
                + t.Shown(Quantity::DriftC) + "   K = " + t.Shown(Quantity::DriftK)));
    page.Together(std::move(patterns));
    page.Add({ reports::Note { Persian(
        "نتایج را پیش از به کار بردن در طراحی با متن آیین‌نامه بسنجید.") } });
    // document refers to the Writer's member, so it is moved out to avoid a copy. page is not used
    // after this.
    return std::move(document);
}

} // namespace sheet
