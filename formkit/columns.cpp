/*
 * Lays out columns side by side, wrapping them into rows when the width runs short. Each column is
 * kept in columns_ with its stretch factor. Arrange decides, for a given inner width, which
 * columns share each row, how wide each is and how tall each row is. heightForWidth and
 * setGeometry both call it, so the reported height and the placed geometry come from the same
 * arithmetic. The layout owns its items and deletes them when destroyed.
 */
#include "formkit/columns.h"

#include <algorithm>
#include <numeric>

#include <QStyle>
#include <QWidget>

namespace formkit {

ColumnsLayout::ColumnsLayout(int spacing)
{
    // A negative value leaves the spacing unset, so spacing() falls back to the style's value.
    if (spacing >= 0)
        setSpacing(spacing);
}

ColumnsLayout::~ColumnsLayout()
{
    // A child layout taken this way is detached by takeAt before its item is deleted.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void ColumnsLayout::addColumn(QLayout *column, int stretch)
{
    // The column layout is reparented under this one and serves as its own QLayoutItem.
    addChildLayout(column);
    columns_.push_back({ column, stretch });
    invalidate();
}

void ColumnsLayout::addColumn(QWidget *column, int stretch, Qt::Alignment alignment)
{
    // The wrapper item is created here and owned through columns_; the destructor deletes it.
    addChildWidget(column);
    auto *item = new QWidgetItemV2(column);
    item->setAlignment(alignment);
    columns_.push_back({ item, stretch });
    invalidate();
}

void ColumnsLayout::addItem(QLayoutItem *item)
{
    // Items added through QLayout's generic path get no stretch.
    columns_.push_back({ item, 0 });
    invalidate();
}

int ColumnsLayout::count() const
{
    return static_cast<int>(columns_.size());
}

QLayoutItem *ColumnsLayout::itemAt(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return columns_[static_cast<std::size_t>(index)].item;
}

QLayoutItem *ColumnsLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = columns_[static_cast<std::size_t>(index)].item;
    columns_.erase(columns_.begin() + index);
    // A child layout is unparented once taken, so the caller alone owns it.
    if (QLayout *layout = item->layout())
        layout->setParent(nullptr);
    invalidate();
    return item;
}

int ColumnsLayout::Gap() const
{
    const int between = spacing();
    // Falls back to 6 px when neither this layout nor the style gives a spacing. The same gap also
    // separates rows.
    return (between >= 0 ? between : 6) + gap_;
}

Qt::Orientations ColumnsLayout::expandingDirections() const
{
    Qt::Orientations directions;
    for (const Column &column : columns_)
        directions |= column.item->expandingDirections();
    return directions;
}

bool ColumnsLayout::hasHeightForWidth() const
{
    // Always true, because wrapping makes the height depend on the width.
    return true;
}

namespace {

int HeightAt(const QLayoutItem *item, int width)
{
    // Never less than the item's minimum height.
    const int wanted
        = item->hasHeightForWidth() ? item->heightForWidth(width) : item->sizeHint().height();
    return std::max(wanted, item->minimumSize().height());
}

} // namespace

std::vector<ColumnsLayout::Row> ColumnsLayout::Arrange(int width) const
{
    const int gap = Gap();
    const auto item = [this](int index) { return columns_[static_cast<std::size_t>(index)].item; };
    // Hidden (empty) columns count as zero width everywhere below.
    const auto least = [&item](int index) {
        return item(index)->isEmpty() ? 0 : item(index)->minimumSize().width();
    };

    // The columns in one row when their minimum widths allow it, else in the wrapped order.
    std::vector<int> order;
    int all = 0;
    for (int i = 0; i < count(); ++i) {
        order.push_back(i);
        if (!item(i)->isEmpty())
            all += (all > 0 ? gap : 0) + least(i);
    }
    // The wrapped order is used only when the minimums do not fit in one row and it has one entry
    // per column. Example: three columns of minimum width 200 with a 10 px gap total 620, so in
    // 500 px the wrapped order applies.
    if (all > width && wrappedOrder_.size() == order.size())
        order = wrappedOrder_;

    std::vector<Row> rows;
    std::size_t next = 0;
    while (next < order.size()) {
        Row row { {}, {}, 0 };
        int used = 0;
        // As many columns as their minimum widths allow; one at least, however narrow the room.
        for (; next < order.size(); ++next) {
            const int index = order[next];
            if (!item(index)->isEmpty()) {
                // The first column of a row is always taken, even when it is wider than the room.
                // Each column counts at least 1 px, so the next one pays a gap. Example: in 500
                // px, minimums 200, 200, 200 give 200, then 410, then 620, so the row breaks after
                // two. Empty columns join the row without using room.
                if (used > 0 && used + gap + least(index) > width)
                    break;
                used += (used > 0 ? gap : 0) + std::max(least(index), 1);
            }
            row.columns.push_back(index);
        }

        // Minimum widths, then towards the widths asked for, then by stretch within the maximum.
        std::vector<int> asked, most, stretch;
        int shown = 0;
        for (const int index : row.columns) {
            const Column &column = columns_[static_cast<std::size_t>(index)];
            const bool empty = column.item->isEmpty();
            row.widths.push_back(least(index));
            asked.push_back(empty ? 0 : std::max(least(index), column.item->sizeHint().width()));
            most.push_back(empty ? 0 : std::max(least(index), column.item->maximumSize().width()));
            stretch.push_back(empty ? 0 : column.stretch);
            shown += empty ? 0 : 1;
        }
        std::vector<int> &widths = row.widths;
        const int leastTotal = std::accumulate(widths.begin(), widths.end(), 0);
        // Can be negative when one column alone is wider than the row.
        int spare = width - std::max(0, shown - 1) * gap - leastTotal;
        const int growth = std::accumulate(asked.begin(), asked.end(), 0) - leastTotal;
        if (spare > 0 && growth > 0) {
            const int given = std::min(spare, growth);
            int handed = 0;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                // Each column gets a share of the room in proportion to how far it is below its
                // asked width. The 64-bit product avoids overflow. Example: with 100 to give and
                // 200 of total growth, a column wanting 150 more gets 75. Rounding down leaves a
                // few pixels for the stretch passes.
                const int share = static_cast<int>(
                    static_cast<long long>(asked[i] - widths[i]) * given / growth);
                widths[i] += share;
                handed += share;
            }
            spare -= handed;
        }
        // What is left goes by stretch (equally where no column has any), up to each maximum.
        for (int pass = 0; pass < 4 && spare > 0; ++pass) {
            int shares = 0;
            for (std::size_t i = 0; i < widths.size(); ++i)
                if (widths[i] < most[i])
                    shares += stretch[i];
            const bool even = shares == 0;
            if (even)
                for (std::size_t i = 0; i < widths.size(); ++i)
                    if (widths[i] < most[i])
                        ++shares;
            if (shares == 0)
                break;
            int handed = 0;
            for (std::size_t i = 0; i < widths.size(); ++i) {
                if (widths[i] >= most[i])
                    continue;
                const int weight = even ? 1 : stretch[i];
                const int share = std::min(most[i] - widths[i], spare * weight / shares);
                widths[i] += share;
                handed += share;
            }
            spare -= handed;
            if (handed == 0)
                break;
        }
        // The row's height is taken only from shown columns, each measured at the width it was
        // actually given.
        for (std::size_t i = 0; i < row.columns.size(); ++i)
            if (!item(row.columns[i])->isEmpty())
                row.height = std::max(row.height, HeightAt(item(row.columns[i]), widths[i]));
        rows.push_back(std::move(row));
    }
    return rows;
}

