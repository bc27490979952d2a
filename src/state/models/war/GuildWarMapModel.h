#pragma once

#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapSyncObject.h"
#include "framework/sync/SyncModel.h"
#include "state/models/war/GuildWarMapTileBrief.h"
#include "state/models/war/LMCLog.h"

namespace velmor {

/// The map of one alliance war or DovavOzu war. A cell's id is `column + Columns * row`, from the top left.
class GuildWarMapModel : public SyncModel {
public:
    static constexpr int Columns = 13;
    static constexpr int Rows = 7;
    static constexpr int CellCount = Columns * Rows;

    GuildWarMapModel();

    /// Guild ids in the alliance war, team ids in the DovavOzu war.
    Field<int> TeamA{this, 0};
    Field<int> TeamB{this, 1};
    Field<int64_t> StartAt{this, 2};
    Field<int64_t> StopAt{this, 3};
    Field<SyncMapSyncObject<GuildWarMapTileBrief>> Tiles{this, 5};
    Field<SyncMapModel<LMCLog>> Logs{this, 7};
    /// Sent back with every request, so that the server answers with the changes only.
    Field<int> DataVersion{this, 10};
    Field<int> TeamAIcon{this, 11};
    Field<int> TeamBIcon{this, 12};
    Field<int> TeamAPoints{this, 14};
    Field<int> TeamBPoints{this, 15};
    Field<int> TeamAStrongMax{this, 16};
    Field<int> TeamBStrongMax{this, 17};

    /// The server may remove a cell from `Tiles`; here it reads as neutral.
    const GuildWarMapTileBrief& Tile(int cellId) const;
};

} // namespace velmor
