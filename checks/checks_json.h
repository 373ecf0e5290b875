// The checks' results as one JSON object, for the command line (zarib2800-cli check ... --json).
// Numbers are JSON numbers in the model's units (m, tonf) at the model's precision: the shortest
// text that reads back as the same double. A value that does not exist is null. Verdicts are
// stable English keys; the Persian texts are in checks/checks_texts.h.
//
// {
//   "lengthUnit": "m", "forceUnit": "tonf",
//   "storyCount": 6, "storyCountGiven": false, "driftAllowed": 0.02,
//   "periods":   [ {story: null, case, direction, mode, period, massRatio, ...} ],
//   "drift":     [ {story, case, direction, table, row, ..., verdict, governing, missing} ],
//   "torsion":   [ {story, case, direction, table, row, ratio, verdict, aj, ...} ],
//   "scaling":   { f, factor, proposed, proposal, rows: [...] },
//   "stability": [ {story, case, direction, gravity, shear, drift, theta, verdict, ...} ],
//   "setAside":  [ {table, row, story, case, direction, caseDirection} ],
//   "unknownCases": [ ... ], "units": [ ... ], "unitsDiffer": false
// }
// "row" is always the 1-based line of the pasted text a value came from.
#pragma once

#include <string>
#include <string_view>

#include "checks/checks.h"

namespace checks {

std::string ChecksJson(const ChecksResult &result);

// {"refused": {"table": ..., "row": ..., "column": ..., "reason": ...}}; "row" is the 1-based line
// of the pasted text, null (as are an empty table and column) where none is at fault.
std::string RefusalJson(const TableRefusal &refusal);

std::string_view VerdictKey(DriftVerdict verdict); // "ok", "exceeds", "no-value"
std::string_view VerdictKey(TorsionClass torsionClass); // "regular", "irregular", "extreme"
std::string_view VerdictKey(ScalingVerdict verdict); // "scale-up", "no-scaling-needed"
std::string_view VerdictKey(StabilityVerdict verdict); // "pdelta-not-needed", ...
std::string_view MissingKey(Missing missing); // "cd", "story-height", ...
std::string_view FactorKey(ScalingFactor factor); // "regular", "irregular", "extreme"

} // namespace checks
