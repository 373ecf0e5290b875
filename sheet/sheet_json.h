// The building sheet's numbers as one JSON object, for the command line: the building and its
// site, then "X" and "Y", each with its periods, the design period's case, the design set, the
// system's factors, the drift set (null without T(Etabs)) and the checks. Numbers are JSON numbers
// at the precision the model holds them; the keys are stable English words.
#pragma once

#include <string>

#include "sheet/building_sheet.h"

namespace sheet {

std::string SheetJson(const SheetResult &result);

} // namespace sheet
