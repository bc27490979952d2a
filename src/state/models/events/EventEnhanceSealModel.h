#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/events/EventRecord.h"
#include "state/models/quests/QuestLineModel.h"

namespace velmor {

/// The limit and the prices of one pack in the seal event's shop.
class SealEventShopModel : public SyncArrayPrimive<int> {
public:
    int Max() const { return At(0); }
    int OriginalCash() const { return At(1); }
    int RealCash() const { return At(2); }

    bool IsOffered() const { return Max() >= 0; }
    bool IsLimited() const { return Max() > 0; }
    bool IsFree() const { return RealCash() == 0; }
};

/// The seal-enhancing event, with a quest line and a shop of its own.
class EventEnhanceSealModel : public SyncModel, public IEventStatus {
public:
    EventEnhanceSealModel();

    /// 0 when there is no event.
    Field<int> Id{this, 0};
    Field<int64_t> ExpiredAt{this, 4};
    Field<QuestLineModel> Quest{this, 6};
    /// These three are keyed by pack id.
    Field<SyncMapPrimitive<int>> BoughtPacks{this, 7};
    Field<SyncMapModel<GiftPack>> GiftPacks{this, 8};
    Field<SyncMapSyncObject<SealEventShopModel>> InfoPacks{this, 9};
    /// The free daily pack can be taken now.
    Field<bool> DailyShopReward{this, 10};

    bool Hide() const { return hidden() || Id() == 0; }

    bool IsRewardWaiting(int64_t) const override { return Quest().CheckGotQuestDone() || DailyShopReward(); }
    bool IsDeactived(int64_t) const override { return Hide(); }
    int CountdownEnd(int64_t) const override { return static_cast<int>(ExpiredAt()); }

private:
    Field<bool> hidden{this, 2};
};

} // namespace velmor
