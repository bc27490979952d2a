#pragma once

namespace velmor {

class TableView;

/// Redraws a table after its list changed: the rows in view when they are as many as before, else the whole table,
/// since a redraw of the rows in view reads the old count and would read past the end of a shorter list.
void FollowRows(const TableView& table, int rowCount);

} // namespace velmor
