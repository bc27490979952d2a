/*
 * Fills a purchase dialog and prices the chosen amount. Both ShowBuyItem forms end in the generic
 * one, which stores the prices and the source of the balance, then sets up the amount picker. From
 * then on each change of the picker redraws the cost through RefreshCount, and ConfirmBuy hands
 * the same total to the stored callback.
 */
#include "ui_common/shop/BuyShopItemUI.h"

#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/shop/ShopInfo.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/text/CostText.h"
#include "ui_common/widgets/AmountPicker.h"

#include <algorithm>
#include <limits>

namespace velmor {
namespace {

constexpr int CommonShopMaxCount = 8;

} // namespace

VELMOR_CONTROLLER(BuyShopItemUI);

void OpenBuyShopItem(Callback<BuyShopItemUI&> fill)
{
    OpenDialog<BuyShopItemUI>("UI/BuyShopItemUI", std::move(fill));
}

BuyShopItemUI::BuyShopItemUI() : reward(this, "reward"), inputCount(this, "inputCount") {}

void BuyShopItemUI::OnCreate()
{
    inputCount->OnChanged.Add(Owned([this](std::int64_t) { RefreshCount(); }));
}

void BuyShopItemUI::ShowBuyItem(int shopId, OnBuy onBuy)
{
    const ShopInfo& shop = ShopInfo::Get(shopId);
    // A shop row without rewards falls back to zeros; a reward row needs at least three entries,
    // or at() throws.
    const std::vector<int> first = shop.Reward.empty() ? std::vector<int>{0, 0, 0} : shop.Reward.front();
    // With a single price in the list, each unit costs the same.
    ShowBuyItem(shop.Name, {shop.Cash}, 0, first.at(0), first.at(1), first.at(2), ResourceType::Cash,
                CommonShopMaxCount, nullptr, std::move(onBuy));
}

void BuyShopItemUI::ShowBuyItem(std::string_view name, std::vector<int> unitCash, int startCashIdx, int giftType,
                                int resType, int amount, int costTypeShown, int maxAmount,
                                const BuyShopItemDataSource* source, OnBuy onBuy)
{
    cashPerUnit = std::move(unitCash);
    startCash = startCashIdx;
    costType = costTypeShown;
    dataSource = source ? source : this;
    onBuyItem = std::move(onBuy);
    itemName.SetText(name);
    cashImage.SetSprite(UIHelper::GetResourceIcon(costType));
    const bool shown = giftType == RewardKind::Gem || giftType == RewardKind::Item || giftType == RewardKind::Resource;
    reward->GetNode().SetActive(shown);
    if (shown)
        reward->ShowGift(std::vector<int>{giftType, resType, amount}, true);
    // Without an upper bound the slider has no far end to stand for.
    const bool bounded = maxAmount >= 0;
    // A maximum of 0 still leaves the range 1 to 1.
    inputCount->SetRange({1, bounded ? std::max(maxAmount, 1) : std::numeric_limits<int>::max()});
    inputCount->SetSliderInteractable(bounded);
    inputCount->SetAmount(1);
    // Runs last because it reads the prices, cost type and data source stored above.
    RefreshCount();
}

void BuyShopItemUI::ShowBuyEquipment(std::span<const int> row)
{
    // The generic form hides the cell for other gift types, so it is switched on again here.
    reward->GetNode().SetActive(true);
    reward->ShowGift(row);
}

int BuyShopItemUI::Count() const
{
    return static_cast<int>(inputCount->Amount());
}

std::int64_t BuyShopItemUI::GetCostCash() const
{
    if (Count() < 1 || cashPerUnit.empty())
        return 0;
    // Units past the end of the list repeat its last price: with prices {10, 20, 30}, startCash 1
    // and a count of 3, the total is 20 + 30 + 30 = 80.
    const auto last = static_cast<std::int64_t>(cashPerUnit.size()) - 1;
    std::int64_t total = 0;
    for (std::int64_t i = 0; i < Count(); ++i)
        total += cashPerUnit[static_cast<std::size_t>(std::min(startCash + i, last))];
    return total;
}

std::int64_t BuyShopItemUI::GetAvailableCash(int type) const
{
    return PlayerSession::Current().Client().GetResourceAvailable(type);
}

void BuyShopItemUI::RefreshCount() const
{
    UIHelper::SetCost(GetCostCash(), dataSource->GetAvailableCash(costType), itemCash);
}

void BuyShopItemUI::ConfirmBuy()
{
    onBuyItem(*this, Count(), GetCostCash());
}

} // namespace velmor
