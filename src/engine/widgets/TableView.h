#pragma once

#include "engine/scene/Fields.h"

#include <functional>

namespace velmor {

/// What a table shows. In a table with `columns`, a "row" is one cell of the grid.
struct TableSource {
    std::function<int()> rowCount;
    /// Takes a cell with `TableView::Dequeue` and fills it.
    std::function<void(int row)> fillRow;
    /// Optional; otherwise every row has the layout's `rowHeight`.
    std::function<float(int row)> rowHeight;
    /// Optional: what a row shows, as one value. A reload hands a cell on to the row that now has its key, unfilled,
    /// so a list that gains or drops rows at one end redraws only the rows it gained.
    std::function<const void*(int row)> rowKey;
};

/// A layout's `Table`: a list of any length that keeps only the cells in view. Nothing shows until `ReloadData`.
class TableView : public Widget<TableView> {
public:
    using Widget::Widget;

    /// The source is no longer asked once its owner is gone.
    void SetSource(const Owner& owner, TableSource source) const;

    /// The usual case: one template, and a cell for each element of a list that the owner keeps.
    /// `fill` takes the cell and the element.
    template <class Cell, class Elements, class Fill>
    void Bind(const Owner& owner, const Elements& elements, Fill fill) const
    {
        SetSource(owner, {.rowCount = [&elements] { return static_cast<int>(elements.size()); },
                          .fillRow =
                              [table = *this, &elements, fill](int row) {
                                  decltype(auto) cell = table.Dequeue<Cell>();
                                  fill(cell, elements.at(row));
                              }});
    }

    /// The cell of the row being filled: a copy of the table's first template, or of the one given.
    template <class Cell>
    decltype(auto) Dequeue() const
    {
        return binding::Resolve<Cell>(DequeueNode({}));
    }

    template <class Cell>
    decltype(auto) Dequeue(const Template<Cell>& cellTemplate) const
    {
        return binding::Resolve<Cell>(DequeueNode(cellTemplate.Source()));
    }

    /// Reads the row count and heights again and refills the rows in view. The scroll position stays where it can.
    void ReloadData() const;
    void RefreshVisibleRows() const;
    int RowCount() const;

    /// Null for a row that is out of view.
    Node CellAt(int row) const;
    std::vector<Node> VisibleCells() const;

    /// Puts the row at the top, or as near as the list's end allows.
    void ScrollToRow(int row) const;
    /// Scrolls no further than it takes to show the whole row.
    void RevealRow(int row) const;
    float ScrollOffset() const;
    void SetScrollOffset(float offset) const;

    static bool Matches(const Node& node);

private:
    Node DequeueNode(const Node& cellTemplate) const;
};

} // namespace velmor
