// After the analysis: the checks an engineer does with the analysis program's own tables, opened
// from the building sheet. The engineer pastes tables (Ctrl+V or the paste button) or opens an
// exported .txt, .csv or .xlsx file, confirms the role of each output case, types the plan
// dimensions and, for the scaling, the spectral cases' present scale factors, and reads story by
// story the analytical periods, the drift check, the torsion check with Aj, the scaling of the
// spectral base shear and the stability coefficient. What goes back into the model is copied
// with a button each; the periods go into the sheet's T(Etabs) boxes with one.
//
// Controls, by objectName: PasteTables, OpenTables, ClearTables (buttons); DefaultLength,
// DefaultForce (the units of a table without a units row); ChecksTables (the tables held);
// ChecksCases (a row per output case; its role, in the last column, is chosen from a list while
// the cell is edited); UnknownCases;
// StoryCount, PlanDimensionX, PlanDimensionY, StoryPlanDimensions (a story's own L, shown with
// PlanDimension(<story>,X) and PlanDimension(<story>,Y) for each story of the torsion check),
// ScalingFactor, TorsionSource, ScaleFactor(<case>);
// ChecksResults (the tabs), PeriodsTable, DriftTable, TorsionTable, ScalingTable, StabilityTable,
// and their sentences PeriodsText, DriftText, ...; UsePeriods, CopyEccentricities,
// CopyScaleFactors, and Status.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "checks/checks_part.h"
#include "checks/checks_texts.h"
#include "formkit/formkit.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QGridLayout;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace checks {

class Form_Checks : public formkit::FormWindow
{
    Q_OBJECT

public:
    // `parent` is the building sheet the checks belong to; its checks part holds what the window
    // shows.
    explicit Form_Checks(QWidget *parent = nullptr);

    // Reads a pasted text (or a file's) into the tables held; false, with the refusal in the
    // status line, when it cannot be read, and then nothing held changes.
    bool AddText(const std::string &text, const std::string &source);
    // Reads a .txt, .csv or .xlsx file into the tables held.
    bool AddFile(const QString &path);
    void PasteFromClipboard();
    void ClearTables();

    // Recomputes every check from the part's state and shows it, or the refusal.
    void Recompute();

    // Puts the analytical periods into the sheet's T(Etabs) boxes and calculates the sheet.
    void UsePeriods();

    // The engineer's role for a case, as the table of cases sets it.
    void SetRole(const std::string &caseName, CaseRole role);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QWidget *MakeTablesBox();
    QWidget *MakeCasesBox();
    QWidget *MakeInputsBox();
    QWidget *MakeResults();
    void MakeButtons();

    void ShowTables();
    void ShowCases(const ChecksPart::Computed *computed);
    void ShowScaleFactorBoxes();
    void ShowStoryPlanBoxes(const ChecksPart::Computed *computed);
    void ShowResults(const ChecksPart::Computed *computed);
    void ClearResults();
    void ReadTyped();
    Units DefaultUnits() const;
    void OpenFile();

    ChecksPart *part_ = nullptr;
    ChecksPart *own_ = nullptr; // a part of its own when opened without a sheet
    bool showing_ = false; // while the controls are being filled from the state

    QComboBox *length_ = nullptr;
    QComboBox *force_ = nullptr;
    QTableWidget *tables_ = nullptr;
    QTableWidget *cases_ = nullptr;
    QLabel *unknown_ = nullptr;
    QLineEdit *storyCount_ = nullptr;
    std::array<QLineEdit *, 2> plan_ {};
    QCheckBox *perStory_ = nullptr;
    QWidget *storyPlan_ = nullptr; // the boxes of each story's L, shown while perStory_ is ticked
    QGridLayout *storyPlanGrid_ = nullptr;
    std::vector<std::string> storyPlanStories_; // the stories whose boxes are shown, in order
    std::map<std::string, std::array<QLineEdit *, 2>, std::less<>> storyPlanBoxes_;
    QComboBox *factor_ = nullptr;
    QComboBox *source_ = nullptr;
    QGridLayout *scaleGrid_ = nullptr;
    std::map<std::string, QLineEdit *, std::less<>> scaleBoxes_;
    QLabel *general_ = nullptr; // units, rows set aside, cases without a role
    QTabWidget *tabs_ = nullptr;
    struct Tab
    {
        QLabel *text = nullptr;
        QTableWidget *table = nullptr;
    };
    std::array<Tab, 5> tabViews_ {}; // periods, drift, torsion, scaling, stability
    QPushButton *usePeriods_ = nullptr;
    QPushButton *copyEccentricities_ = nullptr;
    QPushButton *copyFactors_ = nullptr;
    std::optional<ChecksPart::Computed> computed_;
    struct CasesShown
    {
        int version; // of the part's tables
        CaseRoles roles;
    };
    std::optional<CasesShown> casesShown_; // what the table of cases shows
};

} // namespace checks
