#include "features/home/map/MapCastleUnit.h"

#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "engine/Services.h"
#include "engine/resources/Resources.h"
#include "state/models/castles/CastleModel.h"
#include "state/rules/castles/Construction.h"
#include "ui_common/icons/VelmorAssets.h"

namespace velmor {

VELMOR_CONTROLLER(MapCastleUnit);

void MapCastleUnit::ShowLocked()
{
    const CastleInfo* info = CastleInfo::Find(id);
    SetActive(info != nullptr);
    if (!info)
        return;
    castleName.SetText(info->Name);
    bonusResource.SetActive(info->SpecialResource > 0);
    bonusResource.SetSprite(VelmorAssets::GetCastleBonusIcon(info->SpecialResource));
}

void MapCastleUnit::ShowOccupiedCastle(Ref<CastleModel> owned, bool isMain, int kingdomId)
{
    castle = std::move(owned);
    Unlock();
    UpdateNameColor(true);
    GetNode().SetProperty("capital", isMain);
    castleFlag.SetSprite(Services::Current().Resources().FindSprite(Format("flags/castleflag{0}", kingdomId)));
    objFighting.SetActive(false);
}

void MapCastleUnit::ShowInProgressCastle(int winCount)
{
    Unlock();
    objFighting.SetActive(winCount > 0);
}

void MapCastleUnit::RefreshBuilding(int64_t now) const
{
    objBuilding.SetActive(castle && castle->FinishedUpgradeAt() >= now);
}

void MapCastleUnit::UpdateNameColor(bool occupied) const
{
    GetNode().SetProperty("held", occupied);
}

void MapCastleUnit::Reveal() const
{
    GetNode().SetProperty("revealed", true);
}

void MapCastleUnit::Unlock() const
{
    if (DataHelper::IsCastleDisabled(id))
        return;
    Reveal();
    button.SetInteractable(true);
}

std::optional<Rect> MapCastleUnit::NameRect() const
{
    if (!castleName.IsActiveInHierarchy())
        return std::nullopt;
    return castleName.ScreenRect();
}

} // namespace velmor
