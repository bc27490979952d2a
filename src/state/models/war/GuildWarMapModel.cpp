/*
 * Fills the war map with default tiles and reads cells with a neutral fallback.
 */
#include "state/models/war/GuildWarMapModel.h"

namespace velmor {

GuildWarMapModel::GuildWarMapModel()
{
    // Covers all 13 * 7 = 91 cells, ids 0 to 90.
    for (int cellId = 0; cellId < CellCount; ++cellId)
        Tiles().Dictionary().Set(cellId, MakeRef<GuildWarMapTileBrief>());
}

const GuildWarMapTileBrief& GuildWarMapModel::Tile(int cellId) const
{
    static const GuildWarMapTileBrief neutral;
    return Tiles().Contains(cellId) ? *Tiles()[cellId] : neutral;
}

} // namespace velmor
