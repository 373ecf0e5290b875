// Columns that stand side by side while the width gives each its minimum, and otherwise wrap into
// rows, the first column of a row standing where reading begins (on the right in a right-to-left
// window). A window's body holds its columns in one of these, so that a narrow or scaled screen
// makes the body taller, to be scrolled up and down, and never wider than the screen.
//
// Within a row the columns first grow from their minimum widths towards the widths they ask for,
// then share what is left by their stretch factors. Each row is as tall as its tallest column
// wants at the width it gets; height to spare goes to the last row.
#pragma once

#include <vector>

#include <QLayout>

namespace formkit {

class ColumnsLayout : public QLayout
{
public:
    // `spacing` [px] between two columns of a row and between two rows; the style's when negative.
    explicit ColumnsLayout(int spacing = -1);
    ~ColumnsLayout() override;

    void addColumn(QLayout *column, int stretch = 0);
    void addColumn(QWidget *column, int stretch = 0, Qt::Alignment alignment = {});
    // Room between two columns of a row beyond the spacing, as QBoxLayout::addSpacing gives it.
    void setColumnGap(int gap)
    {
        gap_ = gap;
        invalidate();
    }
    // The order of the columns, by their indices, when they do not all stand in one row: a
    // window whose results stand first in reading order side by side can put its inputs first
    // when they stand one under the other.
    void setWrappedOrder(std::vector<int> order)
    {
        wrappedOrder_ = std::move(order);
        invalidate();
    }

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    void invalidate() override;

private:
    struct Row
    {
        std::vector<int> columns; // indices of the row's columns, in reading order
        std::vector<int> widths; // [px] of each
        int height; // [px]
    };

    std::vector<Row> Arrange(int width) const;
    int Gap() const;

    struct Column
    {
        QLayoutItem *item;
        int stretch;
    };
    std::vector<Column> columns_;
    int gap_ = 0;
    std::vector<int> wrappedOrder_;
    mutable int cachedWidth_ = -1;
    mutable int cachedHeight_ = 0;
};

} // namespace formkit
