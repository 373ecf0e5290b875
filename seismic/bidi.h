// Persian sentences that carry symbols, numbers and formulas ("T = 1.12 s", "UX = 70.12%",
// "Δm/h = Cd·Δeu/h") read right to left as a whole, each left-to-right piece in the order it was
// written. Left alone, the bidirectional algorithm moves the neutral characters at a piece's
// edges ("%", "(", ")", ":") to the wrong side; isolating each piece keeps it whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace seismic {

// The text (UTF-8) with every left-to-right piece wrapped in LEFT-TO-RIGHT ISOLATE (U+2066) and
// POP DIRECTIONAL ISOLATE (U+2069). A piece starts at a Latin letter or digit or a Greek letter
// (with an opening bracket just before it), runs up to the next Persian or Arabic letter, and
// ends without the blanks and sentence punctuation it would otherwise take along. A text already
// holding isolates or embeddings is returned as it is.
std::string IsolateLeftToRightRuns(std::string_view text);

// The same pieces, as runs in reading order: the right-to-left text between them and each
// left-to-right piece, for a layout that sets each run in its own direction. Nothing of the text
// is lost or added.
struct DirectedRun
{
    std::string text;
    bool leftToRight;
};
std::vector<DirectedRun> DirectedRuns(std::string_view text);

} // namespace seismic
