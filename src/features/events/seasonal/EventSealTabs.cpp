/*
 * Runs the two tabs of the seal week, one listing quests to claim, the other selling packs, with a
 * countdown type used by both. Each tab gathers in Reload the list its table draws from, and the
 * row callbacks then read that list, so it must be filled before the table is told to redraw.
 * OnRefresh ticks the countdown and compares the stored event version with the model's, which is
 * how a change in the model reaches the screen. Claims and purchases go out through GameFlow, and
 * a successful reply shows the rewards.
 */
#include "features/events/seasonal/EventSealTabs.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/ResourceType.h"
#include "data/tables/events/ShopSealEventInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/CashGate.h"
#include "state/requests/quests/QuestResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/QuestText.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

/// The pack that can be taken for nothing once a day.
constexpr int FreePackId = 1;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

const EventEnhanceSealModel& SealEvent()
{
    return Client().Activity().EventEnhanceSeal();
}

/// Finished quests first, then by id.
bool ListedBefore(const Ref<QuestAction>& a, const Ref<QuestAction>& b)
{
    // False sorts before true, so the done flag is negated: quest 7 when done gives (false, 7) and
    // comes before quest 3 still open, (true, 3).
    return std::pair(!a->IsDone(), a->QuestId()) < std::pair(!b->IsDone(), b->QuestId());
}

} // namespace

VELMOR_CONTROLLER(EventSealQuestRow);
VELMOR_CONTROLLER(EventSealTabMain);
VELMOR_CONTROLLER(EventSealShopRow);
VELMOR_CONTROLLER(EventSealTabShop);

void SealEventTimer::Start(std::int64_t endAt, const Label& label)
{
    eventEndAt = endAt;
    Draw(label);
}

void SealEventTimer::Tick(const Label& label)
{
    // The local clock only decides when to redraw; the time shown is worked out from the server's
    // clock in Draw. Called every frame, this rewrites the label at most once per whole second.
    if (FloorToInt(Time::Now()) != prevSec)
        Draw(label);
}

void SealEventTimer::Draw(const Label& label)
{
    prevSec = FloorToInt(Time::Now());
    // Once the end has passed the difference turns negative, and the clamp holds the label at
    // zero.
    label.SetText(UIHelper::RunningTimer(std::max<std::int64_t>(eventEndAt - Client().ServerNow(), 0)));
}

void EventSealQuestRow::Show(int index, const QuestAction& questAction)
{
    Index = index;
    objNotFinished.SetActive(!questAction.IsDone());
    ObjGetReward.SetActive(questAction.IsDone());
    description.SetText(UIHelper::GetSealEventQuestDesc(questAction, Client()));
    const QuestInfo* info = QuestInfo::Find(questAction.QuestId());
    // A quest missing from the table counts as zero rewards, which hides every view and keeps a
    // null info from being read. Of five rewards, only the first three would get a view.
    const std::size_t rewards = info ? info->Reward.size() : 0;
    for (std::size_t view = 0; view < rewardViews.size(); ++view) {
        rewardViews[view]->SetActive(view < rewards);
        if (view < rewards)
            rewardViews[view]->ShowGift(info->Reward[view]);
    }
}

void EventSealTabMain::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listQuestActions.size()); },
                            .fillRow =
                                [this](int row) {
                                    EventSealQuestRow& cell = table.Dequeue<EventSealQuestRow>();
                                    cell.Show(row, *listQuestActions.at(static_cast<std::size_t>(row)));
                                    // The cell is handed over instead of the row number, so a tap
                                    // reads the Index the cell holds at that moment. Set replaces
                                    // the handler that an earlier use of the cell may have left.
                                    cell.ObjGetReward.OnClick().Set(Owned([this, &cell] { GetRewards(cell); }));
                                }});
}

void EventSealTabMain::OnSwitch(bool active)
{
    if (active)
        Reload(false);
}

void EventSealTabMain::Reload(bool visible)
{
    const EventEnhanceSealModel& event = SealEvent();
    eventVersion = event.Version();
    listQuestActions.clear();
    for (const auto& [group, quest] : event.Quest().ActiveGroups())
        listQuestActions.push_back(quest);
    std::ranges::stable_sort(listQuestActions, ListedBefore);
    // Redrawing the visible rows in place is enough only while the row count stands. A quest added
    // or removed needs a full reload, as does a tab that has just been switched to.
    if (visible && table.RowCount() == static_cast<int>(listQuestActions.size()))
        table.RefreshVisibleRows();
    else
        table.ReloadData();
    timer.Start(event.ExpiredAt(), eventTimer);
}

