#include "seismic/outcome.h"

namespace seismic {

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
        message
            = "مقدار خانه " + box + " عدد نيست؛ لطفا يک عدد با نقطه اعشار (مانند 0.5) وارد کنيد.";
        break;
    case ParseError::OutOfRange:
        message = "مقدار خانه " + box + " بيش از حد بزرگ يا کوچک است و قابل محاسبه نيست.";
        break;
    }
    return Refusal { std::string(control), message };
}

} // namespace seismic
