/*
 * Completes the pop-up of a cell read for the viewer's opponent. ShowCell does the shared part and
 * returns how it read the cell; Show then lights at most one flag, chosen by holder and kind of
 * cell, and writes the line on the forces there.
 */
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
    const TileView view = ShowCell(roomId, tile, source, {isEnemyTeamA, false, teamAIcon, teamBIcon});
    const bool held = tile->Owner() != WarSide::Neutral;
    // Both lists are cleared, since an earlier cell may have lit a flag in either of them.
    for (int i = 0; i < objFlagEnemy.Count(); ++i)
        objFlagEnemy[i].SetActive(false);
    for (int i = 0; i < objFlagNPC.Count(); ++i)
        objFlagNPC[i].SetActive(false);
    const int flag = view.Special ? SpecialFlag : GroundFlag;
    const List<Node>& flags = held ? objFlagEnemy : objFlagNPC;
    // A list shorter than the index leaves its flags dark instead of being read past its end.
    if (!view.OwnBase && flag < flags.Count())
        flags[flag].SetActive(true);
    numMembers.SetText(held ? TextData::getClientText(Text::WarEnemyForces, tile->NumOfForces())
                            : TextData::getClientText(Text::WarGarrison, info ? info->Level : 0, tile->NumOfForces()));
}

} // namespace velmor