void EventSealTabMain::RefreshTimer()
{
    timer.Start(SealEvent().ExpiredAt(), eventTimer);
}

void EventSealTabMain::OnRefresh()
{
    timer.Tick(eventTimer);
    // After Clean the stored version is empty, which compares unequal to any number, so the next
    // call reloads.
    if (eventVersion != SealEvent().Version())
        Reload(true);
}

void EventSealTabMain::GetRewards(const EventSealQuestRow& questRow)
{
    // A negative index turns into a huge unsigned value, so the one comparison below rejects both
    // ends of the range, including a row drawn before the list shrank.
    const auto index = static_cast<std::size_t>(questRow.Index);
    if (index >= listQuestActions.size())
        return;
    const QuestInfo* info = QuestInfo::Find(listQuestActions[index]->QuestId());
    if (!info)
        return;
    GameFlow::Instance().NET_GetQuestReward2(info->Line, info->Group, info->id,
                                             Owned([](const GetQuestRewardResponse& reply) {
                                                 if (reply.Success())
                                                     GameUI::Instance().ShowGiftRewards(reply.Gift);
                                             }));
}

void EventSealTabMain::Clean()
{
    // The table takes its row count from this list, so clearing it first lets the reload below
    // leave the table without rows.
    listQuestActions.clear();
    eventVersion.reset();
    table.ReloadData();
}

void EventSealShopRow::Show(int index, std::string_view description, const SealEventShopModel& infoPack,
                            const GiftPack* giftpack, int numBought)
{
    Index = index;
    shopName.SetText(description);
    if (!infoPack.IsFree()) {
        const int left = infoPack.Max() - numBought;
        if (shopCount) {
            // With a Max of 5 and 2 bought, 3 are left and the number is green; at zero or below
            // it stays plain. A Max below 1 means no limit, and the text then drops both numbers.
            const std::string shownLeft =
                left > 0 ? UIHelper::Colored(Format("{0}", left), TextColor::Green) : Format("{0}", left);
            shopCount->SetText(infoPack.Max() < 1
                                   ? TextData::getClientText(Text::NoPurchaseLimit)
                                   : Format(TextData::getClientText(Text::SealPacksLeft), shownLeft, infoPack.Max()));
        }
        if (costCash)
            costCash->ShowCost(ResourceType::Cash, infoPack.RealCash(), Client().GameModel().Cash());
        const int discount = infoPack.OriginalCash() - infoPack.RealCash();
        // Asking for a positive original price also keeps the percentage below from dividing by
        // zero.
        const bool hasDiscount = discount > 0 && infoPack.OriginalCash() > 0;
        if (saleOffBadge)
            saleOffBadge->SetActive(hasDiscount);
        // Widened to 64 bits before the multiplication by 100, and rounded down: 299 reduced to
        // 199 is 10000 / 299, shown as -33%.
        if (costSaleOff && hasDiscount)
            costSaleOff->SetText(Format("-{0}%", static_cast<int64_t>(discount) * 100 / infoPack.OriginalCash()));
    } else {
        if (objFreeAvailable)
            objFreeAvailable->SetActive(numBought == 0);
        if (objFreeReceived)
            objFreeReceived->SetActive(numBought > 0);
    }
    ShowRewards(giftpack);
}

void EventSealShopRow::ShowRewards(const GiftPack* giftpack)
{
    // Items, then gems, then resources; equipment is not shown, and what the row has no room for is left out.
    std::size_t view = 0;
    // The counter is captured by reference, so the three loops below fill one continuous run of
    // views: two items and a gem take all three, and the resources find no room.
    const auto show = [this, &view](const auto& reward) {
        if (view < rewardViews.size()) {
            rewardViews[view]->SetActive(true);
            rewardViews[view++]->ShowGift(reward);
        }
    };
    if (giftpack) {
        for (const auto& [key, item] : giftpack->Items())
            show(*item);
        for (const auto& [key, gem] : giftpack->Gems())
            show(*gem);
        for (const auto& [key, resource] : giftpack->Resources())
            show(*resource);
    }
    // Goes on from where the filling stopped, so views left over from a fuller pack are hidden;
    // without a pack this covers all of them.
    for (; view < rewardViews.size(); ++view)
        rewardViews[view]->SetActive(false);
}

