// The table reader and every check after it, on arbitrary bytes: the text is read, or refused
// with a refusal whose JSON parses; a text read is checked with the guessed roles (some changed
// at random) and arbitrary inputs (Cd, L, the story count, f, present scale factors, hostile
// numbers among them). No number of a result is NaN or infinite, no text shows one, the JSON
// parses, and the verdicts agree with their numbers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "checks/checks.h"
#include "checks/checks_json.h"
#include "checks/checks_texts.h"
#include "fuzz/fuzz_support.h"

using namespace checks;

namespace {

// ---- A JSON validity check of its own: RFC 8259 values, no more ----

class JsonCheck
{
public:
    // Keeps only a view of the text, so the string must outlive the checker; the cursor starts at
    // 0.
    explicit JsonCheck(std::string_view text)
        : text_(text)
    { }

    // Succeeds only if one value, with optional blanks around it, uses up the whole text, so "1 2"
    // or "{}x" fail.
    bool Valid()
    {
        Blanks();
        if (!Value(0))
            return false;
        Blanks();
        return at_ == text_.size();
    }

private:
    // The depth limit of 64 bounds the recursion on deeply nested input such as a long run of '['.
    bool Value(int depth)
    {
        if (depth > 64 || at_ >= text_.size())
            return false;
        // The first character picks the grammar rule, and anything unmatched goes to Number, which
        // fails unless it finds a digit.
        switch (text_[at_]) {
        case '{':
            return Container(depth, '}', true);
        case '[':
            return Container(depth, ']', false);
        case '"':
            return String();
        case 't':
            return Word("true");
        case 'f':
            return Word("false");
        case 'n':
            return Word("null");
        default:
            return Number();
        }
    }

    // The cursor enters on the opening bracket. An immediate close accepts an empty container, and
    // an object member must be a string key, then ':', then a value. A trailing comma fails
    // because the next Value meets the closing bracket.
    bool Container(int depth, char close, bool object)
    {
        ++at_;
        Blanks();
        if (Take(close))
            return true;
        while (true) {
            Blanks();
            if (object) {
                if (at_ >= text_.size() || text_[at_] != '"' || !String())
                    return false;
                Blanks();
                if (!Take(':'))
                    return false;
                Blanks();
            }
            if (!Value(depth + 1))
                return false;
            Blanks();
            if (Take(close))
                return true;
            if (!Take(','))
                return false;
        }
    }

    bool String()
    {
        ++at_;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"')
                return true;
            if (c < 0x20)
                return false;
            if (c == '\\') {
                if (at_ >= text_.size())
                    return false;
                const char e = text_[at_++];
                if (e == 'u') {
                    for (int i = 0; i < 4; ++i)
                        if (at_ >= text_.size()
                            || !std::isxdigit(static_cast<unsigned char>(text_[at_++])))
                            return false;
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            }
        }
        return false;
    }

    // Follows the JSON number grammar: optional '-', then a lone '0' or a run of digits, an
    // optional fraction and an optional exponent. "-0.5e+3" passes. In "01" only the "0" is taken,
    // so the caller then fails on the stray '1'.
    bool Number()
    {
        const std::size_t start = at_;
        Take('-');
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        // A point must be followed by digits, so "1." fails.
        if (Take('.') && !Digits())
            return false;
        if (Take('e') || Take('E')) {
            // At most one sign is taken after the exponent letter.
            if (!Take('+'))
                Take('-');
            if (!Digits())
                return false;
        }
        return at_ > start;
    }

    bool Digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    // substr stops at the end of the text, so a cut-off word such as "tru" compares unequal rather
    // than reading past the end.
    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // Skips only the four blank characters JSON allows.
    void Blanks()
    {
        while (at_ < text_.size()
            && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r'
                || text_[at_] == '\t'))
            ++at_;
    }

    std::string_view text_;
    // The single cursor that every method reads and advances, so each rule resumes exactly where
    // the previous one stopped.
    std::size_t at_ = 0;
};

void ExpectJson(const std::string &json)
{
    // Only the first 4000 characters go into the report, to keep it readable.
    fuzz::Expect(JsonCheck(json).Valid(), "JSON does not parse", json.substr(0, 4000));
}

