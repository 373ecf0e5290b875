// Persian sentences that carry symbols, numbers and formulas ("T = 1.12 s", "UX = 70.12%",
// "Δm/h = Cd·Δeu/h") read right to left as a whole, each left-to-right piece in the order it was
// written. Left alone, the bidirectional algorithm moves the neutral characters at a piece's
// edges ("%", "(", ")", ":") to the wrong side; isolating each piece keeps it whole.
#pragma once

#include <string>
#include <string_view>

namespace seismic {

// The text (UTF-8) with every left-to-right piece wrapped in LEFT-TO-RIGHT ISOLATE (U+2066) and
// POP DIRECTIONAL ISOLATE (U+2069). A piece starts at a Latin letter or digit or a Greek letter
// (with an opening bracket just before it), runs up to the next Persian or Arabic letter, and
// ends without the blanks and sentence punctuation it would otherwise take along. A text already
// holding isolates or embeddings is returned as it is.
std::string IsolateLeftToRightRuns(std::string_view text);

} // namespace seismic
