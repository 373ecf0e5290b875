// A part of the building's project beyond the sheet's own inputs, such as the checks after the
// analysis: the program attaches it to the sheet window, which keeps it in the project file
// under the part's key, opens it with the file (or refuses the whole file when the part is
// damaged), and prints its chapters after its own in the report. The sheet knows parts only by
// this face, so that what is built on the sheet stays above it.
#pragma once

#include <optional>
#include <vector>

#include <QJsonValue>
#include <QObject>
#include <QString>

#include "reports/document.h"
#include "sheet/sheet_report.h"

namespace sheet {

class ProjectPart : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The part's key in the project file, e.g. "checks".
    virtual QString Key() const = 0;

    // Whether a file's value under the key can be opened; the Persian reason when it cannot.
    // An absent key (a file of an earlier version) is an empty part.
    virtual std::optional<QString> Refuse(const QJsonValue &saved) const = 0;
    // Takes the file's value, after Refuse found nothing wrong with it. Undefined: empty.
    virtual void Restore(const QJsonValue &saved) = 0;
    // The value to keep; Undefined while the part is empty (nothing is written for it).
    virtual QJsonValue Saved() const = 0;

    // Chapters after the sheet's in its report, and rows of its summary; none while the part is
    // empty.
    virtual std::vector<reports::Section> ReportSections() const = 0;
    virtual std::vector<SummaryCheck> ReportSummary() const = 0;

signals:
    // Something the project keeps has changed: the sheet marks the project unsaved.
    void changed();
};

} // namespace sheet
