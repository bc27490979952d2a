#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/war/GuildWarMapTileBrief.h"

namespace velmor {

/// The full detail of one cell, fetched when the player opens it.
class GuildWarMapTileModel : public SyncModel {
public:
    GuildWarMapTileModel();

    Field<int> Id{this, 0};
    Field<int> MissionA{this, 2};
    Field<int64_t> BossReturnAt{this, 4};
    Field<int> CurNPCStrong{this, 6};
    /// The player's name and the hero of each force on the cell, side by side.
    Field<SyncArrayPrimive<std::string>> Forces{this, 7};
    Field<SyncArrayPrimive<int>> Warlords{this, 8};
    Field<int> NumOfForces{this, 9};
    Field<int> MaxNPCStrong{this, 10};
    Field<int> NPCLevel{this, 11};
    Field<int> MissionB{this, 12};
    /// The cell's row of `TileInfo`.
    Field<int> ExcelId{this, 14};

    WarSide Owner() const { return WarSide{owner()}; }

private:
    Field<int> owner{this, 1};
};

} // namespace velmor
