#pragma once

#include "ui_common/dialogs/DialogController.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace velmor {

class AmountPicker;
class GiftItemCell;

/// How much of a resource a shop lets the player spend.
class BuyShopItemDataSource {
public:
    virtual std::int64_t GetAvailableCash(int costType) const = 0;

protected:
    ~BuyShopItemDataSource() = default;
};

/// How many of a good to buy, and what they cost. Every shop of the game buys through it: it hands the count and the
/// total back, and the opener sends them and closes it on success.
class BuyShopItemUI final : public DialogController, public BuyShopItemDataSource {
public:
    using OnBuy = Callback<BuyShopItemUI&, int, std::int64_t>;

    BuyShopItemUI();

    /// A good of the cash shop: one price, at most 8 at a time.
    void ShowBuyItem(int shopId, OnBuy onBuyItem);
    /// Unit `i` costs `unitCash[min(startCashIdx + i, last)]`. A negative `maxAmount` sets no upper bound. `source`
    /// must outlive the dialog; null is the player's own balance.
    void ShowBuyItem(std::string_view name, std::vector<int> unitCash, int startCashIdx, int giftType, int resType,
                     int amount, int costType, int maxAmount, const BuyShopItemDataSource* source, OnBuy onBuyItem);
    /// After the generic form, for a reward row {3, equipment id, quality, level, star}.
    void ShowBuyEquipment(std::span<const int> row);

    int Count() const;
    std::int64_t GetCostCash() const;
    std::int64_t GetAvailableCash(int costType) const override;

private:
    void OnCreate() override;
    void RefreshCount() const;
    void ConfirmBuy();

    Label itemName{this, "itemName"};
    Image cashImage{this, "cashImage"};
    Label itemCash{this, "itemCash"};
    Child<GiftItemCell> reward;
    Child<AmountPicker> inputCount;
    Button buttonBuy{this, "buttonBuy", &BuyShopItemUI::ConfirmBuy};

    std::vector<int> cashPerUnit;
    int startCash = 0;
    int costType = 0;
    const BuyShopItemDataSource* dataSource = this;
    OnBuy onBuyItem;
};

/// Opens the dialog on top; `fill` calls one of its `ShowBuyItem`.
void OpenBuyShopItem(Callback<BuyShopItemUI&> fill);

} // namespace velmor
