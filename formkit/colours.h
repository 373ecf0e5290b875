// The program's colours of text, by what they mean, so that a heading, a notice or an error looks
// the same in every window. Drawings (the sketches, the zoning map) keep their own inks.
#pragma once

#include <QColor>
#include <QString>

namespace formkit {

inline constexpr QRgb kHeadingColour = 0x0d47a1; // titles, headings, a system's name
inline constexpr QRgb kSectionColour = 0x1b5e20; // section captions in a table of results
inline constexpr QRgb kNoticeColour = 0x1b5e20; // something done
inline constexpr QRgb kErrorColour = 0xb71c1c; // something refused or failed
inline constexpr QRgb kNotedColour = 0xb71c1c; // a symbol or value the user notes down
inline constexpr QRgb kRefusedBoxColour = 0xc62828; // the frame of a refused box
inline constexpr QRgb kCreditColour = 0x616161; // the credit lines, quiet notes
inline constexpr QRgb kQuietColour = 0x546e7a; // counts and hints
inline constexpr QRgb kCautionColour = 0x8e1b1b; // a note of caution that stays in view

// "color: #rrggbb;" for a style sheet.
inline QString ColourStyle(QRgb colour)
{
    return QStringLiteral("color: %1;").arg(QColor(colour).name());
}

} // namespace formkit
