/*
 * Declares the production tab for soldiers, which reuses the base tab's gauge, table and shop
 * button for peasants and adds rows and buttons for the army. It overrides just the hooks Refresh
 * and BuyShop, so the base class still decides when the tab is drawn.
 */
#pragma once

#include "features/home/army/MoraleGauge.h"
#include "features/home/resources/ProductionTab.h"

namespace velmor {

class BarrackUI;

class SoldierArmyDetailCell final : public Controller {
public:
    void ShowArmy(SoldierType type, std::int64_t amount, int level) const;

private:
    Image soldierIcon{this, "soldierIcon"};
    Label soldierName{this, "soldierName"};
    Label soldierAmount{this, "soldierAmount"};
};

/// The army at a glance, beside the peasants that it is recruited from.
class SoldierDetailUI final : public ProductionTab {
private:
    void Refresh(const ClientModel& client) override;
    void RefreshArmy(const ClientModel& client, std::int64_t peasants);

    /// Peasants are sold among the special goods.
    void BuyShop() override { AddPeasant(); }
    void AddPeasant();
    void MoBinh();
    void LuyenBinh();
    void OpenBarracks(void (BarrackUI::*showTab)() const);

    // Read once, when the tab is built. While it is false, both notices stay hidden, however low
    // the morale is.
    const bool warns = Property<bool>("warns");
    Label totalSoldiers{this, "totalSoldiers"};
    Template<SoldierArmyDetailCell> armyDetailCells{this, "armyDetailCells"};
    Child<MoraleGauge> moraleGauge{this, "moraleGauge"};
    Node notiNhietHuyet{this, "notiNhietHuyet"};
    Node notiRecruitSoldier{this, "notiRecruitSoldier"};
    Button buttonRecruit{this, "buttonRecruit", &SoldierDetailUI::MoBinh};
    Button buttonTrain{this, "buttonTrain", &SoldierDetailUI::LuyenBinh};
};

} // namespace velmor
