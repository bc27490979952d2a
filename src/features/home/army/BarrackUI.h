#pragma once

#include "data/ids/SoldierType.h"
#include "features/home/buildings/BuildingPage.h"
#include "framework/ui/DeferredPart.h"

namespace velmor {

class BarrackMoralePage;
class BarrackSoldierCell;

/// The barracks' page: one tab to recruit soldiers (MoBinh), one to raise their morale (LuyenBinh).
class BarrackUI final : public BuildingPage {
public:
    BarrackUI();

    void ShowTabChieuMo() const { toggleMobinh.SetOn(true); }
    void ShowTabLuyenBinh() const { toggleLuyenbinh.SetOn(true); }
    void OnCreate() override;

    void OnActiveUI(UIController&) override;
    void OnRefreshUI(UIController& controller) override;
    void OnRemoveUI(UIController&) override { ShowTabChieuMo(); }

private:
    void Refresh() override;
    void RefreshMoBinh() const;
    void RefreshLuyenBinh();
    void SwitchTab(bool morale);

    void ChieuMo(SoldierType type);
    void OfferResearch(SoldierType type);
    void LuyenBinh();

    Toggle toggleMobinh{this, "toggleMobinh"};
    Toggle toggleLuyenbinh{this, "toggleLuyenbinh"};
    List<BarrackSoldierCell> soldierCells;
    Node objNotiNhietHuyet{this, "objNotiNhietHuyet"};
    /// Made when its tab is first chosen.
    DeferredPart<BarrackMoralePage> moralePage{this, "moralePage"};

    ChangeWatch versionGame;
    ChangeWatch versionLevelSoldiers;
};

} // namespace velmor
