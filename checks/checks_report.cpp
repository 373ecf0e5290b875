/*
 * Turns the computed checks into chapters of the building's report and rows of its summary.
 * ChecksReportSections gets the sentences, tables and formulas from WriteChecks. It builds a
 * level-1 head with a lead paragraph, a table of the source tables and the general notes. It then
 * adds one level-2 section for each check, in a fixed order: periods, drift, torsion, scaling,
 * stability. Every sentence passes through Runs, which splits it into left-to-right and
 * right-to-left pieces. ChecksSummary reduces each check to its worst row per direction: a place,
 * a verdict word and a pass flag.
 */
#include "checks/checks_report.h"

#include <algorithm>

#include "checks/checks_texts.h"
#include "seismic/bidi.h"

namespace checks {
namespace {

using reports::Block;

// The length in characters of the longest word of a text: a column narrower than that would break
// a word.
std::size_t LongestWord(const std::string &text)
{
    // Counts characters, not bytes: a UTF-8 continuation byte (10xxxxxx) is skipped, so a two-byte
    // Persian letter counts once. Only a plain space ends a word. For example, "ab cde" gives 3,
    // and empty text gives 0.
    std::size_t longest = 0, current = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: the same character
        if (c == ' ') {
            current = 0;
            continue;
        }
        // The running word is compared at every character, so no check is needed after the loop
        // for a word that ends the text.
        longest = std::max(longest, ++current);
    }
    return longest;
}

reports::Table TableOf(const TextTable &text)
{
    reports::Table table;
    // Each column's width is the longest word in its header or any of its cells, clamped to 3..16.
    // A cell word of 20 characters therefore gives 16, and a header of "Cd" alone gives 3. Rows
    // shorter than the header are skipped for the columns they lack.
    for (std::size_t column = 0; column < text.columns.size(); ++column) {
        // Each column as wide as its longest word asks, so that words are not broken.
        std::size_t widest = LongestWord(text.columns[column]);
        for (const std::vector<std::string> &cells : text.rows)
            if (column < cells.size())
                widest = std::max(widest, LongestWord(cells[column]));
        table.columns.push_back(
            { Runs(text.columns[column]), reports::Align::Centre, reports::Flow::RightToLeft,
                static_cast<double>(std::clamp<std::size_t>(widest, 3, 16)) });
    }
    // Tables with more than eight columns are marked compact; among the tables written here, drift
    // (14 columns), torsion (13) and scaling (11) are.
    table.compact = text.columns.size() > 8;
    // A row is shaded where its check is not met.
    table.verdictColumn = text.verdict;
    // These are the verdict words that mean a check is not met; torsion's plain irregular class
    // counts here too. The matching is on the text from the same VerdictText functions, so a
    // reworded verdict still matches. A no-value verdict is never shaded.
    const std::string bad[] = { std::string(VerdictText(DriftVerdict::Exceeds)),
        std::string(VerdictText(TorsionClass::Extreme)),
        std::string(VerdictText(TorsionClass::Irregular)),
        std::string(VerdictText(ScalingVerdict::ScaleUp)),
        std::string(VerdictText(StabilityVerdict::Required)),
        std::string(VerdictText(StabilityVerdict::Unstable)) };
    for (const std::vector<std::string> &cells : text.rows) {
        reports::TableRow row;
        for (const std::string &cell : cells)
            row.cells.push_back({ Runs(cell), std::nullopt });
        // The bound check covers a row shorter than the verdict column's index. A table whose
        // verdict is unset is never shaded.
        row.emphasised = text.verdict && *text.verdict < cells.size()
            && std::find(std::begin(bad), std::end(bad), cells[*text.verdict]) != std::end(bad);
        table.rows.push_back(std::move(row));
    }
    return table;
}

reports::Section CheckSection(const CheckTexts &t)
{
    // The blocks go in this order: the clause as a note, then the sentences, the table, and the
    // formulas after a lead-in paragraph.
    reports::Section section { reports::Persian(t.title), 2, {} };
    if (!t.clause.empty())
        section.blocks.push_back({ reports::Note { Runs(t.clause) } });
    for (const std::string &sentence : t.sentences)
        section.blocks.push_back({ reports::Paragraph { Runs(sentence) } });
    // A check with no rows leaves out its table but keeps its sentences. For example, periods
    // without the modal table show only the sentence saying it was not given.
    if (!t.table.rows.empty())
        section.blocks.push_back({ TableOf(t.table) });
    if (!t.formulas.empty()) {
        section.blocks.push_back(
            { reports::Paragraph { reports::Persian("رابطه هر سطر جدول با عددهای آن:") } });
        for (const std::string &formula : t.formulas)
            section.blocks.push_back({ reports::Paragraph { Runs(formula) } });
    }
    return section;
}

} // namespace

