// The empirical calculator's worked example on the building sheet: H = 20 m, W = 1000 t, infill,
// zone of high hazard, soil II, importance group 3, no increase, very high and high hazard class;
// each direction with the given period system, lateral system and T(Etabs).
#pragma once

#include <utility>

#include "sheet/building_sheet.h"

inline sheet::SheetInputs SheetWorkedExample(
    sheet::SheetDirectionInputs x = { 0, 19, "" }, sheet::SheetDirectionInputs y = { 0, 19, "" })
{
    return { .height = "20",
        .weight = "1000",
        .infill = 1,
        .site = { .zone = 1, .soil = 1, .importance = 2, .hazardClass = 0 },
        .increase = 0,
        .directions = { { std::move(x), std::move(y) } } };
}
