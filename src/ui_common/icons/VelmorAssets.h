#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/resources/Sprite.h"

#include <string>
#include <vector>

/// The pictures and sounds that ship with the game, and the lists of the resource "VelmorAssets".
/// An id without a picture gives an empty sprite, which draws nothing.
namespace velmor::VelmorAssets {

/// Each list is empty when the resource is missing. A malformed resource throws.
std::vector<std::string> PreloadBundles();
std::vector<std::string> PreloadUIs();
std::vector<std::string> FilteredRoleNames();

std::vector<AudioClip> GetBuildingSounds(int buildingType);

Sprite GetFilterSprite(int type);
Sprite GetAttributeIcon(int attribute);
Sprite GetEquipQualityIcon(int quality);

Sprite GetResourceIcon(int resourceType);
Sprite GetBuildingIcon(int buildingType);
Sprite GetSoldierIcon(int soldierType);
Sprite GetKingdomIcon(int kingdomId);
Sprite GetCapitalIcon(int kingdomId);
Sprite GetSeasonIcon(int seasonId);
Sprite GetCastleBonusIcon(int bonusId);
Sprite GetMainQuestIcon(int group);
Sprite GetDelayQuestIcon(int type);

Sprite GetGuildIcon(int guildType);
Sprite GetGuildRankBG(int rank);
Sprite OnlineIcon();
Sprite OfflineIcon();

Sprite GetBattleCampIcon(int type, bool enemy);
/// The picture of a base's or a war tile's ground.
Sprite GetTerrainImage(int terrainId);
/// The ground of a terrain, drawn to fill a cell of a war map; by `TerrainInfo.Image`.
Sprite GetTerrainTexture(int image);
Sprite GetBattleLogItemIcon(int itemId);
Sprite GetMatchStatusSprite(int status);
Sprite LMC_EnemyFlag();
Sprite LMC_PlayerFlag();
Sprite LMC_EnemyTile();
Sprite LMC_PlayerTile();
Sprite LMC_LogAtkIcon();
Sprite LMC_LogDefIcon();
Sprite LMC_GetOrderMark(int mission);
Sprite LMC_GetBattleSpecialTileSprite(int type);

} // namespace velmor::VelmorAssets
