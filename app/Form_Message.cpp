#include "app/Form_Message.h"

#include <algorithm>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "formkit/formkit.h"
#include "version.h"

namespace app {

Form_Message::Form_Message(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Form_Message"));
    setWindowTitle(formkit::Qs("صحبتي کوتاه با مهندسين"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto *text = formkit::MakeLabel(this, QStringLiteral("Label1"),
        "همکار گرامي،\n\n"
        "اين نرم افزار ضرايب طراحي لرزه اي ساختمان را براساس آيين نامه طراحي ساختمان ها در "
        "برابر زلزله، استاندارد 2800 ايران، ويرايش چهارم محاسبه مي کند: زمان تناوب اصلي T، "
        "ضريب بازتاب B، ضريب زلزله C و حداقل آن، برش پايه V، توان K، ضرايب Ru، Ω0، Cd و "
        "حداکثر ارتفاع مجاز سيستم سازه اي، توزيع نيروي زلزله در طبقات و کنترل واژگوني.\n\n"
        "نرم افزار ابزار کمکي است و جاي قضاوت مهندسي را نمي گيرد: لطفا پيش از استفاده از "
        "نتايج در طراحي، ورودي ها و نتايج را با متن آيين نامه کنترل کنيد. مسئوليت طراحي با "
        "مهندس طراح است.\n\n"
        "قلم Vazirmatn اثر صابر راستي کردار تحت مجوز SIL Open Font License 1.1 همراه "
        "برنامه ارائه شده است.\n\n"
        "اين برنامه نرم افزار آزاد است و تحت مجوز GNU General Public License نسخه 3 يا "
        "بالاتر منتشر مي شود؛ متن کامل برنامه همراه آن منتشر شده است. نسخه ويندوز کتابخانه "
        "Qt 6 را (مجوز LGPL نسخه 3) در خود دارد، همراه با ترجمه فارسي Qt و قلم Nazli "
        "(FarsiWeb، مجوز GPL). مرز کشورها در نقشه از Natural Earth (مالکيت عمومي) است. "
        "فهرست کامل اين اجزا و مجوزهايشان در فايل THIRD-PARTY-NOTICES.txt آمده است.");
    text->setWordWrap(true);
    // Narrower than a wrapped label asks for by itself: it takes the width of its window.
    text->setMinimumWidth(200);
    text->setAlignment(Qt::AlignTop | Qt::AlignRight);
    auto *version = formkit::MakeLabel(this, QStringLiteral("Label2"));
    version->setText(formkit::Qs("نسخه ") + QStringLiteral(ZARIB_VERSION));
    formkit::InReadingOrder(text);
    formkit::InReadingOrder(version);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(formkit::Qs("بستن"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The letter scrolls where the screen is too small for it; the button stays in reach.
    auto *letter = new QWidget(this);
    auto *lines = new QVBoxLayout(letter);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(text);
    lines->addWidget(version);
    lines->addStretch();
    auto *layout = new QVBoxLayout(this);
    QScrollArea *body = formkit::MakeScrollingBody(this, letter);
    layout->addWidget(body, 1);
    layout->addWidget(buttons);
    // As wide as a letter reads well, and as tall as the text needs at that width (PlaceOnScreen
    // keeps it inside the screen).
    const int width = 560;
    const QMargins margins = layout->contentsMargins();
    const int inner
        = width - margins.left() - margins.right() - body->verticalScrollBar()->sizeHint().width();
    // A line to spare: a scroll bar that came and went would change the width it is measured at.
    const int height = margins.top() + letter->heightForWidth(inner) + text->fontMetrics().height()
        + layout->spacing() + buttons->sizeHint().height() + margins.bottom();
    resize(width, std::max(360, height));
}

} // namespace app
