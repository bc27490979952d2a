/*
 * Redraws a table for its new row count and, around a full reload, saves and restores the scroll
 * offset.
 */
#include "ui_common/widgets/FollowRows.h"

#include "engine/widgets/TableView.h"

namespace velmor {

void FollowRows(const TableView& table, int rowCount)
{
    if (table.RowCount() == rowCount)
        return table.RefreshVisibleRows();
    const float offset = table.ScrollOffset();
    table.ReloadData();
    table.SetScrollOffset(offset);
}

} // namespace velmor
