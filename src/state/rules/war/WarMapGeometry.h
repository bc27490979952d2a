#pragma once

#include "base/Vector2.h"

#include <optional>
#include <vector>

namespace velmor {

/// Cells of the tile map of the wars: id = column + 13 * row, from the top left. Map points are from the centre of
/// cell 45, y up, one cell apart every `CellSize`.
namespace WarMap {

inline constexpr int Columns = 13;
inline constexpr int Rows = 7;
inline constexpr int CellCount = Columns * Rows;
inline constexpr float CellSize = 78;
inline constexpr int CentreCell = 45;

/// Where each side's players stand in their base.
inline constexpr int TileBaseA = 66;
inline constexpr int TileBaseB = 24;

constexpr int Column(int cellId)
{
    return cellId % Columns;
}

constexpr int Row(int cellId)
{
    return cellId / Columns;
}

constexpr bool IsOnMap(int cellId)
{
    return cellId >= 0 && cellId < CellCount;
}

constexpr bool IsCellBaseA(int cellId)
{
    return cellId == 65 || cellId == 66 || cellId == 78 || cellId == 79;
}

constexpr bool IsCellBaseB(int cellId)
{
    return cellId == 11 || cellId == 12 || cellId == 24 || cellId == 25;
}

constexpr bool IsCellBase(int cellId)
{
    return IsCellBaseA(cellId) || IsCellBaseB(cellId);
}

constexpr bool IsValidCellId(int cellId, bool excludeBase)
{
    return IsOnMap(cellId) && !(excludeBase && IsCellBase(cellId));
}

/// The centre of a cell; one off the map lies off the grid by the same rule.
constexpr Vector2 CellCentre(int cellId)
{
    const int column = cellId >= 0 ? Column(cellId) : cellId % Columns;
    const int row = cellId >= 0 ? Row(cellId) : cellId / Columns;
    return {static_cast<float>(column - 6) * CellSize, static_cast<float>(3 - row) * CellSize};
}

/// The cell whose centre is nearest; none for a point beyond the outer cells.
std::optional<int> CellAt(Vector2 point);

/// On the map, one step from `from` in any of the eight directions.
bool IsNeighbour(int from, int cellId);

/// The cells a figure on `from` may move to: its neighbours that are no base cell.
bool CanMoveTo(int from, int cellId);
std::vector<int> MoveTargets(int from);

} // namespace WarMap

} // namespace velmor