int ColumnsLayout::heightForWidth(int width) const
{
    // The cache holds one width; invalidate clears it.
    if (width == cachedWidth_)
        return cachedHeight_;
    const QMargins margins = contentsMargins();
    const std::vector<Row> rows = Arrange(width - margins.left() - margins.right());
    int height = margins.top() + margins.bottom();
    for (std::size_t i = 0; i < rows.size(); ++i)
        height += rows[i].height + (i > 0 ? Gap() : 0);
    cachedWidth_ = width;
    cachedHeight_ = height;
    return height;
}

QSize ColumnsLayout::sizeHint() const
{
    int width = 0;
    int shown = 0;
    for (const Column &column : columns_) {
        if (column.item->isEmpty())
            continue;
        width += column.item->sizeHint().width();
        ++shown;
    }
    width += std::max(0, shown - 1) * Gap();
    const QMargins margins = contentsMargins();
    width += margins.left() + margins.right();
    // The hint's width puts every shown column in one row, and its height is measured at that
    // width.
    return QSize(width, heightForWidth(width));
}

QSize ColumnsLayout::minimumSize() const
{
    // As narrow as the widest column; the height follows from the width (heightForWidth), so
    // the least height here is that of the tallest column's minimum alone.
    QSize least;
    for (const Column &column : columns_)
        if (!column.item->isEmpty())
            least = least.expandedTo(column.item->minimumSize());
    const QMargins margins = contentsMargins();
    return least + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void ColumnsLayout::invalidate()
{
    // The cache is cleared first, so the next heightForWidth recomputes.
    cachedWidth_ = -1;
    QLayout::invalidate();
}

void ColumnsLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect area = rect.marginsRemoved(contentsMargins());
    std::vector<Row> rows = Arrange(area.width());
    // visualRect mirrors each logical rect inside the area, so in a right-to-left window the first
    // column of a row lands on the right.
    const Qt::LayoutDirection direction
        = parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    const int gap = Gap();
    // Height to spare goes to the last row.
    int used = 0;
    for (std::size_t i = 0; i < rows.size(); ++i)
        used += rows[i].height + (i > 0 ? gap : 0);
    // When the area is shorter than the rows need, nothing shrinks, and the last rows extend past
    // the bottom.
    if (!rows.empty() && area.height() > used)
        rows.back().height += area.height() - used;

    int y = area.top();
    for (const Row &row : rows) {
        int x = area.left();
        for (std::size_t i = 0; i < row.columns.size(); ++i) {
            QLayoutItem *item = columns_[static_cast<std::size_t>(row.columns[i])].item;
            // Empty columns get no geometry and take no gap.
            if (item->isEmpty())
                continue;
            const int width = row.widths[i];
            const QRect logical(x, y, width, row.height);
            item->setGeometry(QStyle::visualRect(direction, area, logical));
            x += width + gap;
        }
        y += row.height + gap;
    }
}

} // namespace formkit
