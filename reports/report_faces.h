// The report's faces, registered once before a report is measured or painted: "nazanin" is asked
// for first as "B Nazanin" (as Windows machines name it), then as the font configuration maps it
// (Nazli on Debian, or the Nazli the Windows program carries).
#pragma once

namespace reports {

void EnsureReportFaces();

} // namespace reports
