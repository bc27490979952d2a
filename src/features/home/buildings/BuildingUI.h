#pragma once

#include "features/home/buildings/IBuildingUIDelegate.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class BuildingModel;
class HeroAssignDetail;

/// The dialog of one building: its level and effect, land and workers, staff, and the upgrade under way.
/// What only some types show is a `BuildingPage` beside it. Open it with `OpenBuilding`.
class BuildingUI : public DialogController {
public:
    BuildingUI();

    void Show(Ref<CastleModel> castle, BuildingType type, const IBuildingUIDelegate& source);
    /// Does nothing once the dialog has closed.
    void Refresh();

    const BuildingModel& Building() const { return *buildingData; }

    void OnUIRefresh() override;
    void OnUIRemoved() override { Clean(); }

    /// Null while the dialog is closed.
    Ref<CastleModel> CastleData;

protected:
    virtual void ShowInfoDetail();

private:
    void Clean();
    void RefreshEffect() const;
    void RefreshWorkers() const;
    void RefresHero() const;
    void RefreshTimer() const;
    void PlaySound() const;

    void ShowDeployWorkers();
    void ShowExploreLand();
    void ShowUpgradeBuilding();
    void ChangeHero();
    void FreeSkip();
    void SkipUpgrade();
    void ShowBuildingHelp();

    const std::string effectValFormatStr = Property<std::string>("effectFormat");
    Image buildingImage{this, "buildingTile.picture"};
    Label buildingLevel{this, "buildingLevel"};
    Node objLevelMax{this, "objLevelMax"};
    Label effectIncVal{this, "effectIncVal"};
    Label landBuilding{this, "landBuilding"};
    Label workers{this, "workers"};
    Label funcName{this, "funcName"};
    Child<HeroAssignDetail> heroExecute;
    Node groupTimer{this, "groupTimer"};
    Label timer{this, "timer"};

    Button buttonHelp{this, "buttonHelp", &BuildingUI::ShowBuildingHelp};
    Button buttonDetails{this, "buttonDetails", &BuildingUI::ShowInfoDetail};
    Button buttonLand{this, "buttonLand", &BuildingUI::ShowExploreLand};
    Button buttonWorkers{this, "buttonWorkers", &BuildingUI::ShowDeployWorkers};
    Button buttonChangeHero{this, "buttonChangeHero", &BuildingUI::ChangeHero};
    Button buttonUpgrade{this, "buttonUpgrade", &BuildingUI::ShowUpgradeBuilding};
    Button buttonFreeSkip{this, "buttonFreeSkip", &BuildingUI::FreeSkip};
    Button buttonSkip{this, "buttonSkip", &BuildingUI::SkipUpgrade};

    Ref<BuildingModel> buildingData;
    const IBuildingUIDelegate* dataSource = nullptr;
    ChangeWatch versionCastle;
    ChangeWatch second;
};

} // namespace velmor
