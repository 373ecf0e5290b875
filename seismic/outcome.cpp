#include "seismic/outcome.h"

#include <string>

#include "seismic/utf8.h"

namespace seismic {
namespace {

bool IsDigit(char32_t c)
{
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// A comma, the Arabic comma a Persian keyboard types, or the Arabic thousands separator.
bool IsGroupSeparator(char32_t c)
{
    return c == U',' || c == 0x060C || c == 0x066C;
}

// Whether the text groups its digits by thousands: a separator between a digit and exactly
// three digits ("1,250", "12,500.5"). "1,5" is a decimal comma instead.
bool GroupsThousands(std::string_view text)
{
    const std::u32string c = Utf8Decoded(text);
    for (std::size_t i = 1; i + 3 < c.size(); ++i) {
        if (IsGroupSeparator(c[i]) && IsDigit(c[i - 1]) && IsDigit(c[i + 1]) && IsDigit(c[i + 2])
            && IsDigit(c[i + 3]) && (i + 4 == c.size() || !IsDigit(c[i + 4])))
            return true;
    }
    return false;
}

// The number as it is to be typed: the text without its group separators where that reads as a
// number, else a number of the kind.
std::string WithoutGroups(std::string_view text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (rest.substr(0, 2) == "\xD8\x8C" || rest.substr(0, 2) == "\xD9\xAC") { // U+060C, U+066C
            ++i;
            continue;
        }
        if (rest.front() != ',')
            kept.push_back(rest.front());
    }
    if (!std::holds_alternative<float>(ParseSingle(kept)))
        return "1250";
    const auto first = kept.find_first_not_of(" \t");
    const auto last = kept.find_last_not_of(" \t");
    return kept.substr(first, last - first + 1);
}

} // namespace

std::variant<float, Refusal> ReadNumber(
    std::string_view text, std::string_view control, std::string_view caption)
{
    const auto parsed = ParseSingle(text);
    if (const float *value = std::get_if<float>(&parsed))
        return *value;
    const std::string box = "«" + std::string(caption) + "»";
    std::string message;
    switch (std::get<ParseError>(parsed)) {
    case ParseError::Empty:
        message = "خانه " + box + " خالي است؛ لطفا يک عدد وارد کنيد.";
        break;
    case ParseError::NotANumber:
        // A number typed with a thousands separator is told so: the advice to type a decimal
        // point would turn 1,250 t into 1.250 t.
        if (GroupsThousands(text))
            message = "مقدار خانه " + box
                + " عدد نيست؛ لطفا عدد را بدون جداکننده هزارگان بنويسيد (مانند "
                + WithoutGroups(text) + ").";
        else
            message = "مقدار خانه " + box
                + " عدد نيست؛ لطفا يک عدد با نقطه اعشار (مانند 0.5) وارد کنيد.";
        break;
    case ParseError::OutOfRange:
        message = "مقدار خانه " + box + " بيش از حد بزرگ يا کوچک است و قابل محاسبه نيست.";
        break;
    }
    return Refusal { std::string(control), message };
}

} // namespace seismic
