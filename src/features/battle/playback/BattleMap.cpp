/*
 * Draws the camps of a battle map, showing who holds each one and what ground it stands on.
 * BattleMap goes through its camps by base index and leaves the drawing to BattleCamp.
 */
#include "features/battle/playback/BattleMap.h"

#include "data/tables/battle/TerrainInfo.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(BattleCamp);
VELMOR_CONTROLLER(BattleMap);

void BattleCamp::Show(bool playerWin) const
{
    campIcon.SetSprite(VelmorAssets::GetBattleCampIcon(campType, !playerWin));
    GetNode().SetProperty("held", playerWin);
}

void BattleMap::Show(int numBases, bool isAttacker)
{
    for (int base = 0; base < listCamps.Count(); ++base) {
        const BattleCamp& camp = listCamps[base];
        camp.GetNode().SetActive(base < numBases);
        // The defender starts with every camp, so an attacking viewer sees them as not held.
        if (base < numBases)
            camp.Show(!isAttacker);
    }
}

void BattleCamp::ShowTerrain(const Sprite& ground) const
{
    terrainImage.SetSprite(ground);
    terrainImage.SetActive(static_cast<bool>(ground));
}

void BattleMap::ShowTerrains(const std::vector<int>& terrains) const
{
    for (int base = 0; base < listCamps.Count(); ++base) {
        // A base past the end of the list, or an unknown terrain id, gets an empty sprite, which
        // hides the ground image.
        const TerrainInfo* terrain =
            base < std::ssize(terrains) ? TerrainInfo::Find(terrains[static_cast<size_t>(base)]) : nullptr;
        listCamps[base].ShowTerrain(terrain ? VelmorAssets::GetTerrainImage(terrain->Image) : Sprite());
    }
}

const BattleCamp* BattleMap::Camp(int base) const
{
    return base >= 0 && base < listCamps.Count() ? &listCamps[base] : nullptr;
}

} // namespace velmor
