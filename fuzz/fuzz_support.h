// Shared by the fuzz targets: turning fuzz bytes into what a user can type and select, and the
// checks every calculation outcome must pass.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "seismic/outcome.h"

namespace fuzz {

// Stops the run with a message; libFuzzer keeps the input that got here.
[[noreturn]] inline void Fail(const std::string &what, const std::string &detail = {})
{
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

inline void Expect(bool condition, const std::string &what, const std::string &detail = {})
{
    if (!condition)
        Fail(what, detail);
}

// Texts that have broken number handling somewhere before, or could.
inline constexpr std::string_view kHostileTexts[] = {
    "",
    " ",
    "   \t ",
    "nan",
    "NaN",
    "-nan",
    "inf",
    "-inf",
    "INFINITY",
    "1e39",
    "-1e39",
    "3.4028235e38",
    "3.4028236e38",
    "-3.4028235e38",
    "1e-39",
    "1e-46",
    "1.4e-45",
    "-0",
    "-0.0",
    "0",
    "0.0",
    ".5",
    "5.",
    ".",
    "-",
    "+",
    "e5",
    "1e",
    "1e+",
    "0x10",
    "1,5",
    "99999999999",
    "999999999999999999999999999999999999999",
    "abc",
    "۱۲٫۵", // Persian digits and separator
    "٠٫٢", // Arabic-Indic digits
    "۰",
    "-۳",
    "1 2",
    "--1",
    "+-1",
    "1e-5",
    "0.00001",
    "35",
    "0.5",
    "2.5",
    "200",
};

// A number written the way a user writes one: mostly ordinary values, also any double in the
// forms printf writes, values near the single-precision edges, signed zero and Persian digits.
inline std::string NumberText(FuzzedDataProvider &data)
{
    switch (data.ConsumeIntegralInRange<int>(0, 4)) {
    case 0:
    case 1: { // an ordinary number, the common case; "1" once the input runs out
        const double value = 1.0 + data.ConsumeIntegralInRange<int>(0, 100000) / 100.0;
        const bool negative = data.ConsumeIntegralInRange<int>(0, 15) == 15;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%s%.*g", negative ? "-" : "",
            data.ConsumeIntegralInRange<int>(1, 9), value);
        return buffer;
    }
    case 2: { // any double, as %g, %e or %f print it
        const double value = data.ConsumeFloatingPoint<double>();
        const int precision = data.ConsumeIntegralInRange<int>(0, 20);
        const char *formats[] = { "%.*g", "%.*e", "%.*f" };
        const char *format = formats[data.ConsumeIntegralInRange<int>(0, 2)];
        std::string buffer(400, '\0');
        const int n = std::snprintf(buffer.data(), buffer.size(), format, precision, value);
        buffer.resize(static_cast<std::size_t>(std::clamp(n, 0, 399)));
        return buffer;
    }
    case 3: { // a value near the single-precision edges: tiny, huge, zero
        const float edges[] = { 0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 1e-7f, 1e7f,
            16777217.0f, 0.1f, 1.0f / 3.0f };
        const float edge = edges[data.ConsumeIntegralInRange<std::size_t>(0, std::size(edges) - 1)];
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*g", data.ConsumeIntegralInRange<int>(1, 12),
            static_cast<double>(edge) * (data.ConsumeBool() ? -1.0 : 1.0));
        return buffer;
    }
    default: { // an ordinary number in Persian digits, with blanks around it
        std::string text = data.ConsumeBool() ? " " : "";
        const auto digits = std::to_string(data.ConsumeIntegralInRange<int>(0, 99999));
        for (char c : digits) {
            // U+06F0 + d is DB B0 + d in UTF-8.
            text += '\xDB';
            text += static_cast<char>(0xB0 + (c - '0'));
        }
        if (data.ConsumeBool())
            text += "\xD9\xAB\xDB\xB5"; // Arabic decimal separator, Persian 5
        return text;
    }
    }
}

