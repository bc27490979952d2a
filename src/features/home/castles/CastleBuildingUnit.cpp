/*
 * Draws one plot of the town and keeps it in step with its BuildingModel. ShowBuilding binds the
 * model and fills the view. From then on OnUpdate does a full Refresh when the model's version
 * changes, or redraws just the countdown when the server's clock has moved on.
 */
#include "features/home/castles/CastleBuildingUnit.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/BuildingModel.h"
#include "ui_common/UIHelper.h"
#include "ui_common/text/BuildingName.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

// Only these three types can be short of workers: a farm with 40 of 50 is, one with 50 of 50 is
// not.
bool LacksWorkers(const BuildingModel& building)
{
    const BuildingType type = building.Type();
    const bool employs =
        type == BuildingType::Farm || type == BuildingType::Workshop || type == BuildingType::TrainingGroup;
    return employs && building.RealWorkers() < building.Workers();
}

} // namespace

VELMOR_CONTROLLER(CastleBuildingUnit);

void CastleBuildingUnit::OnCreate()
{
    image.SetSprite(VelmorAssets::GetBuildingIcon(Type));
}

void CastleBuildingUnit::ShowBuilding(Ref<BuildingModel> building)
{
    buildingData = std::move(building);
    // Null hides the plot, and OnUpdate then has nothing to do.
    SetActive(static_cast<bool>(buildingData));
    if (buildingData)
        Refresh();
}

void CastleBuildingUnit::OnUpdate()
{
    if (!buildingData)
        return;
    // The version comes first because Refresh redraws the timer as well.
    if (versionBuilding.Changed(buildingData->Version()))
        Refresh();
    else if (runningTimer && second.Changed(GameFlow::Instance().Client().ServerNow()))
        RefreshTimer();
}

void CastleBuildingUnit::Refresh()
{
    const BuildingModel& building = *buildingData;
    // Notes the version being drawn, so that the next OnUpdate does not draw it again.
    versionBuilding.Changed(building.Version());

    // A level that the tables lack must not keep the whole town from opening.
    const auto row = BuildingLevel::Find(Type, building.Level());
    // Without a table row the type's general name stands in, with the unknown mark for the level.
    const std::string name = Format(TextFormat::NameAndLevel, row ? row->Name : UIHelper::BuildingName(Type),
                                    row ? ToString(building.Level()) : std::string(UIHelper::UnknownMark));
    nameBuilding.SetText(LacksWorkers(building) ? UIHelper::Colored(name, TextColor::ShortRgb) : name);
    if (building.Staff() > 0)
        Image(groupHero.Show().FindNode("picture")).SetSprite(UIHelper::GetHeroIcon(building.Staff()));
    else
        groupHero.Hide();
    RefreshTimer();
}

void CastleBuildingUnit::RefreshTimer()
{
    const int remaining = buildingData->UpgradeTimer(GameFlow::Instance().Client().ServerNow());
    // A rest of 0 still shows; below 0 the countdown goes. OnUpdate then stops calling this until
    // a new version brings a Refresh.
    runningTimer = remaining >= 0;
    if (!runningTimer)
        return groupTimer.Hide();
    Label(groupTimer.Show().FindNode("timer")).SetText(UIHelper::RunningTimerSkip(remaining));
}

} // namespace velmor
