#include "features/events/saleoff/SaleOffTabBundle.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

} // namespace

VELMOR_CONTROLLER(BundleSaleOffView);
VELMOR_CONTROLLER(SaleOffTabBundle);

void BundleSaleOffView::Refresh(const BundleSaleOffModel& model)
{
    const bool endsFirst = 0 < model.ExpireAt() && model.ExpireAt() < model.NextRefreshAt();
    nextRefreshAt = endsFirst ? model.ExpireAt() : model.NextRefreshAt();
    refreshText.SetText(TextData::getClientText(endsFirst ? Text::BundleEndsIn : Text::BundleRefreshIn));

    // A count below 0 is none; a price below 0 is none that could be paid.
    const int bought = std::max(model.NumBought(), 0), limit = std::max(model.NumBuyMax(), 0);
    const bool more = bought < limit;
    numBought.SetText(
        Format("{0}/{1}", more ? UIHelper::Colored(ToString(bought), TextColor::GainCaps) : ToString(bought), limit));
    basePrice.SetText(Format("{0}", model.OriginalCash()));
    // An offer at or above its original price has no discount to boast of, and one priced below 0 no price at all.
    const bool priced = model.SaleOffCash() >= 0;
    const int discount = priced ? DataHelper::DiscountPercent(model.OriginalCash(), model.SaleOffCash()) : 0;
    basePrice.SetActive(priced && model.SaleOffCash() < model.OriginalCash());
    saleoffPrice.SetText(priced ? Format("{0}", model.SaleOffCash()) : std::string(UIHelper::UnknownMark));
    saleoffBadge.SetActive(discount > 0);
    saleoffPercent.SetText(Format("-{0}%", discount));

    // One cell for each good, so none keeps what another bundle held; what the row has no room for is left out.
    const GiftPack& goods = model.Rewards();
    giftCells.Resize(std::min(goods.Resources().Count() + goods.Items().Count(), GoodsRoom));
    int cell = 0;
    for (const auto& [key, resource] : goods.Resources())
        if (cell < giftCells.Count())
            giftCells[cell++].ShowGift(*resource);
    for (const auto& [key, item] : goods.Items())
        if (cell < giftCells.Count())
            giftCells[cell++].ShowGift(*item);

    ButtonBuy.SetEnableButton(more && model.SaleOffCash() >= 0);
    RefreshTimer();
}

void BundleSaleOffView::RefreshTimer() const
{
    // Past the refresh the clock waits at zero for the new goods.
    refreshTimer.SetText(UIHelper::RunningTimer5(std::max<std::int64_t>(nextRefreshAt - Client().ServerNow(), 0)));
}

void SaleOffTabBundle::Init(std::array<BundleOf, ViewCount> models)
{
    saleOffBundles = models;
    Clean();
}

void SaleOffTabBundle::Clean()
{
    for (ChangeWatch& version : versions)
        version.Reset();
}

void SaleOffTabBundle::OnSwitch(bool active)
{
    if (active)
        CheckRefresh();
}

void SaleOffTabBundle::CheckRefresh()
{
    for (int i = 0; i < ViewCount; ++i) {
        if (!saleOffBundles[i])
            continue;
        const BundleSaleOffModel& model = saleOffBundles[i](Client().Activity());
        if (versions[i].Changed(model.Version()))
            listBundles[i]->Refresh(model);
    }
}

void SaleOffTabBundle::OnRefreshUI(UIController&)
{
    if (const std::int64_t second = FloorToInt(Time::Now()); second != preSec) {
        preSec = second;
        for (const auto& view : listBundles)
            view->RefreshTimer();
    }
    CheckRefresh();
}

} // namespace velmor