// Anything a user could type: a number as above, a hostile text, or any bytes at all (a very
// long text included).
inline std::string TypedText(FuzzedDataProvider &data)
{
    switch (data.ConsumeIntegralInRange<int>(0, 5)) {
    case 4:
        return std::string(kHostileTexts[data.ConsumeIntegralInRange<std::size_t>(
            0, std::size(kHostileTexts) - 1)]);
    case 5:
        return data.ConsumeRandomLengthString(data.ConsumeBool() ? 40 : 5000);
    default:
        return NumberText(data);
    }
}

// A list as the window passes it: nothing selected, or one valid row.
inline std::optional<int> Selection(FuzzedDataProvider &data, int rows)
{
    if (data.ConsumeIntegralInRange<int>(0, 3) == 0)
        return std::nullopt;
    return data.ConsumeIntegralInRange<int>(0, rows - 1);
}

// True when `text` spells a value that is not a number or infinite in any case ("nan", "-inf",
// "INF").
inline bool ShowsNonFinite(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// True when the text shows a number of its own: a digit that does not end a symbol such as
// "B1", "Ru1" or "F12". A value that is not finite is written as no number at all, which leaves
// only the symbols' digits.
inline bool HasNumber(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            continue;
        const char before = i == 0 ? ' ' : text[i - 1];
        const bool inSymbol = (before >= 'A' && before <= 'Z') || (before >= 'a' && before <= 'z');
        if (!inSymbol)
            return true;
        while (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9')
            ++i; // the rest of the symbol's digits
    }
    return false;
}

// What a calculation may answer.
struct Expectation
{
    // Every result control, in the order the window writes them.
    std::vector<std::string> results;
    // The result controls that always carry a number (a non-finite value would be written as
    // an empty number).
    std::vector<std::string> numeric;
    // The controls a refusal may point at; an empty name (no single box) only if allowed.
    std::vector<std::string> refusable;
    bool refusalWithoutControl = false;
    // A result text that repeats what the user typed and is exempt from the "nan"/"inf" check.
    std::string echoControl;
};

// A calculation's answer as the window would show it: the refusal, or every result text.
using Shown = std::variant<seismic::Refusal, seismic::ResultTexts>;

inline std::string Describe(const Shown &shown)
{
    std::string text;
    if (const auto *refusal = std::get_if<seismic::Refusal>(&shown))
        return "refusal [" + refusal->control + "] " + refusal->message;
    for (const auto &result : std::get<seismic::ResultTexts>(shown))
        text += result.control + " = [" + result.text + "]\n";
    return text;
}

inline bool Contains(const std::vector<std::string> &names, const std::string &name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The checks every outcome passes: a refusal names an input box (or none, where allowed) and
// says why; otherwise every result control gets its text, in order, each number is written and
// no text shows a value that is not a finite number.
template <typename Result, typename Texts>
void CheckOutcome(const seismic::Outcome<Result> &answer, Texts texts, const Expectation &expected)
{
    const Shown outcome = std::holds_alternative<Result>(answer)
        ? Shown(texts(std::get<Result>(answer)))
        : Shown(std::get<seismic::Refusal>(answer));
    if (const auto *refusal = std::get_if<seismic::Refusal>(&outcome)) {
        Expect(!refusal->message.empty(), "refusal without a message", Describe(outcome));
        Expect(
            !ShowsNonFinite(refusal->message), "refusal message shows nan/inf", Describe(outcome));
        if (refusal->control.empty())
            Expect(expected.refusalWithoutControl, "refusal names no control", Describe(outcome));
        else
            Expect(Contains(expected.refusable, refusal->control),
                "refusal names a control that is not an input box", Describe(outcome));
        return;
    }
    const auto &written = std::get<seismic::ResultTexts>(outcome);
    Expect(written.size() == expected.results.size(), "wrong number of result texts",
        Describe(outcome));
    for (std::size_t i = 0; i < written.size(); ++i) {
        const seismic::ResultText &result = written[i];
        Expect(result.control == expected.results[i], "result texts out of order or misnamed",
            Describe(outcome));
        if (result.control != expected.echoControl)
            Expect(!ShowsNonFinite(result.text), "result shows nan/inf", Describe(outcome));
        if (Contains(expected.numeric, result.control))
            Expect(HasNumber(result.text), "result number missing (non-finite value?)",
                Describe(outcome));
    }
}

} // namespace fuzz
