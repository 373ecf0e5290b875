// Finding a site's hazard zone from its town: a panel with the province list, a search box and
// the matching towns (province, zone in words and as A, the row given with the town), and a modal
// dialog around it that returns the chosen town. The note that the zone is to be checked against
// Appendix 1 of the Standard, and that the user's own choice of zone wins, is always in view.
//
// From a calculator window:
//
//     if (const std::optional<towns::Town> town = towns::TownLookupDialog::Choose(this))
//         zoneList->setCurrentRow(town->zoneIndex());
#pragma once

#include <optional>
#include <vector>

#include <QDialog>
#include <QString>
#include <QWidget>

#include "towns/towns.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace towns {

// The zone in words: "خیلی زیاد", "زیاد", "متوسط", "کم".
QString ZoneInWords(seismic::HazardZone zone);
// The design base acceleration ratio as the lookup writes it: "0.35".
QString ZoneAcceleration(seismic::HazardZone zone);
// One line for a town: its name, province, zone in words and as A, and its row.
QString DescribeTown(const towns::Town &town);

// Controls, by objectName: "TownProvince" (the province list, "all provinces" first),
// "TownSearch" (the search box), "TownMatches" (the table of matching towns), "TownStatus" (how
// many were found), "TownChosen" (the selected town in a sentence), "TownNote" (the note).
class TownLookup : public QWidget
{
    Q_OBJECT

public:
    explicit TownLookup(QWidget *parent = nullptr);

    // The towns listed, top to bottom.
    const std::vector<towns::Town> &matches() const { return matches_; }
    // The town of the selected row; nothing while no row is selected.
    std::optional<towns::Town> currentTown() const { return current_; }
    // Selects the row of that town when it is listed; false when it is not.
    bool selectTown(const towns::Town &town);

    QLineEdit *searchBox() const { return search_; }
    QComboBox *provinceList() const { return province_; }
    QTableWidget *table() const { return table_; }

signals:
    // The selected row changed, or none is selected any more.
    void currentTownChanged();
    // The user chose a town: Enter in the search box or on a row where exactly one town is
    // listed or the user has selected a row, or a double-click on a row. Enter with several
    // towns listed and none selected by the user moves to the list instead.
    void townChosen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    // Selects a row; `byUser` when a key or click of the user's put it there.
    void SelectRow(int row, bool byUser = false);
    void SelectionChanged();
    void ShowStatus();
    void Choose();

    QComboBox *province_ = nullptr;
    QLineEdit *search_ = nullptr;
    QTableWidget *table_ = nullptr;
    QLabel *status_ = nullptr;
    QLabel *chosen_ = nullptr;
    std::vector<towns::Town> matches_;
    std::optional<towns::Town> current_;
    // Whether the user selected the current town (a click, the arrow keys), rather than the
    // program; only such a town is chosen by Enter among several.
    bool pickedByUser_ = false;
    bool selecting_ = false; // while the program selects a row
};

// The lookup as a modal dialog, "TownLookupDialog", with the buttons "TownOk" (enabled while a
// town is selected) and "TownCancel". Enter or a double-click chooses a town and closes it.
class TownLookupDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TownLookupDialog(QWidget *parent = nullptr);

    TownLookup *lookup() const { return lookup_; }
    // The town chosen when the dialog was accepted; nothing before, or when it was cancelled.
    std::optional<towns::Town> chosenTown() const { return chosen_; }

    // Opens the dialog over `parent` and waits: the chosen town, or nothing when the user
    // cancels.
    static std::optional<towns::Town> Choose(QWidget *parent);

private:
    void Accept();

    TownLookup *lookup_ = nullptr;
    QPushButton *ok_ = nullptr;
    std::optional<towns::Town> chosen_;
};

} // namespace towns
