#pragma once

#include "features/home/castles/CastleBuildingUnit.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class CastleModel;

/// An owned castle: its land and popularity, and its town, where a tap opens a building.
class CastleBuildingsDetail final : public UIGroup {
public:
    void ShowCastleBuildings(Ref<CastleModel> castle, bool isCapital);
    void ClickBuildingDetail(BuildingType type);
    void Clean();
    /// Puts the buildings back in their draw and tap order.
    void RestoreClickOrder() const;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnSwitch(bool active) override;

    void RefreshCastle();
    void ShowScoutBuilding();
    void OfferScoutingResearch();
    void PhatChan();
    void ShowSpecialResource();

    Image background{this, "background"};
    Node objCapital{this, "objCapital"};
    Label castleName{this, "castleName"};
    Label totalLand{this, "totalLand"};
    Label freeLand{this, "freeLand"};
    Label popularity{this, "popularity"};
    Node objNotifyPopSupport{this, "objNotifyPopSupport"};
    Button btnPhatChan{this, "btnPhatChan", &CastleBuildingsDetail::PhatChan};
    Button specialResource{this, "specialResource", &CastleBuildingsDetail::ShowSpecialResource};
    Image specialResourceIcon{this, "specialResource.picture"};
    List<CastleBuildingUnit> listBuildings{this, "listBuildings"};
    List<Node> buildingClickOrder{this, "buildingClickOrder"};

    Ref<CastleModel> castleData;
    ChangeWatch versionCastle;
    ChangeWatch scoutingLock;
};

} // namespace velmor