// Each run from DirectedRuns becomes an Ltr or Rtl piece, kept in the sentence's order.
reports::Text Runs(const std::string &sentence)
{
    reports::Text text;
    for (const seismic::DirectedRun &run : seismic::DirectedRuns(sentence))
        text.push_back(run.leftToRight ? reports::Ltr(run.text) : reports::Rtl(run.text));
    return text;
}

std::vector<reports::Section> ChecksReportSections(
    const ChecksResult &result, const std::vector<TableUsed> &tables)
{
    // The texts are written once here and shared by the head notes and every check section.
    const ChecksTexts texts = WriteChecks(result);
    reports::Section head { reports::Persian("کنترل‌های پس از تحلیل"), 1, {} };
    head.blocks.push_back({ reports::Paragraph { reports::Persian(
        "این کنترل‌ها از جدول‌های برنامه تحلیل که در این برنامه چسبانده یا خوانده شده‌اند ساخته "
        "شده‌اند. بندهای استاندارد 2800، ویرایش چهارم، همان‌گونه که در این برنامه خوانده شده‌اند "
        "نام برده شده‌اند؛ بندها، رابطه‌ها و حدود را با متن استاندارد بسنجید.") } });
    // This table lists the sources. Its units column goes through Runs because it mixes Latin unit
    // names with Persian words. An empty source is shown as the word for pasted.
    reports::Table used;
    used.columns = { { reports::Persian("جدول"), reports::Align::Centre, reports::Flow::LeftToRight,
                         2.0 },
        { reports::Persian("سطرها"), reports::Align::Centre, reports::Flow::LeftToRight, 0.7 },
        { reports::Persian("یکاها"), reports::Align::Centre, reports::Flow::RightToLeft, 1.4 },
        { reports::Persian("از کجا"), reports::Align::Centre, reports::Flow::LeftToRight, 1.6 } };
    for (const TableUsed &table : tables)
        used.rows.push_back(
            { { { { reports::Ltr(table.name) } }, { { reports::Ltr(std::to_string(table.rows)) } },
                  { Runs(table.units) },
                  { table.source.empty() ? reports::Persian("چسبانده شده")
                                         : reports::Text { reports::Ltr(table.source) } } },
                false });
    // The table of sources is left out when no tables are listed, instead of showing an empty
    // table.
    if (!used.rows.empty())
        head.blocks.push_back({ used });
    for (const std::string &line : texts.general)
        head.blocks.push_back({ reports::Note { Runs(line) } });

    std::vector<reports::Section> sections { std::move(head) };
    // The order of the chapters is fixed here. Pointers avoid copying each CheckTexts.
    for (const CheckTexts *t :
        { &texts.periods, &texts.drift, &texts.torsion, &texts.scaling, &texts.stability })
        sections.push_back(CheckSection(*t));
    return sections;
}

std::vector<reports::Section> ChecksNotMadeSections(const std::string &why)
{
    reports::Section head { reports::Persian("کنترل‌های پس از تحلیل"), 1, {} };
    // The whole sentence goes through Runs because `why` may hold left-to-right pieces such as
    // table or case names.
    head.blocks.push_back(
        { reports::Paragraph { Runs("کنترل‌ها ساخته نشدند: " + why) } });
    return { std::move(head) };
}

