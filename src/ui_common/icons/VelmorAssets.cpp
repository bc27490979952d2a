/*
 * Finds sprites and sounds in the game's resources by names built from a folder and an id, and
 * reads name lists from one JSON resource. The sprite getters all go through `Find`, which looks
 * the name up at once, so they need no bundle or atlas to be loaded first. Ids are passed on
 * unchecked apart from the guild rank, and nothing is kept here between calls.
 */
#include "ui_common/icons/VelmorAssets.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/Services.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

namespace velmor::VelmorAssets {
namespace {

constexpr int GuildRankBackgrounds = 4;

std::vector<std::string> ReadList(const char* name)
{
    const auto text = Services::Current().Resources().LoadText("VelmorAssets");
    // A missing resource is read as an empty object, and an absent key gives an empty list as
    // well. A value that is not a list of strings throws, as malformed text does. The text is
    // parsed again on each call.
    return nlohmann::ordered_json::parse(text.value_or("{}")).value(name, std::vector<std::string>());
}

Sprite Find(std::string_view name)
{
    return Services::Current().Resources().FindSprite(name);
}

Sprite Find(std::string_view nameFormat, int id)
{
    return Find(Format(nameFormat, id));
}

} // namespace

std::vector<std::string> PreloadBundles()
{
    return ReadList("PreloadBundles");
}

std::vector<std::string> PreloadUIs()
{
    return ReadList("PreloadUIs");
}

std::vector<std::string> FilteredRoleNames()
{
    return ReadList("FilteredRoleNames");
}

std::vector<AudioClip> GetBuildingSounds(int buildingType)
{
    const auto clip = Services::Current().Resources().LoadAudio(Format("sound/building/{0}", buildingType));
    // The list holds one clip at most, and is empty for a building without a sound.
    return clip ? std::vector{*clip} : std::vector<AudioClip>();
}

Sprite GetFilterSprite(int type)
{
    // The number is a `HeroSortCode`, so `FILTER_AGE` reads "hero-filter/2"; reordering that enum
    // would swap the icons.
    return Find("hero-filter/{0}", type);
}

Sprite GetAttributeIcon(int attribute)
{
    return Find("attribute/{0}", attribute);
}

Sprite GetEquipQualityIcon(int quality)
{
    return Find("quality/{0}", quality);
}

Sprite GetResourceIcon(int resourceType)
{
    return Find("resource/{0}", resourceType);
}

Sprite GetBuildingIcon(int buildingType)
{
    return Find("building/{0}", buildingType);
}

Sprite GetSoldierIcon(int soldierType)
{
    return Find("soldier/{0}", soldierType);
}

Sprite GetKingdomIcon(int kingdomId)
{
    return Find("kingdom/{0}", kingdomId);
}

Sprite GetCapitalIcon(int kingdomId)
{
    return Find("capital/{0}", kingdomId);
}

Sprite GetSeasonIcon(int seasonId)
{
    return Find("season/{0}", seasonId);
}

Sprite GetCastleBonusIcon(int bonusId)
{
    return Find("castle-bonus/{0}", bonusId);
}

Sprite GetMainQuestIcon(int group)
{
    return Find("main-quest/{0}", group);
}

Sprite GetDelayQuestIcon(int type)
{
    return Find("delay-quest/{0}", type);
}

Sprite GetGuildIcon(int guildType)
{
    return Find("guild/{0}", guildType);
}

Sprite GetGuildRankBG(int rank)
{
    // Ranks outside the range take the nearest background: 0 gives 1 and 7 gives 4.
    return Find("guild-rank/{0}", Clamp(rank, 1, GuildRankBackgrounds));
}

Sprite OnlineIcon()
{
    return Find("presence/online");
}

Sprite OfflineIcon()
{
    return Find("presence/offline");
}

Sprite GetBattleCampIcon(int type, bool enemy)
{
    // Each type has two neighbouring pictures, the enemy's first: type 1 gives "camp/2" for the
    // enemy and "camp/3" otherwise.
    return Find("camp/{0}", type * 2 + (enemy ? 0 : 1));
}

Sprite GetTerrainImage(int terrainId)
{
    return Find("terrain/{0}", terrainId);
}

Sprite GetTerrainTexture(int image)
{
    return Find("Textures/terrain{0}", image);
}

Sprite GetBattleLogItemIcon(int itemId)
{
    // Unlike `UIHelper::GetItemIcon`, this neither checks the item's table record nor falls back
    // to a placeholder.
    return Find("Atlas-UI/item{0}", itemId);
}

Sprite GetMatchStatusSprite(int status)
{
    return Find("war/match{0}", status);
}

Sprite LMC_EnemyFlag()
{
    return Find("war/enemy-flag");
}

Sprite LMC_PlayerFlag()
{
    return Find("war/player-flag");
}

Sprite LMC_EnemyTile()
{
    return Find("war/enemy-tile");
}

Sprite LMC_PlayerTile()
{
    return Find("war/player-tile");
}

Sprite LMC_LogAtkIcon()
{
    return Find("war/log-attack");
}

Sprite LMC_LogDefIcon()
{
    return Find("war/log-defence");
}

Sprite LMC_GetOrderMark(int mission)
{
    return Find("war/order{0}", mission);
}

Sprite LMC_GetBattleSpecialTileSprite(int type)
{
    // The number is part of the file name, not a folder entry: type 3 reads "war/tile3".
    return Find("war/tile{0}", type);
}

} // namespace velmor::VelmorAssets
