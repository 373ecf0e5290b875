// The story force window: the engineer types C and T noted from the empirical-period calculator,
// the building's length, the foundation weight and the weight and net height of up to 35 stories,
// and reads the earthquake force at every story level, the base shear, the building weight, the
// overturning and resisting moments and the overturning verdict.
//
// The story grid is filled with the keyboard: Tab runs down the weight column and then the height
// column, the arrow keys move a row up or down, Enter computes.
#pragma once

#include <array>

#include "formkit/formkit.h"
#include "stories/story_forces.h"

class QLineEdit;
class QPushButton;
class QScrollArea;

namespace stories {

class Form_EQ : public formkit::FormWindow
{
    Q_OBJECT

public:
    explicit Form_EQ(QWidget *parent = nullptr);

    void Form_Load();
    void Command1_Click();
    StoryTexts ReadInputs() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *MakeGrid();
    QWidget *MakeDrawing();
    QLayout *MakeMiddle();
    void FitScreen();

    QLineEdit *text3_ = nullptr;
    QLineEdit *text4_ = nullptr;
    QLineEdit *text5_ = nullptr;
    QLineEdit *text13_ = nullptr;
    QPushButton *command1_ = nullptr;
    std::array<QLineEdit *, kStories> text1_ {}; // weights, story 1 first
    std::array<QLineEdit *, kStories> text2_ {}; // net heights, story 1 first
    QScrollArea *gridScroll_ = nullptr;
    QScrollArea *drawingScroll_ = nullptr;
    bool shown_ = false;
};

} // namespace stories
