#include "features/war/map/tiles/BattleTileEnemyUI.h"

#include "data/tables/war/TileInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/war/map/tiles/TileBonusText.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(BattleTileEnemyUI);

namespace {

enum FlagIndex { GroundFlag, SpecialFlag };

} // namespace

void BattleTileEnemyUI::Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source,
                             bool isEnemyTeamA, const Sprite& teamAIcon, const Sprite& teamBIcon)
{
    const TileInfo* info = Begin(roomId, tile, source);
    const TileView view = ViewTile(info, isEnemyTeamA);
    const bool isBase = view.OwnBase;
    objGroupInfo.SetActive(!isBase);
    filterMission.SetActive(!isBase);
    specialTileName.SetActive(view.Special || isBase);
    specialTileImage.SetActive(view.Special || isBase);
    terrainImage.SetActive(!view.Special && !isBase);
    if (view.Special || isBase)
        specialTileImage.SetSprite(VelmorAssets::LMC_GetBattleSpecialTileSprite(info ? info->Type : 0));
    for (int i = 0; i < objFlagEnemy.Count(); ++i)
        objFlagEnemy[i].SetActive(false);
    for (int i = 0; i < objFlagNPC.Count(); ++i)
        objFlagNPC[i].SetActive(false);
    const bool held = tile->Owner() != WarSide::Neutral;
    if (isBase) {
        specialTileName.SetText(Unicode::ToUpper(view.TypeName));
        tileName.SetText(CellLabel(Unicode::ToUpper(view.TypeName)));
    } else {
        tileName.SetText(CellLabel(Unicode::ToUpper(view.Name)));
        if (!view.Special && info)
            ShowTerrain(info->Terrain);
        const int flag = view.Special ? SpecialFlag : GroundFlag;
        const List<Node>& flags = held ? objFlagEnemy : objFlagNPC;
        if (flag < flags.Count())
            flags[flag].SetActive(true);
        tileBonus.SetText(BonusText(info, view.Special));
        // The mission is the viewer's side's, which is the other one.
        ShowMission(isEnemyTeamA ? tile->MissionB() : tile->MissionA());
        ShowTeamBonus(info, isEnemyTeamA, false, teamAIcon, teamBIcon, teamBonus, teamBonusIcon);
    }
    numMembers.SetText(held ? TextData::getClientText(Text::WarEnemyForces, tile->NumOfForces())
                            : TextData::getClientText(Text::WarGarrison, info ? info->Level : 0, tile->NumOfForces()));
}

} // namespace velmor
