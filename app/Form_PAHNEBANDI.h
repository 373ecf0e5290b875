// The guide to the hazard zoning: a map of Iran and its neighbours with the legend of the four
// zones of relative seismic hazard and their design base accelerations. The program does not
// carry the official zone boundaries, so the map draws none; the window says plainly that the
// zone of a site is read from the code's zoning map and its list of towns.
#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QString>

namespace app {

struct ZoneLegendEntry
{
    QString name; // the zone's name as the hazard lists write it
    QColor colour; // its colour on the code's map
    QString acceleration; // design base acceleration ratio, "0.35 g"
};

// The four zones, from very high to low hazard.
QList<ZoneLegendEntry> ZoneLegend();

class Form_PAHNEBANDI : public QDialog
{
    Q_OBJECT

public:
    explicit Form_PAHNEBANDI(QWidget *parent = nullptr);
};

} // namespace app
