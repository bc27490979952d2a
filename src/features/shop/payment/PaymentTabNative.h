#pragma once

#include "base/OrderedMap.h"
#include "engine/Widgets.h"
#include "features/shop/payment/NativePacks.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class PaymentPriceRow;

/// The packs sold through the platform's store, largest first. The list is the one downloaded at start-up, read once.
class PaymentTabNative final : public UIGroup {
private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void BuildList();
    void BuyPack(const PaymentPriceRow& row);

    /// The title of the thanks, which may be shown after the window has closed.
    const std::string storeTitle = Property<std::string>("storeTitle");
    TableView m_tableView{this, "m_tableView"};
    Node objIAPNotice{this, "objIAPNotice"};

    OrderedMap<std::string, NativePack> nativePacks;
    std::vector<std::string> packIds;
    bool isBuilt = false;
};

} // namespace velmor