// ---- Inputs ----

// A number an input box could hold: ordinary, zero, negative, tiny, huge, or not finite.
double AnyNumber(FuzzedDataProvider &data)
{
    static const double hostile[] = { 0.0, -0.0, -1.0, 1e-300, 1e300, 1.7976931348623157e308,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(), 4.9e-324 };
    // Case 0 (one draw in four) picks a listed edge value, case 1 any double the provider gives,
    // and the remaining half a value from 0.001 to 100 in steps of 0.001: a drawn 2500 becomes
    // 2.5.
    switch (data.ConsumeIntegralInRange<int>(0, 3)) {
    case 0:
        return hostile[data.ConsumeIntegralInRange<std::size_t>(0, std::size(hostile) - 1)];
    case 1:
        return data.ConsumeFloatingPoint<double>();
    default:
        return data.ConsumeIntegralInRange<int>(1, 100000) / 1000.0;
    }
}

std::optional<double> MaybeNumber(FuzzedDataProvider &data)
{
    // A true bool leaves the box empty, so roughly half the optional inputs are absent.
    if (data.ConsumeBool())
        return std::nullopt;
    return AnyNumber(data);
}

// ---- Checks of a result ----

void Finite(const std::optional<double> &value, const char *what)
{
    // An absent value passes, since only a number that is present can fail to be finite.
    if (value)
        fuzz::Expect(std::isfinite(*value), std::string("not finite: ") + what);
}

void Finite(double value, const char *what)
{
    fuzz::Expect(std::isfinite(value), std::string("not finite: ") + what);
}

// Every optional number of each check must be finite, and each verdict must match the number it
// was drawn from: a class or verdict exists exactly when its number exists, and it agrees with the
// same thresholds the checks use.
void CheckNumbers(const ChecksResult &r)
{
    for (const PeriodRow &row : r.periods.rows) {
        Finite(row.period, "period");
        Finite(row.massRatio, "mass ratio");
        Finite(row.cumulativeMassRatio, "cumulative mass ratio");
    }
    for (const TorsionRow &row : r.torsion.rows) {
        Finite(row.maximum, "torsion maximum");
        Finite(row.average, "torsion average");
        Finite(row.ratio, "torsion ratio");
        Finite(row.aj, "Aj");
        Finite(row.eccentricityRatio, "eccentricity ratio");
        Finite(row.planDimension, "L");
        Finite(row.eccentricity, "eccentricity");
        if (row.aj)
            fuzz::Expect(*row.aj >= kAjMinimum && *row.aj <= kAjMaximum, "Aj outside 1 .. 3");
        fuzz::Expect(row.ratio.has_value() == (row.torsionClass != TorsionClass::NoValue),
            "torsion class without a ratio, or a ratio without a class");
        if (row.ratio)
            fuzz::Expect((row.torsionClass == TorsionClass::Regular)
                    == AtMost(*row.ratio, kTorsionIrregular),
                "torsion class against its ratio");
    }
    for (const DriftCheckRow &row : r.drift.rows) {
        Finite(row.maximum, "drift maximum");
        Finite(row.average, "drift average");
        Finite(row.irregularityRatio, "drift irregularity ratio");
        Finite(row.elastic, "drift elastic");
        Finite(row.amplified, "drift amplified");
        Finite(row.demand, "drift demand");
        fuzz::Expect(row.demand.has_value() == (row.verdict != DriftVerdict::NoValue),
            "drift verdict without a demand");
        if (row.demand)
            fuzz::Expect((row.verdict == DriftVerdict::Ok) == AtMost(*row.demand, 1.0),
                "drift verdict against its demand");
    }
    for (const auto &cd : r.drift.cd)
        Finite(cd, "Cd");
    Finite(r.drift.allowed, "allowed drift");
    for (const ScalingRow &row : r.scaling.rows) {
        Finite(row.staticShear, "static shear");
        Finite(row.spectralShear, "spectral shear");
        Finite(row.f, "f");
        Finite(row.multiplier, "multiplier");
        Finite(row.currentFactor, "current factor");
        Finite(row.newFactor, "new factor");
        // Rescaling may raise a spectral factor or leave it, but never lower it.
        if (row.newFactor && row.currentFactor)
            fuzz::Expect(*row.newFactor >= *row.currentFactor, "a spectral factor reduced");
    }
    Finite(r.scaling.proposal.largestRatio, "largest torsion ratio");
    for (const StabilityRow &row : r.stability.rows) {
        Finite(row.gravity, "P");
        Finite(row.shear, "V");
        Finite(row.drift, "stability drift");
        Finite(row.theta, "θ");
        fuzz::Expect(row.theta.has_value() == (row.verdict != StabilityVerdict::NoValue),
            "stability verdict without θ");
        if (row.theta)
            fuzz::Expect(*row.theta >= 0, "negative θ");
    }
}

