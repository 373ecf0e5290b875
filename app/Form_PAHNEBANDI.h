// The guide to the hazard zoning: the town lookup beside a map of Iran and its neighbours with the
// legend of the four zones of relative seismic hazard and their design base accelerations. The
// chosen town is named on the legend entry of its zone. The program does not carry the official
// zone boundaries, so the map draws none and says so.
#pragma once

#include <optional>

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

#include "towns/towns.h"

class QFrame;
class QLabel;

namespace towns {
class TownLookup;
}

namespace app {

struct ZoneLegendEntry
{
    QString name; // the zone's name as the hazard lists write it
    QColor colour; // its colour on the code's map
    QString acceleration; // design base acceleration ratio, "0.35 g"
};

// The four zones, from very high to low hazard.
QList<ZoneLegendEntry> ZoneLegend();

// Controls besides the lookup's: "Image1" (the map), "Legend(i)" for zone i = 0..3 with
// "LegendSwatch(i)", "LegendName(i)", "LegendA(i)" and "LegendTown(i)" (the chosen town, on its
// zone's entry only), "Label1" (the note), "Label5(0)" (the credit).
class Form_PAHNEBANDI : public QDialog
{
    Q_OBJECT

public:
    explicit Form_PAHNEBANDI(QWidget *parent = nullptr);

    towns::TownLookup *lookup() const { return lookup_; }
    // The town named on the legend; nothing while none is chosen.
    std::optional<towns::Town> markedTown() const { return marked_; }

signals:
    // A town was chosen in the lookup and named on the legend.
    void townMarked(const towns::Town &town);

private:
    void MarkTown();

    towns::TownLookup *lookup_ = nullptr;
    QList<QFrame *> legendEntries_;
    QList<QLabel *> legendTowns_;
    std::optional<towns::Town> marked_;
};

} // namespace app
