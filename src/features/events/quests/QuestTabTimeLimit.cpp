/*
 * Runs a tab of timed quests for whichever line Init names, so the same class can serve several
 * lines. CollectRows builds two parallel lists, quests and their gift packs, which the row binding
 * reads by the same index. Times come from the line's server timestamps and are compared with
 * ServerNow, and OnSecond redraws them. Refreshing, skipping and starting a quest each go through
 * a server request, and the tab reloads only after success.
 */
#include "features/events/quests/QuestTabTimeLimit.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/text/TextData.h"
#include "features/events/quests/QuestAssignHeroUI.h"
#include "features/events/quests/QuestUI.h"
#include "features/events/quests/TimeLimitQuestCell.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/requests/quests/QuestResponses.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/quests/QuestOrder.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/ConfirmCashUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <limits>

namespace velmor {

VELMOR_CONTROLLER(QuestTabTimeLimit);

// Has to run before the tab reads its line, since questLineId starts at 0 and LineId, the price
// and the unlock check depend on these values.
void QuestTabTimeLimit::Init(PriceId refreshCost, int resetItem, int questLine)
{
    costRefresh = refreshCost;
    resetQuestItemId = resetItem;
    questLineId = questLine;
}

void QuestTabTimeLimit::OnCreate()
{
    BindRows<TimeLimitQuestCell>([this](TimeLimitQuestCell& cell, int row) {
        // Each cell gets the same end time, because a running quest keeps the whole line busy and
        // not just its own row.
        cell.Show(row, *QuestAt(row), *listQuestGifts.at(static_cast<std::size_t>(row)), Line().FinishedDelayQuestAt());
        cell.ObjDoQuest.OnClick().Set(Owned([this, &cell] { DoQuest(cell); }));
    });
}

void QuestTabTimeLimit::CollectRows(const QuestLineModel& line)
{
    // A quest without its pack has nothing to promise.
    for (const Ref<QuestAction>& quest : KnownQuests(line))
        if (line.Rewards().Get(quest->QuestId()))
            listQuestActions.push_back(quest);
    std::ranges::stable_sort(listQuestActions, [](const Ref<QuestAction>& a, const Ref<QuestAction>& b) {
        return DataHelper::TimeLimitQuestBefore(*a, *b);
    });
    // The packs are gathered after the sort, so that row i of one list belongs to row i of the
    // other. The filter above has already dropped quests without a pack, which lets the row
    // binding dereference the entry.
    listQuestGifts.clear();
    for (const Ref<QuestAction>& quest : listQuestActions)
        listQuestGifts.push_back(line.Rewards().Get(quest->QuestId()));
}

bool QuestTabTimeLimit::ShouldReload()
{
    // The item watch is asked first and its answer kept. Placed after the || it would be skipped
    // whenever the window reports a change, and would then cause a second reload later.
    const bool itemsChanged = itemsVersion.Changed(Client().Inventory().Version());
    return Window().ShouldReload(versionQuests, questLineId) || itemsChanged;
}

int QuestTabTimeLimit::ResetItemsOwned() const
{
    // A negative count is treated as none.
    return std::max(Client().Inventory().GetItemCount(resetQuestItemId), 0);
}

// Positive while the line is busy, zero or negative once it is free: an end at 1000 gives 60 at
// 940 and -20 at 1020.
std::int64_t QuestTabTimeLimit::BusySeconds() const
{
    return Line().FinishedDelayQuestAt() - Client().ServerNow();
}

// Returns false for a locked line after swapping the content for the locked notice. The stored
// isUnlocked also stops OnSecond from updating a hidden tab.
bool QuestTabTimeLimit::ShowExtras()
{
    isUnlocked = Client().IsDelayQuestsUnlocked(questLineId);
    objContent.SetActive(isUnlocked);
    objLockedNotify.SetActive(!isUnlocked);
    if (!isUnlocked)
        return false;

    // Exactly one of the two cost labels is shown: the count of reset items if at least one is
    // held, otherwise the price, with a negative price shown as 0.
    const int owned = ResetItemsOwned();
    costFree.SetActive(owned > 0);
    costCash.SetActive(owned <= 0);
    if (owned > 0)
        costFree.SetText(Format(TextData::getClientText(Text::FreeUsesLeft), owned));
    else
        costCash.SetText(Format("{0}", std::max(Client().GetPrice(costRefresh), 0)));
    return true;
}

void QuestTabTimeLimit::OnSecond()
{
    if (!isUnlocked)
        return;
    const std::int64_t now = Client().ServerNow();
    timeRefresh.SetText(UIHelper::CountdownText(std::max<std::int64_t>(0, Line().RefreshDelayQuestAt() - now)));
    buttonSkip.SetActive(BusySeconds() > 0);
}

void QuestTabTimeLimit::RefreshQuests()
{
    // Follows the same rule as the labels in ShowExtras: a held reset item makes the cash cost 0,
    // so what is sent matches what is shown.
    const int cash = ResetItemsOwned() > 0 ? 0 : std::max(Client().GetPrice(costRefresh), 0);
    GameFlow::Instance().NET_RefreshDelayQuest(cash, questLineId, Owned([this](bool success) {
                                                   if (success)
                                                       Reload();
                                               }));
}

void QuestTabTimeLimit::SkipDelayTime()
{
    // The price is the one of the press, whenever the player confirms.
    const std::int64_t seconds = std::clamp<std::int64_t>(BusySeconds(), 0, std::numeric_limits<int>::max());
    // The wait was clamped to the range of int first, so the cast cannot overflow and a line that
    // has just become free counts as 0 seconds, not as a negative wait.
    const int cash = DataHelper::CashToSkipDelayQuest(static_cast<int>(seconds));
    const int line = questLineId;
    const Callback<> onSkipped = Owned([this] { Reload(); });
    // The confirm step holds the price and line by value and reaches the tab only through
    // onSkipped, which the tab owns. The server's answer is bound to the dialog instead, as it
    // closes it.
    const auto confirm = [cash, line, onSkipped](ConfirmCashUI& dialog) {
        GameFlow::Instance().NET_SkipDelayQuest(cash, line, dialog.Owned([&dialog, onSkipped](bool success) {
            if (!success)
                return;
            onSkipped();
            dialog.Close();
        }));
    };
    GameUI::Instance().ShowConfirmCash(
        TextData::getClientText(Text::ShortenWaitTitle), TextData::getClientText(Text::ConfirmShortenWait), cash,
        [](ConfirmCashUI&) {}, GameUI::Instance().Owned(confirm));
}

void QuestTabTimeLimit::DoQuest(const TimeLimitQuestCell& cell)
{
    // Quest, pack and table entry are looked up again from the cell's id, as the line may have
    // changed since the row was drawn. If one is missing, nothing opens.
    const Ref<QuestAction> quest = Line().FindQuest(cell.QuestId);
    const Ref<GiftPack> gift = quest ? Line().Rewards().Get(cell.QuestId) : nullptr;
    const QuestInfo* info = QuestInfo::Find(cell.QuestId);
    if (!gift || !info)
        return;
    const int group = info->Group, line = questLineId;
    const Callback<const Ref<GiftPack>&> onStarted = Owned([this](const Ref<GiftPack>& reward) {
        Reload();
        Window().ShowRewards(reward);
    });
    // The references to quest and pack are captured by value, so both objects outlive a reload of
    // the rows while the player picks a hero.
    const auto fill = [quest, gift, group, line, onStarted](QuestAssignHeroUI& dialog) {
        const auto start = [&dialog, group, line, onStarted](int heroId) {
            GameFlow::Instance().NET_DoQuestDelay(heroId, group, line,
                                                  dialog.Owned([&dialog, onStarted](const DoDelayQuestResponse& reply) {
                                                      if (!reply.Success())
                                                          return;
                                                      dialog.Release();
                                                      onStarted(reply.Reward);
                                                  }));
        };
        dialog.Show(*quest, *gift, HeroSelectList::PlayerHeroes(), dialog.Owned(start));
    };
    OpenDialog<QuestAssignHeroUI>("UI/QuestAssignHeroUI", GameUI::Instance().Owned(fill));
}

} // namespace velmor