// The texts echo the names of the stories, cases and tables as pasted, which may spell "nan"
// themselves: those are taken out before a text is searched for a number that is not finite.
class Names
{
public:
    // Collects every non-empty table title, case name and story name, plus the note titles, so
    // that text echoed from the paste can be masked.
    explicit Names(const TableSet &tables, const std::vector<ReadNote> &notes)
    {
        const auto add = [&](const std::string &name) {
            // Empty names are skipped because an empty string would be found at every position and
            // the replace loop in Check would never end.
            if (!name.empty())
                names_.insert(name);
        };
        const auto addAll = [&](const auto &table) {
            if (!table)
                return;
            add(table->title);
            for (const auto &row : table->rows) {
                add(row.caseName);
                // Only row types that have a story member contribute a story name; the test is
                // resolved at compile time for each table type.
                if constexpr (requires { row.story; })
                    add(row.story);
            }
        };
        addAll(tables.storyDrifts);
        addAll(tables.diaphragmDrifts);
        addAll(tables.storyMaxAvgDrifts);
        addAll(tables.displacements);
        addAll(tables.baseReactions);
        addAll(tables.storyForces);
        if (tables.modal) {
            add(tables.modal->title);
            for (const ModalRow &row : tables.modal->rows)
                add(row.caseName);
        }
        if (tables.heights) {
            add(tables.heights->title);
            for (const HeightRow &row : tables.heights->rows)
                add(row.story);
        }
        for (const ReadNote &note : notes)
            add(note.title);
        // Longest names come first so that a name inside another is not masked too early:
        // replacing "Story1" before "Story10" would leave "§0" and the longer name would no longer
        // match.
        sorted_.assign(names_.begin(), names_.end());
        std::sort(sorted_.begin(), sorted_.end(),
            [](const std::string &a, const std::string &b) { return a.size() > b.size(); });
    }

    // Replaces every occurrence of each name with "§" in a copy, then asks whether what is left
    // shows a value that is not finite, and reports the unmasked text when it does.
    void Check(const std::string &text, const char *what) const
    {
        std::string plain = text;
        for (const std::string &name : sorted_) {
            for (std::size_t at = plain.find(name); at != std::string::npos;
                 at = plain.find(name, at + 1))
                plain.replace(at, name.size(), "§");
        }
        fuzz::Expect(!fuzz::ShowsNonFinite(plain), std::string(what) + " shows nan/inf", text);
    }

private:
    std::set<std::string> names_;
    std::vector<std::string> sorted_;
};

