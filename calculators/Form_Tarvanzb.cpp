#include "Form_Tarvanzb.h"

#include <array>
#include <string_view>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "reflection.h"

namespace calculators {
namespace {

constexpr std::array<std::string_view, 5> kSoilEntries = {
    "         I  نوع ",
    "        II  نوع",
    "        III نوع",
    "         خطر نسبي متوسط وکم- IV نوع ",
    "    خطر نسبي زياد وخيلي زياد - IV نوع   ",
};

constexpr std::string_view kRun = "اجراء  برنامه   ";

} // namespace

using formkit::MakeButton;
using formkit::MakeLabel;
using formkit::MakeResultBox;

Form_Tarvanzb::Form_Tarvanzb(QWidget *parent)
    : FormWindow(parent, QStringLiteral("Form_Tarvanzb"),
        "  محاسبه ضريب بازتاب ساختمان با داشتن زمان تناوب براساس آيين نامه 2800 ايران "
        "ويرايش 4 جهت تحليل ديناميکي سازه  :  تحليل طيفي   ")
{
    // Inputs: instructions, the period, the soil list.
    auto *inputs = new QVBoxLayout;
    auto *label11 = MakeLabel(
        this, QStringLiteral("Label1(1)"), "لطفا زمان تناوب را با افزايش 5./.  يا 0/1حداکثر   ");
    auto *label12 = MakeLabel(this, QStringLiteral("Label1(2)"),
        "  تا عدد 4/5 وارد کنيد و ضريب بازتاب محاسبه شده را در کنار زمان "
        "تناوب يادداشت نماييد  ");
    label12->setWordWrap(true);
    inputs->addWidget(label11);
    inputs->addWidget(label12);
    auto *periodRow = new QHBoxLayout;
    periodRow->addWidget(MakeLabel(this, QStringLiteral("Label1(0)"), "زمان تناوب T(s )"));
    text1_ = formkit::MakeTextBox(this, QStringLiteral("Text1"));
    text1_->setLayoutDirection(Qt::LeftToRight);
    periodRow->addWidget(text1_);
    inputs->addLayout(periodRow);
    inputs->addWidget(
        MakeLabel(this, QStringLiteral("Label7(1)"), "لطفا نوع زمين را انتخاب نماييد"));
    list3_ = formkit::MakeList(this, QStringLiteral("List3"), kSoilEntries);
    list3_->setMinimumHeight(110);
    inputs->addWidget(list3_);
    inputs->addStretch();

    // Results, then the three buttons.
    auto *results = new QVBoxLayout;
    for (const char *name : { "Text2", "Text4", "Text8", "Text3", "Text6" }) {
        QLineEdit *box = MakeResultBox(this, QString::fromLatin1(name));
        box->setMinimumWidth(300);
        results->addWidget(box);
    }
    auto *command1 = MakeButton(this, QStringLiteral("Command1"), " ( B )محاسبه ضريب بازتاب", kRun);
    results->addWidget(command1);
    results->addWidget(MakeButton(this, QStringLiteral("Command2"),
        "(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي زياد وخيلي "
        "زياد ",
        kRun));
    results->addWidget(MakeButton(this, QStringLiteral("Command3"),
        "(B1)  نمودار ضريب شکل طيف براي زمينهاي باخطر نسبي کم و متوسط  ", kRun));
    results->addStretch();

    // Right to left: the first column stands on the right.
    auto *columns = new QHBoxLayout;
    columns->addLayout(results, 1);
    columns->addLayout(inputs, 1);
    auto *page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(status_);

    connect(command1, &QPushButton::clicked, this, &Form_Tarvanzb::Command1_Click);
    Form_Load();
}

void Form_Tarvanzb::Form_Load()
{
    text1_->setText(QStringLiteral("0.1"));
}

void Form_Tarvanzb::Command1_Click()
{
    Apply(CalculateReflection({ formkit::Utf8(text1_), formkit::SelectedIndex(list3_) }));
}

} // namespace calculators
