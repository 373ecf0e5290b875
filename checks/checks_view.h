// What the checks window's two files share: sentences with their formulas kept whole, and the
// plain face of the controls inside its bold group boxes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QWidget>

#include "formkit/formkit.h"
#include "seismic/bidi.h"

namespace checks::view {

// A sentence with its symbols, numbers and formulas kept whole and in order.
inline QString Bidi(std::string_view text)
{
    return formkit::Qs(seismic::IsolateLeftToRightRuns(text));
}

// Lines of a label that read right to left whatever they begin with: a label takes each line's
// direction from its first letter, which may be a formula's.
inline QString Lines(const std::vector<std::string> &lines)
{
    QString shown;
    for (const std::string &line : lines)
        shown += (shown.isEmpty() ? QString() : QStringLiteral("\n")) + QChar(0x200F) + Bidi(line);
    return shown;
}

// Children of a bold group box keep the normal weight.
inline void Plain(QWidget *widget)
{
    QFont font = widget->font();
    font.setBold(false);
    widget->setFont(font);
}

} // namespace checks::view
