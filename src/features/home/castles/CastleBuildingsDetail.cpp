/*
 * Shows one owned castle with its town, and decides where a tap on a building leads.
 * ShowCastleBuildings binds the castle, draws its name and pictures and hands the units their
 * buildings. After that OnUpdate redraws land and popularity when the castle's version changes,
 * and the spy center's grey when the scouting lock does. The units watch their own buildings, so a
 * change of level is not handled here. Clean lets go of the castle, and updates rest until another
 * is shown.
 */
#include "features/home/castles/CastleBuildingsDetail.h"

#include "app/GameFlow.h"
#include "data/tables/world/CastleInfo.h"
#include "data/text/TextData.h"
#include "features/home/buildings/OpenBuilding.h"
#include "features/home/castles/CastleText.h"
#include "features/home/castles/OpenRelief.h"
#include "features/home/castles/SpecialResourceBuildingUI.h"
#include "features/home/research/OpenResearchTree.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/player/GameModel.h"
#include "ui_common/UIHelper.h"
#include "ui_common/dialogs/DialogFlows.h"
#include "ui_common/dialogs/MessageActionUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/CastleName.h"

namespace velmor {
namespace {

// Asked anew at each use, so that the grey picture and the tap follow the same rule.
bool IsScoutingLocked()
{
    return GameFlow::Instance().Client().IsGameFeatureLocked(GameFeature::Scouting);
}

} // namespace

VELMOR_CONTROLLER(CastleBuildingsDetail);

void CastleBuildingsDetail::OnCreate()
{
    // The handler keeps the type, not the building, so it stays right when another castle is
    // shown.
    for (const CastleBuildingUnit& unit : listBuildings)
        unit.OnClick().Add(Owned([this, type = unit.Type] { ClickBuildingDetail(type); }));
}

void CastleBuildingsDetail::ShowCastleBuildings(Ref<CastleModel> castle, bool isCapital)
{
    // Bound first, because the lines below and RefreshCastle read from it.
    castleData = std::move(castle);
    // A castle that the tables lack has no picture and offers no special resource.
    const CastleInfo* info = CastleInfo::Find(castleData->Id());
    castleName.SetText(UIHelper::CastleName(castleData->Id()));
    objCapital.SetActive(isCapital);
    background.SetSprite(info ? UIHelper::GetCastleBackground(info->Background) : Sprite{});
    // 0 stands for no special resource, which hides the button and skips the icon.
    const int resource = info ? info->SpecialResource : 0;
    specialResource.SetActive(resource > 0);
    if (resource > 0)
        specialResourceIcon.SetSprite(VelmorAssets::GetCastleBonusIcon(resource));

    // A null building, where the castle has none of that type, hides the plot.
    for (CastleBuildingUnit& unit : listBuildings)
        unit.ShowBuilding(castleData->GetBuilding(unit.Type));
    // Drawn at once, since OnUpdate does this only after the lock has changed.
    ShowScoutBuilding();
    RefreshCastle();
}

void CastleBuildingsDetail::Clean()
{
    // The units hold buildings of their own, so they must be emptied too, or they would go on
    // showing the old castle's town.
    castleData = nullptr;
    background.SetSprite({});
    for (CastleBuildingUnit& unit : listBuildings)
        unit.ShowBuilding(nullptr);
}

void CastleBuildingsDetail::OnUpdate()
{
    if (!castleData)
        return;
    if (versionCastle.Changed(castleData->Version()))
        RefreshCastle();
    // Checked apart from the castle's version: the lock belongs to the client and can change while
    // the castle stays the same.
    if (scoutingLock.Changed(IsScoutingLocked()))
        ShowScoutBuilding();
}

void CastleBuildingsDetail::OnSwitch(bool active)
{
    // The units have updates of their own, so they are switched along with the group.
    for (CastleBuildingUnit& unit : listBuildings)
        unit.SetEnabled(active);
}

void CastleBuildingsDetail::RefreshCastle()
{
    const CastleModel& castle = *castleData;
    // Notes the version being drawn, which saves a second pass in the next OnUpdate.
    versionCastle.Changed(castle.Version());
    totalLand.SetText(StringHelper::FormatNumber(castle.LandTotal()));
    freeLand.SetText(UIHelper::WasteLandText(castle.LandWaste()));
    popularity.SetText(UIHelper::PopularityText(castle.Popularity()));
    btnPhatChan.SetActive(castle.Popularity() < UIHelper::MaxPopularity);
    objNotifyPopSupport.SetActive(castle.PopSupport() > 0);
}

void CastleBuildingsDetail::ShowScoutBuilding()
{
    for (const CastleBuildingUnit& unit : listBuildings)
        if (unit.Type == BuildingType::SpyCenter)
            unit.SetGrey(IsScoutingLocked());
}

void CastleBuildingsDetail::ClickBuildingDetail(BuildingType type)
{
    // A grey spy center still takes taps; while scouting is locked they lead to the research that
    // opens it.
    if (type == BuildingType::SpyCenter && IsScoutingLocked())
        OfferScoutingResearch();
    else
        OpenBuilding(castleData, type);
}

void CastleBuildingsDetail::OfferScoutingResearch()
{
    UIHelper::RequireResearch(TextData::getClientText(Text::ScoutingTitle),
                              TextData::getClientText(Text::ScoutingLocked),
                              [](Callback<> closed) { OpenResearchTree(ResearchTab::Manage, std::move(closed)); });
}

void CastleBuildingsDetail::PhatChan()
{
    OpenRelief(castleData);
}

void CastleBuildingsDetail::ShowSpecialResource()
{
    // Looked up again, as the table row is not kept after the castle is shown.
    const CastleInfo* info = CastleInfo::Find(castleData->Id());
    if (!info)
        return;
    const auto fill = [resource = info->SpecialResource](SpecialResourceBuildingUI& dialog) { dialog.Show(resource); };
    OpenDialog<SpecialResourceBuildingUI>("UI/SpecialResourceBuildingUI", Owned(fill));
}

void CastleBuildingsDetail::RestoreClickOrder() const
{
    // Each call lifts a node above those before it, so the last in the list ends on top: A, B, C
    // leaves C in front.
    for (const Node& rect : buildingClickOrder)
        rect.BringToFront();
}

} // namespace velmor
