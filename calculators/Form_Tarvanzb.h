// The reflection-factor window: the engineer doing a spectral analysis types one period, picks
// the soil type and reads B1, N and B, period after period, to write down the design spectrum.
// Two buttons open the B1 charts of the two hazard classes.
//
// Beside that single calculation the window shows the whole spectrum of the chosen soil type at
// once: a table of T, B1, N and B from 0 to 4.5 s at the step and hazard class the engineer picks,
// a plot of the three against T with the typed period marked, and two ways to hand the (T, B)
// pairs to the analysis program: the clipboard and a spectrum function file.
#pragma once

#include <string>

#include "formkit/formkit.h"

class QComboBox;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace formkit {
class SpectrumChart;
}

namespace calculators {

class Form_Tarvanzb : public formkit::FormWindow
{
    Q_OBJECT

public:
    explicit Form_Tarvanzb(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();

    // Rebuilds the table and the plot from the soil, hazard class and step chosen now.
    void UpdateSpectrum();
    // Puts "T<tab>B" lines on the clipboard.
    void CopySpectrum();
    // Asks for a file name and saves the spectrum there.
    void SaveSpectrum_Click();
    // Writes the spectrum file at `path` whole or not at all (a temporary file beside it is
    // renamed over it), and says in the status line which happened.
    bool SaveSpectrum(const QString &path);

private:
    QLayout *MakeSingleCalculation();
    QLayout *MakeSpectrumPanel();
    void UpdateMarker();

    QPushButton *command1_ = nullptr;
    QLineEdit *text1_ = nullptr;
    QListWidget *list3_ = nullptr;
    QComboBox *hazardClass_ = nullptr;
    QComboBox *step_ = nullptr;
    QTableWidget *table_ = nullptr;
    formkit::SpectrumChart *chart_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *save_ = nullptr;
    std::string clipboardText_; // of the rows in the table; empty with no table
    std::string fileText_;
};

} // namespace calculators
