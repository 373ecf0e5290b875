// Entry texts that the analytical-period and the two-system calculators share: their lists carry
// their own spacing and write "نوع" for the soil type.
#pragma once

#include <array>
#include <string_view>

namespace calculators {

inline constexpr std::array<std::string_view, 4> kSpacedZoneEntries = {
    "        A=0.35  پهنه با خطر نسبي خيلي زياد",
    "        A=0.30  پهنه با خطر نسبي زياد",
    "        A=0.25   پهنه با خطر نسبي متوسط",
    "        A=0.20   پهنه با خطر نسبي کم",
};

inline constexpr std::array<std::string_view, 5> kNowSoilEntries = {
    "         I  نوع ",
    "        II  نوع",
    "        III نوع",
    " خطر نسبي متوسط وکم- IV نوع ",
    "خطر نسبي زياد وخيلي زياد - IV نوع   ",
};

inline constexpr std::array<std::string_view, 4> kSpacedImportanceEntries = {
    "گروه 1- ضريب اهميت 1/4",
    "گروه 2 - ضريب اهميت 1/2",
    "گروه 3 - ضريب اهميت 1",
    "گروه 4 - ضريب اهميت 0/8",
};

} // namespace calculators
