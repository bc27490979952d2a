#pragma once

namespace velmor {

/// Adds or replaces one table row: `AddRow<FarmInfo>(1, [](auto& row) { row.BaseWorker = 2; })`.
template <class Row, class Fill>
void AddRow(int id, Fill fill)
{
    Row row;
    row.id = id;
    fill(row);
    Row::Add(row);
}

} // namespace velmor
