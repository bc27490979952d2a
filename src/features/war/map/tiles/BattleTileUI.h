#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "ui_common/dialogs/DialogController.h"

#include <string>

namespace velmor {

class GuildWarBattleDataSource;
class GuildWarMapTileModel;
struct TileInfo;

/// What the three cell pop-ups share: the cell's label, its ground, and the side's mission for it, which only the
/// war's first two titles may change.
class BattleTileUI : public DialogController {
public:
    void OnMissionValueChanged(int val);

protected:
    void OnCreate() override;
    /// Stores the cell; the row of `TileInfo` is null for a cell that the tables lack.
    const TileInfo* Begin(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source);
    /// "NAME (B3)"; the name alone for a cell off the map.
    std::string CellLabel(const std::string& name) const;
    void ShowMission(int missionId);
    void ShowTerrain(int terrainId) const;

    Dropdown filterMission{this, "filterMission"};
    Image terrainImage{this, "terrainImage"};
    Label tileName{this, "tileName"};

    Ref<GuildWarMapTileModel> tileData;
    GuildWarBattleDataSource* dataSource = nullptr;
    int battleId = 0;
    int currentMission = 0;
};

/// Whether a `TileInfo` type is a cell that yields profit rather than ground to hold.
bool IsSpecialTileType(int type);

} // namespace velmor
