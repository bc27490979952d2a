#pragma once

#include "data/ids/SoldierType.h"
#include "features/home/buildings/BuildingPage.h"

namespace velmor {

class BarrackSoldierCell;
class MoraleGauge;

/// The barracks' page: one tab to recruit soldiers (MoBinh), one to raise their morale (LuyenBinh).
class BarrackUI final : public BuildingPage {
public:
    BarrackUI();

    void ShowTabChieuMo() const { toggleMobinh.SetOn(true); }
    void ShowTabLuyenBinh() const { toggleLuyenbinh.SetOn(true); }

    void OnActiveUI(UIController&) override;
    void OnRefreshUI(UIController& controller) override;
    void OnRemoveUI(UIController&) override { ShowTabChieuMo(); }

private:
    void Refresh() override;
    void RefreshMoBinh() const;
    void RefreshLuyenBinh() const;

    void ChieuMo(SoldierType type);
    void OfferResearch(SoldierType type);
    void LuyenBinh();

    Toggle toggleMobinh{this, "toggleMobinh"};
    Toggle toggleLuyenbinh{this, "toggleLuyenbinh"};
    List<BarrackSoldierCell> soldierCells;
    Child<MoraleGauge> nhiethuyet;
    Label luyenbinh{this, "luyenbinh"};
    Node objNotiNhietHuyet{this, "objNotiNhietHuyet"};
    Button buttonTrain{this, "buttonTrain", &BarrackUI::LuyenBinh};

    ChangeWatch versionGame;
    ChangeWatch versionLevelSoldiers;
};

} // namespace velmor
