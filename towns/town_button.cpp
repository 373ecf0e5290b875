/*
 * Puts a "find by town" button into a calculator window and carries the chosen town back into that
 * window's lists. MakeTownButton first makes a TownReceiver as a direct child of the window, then
 * a button whose click opens the modal town lookup and hands any chosen town to the receiver's
 * Receive. Receive selects the zone row, then the hazard-class row, then calls the optional
 * TownChosen callback, and finally posts a notice on the window. Because the receiver is a direct
 * child of the window, TownReceiverOf can find it again, so a town picked elsewhere can be
 * delivered the same way.
 */
#include "towns/town_button.h"

#include <string_view>

#include <QBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include "formkit/formkit.h"
#include "towns/town_lookup.h"

namespace towns {
namespace {

using formkit::Qs;

constexpr std::string_view kTownCaption = "یافتن پهنه از روی شهر ...";
constexpr std::string_view kTownTip
    = "پهنه لرزه‌خیزی شهر محل ساختمان را از فهرست شهرهای پیوست 1 استاندارد 2800 پیدا می‌کند و "
      "در فهرست پهنه‌ها برمی‌گزیند؛ پهنه را پیش از طراحی با پیوست 1 بسنجید.";
constexpr std::string_view kTownChosen = "پهنه و نوع پهنه از روی این شهر برگزیده شد: ";
constexpr std::string_view kTownCheck
    = ". پهنه را با پیوست 1 استاندارد بسنجید؛ برای محاسبه دکمه محاسبه را بزنید.";

} // namespace

TownReceiver::TownReceiver(
    formkit::FormWindow *window, QListWidget *zone, QListWidget *hazardClass, TownChosen chosen)
    : QObject(window)
    , window_(window)
    , zone_(zone)
    , hazardClass_(hazardClass)
    , chosen_(std::move(chosen))
{
    setObjectName(QStringLiteral("TownReceiver"));
}

void TownReceiver::Receive(const Town &town)
{
    // The zone list's rows follow Town::zoneIndex() and the hazard-class rows follow the numeric
    // value of HazardClassOf; both are set before the callback, so a listener sees the lists
    // already updated.
    zone_->setCurrentRow(town.zoneIndex());
    hazardClass_->setCurrentRow(static_cast<int>(seismic::HazardClassOf(town.zone)));
    // The callback defaults to an empty std::function, hence the test before calling it.
    if (chosen_)
        chosen_(town);
    window_->ShowNotice(Qs(kTownChosen) + DescribeTown(town) + Qs(kTownCheck));
}

TownReceiver *TownReceiverOf(QObject *window)
{
    // Only direct children are searched, so a receiver of a window nested inside this one is not
    // returned; a null window gives null.
    return window ? window->findChild<TownReceiver *>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

QPushButton *MakeTownButton(
    formkit::FormWindow *window, QListWidget *zone, QListWidget *hazardClass, TownChosen chosen)
{
    // Parented to the window, the receiver is deleted with it; the click connection below uses the
    // receiver as context, so it ends when the receiver does.
    auto *receiver = new TownReceiver(window, zone, hazardClass, std::move(chosen));
    QPushButton *button
        = formkit::MakeButton(window, QStringLiteral("FindTown"), kTownCaption, kTownTip);
    formkit::InReadingOrder(button);
    button->setAutoDefault(false); // Enter in a box calculates, it does not open the lookup
    QObject::connect(button, &QPushButton::clicked, receiver, [window, receiver] {
        // Choose blocks in a modal dialog; on cancel it returns nothing and the lists are left as
        // they were.
        if (const std::optional<Town> town = TownLookupDialog::Choose(window))
            receiver->Receive(*town);
    });
    return button;
}

QPushButton *AddTownButton(formkit::FormWindow *window, QBoxLayout *column, QListWidget *zone,
    QListWidget *hazardClass, TownChosen chosen)
{
    QPushButton *button = MakeTownButton(window, zone, hazardClass, std::move(chosen));
    auto *row = new QHBoxLayout;
    row->addWidget(button);
    row->addStretch();
    // The new row goes in at the index after the zone list's, so the button sits directly under
    // that list in the column.
    column->insertLayout(column->indexOf(zone) + 1, row);
    return button;
}

} // namespace towns
