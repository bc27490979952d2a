#pragma once

#include "engine/core/Routine.h"
#include "ui_common/icons/VelmorAssets.h"

#include <string_view>

/// Pictures by design id. One that is missing, or whose bundle failed, is an empty sprite and draws nothing.
namespace velmor::UIHelper {

/// Loads both icon atlases. It ends also when a bundle fails.
Routine LoadUISprites();

// From the atlases.
Sprite GetEquipmentIcon(int id);
Sprite GetEquipmentBorder(int quality);
Sprite GetSealBorder(int quality);
Sprite GetGemIcon(int id);
Sprite GetChienPhapIcon(int chphapId);
Sprite GetSkillIcon(int skillId);
Sprite GetResearchIcon(std::string_view name);
/// A stand-in for an item that is neither visible nor usable, or has no picture.
Sprite GetItemIcon(int id);

// From the preloaded bundle "background".
Sprite GetCastleBackground(int type);
Sprite GetCastleBackground2(int type);
Sprite GetCastleBonusResourceBackground(int type);

/// The small portrait.
Sprite GetHeroIcon(int heroId);
/// The large portrait. Its bundle stays loaded until `UnloadHeroImage`.
void GetHeroImage(int heroId, Callback<const Sprite&> onLoaded);
void UnloadHeroImage(int heroId);

Sprite GetEquipmentQuality(int quality);
/// A timed quest's gift by its kind (3 common, 4 rare, 5 epic); an unknown kind reads as the commonest.
Sprite GetTimeLimitQuestGiftIcon(int delayType);
using VelmorAssets::GetAttributeIcon;
using VelmorAssets::GetGuildIcon;
using VelmorAssets::GetKingdomIcon;
using VelmorAssets::GetMainQuestIcon;
using VelmorAssets::GetResourceIcon;
using VelmorAssets::GetSoldierIcon;
using VelmorAssets::GetTerrainImage;

} // namespace velmor::UIHelper
