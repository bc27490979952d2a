#pragma once

#include "features/events/quests/QuestTab.h"
#include "framework/ui/ChangeWatch.h"
#include "state/models/player/PriceModel.h"

namespace velmor {

class GiftPack;
class TimeLimitQuestCell;

/// The timed quests of one line: each is started with a hero and keeps the line busy for a while; the wait can be
/// bought off, and the offer renewed early with a reset item or diamonds.
class QuestTabTimeLimit final : public QuestTab {
public:
    void Init(PriceId refreshCost, int resetItem, int questLine);

    void RefreshQuests();
    void SkipDelayTime();

private:
    void OnCreate() override;
    int LineId() const override { return questLineId; }
    void CollectRows(const QuestLineModel& line) override;
    bool ShowExtras() override;
    bool ShouldReload() override;
    void OnSecond() override;
    void DoQuest(const TimeLimitQuestCell& cell);
    int ResetItemsOwned() const;
    std::int64_t BusySeconds() const;

    Label timeRefresh{this, "timeRefresh"};
    Label costFree{this, "costFree"};
    Label costCash{this, "costCash"};
    Node objContent{this, "objContent"};
    Node objLockedNotify{this, "objLockedNotify"};
    Button buttonRefresh{this, "buttonRefresh", &QuestTabTimeLimit::RefreshQuests};
    Button buttonSkip{this, "buttonSkip", &QuestTabTimeLimit::SkipDelayTime};

    PriceId costRefresh = PriceId::RefreshLimitedQuests;
    int resetQuestItemId = 0;
    int questLineId = 0;
    bool isUnlocked = false;
    /// The renewal's price depends on the reset items held.
    ChangeWatch itemsVersion;
    /// The rows' packs, held with the rows.
    std::vector<Ref<GiftPack>> listQuestGifts;
};

} // namespace velmor
