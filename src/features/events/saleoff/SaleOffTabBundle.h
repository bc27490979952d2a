#pragma once

#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <array>
#include <cstdint>

namespace velmor {

class ActivityModel;
class BundleSaleOffModel;

/// One bundle on offer: its goods, prices, purchases and countdown.
class BundleSaleOffView final : public Controller {
public:
    void Refresh(const BundleSaleOffModel& model);
    void RefreshTimer() const;

    const GrayscaleButton ButtonBuy{this, "buttonBuy"};

private:
    Label numBought{this, "numBought"};
    Label refreshTimer{this, "refreshTimer"};
    Label refreshText{this, "refreshText"};
    Label basePrice{this, "basePrice"};
    Label saleoffPrice{this, "saleoffPrice"};
    Node saleoffBadge{this, "saleoffBadge"};
    Label saleoffPercent{this, "saleoffPercent"};
    /// As many as the row has room for.
    static constexpr int GoodsRoom = 4;
    Template<GiftItemCell> giftCells{this, "giftCells"};
    std::int64_t nextRefreshAt = 0;
};

/// The two bundles of one kind, each redrawn when its model moves.
class SaleOffTabBundle final : public UIGroup, public IRefreshUIListener {
public:
    static constexpr int ViewCount = 2;
    using BundleOf = const BundleSaleOffModel& (*)(const ActivityModel&);

    void Init(std::array<BundleOf, ViewCount> models);
    void CheckRefresh();
    void OnRefreshUI(UIController& controller) override;
    /// Forgets what was drawn, so that the next showing draws again.
    void Clean();

    const GrayscaleButton& ButtonBuy(int index) const { return listBundles.at(index)->ButtonBuy; }

private:
    void OnSwitch(bool active) override;

    std::array<Child<BundleSaleOffView>, ViewCount> listBundles{{{this, "bundle1"}, {this, "bundle2"}}};
    std::array<BundleOf, ViewCount> saleOffBundles{};
    std::array<ChangeWatch, ViewCount> versions;
    std::int64_t preSec = 0;
};

} // namespace velmor
