/*
 * Turns map points into cell ids and decides which cells a figure can step to, with MoveTargets
 * and CanMoveTo resting on the neighbour test.
 */
#include "state/rules/war/WarMapGeometry.h"

#include <cmath>
#include <cstdlib>

namespace velmor::WarMap {

std::optional<int> CellAt(Vector2 point)
{
    // Adding 0.5 before the floor picks the nearest centre: x = 40 gives 1.01, so column 7.
    const double column = std::floor(point.x / CellSize + 0.5) + 6;
    const double row = 3 - std::floor(point.y / CellSize + 0.5);
    // Rounding alone would wrap a point right of the last column into the next row.
    if (column < 0 || column >= Columns || row < 0 || row >= Rows)
        return std::nullopt;
    return static_cast<int>(column) + Columns * static_cast<int>(row);
}

bool IsNeighbour(int from, int cellId)
{
    if (!IsOnMap(from) || !IsOnMap(cellId) || from == cellId)
        return false;
    return std::abs(Column(from) - Column(cellId)) <= 1 && std::abs(Row(from) - Row(cellId)) <= 1;
}

bool CanMoveTo(int from, int cellId)
{
    return IsNeighbour(from, cellId) && !IsCellBase(cellId);
}

std::vector<int> MoveTargets(int from)
{
    std::vector<int> targets;
    for (int row = -1; row <= 1; ++row)
        for (int column = -1; column <= 1; ++column) {
            // At the right edge the sum wraps: 12 + 1 is 13, column 0 of the next row. IsNeighbour
            // rejects it because the columns differ by 12.
            const int cellId = from + column + Columns * row;
            if (CanMoveTo(from, cellId))
                targets.push_back(cellId);
        }
    return targets;
}

} // namespace velmor::WarMap
