#include "copy_values.h"

#include <string_view>

#include "parse.h"

namespace calculators {
namespace {

// The number a result text ends with: everything after its last "=", without the blanks.
std::optional<std::string> ShownNumber(const seismic::ResultTexts &texts, std::string_view control)
{
    for (const seismic::ResultText &result : texts) {
        if (result.control != control)
            continue;
        const std::size_t equals = result.text.rfind('=');
        if (equals == std::string::npos)
            return std::nullopt;
        std::string_view number = std::string_view(result.text).substr(equals + 1);
        const std::size_t first = number.find_first_not_of(' ');
        if (first == std::string_view::npos)
            return std::nullopt;
        number = number.substr(first, number.find_last_not_of(' ') - first + 1);
        if (!std::holds_alternative<float>(seismic::ParseSingle(number))
            || number.find_first_not_of("-0123456789.") != std::string_view::npos)
            return std::nullopt;
        return std::string(number);
    }
    return std::nullopt;
}

} // namespace

std::optional<ShownCoefficients> CoefficientsToPaste(const seismic::Outcome &outcome)
{
    const auto *texts = std::get_if<seismic::ResultTexts>(&outcome);
    if (!texts)
        return std::nullopt;
    const std::optional<std::string> C = ShownNumber(*texts, "Text8");
    const std::optional<std::string> K = ShownNumber(*texts, "Text5");
    if (!C || !K)
        return std::nullopt;
    return ShownCoefficients { *C, *K };
}

} // namespace calculators
