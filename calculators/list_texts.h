// Entry texts of the calculator windows' lists where they differ from the empirical-period
// calculator's (which are the model's own, in seismic.h): the other windows carry their own
// spacing, and write "نوع" for the soil type. Every list text has its one home here or there.
#pragma once

#include <array>
#include <string_view>

#include "seismic/seismic.h"

namespace calculators {

// The lateral-force-resisting systems' list: the table's entry texts in row order.
inline std::array<std::string_view, seismic::kLateralSystemCount> SystemEntries()
{
    std::array<std::string_view, seismic::kLateralSystemCount> entries;
    for (std::size_t row = 0; row < entries.size(); ++row)
        entries[row] = seismic::LateralSystemTable[row].text;
    return entries;
}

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

// The analytical-period calculator's own lists.
inline constexpr std::array<std::string_view, 5> kAnalyticalPeriodSystemEntries = {
    "       سيستم قاب خمشي فولادي",
    "      سيستم قاب خمشي بتن آرمه            ",
    "      سيستم قاب ساده با بادبند واگرا",
    "      سيستم قاب ساده با بادبند همگرا  ",
    "             سيستم دوگانه يا ترکيبي",
};

inline constexpr std::array<std::string_view, 2> kAnalyticalHazardClassEntries = {
    "     خطرنسبي خيلي زياد و زياد",
    "     خطر نسبي متوسط وکم    ",
};

// The two-system calculator's hazard classes.
inline constexpr std::array<std::string_view, 2> kTwoSystemHazardClassEntries = {
    "خطرنسبي خيلي زياد و زياد",
    "     خطر نسبي متوسط وکم    ",
};

// The reflection-factor calculator's soil types.
inline constexpr std::array<std::string_view, 5> kReflectionSoilEntries = {
    "         I  نوع ",
    "        II  نوع",
    "        III نوع",
    "         خطر نسبي متوسط وکم- IV نوع ",
    "    خطر نسبي زياد وخيلي زياد - IV نوع   ",
};

} // namespace calculators
