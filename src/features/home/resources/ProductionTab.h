#pragma once

#include "features/home/resources/CastleOutput.h"
#include "features/home/resources/StockGauge.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

/// A tab for one good: its stock and income above the castles that make it. It is drawn anew at each switch-on.
class ProductionTab : public UIGroup {
protected:
    virtual void Refresh(const ClientModel& client) = 0;
    void Show(const Stock& stock, CastleOutputs outputs);
    /// The shop's resources.
    virtual void BuyShop();

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;

    Child<StockGauge> stockGauge{this, "stockGauge"};
    Label limit{this, "limit"};
    Node objSafe{this, "objSafe"};
    Label safe{this, "safe"};
    Label incTotal{this, "incTotal"};
    TableView table{this, "table"};
    Button buttonShop{this, "buttonShop", &ProductionTab::BuyShop};

    CastleOutputs occupiedCastles;
};

class GoldDetailUI final : public ProductionTab {
    void Refresh(const ClientModel& client) override;
};

class FoodDetailUI final : public ProductionTab {
    void Refresh(const ClientModel& client) override;
};

} // namespace velmor
