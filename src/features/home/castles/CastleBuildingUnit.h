#pragma once

#include "base/Ref.h"
#include "data/ids/BuildingType.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/DeferredPart.h"

namespace velmor {

class BuildingModel;

/// One building in the town, with its name and level, the hero in charge and the upgrade's countdown.
class CastleBuildingUnit final : public Controller {
public:
    /// Null leaves the plot empty.
    void ShowBuilding(Ref<BuildingModel> building);
    void SetGrey(bool grey) const { image.SetGrey(grey); }
    Signal<>& OnClick() const { return button.OnClick(); }

    const BuildingType Type{Property<int>("type")};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();
    void RefreshTimer();

    Button button{this};
    Image image{this, "image"};
    Label nameBuilding{this, "nameBuilding"};
    DeferredPart<Node> groupHero{this, "heroPart"};
    DeferredPart<Node> groupTimer{this, "timerPart"};

    Ref<BuildingModel> buildingData;
    bool runningTimer = false;
    ChangeWatch versionBuilding;
    ChangeWatch second;
};

} // namespace velmor