std::vector<sheet::SummaryCheck> ChecksSummary(const ChecksResult &result)
{
    std::vector<sheet::SummaryCheck> summary;
    // Gives "Story3 (EX)" for a story with a case, and only the case name when the story is empty.
    const auto where = [](const std::string &story, const std::string &caseName) {
        return reports::Ltr(story.empty() ? caseName : story + " (" + caseName + ")");
    };

    // Drift uses the governing row that the drift result already picked for each direction. A
    // direction with no governing row stays empty. The row passes unless its verdict is Exceeds.
    sheet::SummaryCheck drift { "تغییر مکان جانبی نسبی، بیشینه نسبت به مجاز", {} };
    for (const Direction d : kDirections)
        if (const auto governing = result.drift.governing[Index(d)]) {
            const DriftCheckRow &row = result.drift.rows[*governing];
            drift.directions[Index(d)] = sheet::CheckVerdict { where(row.story, row.caseName),
                std::string(VerdictText(row.verdict)), row.verdict != DriftVerdict::Exceeds };
        }
    summary.push_back(drift);

    // For each direction, the row with the largest ratio wins. Rows without a ratio are skipped,
    // and a tie keeps the earlier row. Only the Regular class passes.
    sheet::SummaryCheck torsion { "پیچش، بیشترین نسبت بیشینه به میانگین", {} };
    for (const Direction d : kDirections) {
        const TorsionRow *worst = nullptr;
        for (const TorsionRow &row : result.torsion.rows)
            if (row.direction == d && row.ratio && (!worst || *row.ratio > *worst->ratio))
                worst = &row;
        if (worst)
            torsion.directions[Index(d)]
                = sheet::CheckVerdict { where(worst->story, worst->caseName),
                      std::string(VerdictText(worst->torsionClass)),
                      worst->torsionClass == TorsionClass::Regular };
    }
    summary.push_back(torsion);

    // Of several spectral cases of a direction, the one that most needs scaling up stands for it.
    sheet::SummaryCheck scaling { "مقیاس برش پایه طیفی", {} };
    for (const Direction d : kDirections) {
        // Only design rows are ranked: ScaleUp 2, NoValue 1, NotNeeded 0. A case that could not be
        // checked therefore outranks one that passed. Between two ScaleUp rows the larger
        // multiplier wins, so a multiplier of 1.08 beats 1.03.
        const auto rank = [](const ScalingRow &row) {
            return row.verdict == ScalingVerdict::ScaleUp ? 2
                : row.verdict == ScalingVerdict::NoValue  ? 1
                                                          : 0;
        };
        const ScalingRow *worst = nullptr;
        for (const ScalingRow &row : result.scaling.rows)
            if (row.kind == ScalingKind::Design && row.direction == d
                && (!worst || rank(row) > rank(*worst)
                    || (rank(row) == 2 && rank(*worst) == 2
                        && *row.multiplier > *worst->multiplier)))
                worst = &row;
        // The place shown here is the spectral case's name, since scaling has no story.
        if (worst)
            scaling.directions[Index(d)] = sheet::CheckVerdict { reports::Ltr(worst->spectralCase),
                std::string(VerdictText(worst->verdict)),
                worst->verdict == ScalingVerdict::NotNeeded };
    }
    summary.push_back(scaling);

    sheet::SummaryCheck stability { "ضریب پایداری، بیشترین θ", {} };
    // For each direction, the row with the largest θ stands; rows without θ are skipped. Only
    // NotNeeded passes.
    for (const Direction d : kDirections) {
        const StabilityRow *worst = nullptr;
        for (const StabilityRow &row : result.stability.rows)
            if (row.direction == d && row.theta && (!worst || *row.theta > *worst->theta))
                worst = &row;
        if (worst)
            stability.directions[Index(d)]
                = sheet::CheckVerdict { where(worst->story, worst->caseName),
                      std::string(VerdictText(worst->verdict)),
                      worst->verdict == StabilityVerdict::NotNeeded };
    }
    summary.push_back(stability);
    return summary;
}

} // namespace checks
