// A report document (reports/document.h) laid out on A4 portrait and painted on any paged device:
// margins of 2 cm, Persian in "nazanin" and formulas and numbers in "arial", each text measured
// on the device it goes to. The pages are broken so that a plan checker reads them whole:
//
// - a keep-together group, a formula, a labelled value, a paragraph and a table row never part
//   over two pages, unless one alone is taller than a page: then, and only then, it is parted
//   between its lines;
// - a heading never stands last on a page: it goes over with its section's first block (and a
//   heading followed by a heading with both);
// - a table's header goes with at least its first rows (Table::rowsWithHeader), and a page that
//   goes on with a table starts with its header again;
// - a page that goes on with a section starts with the headings of the sections it is in, each
//   followed by " (ادامه)";
// - every page has "صفحه n از N" at its foot, in the bottom margin, in Latin digits as every
//   other number of the report.
#pragma once

#include <string>
#include <vector>

#include "reports/document.h"

class QPaintDevice;
class QPagedPaintDevice;

namespace reports {

// One piece of the document where it stands on its page.
struct PlacedPiece
{
    enum class Kind {
        Title,
        Subtitle,
        CoverField,
        SignatureBox,
        Heading,
        ContinuedHeading, // a section's heading repeated at the top of a page it goes on to
        Paragraph,
        Formula,
        Labelled,
        Note,
        TableHeader, // a table's header, at its start or repeated on a page it goes on to
        TableRow,
        PageFoot,
    };
    Kind kind;
    int page = 0; // from 0
    double top = 0; // [cm] from the paper's top edge
    double bottom = 0; // [cm]
    double left = 0; // [cm] from the paper's left edge, of what is drawn
    double right = 0; // [cm]
    int section = -1; // in Document::sections; -1 for the title, the cover and the foot
    // The block in its section: its index, then the index inside a group, and so on; empty for
    // headings.
    std::vector<int> block;
    int row = -1; // of a table row, from 0
    int part = 0; // a block parted between its lines: 0, 1, ... page after page
    bool whole = true; // false for every part of a parted block
    std::string text; // headings, the cover's captions and the foot: what is printed (UTF-8)
};

struct DocumentLayout
{
    int pages = 0;
    double pageWidth = 0; // [cm]
    double pageHeight = 0; // [cm]
    // The text area inside the margins [cm]; the foot stands below it, in the bottom margin.
    double contentLeft = 0;
    double contentTop = 0;
    double contentRight = 0;
    double contentBottom = 0;
    std::vector<PlacedPiece> pieces; // page after page, each from the top, the foot last
};

// Measures the document with the device's fonts at the device's resolution and breaks it into
// pages as PaintDocument paints it there.
DocumentLayout LayOutDocument(const Document &document, const QPaintDevice &device);
// As DocumentPdf lays it out.
DocumentLayout LayOutDocumentForPdf(const Document &document);

// Paints every page (the device's own page layout may keep margins of its own: the report is
// placed from the paper's corner all the same). False when the device cannot be painted on.
bool PaintDocument(const Document &document, QPagedPaintDevice &device);

} // namespace reports
