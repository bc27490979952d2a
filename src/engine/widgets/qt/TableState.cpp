/*
 * Shows a long list with cells for just the rows in view, and reuses the cells of rows that leave
 * it. Scrolling and resizing queue a late update, which runs Reload or ShowRowsInView; these call
 * Fill, whose source callback asks Dequeue for a cell. A cell is kept in `visible` under its row,
 * or in `spare` for reuse. Reload has to follow SetSource, because it measures the rows. While
 * `rowBeingFilled` is set, reloads are put off.
 */
#include "engine/widgets/qt/TableState.h"

#include "engine/core/Log.h"
#include "engine/scene/qt/Stage.h"

#include <QScopedValueRollback>

#include <unordered_map>

namespace velmor {

TableState::TableState(NodeState& node) : view(node.item), node(node)
{
    // Connected by name, because QQuickItem itself has no `contentY`; the actual item must have
    // one for scrolling to be followed.
    connect(&node.item, SIGNAL(contentYChanged()), this, SLOT(viewChanged()));
    connect(&node.item, &QQuickItem::widthChanged, this, &TableState::viewChanged);
    connect(&node.item, &QQuickItem::heightChanged, this, &TableState::viewChanged);
}

void TableState::SetSource(const Owner& owner, TableSource value)
{
    source = std::move(value);
    sourceLifetime = owner.GetLifetime();
}

void TableState::viewChanged()
{
    // Qt may be in the middle of laying out; the source is asked at a safe point of the frame instead.
    if (std::exchange(updatePending, true))
        return;
    Stage::Current().onLateUpdate.Add(Owned([this] {
        Stage::Current().onLateUpdate.Remove(*this);
        // Both flags are cleared before the work, so that a change or reload asked for during it
        // is queued again, not lost.
        updatePending = false;
        if (std::exchange(reloadPending, false))
            Reload();
        else
            ShowRowsInView();
    }));
}

bool TableState::PutOffWhileFilling()
{
    if (rowBeingFilled) {
        reloadPending = true;
        viewChanged();
    }
    return rowBeingFilled.has_value();
}

void TableState::Reload()
{
    if (!HasSource() || PutOffWhileFilling())
        return;
    rowCount = std::max(0, source.rowCount());
    // At least 1, or the loop over the lines below would never advance.
    columns = std::max(1, node.item.property("columns").toInt());
    spacing = node.item.property("spacing").toReal();
    const qreal usualHeight = node.item.property("rowHeight").toReal();
    // A line is as high as its first row says. Five rows in 2 columns, 40 high with spacing 10,
    // give tops 0, 50, 100 and 150, and a content height of 140.
    lineTops.assign(1, 0);
    for (int row = 0; row < rowCount; row += columns)
        lineTops.push_back(lineTops.back() + (source.rowHeight ? source.rowHeight(row) : usualHeight) + spacing);

    node.Write("count", rowCount);
    node.Write("contentHeight", std::max(0.0, lineTops.back() - spacing));
    if (view.Offset().y() > view.Range().y())
        view.ScrollTo(view.Range());
    // Without keys no cell can be matched to its row, so the shown rows are filled again. With
    // keys, a cell that finds its row is only moved, not refilled.
    if (!source.rowKey)
        return RefillVisible();
    FollowKeys();
    ShowRowsInView();
}

// If keys A, B, C become B, C, the cells of B and C move to rows 0 and 1 and A's becomes spare.
// Cells with no key, or one already taken, become spare too.
void TableState::FollowKeys()
{
    std::unordered_map<const void*, Cell> byKey;
    for (auto& [row, cell] : visible) {
        if (!cell.key || !byKey.emplace(cell.key, cell).second)
            spare.push_back(cell);
    }
    visible.clear();
    // Only rows near the view can take a cell back: the others would put it aside again at once.
    const qreal top = view.Offset().y();
    const int first = LineAt(top) * columns;
    const int end = std::min(rowCount, (LineAt(top + node.item.height()) + 1) * columns);
    for (int row = first; row < end && !byKey.empty(); ++row) {
        const auto found = byKey.find(source.rowKey(row));
        if (found == byKey.end())
            continue;
        visible[row] = found->second;
        byKey.erase(found);
    }
    for (const auto& [key, cell] : byKey)
        spare.push_back(cell);
}

void TableState::RefillVisible()
{
    if (!HasSource() || PutOffWhileFilling())
        return;
    // Noted beforehand, since filling alters `visible`, and so that rows which first come into
    // view here are not filled twice.
    std::vector<int> stale;
    for (const auto& [row, cell] : visible)
        stale.push_back(row);
    ShowRowsInView();
    for (const int row : stale)
        if (visible.contains(row))
            Fill(row);
}

int TableState::LineAt(qreal y) const
{
    return std::max(0, static_cast<int>(std::ranges::upper_bound(lineTops, y) - lineTops.begin()) - 1);
}

void TableState::ShowRowsInView()
{
    if (!HasSource() || rowBeingFilled || node.destroyed)
        return;
    // The owner's list may have shrunk since the last reload.
    const int available = std::min(rowCount, source.rowCount());
    const qreal top = view.Offset().y();
    const int first = LineAt(top) * columns;
    const int end = std::min(available, (LineAt(top + node.item.height()) + 1) * columns);

    // Done before filling, so that Dequeue can reuse these cells for the rows coming in.
    std::erase_if(visible, [&](const auto& entry) {
        const bool gone = entry.first < first || entry.first >= end;
        if (gone)
            spare.push_back(entry.second);
        return gone;
    });
    for (int row = first; row < end; ++row) {
        if (visible.contains(row))
            Place(row, visible.at(row));
        else
            Fill(row);
    }
    // Left until now, so that a cell reused at once is not switched off and on again.
    for (const Cell& cell : spare)
        cell.node.SetActive(false);
}

void TableState::Fill(int row)
{
    // An earlier row's filling may have shortened the list, replaced the source or destroyed its owner.
    if (!HasSource() || (reloadPending && row >= source.rowCount()))
        return;
    const QScopedValueRollback rollback(rowBeingFilled, std::optional(row));
    // Runs a copy of the callback, because filling may call SetSource and replace the one stored
    // here.
    Guarded("Filling a table row", [row, fillRow = source.fillRow] { fillRow(row); });
    if (source.rowKey && visible.contains(row))
        visible.at(row).key = source.rowKey(row);
}

Node TableState::Dequeue(Node cellTemplate)
{
    if (!rowBeingFilled)
        throw std::logic_error("A table gives out cells only while it fills a row");
    const Node content = NodeOf(&view.Content());
    if (!cellTemplate) {
        const QList<QQuickItem*> items = view.Content().childItems();
        const auto first =
            std::ranges::find_if(items, [](QQuickItem* item) { return binding::IsTemplate(NodeOf(item)); });
        if (first == items.end())
            throw LayoutError(Node(&node).Describe() + " has no Template");
        cellTemplate = NodeOf(*first);
    }

    // A row that is refilled keeps its cell, so that a press on it is not lost.
    if (const auto shown = visible.extract(*rowBeingFilled)) {
        // Put first, so that the search below finds this cell before others of its template. A
        // second call during the same filling thus returns the same cell.
        spare.insert(spare.begin(), shown.mapped());
        if (shown.mapped().source != cellTemplate)
            shown.mapped().node.SetActive(false);
    }
    auto reusable = std::ranges::find(spare, cellTemplate, &Cell::source);
    if (reusable == spare.end()) {
        const QSizeF size = RowRect(*rowBeingFilled).size();
        spare.push_back({binding::Clone(cellTemplate, content,
                                        Vector2{static_cast<float>(size.width()), static_cast<float>(size.height())}),
                         cellTemplate});
        reusable = spare.end() - 1;
    }
    // The old row's key must not stay; Fill sets the new one once the row is filled.
    reusable->key = nullptr;
    const Cell cell = visible[*rowBeingFilled] = *reusable;
    spare.erase(reusable);
    KeepInRowOrder(*rowBeingFilled);
    Place(*rowBeingFilled, cell);
    cell.node.SetActive(true);
    return cell.node;
}

QRectF TableState::RowRect(int row) const
{
    if (row < 0 || row >= rowCount)
        return {};
    const int line = row / columns;
    const qreal width = std::max(0.0, (view.Content().width() + spacing) / columns - spacing);
    return {row % columns * (width + spacing), lineTops[line], width, lineTops[line + 1] - lineTops[line] - spacing};
}

void TableState::KeepInRowOrder(int row) const
{
    // Whoever walks the list item by item meets the rows in their order.
    const auto at = visible.find(row);
    QQuickItem& item = ItemOf(at->second.node);
    // Follows the nearest shown row before it, or else precedes the next one; a lone cell needs no
    // move.
    if (at != visible.begin())
        item.stackAfter(&ItemOf(std::prev(at)->second.node));
    else if (std::next(at) != visible.end())
        item.stackBefore(&ItemOf(std::next(at)->second.node));
}

// Also run for rows that keep their cell, since a reload may have changed columns, spacing or
// heights.
void TableState::Place(int row, const Cell& cell) const
{
    const QRectF rect = RowRect(row);
    ItemOf(cell.node).setPosition(rect.topLeft());
    ItemOf(cell.node).setSize(rect.size());
}

} // namespace velmor
