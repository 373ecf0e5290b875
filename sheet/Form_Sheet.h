// The building sheet: the site and the building once, the two directions X and Y side by side,
// each with its own period-formula system, lateral system and analytical period T(Etabs). One
// press computes both directions (CalculateSheet) and fills the table of results; the sheet's C
// and K go to the clipboard as load-pattern lines, its inputs into a project file, and its
// calculations with every formula written out onto paper or into a PDF file.
//
// Controls, by objectName: Text1 (H), Text2 (W), Text3 and Text4 (T(Etabs) of X and Y); List1
// (infill), List2 (zone) with the town lookup FindTown, List3 (soil), List4 (importance), List7
// (the 25 percent increase), List8 (hazard class); List5X/List5Y (period system) and
// List6X/List6Y (lateral system). Results: "X(key)" and "Y(key)" for every quantity of kQuantities,
// "X(Case)", "X(Checks)" and the same for Y. Buttons: Command1 (calculate), Command3 (print),
// CopyLoadPatterns, SaveProject, SaveProjectAs, OpenProject, and
// TownClear beside the chosen town, SheetTown.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include "formkit/formkit.h"
#include "reports/document.h"
#include "sheet/building_sheet.h"
#include "sheet/project_part.h"
#include "sheet/sheet_project.h"
#include "towns/towns.h"

class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace sheet {

inline constexpr std::string_view kSheetTitle = "برگه محاسبات ساختمان در دو جهت X و Y";

class Form_Sheet : public formkit::FormWindow
{
    Q_OBJECT

public:
    explicit Form_Sheet(QWidget *parent = nullptr);

    void Command1_Click();
    SheetInputs ReadInputs() const;
    // The inputs and the chosen town, as a project file keeps them.
    SheetProject Project() const;

    // Writes the project file there, says so in the status line; false when nothing was written.
    bool SaveProject(const QString &path);
    // Reads the project file and, when it is one of ours and whole, fills the sheet with it and
    // calculates; otherwise says why in the status line and changes nothing. False when refused.
    bool OpenProject(const QString &path);

    // The report of the sheet as last calculated; nothing while no calculation stands or the
    // inputs have changed since.
    std::optional<reports::Document> Report() const;
    // Prints the report, or says in the status line why it cannot.
    void Command3_Click();

    // The parts built on the sheet that the program attached (the sheet owns them): each is kept
    // in the project file under its key and marks the project changed when it changes.
    void Attach(ProjectPart *part);
    const std::vector<ProjectPart *> &parts() const { return parts_; }

    // Puts analytical periods into the T(Etabs) boxes (a direction without one keeps its box)
    // and calculates the sheet; false when the sheet refuses its inputs.
    bool SetAnalyticalPeriods(const std::array<std::optional<QString>, kSheetDirections> &periods);

    const QString &projectPath() const { return path_; }
    bool hasUnsavedChanges() const { return changed_; }
    const std::optional<towns::Town> &town() const { return town_; }

    // Closing (the window's close button, Escape) asks first about unsaved changes.
    void reject() override;

private:
    struct Calculated
    {
        SheetInputs inputs;
        std::optional<towns::Town> town;
        SheetResult result;
        SheetTexts texts;
    };

    QLayout *MakeSite();
    QLayout *MakeDirection(int direction);
    QLayout *MakeResults();
    QLayout *MakeCover();
    // The cover's fields as typed.
    reports::ReportCover Cover() const;
    void MakeButtons();
    void WatchForChanges();
    // Whether the table was calculated from the inputs and the town the sheet holds now.
    bool ResultsAnswerInputs() const;
    // Whether the table answers the inputs and every list is answered: what may be copied or
    // printed.
    bool ResultsComplete() const;
    // After an edit: copying is offered only while the table answers the inputs.
    void FollowInputs();
    // The sentence that the chosen zone is not the chosen town's, if it is not.
    std::vector<std::string> TownChecks(const SheetInputs &inputs) const;
    // What the status line says after a calculation: where the results are, or what is missing.
    void SayCalculated(const QString &before = {});
    // Scrolls the body to the table of results.
    void ShowResults();

    void Fill(const SheetProject &project);
    void SetTown(const std::optional<towns::Town> &town);
    QString TownLine(const std::optional<towns::Town> &town, std::optional<int> zone) const;
    void Copy();
    bool Save();
    bool SaveAs();
    void Open();
    // Asks whether to save unsaved changes; true when the caller may go on.
    bool MayDiscardChanges();
    void MarkChanged();
    void UpdateTitle();

    std::array<QLineEdit *, std::size(reports::kCoverFields)> cover_ {};
    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    std::array<QLineEdit *, kSheetDirections> periods_ {};
    QListWidget *lists_[9] = {}; // List1 .. List8 at their numbers; 5 and 6 are per direction
    std::array<QListWidget *, kSheetDirections> periodSystems_ {};
    std::array<QListWidget *, kSheetDirections> lateralSystems_ {};
    QLabel *townLabel_ = nullptr;
    QPushButton *townClear_ = nullptr;
    QPushButton *copy_ = nullptr;

    std::vector<ProjectPart *> parts_;
    // Parts a file held that no attached part claims, kept as they were so that saving loses
    // nothing.
    std::map<QString, QJsonValue> otherParts_;
    std::optional<towns::Town> town_;
    std::optional<Calculated> calculated_;
    bool tableAnswered_ = false; // whether the table answered the inputs at the last look
    QString path_;
    bool changed_ = false;
    bool filling_ = false; // while a project fills the controls
};

} // namespace sheet
