/*
 * Holds what the cell pop-ups share: storing the cell, labelling it, drawing its terrain, and
 * showing or changing its mission. Begin has to run first, since CellLabel, ShowMission and the
 * change handler read the tile or the source it stores. A change goes from the dropdown to the
 * source, and currentMission moves only when the reply reports success.
 */
#include "features/war/map/tiles/BattleTileUI.h"

#include "base/Format.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/text/TextData.h"
#include "features/war/source/GuildWarBattleDataSource.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "state/rules/war/WarFormulas.h"
#include "state/rules/war/WarMapGeometry.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

namespace {

// The titles that command the side: its general and the deputy.
constexpr int FirstCommandTitle = 1;
constexpr int LastCommandTitle = 2;
constexpr int FirstSpecialType = 6;
constexpr int LastSpecialType = 8;

} // namespace

// Both ends of the range count, so types 6, 7 and 8 are special.
bool IsSpecialTileType(int type)
{
    return type >= FirstSpecialType && type <= LastSpecialType;
}

void BattleTileUI::OnCreate()
{
    filterMission.OnChanged().Add(Owned(&BattleTileUI::OnMissionValueChanged));
}

const TileInfo* BattleTileUI::Begin(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source)
{
    battleId = roomId;
    tileData = tile;
    // Only a pointer is kept, so the source has to outlive the pop-up's use of it.
    dataSource = &source;
    return TileInfo::Find(tile->ExcelId());
}

std::string BattleTileUI::CellLabel(const std::string& name) const
{
    const int cellId = tileData->Id();
    if (!WarMap::IsOnMap(cellId))
        return name;
    // Rows and columns count from 0: row 1, column 2 reads as B3.
    const char row = static_cast<char>('A' + WarMap::Row(cellId));
    return Format("{0} ({1}{2})", name, std::string(1, row), WarMap::Column(cellId) + 1);
}

void BattleTileUI::ShowMission(int missionId)
{
    // The dropdown works with indices and the tile with mission ids; OnMissionValueChanged
    // converts back with LMC_Mission.
    currentMission = DataHelper::LMC_MissionIdx(missionId);
    filterMission.SetIndexSilently(currentMission);
    const int title = dataSource->Title();
    const bool commands = title >= FirstCommandTitle && title <= LastCommandTitle;
    filterMission.SetInteractable(commands);
}

void BattleTileUI::ShowTerrain(int terrainId) const
{
    const TerrainInfo* terrain = TerrainInfo::Find(terrainId);
    terrainImage.SetActive(terrain != nullptr);
    if (terrain)
        terrainImage.SetSprite(VelmorAssets::GetTerrainTexture(terrain->Image));
}

void BattleTileUI::OnMissionValueChanged(int val)
{
    // Choosing the mission already in force sends no request.
    if (val == currentMission || !dataSource)
        return;
    // A refusal puts the dropdown back to the last confirmed mission, silently, so that the reset
    // does not send a request of its own.
    dataSource->MakeMission(battleId, DataHelper::LMC_Mission(val), tileData->Id(), Owned([this, val](bool success) {
                                if (success)
                                    currentMission = val;
                                else
                                    filterMission.SetIndexSilently(currentMission);
                            }));
}

} // namespace velmor
