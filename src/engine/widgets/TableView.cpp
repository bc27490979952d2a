/*
 * Drives a table whose working state, the source, the visible cells and the scroll view, lives in
 * a TableState extension of the node. Every handle to the same node therefore shares it. Scrolling
 * by row turns the row into a rectangle and ends in SetScrollOffset, which also brings the cells
 * up to date.
 */
#include "engine/widgets/TableView.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/qt/TableState.h"

namespace velmor {
namespace {

TableState& StateOf(const TableView& table)
{
    return table.State().Extension<TableState>();
}

} // namespace

bool TableView::Matches(const Node& node)
{
    // A table is itself a Flickable, so the rowHeight property tells it from a plain scroll view.
    return Flickable::Is(ItemOf(node)) && node.HasProperty("rowHeight");
}

void TableView::SetSource(const Owner& owner, TableSource source) const
{
    StateOf(*this).SetSource(owner, std::move(source));
}

Node TableView::DequeueNode(const Node& cellTemplate) const
{
    return StateOf(*this).Dequeue(cellTemplate);
}

void TableView::ReloadData() const
{
    // A table that was only just shown has no size until its row or column has been laid out.
    Scene::Current().UpdateLayouts();
    StateOf(*this).Reload();
}

void TableView::RefreshVisibleRows() const
{
    StateOf(*this).RefillVisible();
}

int TableView::RowCount() const
{
    return StateOf(*this).rowCount;
}

Node TableView::CellAt(int row) const
{
    const auto& visible = StateOf(*this).visible;
    return visible.contains(row) ? visible.at(row).node : Node();
}

std::vector<Node> TableView::VisibleCells() const
{
    std::vector<Node> cells;
    for (const auto& [row, cell] : StateOf(*this).visible)
        cells.push_back(cell.node);
    return cells;
}

void TableView::ScrollToRow(int row) const
{
    SetScrollOffset(static_cast<float>(StateOf(*this).RowRect(std::min(row, RowCount() - 1)).top()));
}

void TableView::RevealRow(int row) const
{
    const QRectF rect = StateOf(*this).RowRect(row);
    // With an offset of 100 and a height of 300, a row from 450 to 500 gives max(100, 200) = 200.
    // A row from 40 to 90 gives 40. For a row taller than the view the top wins.
    SetScrollOffset(
        static_cast<float>(std::min(rect.top(), std::max<qreal>(ScrollOffset(), rect.bottom() - Size().y))));
}

float TableView::ScrollOffset() const
{
    return static_cast<float>(StateOf(*this).view.Offset().y());
}

void TableView::SetScrollOffset(float offset) const
{
    StateOf(*this).view.ScrollTo({0, offset});
    // Follows the move because the rows to show depend on the offset.
    StateOf(*this).ShowRowsInView();
}

} // namespace velmor
