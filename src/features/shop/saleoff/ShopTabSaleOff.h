#pragma once

#include "engine/Widgets.h"
#include "features/shop/saleoff/SaleOffGroupPrice.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"

#include <cstdint>

namespace velmor {

class ShopSaleOffGroup;
class ShopUI;

/// The hourly, daily and weekly sale-offs of the shop. A panel is drawn again only when its group has changed on the
/// server, and its clock once a second.
class ShopTabSaleOff final : public UIGroup, public IRefreshUIListener, public SaleOffGroupPrice {
public:
    ShopTabSaleOff();

    /// Draws the panels never drawn and those whose group has changed.
    void Refresh();
    /// Draws only the panels whose group has changed since they were drawn.
    void CheckRefresh();
    void RefreshHourly();
    void RefreshDaily();
    void RefreshWeekly();
    /// Forgets what was drawn, so that the next `Refresh` draws everything.
    void Clean();

    int SaleOffPrice(int group, int index) const override;
    bool IsSaleOffSold(int group, int saleId) const override;
    void OnRefreshUI(UIController& controller) override;

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void SelectSaleOffCellTimeLimit(int index);
    void SelectSaleOffCellDaily(int index);
    void SelectSaleOffCellWeekly(int index);
    void RefreshTimers() const;

    Child<ShopSaleOffGroup> groupTimeLimit;
    Child<ShopSaleOffGroup> groupDaily;
    Child<ShopSaleOffGroup> groupWeekly;
    Weak<ShopUI> shopUI;

    /// 0 for a panel never drawn.
    int versionHourly = 0;
    int versionDaily = 0;
    int versionWeekly = 0;
    std::int64_t preSec = -1;
};

} // namespace velmor