// Each row must be as wide as the column list, there must be one formula per row, and no cell,
// formula or sentence may show nan or inf once the names are masked.
void CheckWritten(const CheckTexts &t, const Names &names)
{
    for (const auto &row : t.table.rows) {
        fuzz::Expect(row.size() == t.table.columns.size(), "a row of the wrong width", t.title);
        for (const std::string &cell : row)
            names.Check(cell, "a cell");
    }
    fuzz::Expect(t.formulas.size() == t.table.rows.size(), "a formula for each row", t.title);
    for (const std::string &formula : t.formulas)
        names.Check(formula, "a formula");
    for (const std::string &sentence : t.sentences)
        names.Check(sentence, "a sentence");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    // The provider takes its numbers from the end of the input and the text from the front: a seed
    // that is a whole table keeps its table.
    Units defaults;
    defaults.length = static_cast<LengthUnit>(data.ConsumeIntegralInRange<int>(0, 2));
    defaults.force = static_cast<ForceUnit>(data.ConsumeIntegralInRange<int>(0, 3));
    ChecksInputs inputs;
    // Both Cd values and both plan dimensions are independently present or absent.
    inputs.cd = { MaybeNumber(data), MaybeNumber(data) };
    inputs.planDimension = { MaybeNumber(data), MaybeNumber(data) };
    // The story count is set only sometimes, and then possibly negative or zero, to reach the
    // checks' handling of an impossible count.
    if (data.ConsumeBool())
        inputs.storyCount = data.ConsumeIntegralInRange<int>(-3, 100);
    if (data.ConsumeBool())
        inputs.scalingFactor = static_cast<ScalingFactor>(data.ConsumeIntegralInRange<int>(0, 2));
    inputs.torsionSource
        = data.ConsumeBool() ? TorsionSource::PreferDrifts : TorsionSource::PreferDisplacements;
    // Four optional factors and six role-change bytes are drawn here and later reused cyclically
    // over however many case roles the tables hold.
    std::vector<std::optional<double>> factors(4);
    for (auto &factor : factors)
        factor = MaybeNumber(data);
    std::vector<std::uint8_t> roleChanges(6);
    for (auto &change : roleChanges)
        change = data.ConsumeIntegral<std::uint8_t>();
    const std::optional<double> storyL = MaybeNumber(data);
    // Takes every byte still unread, so all the numeric inputs must be drawn before this line.
    const std::string text = data.ConsumeRemainingBytesAsString();

    ReadOutcome outcome = ReadTablesText(text, defaults);
    // A refusal needs a reason, parseable JSON and a non-empty text, and nothing further can be
    // checked without tables.
    if (const auto *refusal = std::get_if<TableRefusal>(&outcome)) {
        fuzz::Expect(!refusal->reason.empty(), "a refusal without a reason");
        ExpectJson(RefusalJson(*refusal));
        fuzz::Expect(!RefusalText(*refusal).empty(), "a refusal without a text");
        return 0;
    }
    ReadTables &read = std::get<ReadTables>(outcome);
    // Built from the read tables before any text is searched, so that notes can be checked as
    // well.
    const Names names(read.tables, read.notes);
    for (const ReadNote &note : read.notes)
        names.Check(ReadNoteText(note), "a note");

    CaseRoles roles = RolesFor(read.tables);
    // Some roles as an engineer might change them, sensible or not.
    std::size_t index = 0;
    for (auto &[name, role] : roles) {
        // A byte below 3 * kCaseRoles sets the role to byte % kCaseRoles; any larger byte keeps
        // the guessed role, so some roles stay as guessed.
        const std::uint8_t change = roleChanges[index++ % roleChanges.size()];
        if (change < 3 * kCaseRoles)
            role = static_cast<CaseRole>(change % kCaseRoles);
    }
    index = 0;
    for (const auto &[name, role] : roles) {
        // The index counts every role, not only spectral ones, so which factor a spectral case
        // gets depends on its place in the role map; an absent factor leaves the case without a
        // scale-factor entry.
        if (PartsOf(role).family == RoleFamily::Spectral && factors[index % factors.size()])
            inputs.scaleFactors[name] = *factors[index % factors.size()];
        ++index;
    }
    // The break means only the first story listed gets its own plan dimension, pairing the drawn
    // storyL with the first general plan dimension.
    for (const std::string &story : StoriesOf(read.tables)) {
        inputs.storyPlanDimension[story] = { storyL, inputs.planDimension[0] };
        break;
    }

    // The result is checked three ways in turn: its numbers, its JSON and then every written text.
    const ChecksResult result = RunChecks(read.tables, roles, inputs);
    CheckNumbers(result);
    ExpectJson(ChecksJson(result));
    const ChecksTexts texts = WriteChecks(result);
    for (const CheckTexts *check :
        { &texts.periods, &texts.drift, &texts.torsion, &texts.scaling, &texts.stability })
        CheckWritten(*check, names);
    for (const std::string &line : texts.general)
        names.Check(line, "a general line");
    names.Check(EccentricityOverrideLines(result.torsion), "the eccentricity lines");
    names.Check(ScaleFactorLines(result.scaling), "the scale factor lines");
    return 0;
}
