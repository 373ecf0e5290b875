// What the coefficient calculators share. Each is a form window whose Command1 calculates and
// whose "copy values" button offers the C and K of its last calculation; the two single-system
// calculators also share their typed boxes Text1 and Text2, which start at 1, and their lists
// List1 to List8.
#pragma once

#include "calculators/coefficients.h"
#include "formkit/formkit.h"

class QLineEdit;
class QListWidget;

namespace calculators {

class CopyValuesButton;

class CoefficientWindow : public formkit::FormWindow
{
    Q_OBJECT

public:
    using formkit::FormWindow::FormWindow;

protected:
    // Offers C and K for copying, or nothing.
    void FollowCopy(const Coefficients *coefficients);

    CopyValuesButton *copyValues_ = nullptr; // follows each calculation
};

class SingleSystemWindow : public CoefficientWindow
{
    Q_OBJECT

public:
    using CoefficientWindow::CoefficientWindow;

    void Form_Load();

protected:
    // The selections of List2, List3, List4 and List8.
    SiteChoices Site() const;
    // Writes a calculation's texts, or shows its refusal, and offers its C and K for copying
    // (nothing after a refusal).
    template <typename Result, typename Texts>
    void PresentCoefficients(const seismic::Outcome<Result> &outcome, Texts texts)
    {
        const Result *result = Present(outcome, texts);
        FollowCopy(result ? &result->coefficients : nullptr);
    }

    QLineEdit *text1_ = nullptr;
    QLineEdit *text2_ = nullptr;
    QListWidget *lists_[9] = {}; // List1 .. List8 at their numbers; a window has no List5 or so
};

} // namespace calculators