void EventSealTabShop::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return shopIds ? static_cast<int>(shopIds->size()) : 0; },
                            .fillRow = [this](int row) { FillRow(row); }});
}

void EventSealTabShop::OnSwitch(bool active)
{
    if (active)
        Reload(false);
}

void EventSealTabShop::Reload(bool visible)
{
    const EventEnhanceSealModel& event = SealEvent();
    eventVersion = event.Version();
    // Built once and kept, so the row count cannot change between later reloads. That is why a
    // visible reload may redraw in place without comparing counts, unlike the quest tab.
    if (!shopIds) {
        shopIds.emplace();
        for (const auto& [id, pack] : event.InfoPacks())
            if (pack->IsOffered())
                shopIds->push_back(id);
        // Ascending order brings pack 1 ahead of higher ids to row 0, the row that FillRow draws
        // with the free cell.
        std::ranges::sort(*shopIds);
    }
    if (visible)
        table.RefreshVisibleRows();
    else
        table.ReloadData();
    timer.Start(event.ExpiredAt(), eventTimer);
}

void EventSealTabShop::RefreshTimer()
{
    timer.Start(SealEvent().ExpiredAt(), eventTimer);
}

void EventSealTabShop::OnRefresh()
{
    timer.Tick(eventTimer);
    if (eventVersion != SealEvent().Version())
        Reload(true);
}

void EventSealTabShop::FillRow(int row)
{
    const EventEnhanceSealModel& event = SealEvent();
    const int shopId = shopIds->at(static_cast<std::size_t>(row));
    // The first row keeps a cell of its own, which has no count.
    EventSealShopRow& cell = table.Dequeue(row == 0 ? cellFree : cellPaid);
    int numBought = event.BoughtPacks().Get(shopId);
    // For the free pack the daily flag replaces the purchase count: while it is set the row gets 0
    // and shows as available, otherwise 1 and shows as received.
    if (shopId == FreePackId)
        numBought = event.DailyShopReward() ? 0 : 1;
    const ShopSealEventInfo* info = ShopSealEventInfo::Find(shopId);
    const auto* pack = event.InfoPacks().Dictionary().Find(shopId);
    const auto* gifts = event.GiftPacks().Dictionary().Find(shopId);
    if (!pack)
        return cell.SetActive(false);
    // A reused cell may have been hidden by the branch above, so it is switched on again.
    cell.SetActive(true);
    // A pack that the tables do not describe has no name; one without contents shows no rewards.
    cell.Show(row, info ? std::string_view(info->Des) : std::string_view(), **pack, gifts ? &**gifts : nullptr,
              numBought);
    cell.ButtonBuy.OnClick().Set(Owned([this, shopId] { BuyShop(shopId); }));
}

void EventSealTabShop::BuyShop(int shopId)
{
    const auto* pack = SealEvent().InfoPacks().Dictionary().Find(shopId);
    if (purchasing || !pack)
        return;
    // The price is fixed here and used for both the approval and the request; a negative one
    // counts as 0.
    const int cash = std::max((*pack)->RealCash(), 0);
    const auto send = Owned([this, shopId, cash] {
        purchasing = true;
        GameFlow::Instance().NET_EventSealBuyItem(shopId, 1, cash, Owned([this](const BuyShopSealEventResponse& reply) {
                                                      // Cleared before the result is looked at, so a
                                                      // refused purchase frees the shop as well.
                                                      purchasing = false;
                                                      if (!reply.Success())
                                                          return;
                                                      GameUI::Instance().ShowGiftRewards(reply.Reward);
                                                      Reload(true);
                                                  }),
                                                  false);
    });
    // The balance and the question come first, so that only a request really sent holds the shop.
    GameFlow::Instance().Player().Cash().Approve(Command::BuySealEventItem, {cash, Text::PurchaseTitle, cash > 0},
                                                 send);
}

void EventSealTabShop::Clean()
{
    eventVersion.reset();
    purchasing = false;
    table.ReloadData();
}

} // namespace velmor
