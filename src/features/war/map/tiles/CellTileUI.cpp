/*
 * Draws what the player's and the enemy's pop-ups have in common. ViewTile sorts the cell into own
 * base, special cell or ground, and that decides which picture, texts and groups show. The view
 * goes back to the caller, which adds its own part.
 */
#include "features/war/map/tiles/CellTileUI.h"

#include "data/tables/war/TileInfo.h"
#include "engine/text/Unicode.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

TileView CellTileUI::ShowCell(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source,
                              const Side& side)
{
    info = Begin(roomId, tile, source);
    const TileView view = ViewTile(info, side.IsA);
    const bool pictured = view.Special || view.OwnBase;
    objGroupInfo.SetActive(!view.OwnBase);
    filterMission.SetActive(!view.OwnBase);
    specialTileName.SetActive(pictured);
    specialTileImage.SetActive(pictured);
    terrainImage.SetActive(!pictured);
    if (pictured)
        specialTileImage.SetSprite(VelmorAssets::LMC_GetBattleSpecialTileSprite(info ? info->Type : 0));
    // A camp ends here, with the info group and the mission dropdown already hidden above.
    if (view.OwnBase) {
        specialTileName.SetText(Unicode::ToUpper(view.TypeName));
        tileName.SetText(CellLabel(Unicode::ToUpper(view.TypeName)));
        return view;
    }
    tileName.SetText(CellLabel(Unicode::ToUpper(view.Name)));
    // ShowTerrain sets the image's visibility again, so ground without a terrain row shows no
    // picture.
    if (!view.Special && info)
        ShowTerrain(info->Terrain);
    tileBonus.SetText(BonusText(info, view.Special));
    // The mission is always the viewer's side's.
    const bool viewerIsA = side.Own ? side.IsA : !side.IsA;
    // When an enemy pop-up reads the cell for side A, the viewer is B and MissionB is shown.
    ShowMission(viewerIsA ? tile->MissionA() : tile->MissionB());
    ShowTeamBonus(info, side.IsA, side.Own, side.TeamAIcon, side.TeamBIcon, teamBonus, teamBonusIcon);
    return view;
}

} // namespace velmor
