/*
 * Turns a calculation's coefficients into the copy button's offer, starts the two typed boxes at
 * 1, and reads the site from the window's lists.
 */
#include "calculators/coefficient_window.h"

#include <QLineEdit>
#include <QListWidget>

#include "calculators/coefficient_widgets.h"

namespace calculators {

void CoefficientWindow::FollowCopy(const Coefficients *c)
{
    // A null pointer, as after a refusal, hands nullopt to Follow and so disables the button.
    copyValues_->Follow(c ? std::optional(CoefficientsToPaste(c->C, c->K)) : std::nullopt);
}

void SingleSystemWindow::Form_Load()
{
    text1_->setText(QStringLiteral("1"));
    text2_->setText(QStringLiteral("1"));
}

SiteChoices SingleSystemWindow::Site() const
{
    using formkit::SelectedIndex;
    return { SelectedIndex(lists_[2]), SelectedIndex(lists_[3]), SelectedIndex(lists_[4]),
        SelectedIndex(lists_[8]) };
}

} // namespace calculators
