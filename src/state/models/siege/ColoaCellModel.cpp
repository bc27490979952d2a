/*
 * Classifies siege cells and matches figures to users.
 */
#include "state/models/siege/ColoaCellModel.h"

namespace velmor {

ColoaCellModel::ColoaCellModel() = default;

bool ColoaCellModel::IsReadyCell(int cellId)
{
    // Three lanes of 19 make 57 cells, so the ready ones are 0, 18, 19, 37, 38 and 56.
    constexpr int LaneLength = 19;
    const int place = cellId % LaneLength;
    return cellId >= 0 && cellId < CellCount && (place == 0 || place == LaneLength - 1);
}

bool ColoaCellModel::HasFigureOf(std::string_view userId) const
{
    // `HasFigure()` guards against a stale `OwnerId`.
    return HasFigure() && std::to_string(OwnerId()) == userId;
}

} // namespace velmor
