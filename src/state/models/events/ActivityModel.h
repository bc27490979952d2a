#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/events/CounterEvents.h"
#include "state/models/events/EventEnhanceSealModel.h"
#include "state/models/events/EventId.h"
#include "state/models/events/EventMap.h"
#include "state/models/events/EventPaymentMilestonesModel.h"
#include "state/models/events/EventRecord.h"
#include "state/models/events/FlagEvents.h"
#include "state/models/events/GiftCountEvents.h"
#include "state/models/events/MilestoneEvents.h"
#include "state/models/heroes/SummonPack.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/models/shop/BundleSaleOffModel.h"
#include "state/models/shop/EquipmentSetSaleOffModel.h"
#include "state/models/shop/JackpotModel.h"
#include "state/models/shop/MiniJackpotModel.h"
#include "state/models/shop/TimedSaleOffModel.h"

namespace velmor {

/// The player's quests, events, sale-offs and jackpots. `now` is server time.
class ActivityModel : public SyncModel {
public:
    /// The tabs of the events window.
    enum EventGroup { RegularEvents = 1, PurchaseEvents, SeasonalEvents };

    using RewardRows = SyncMapSyncObject<SyncArrayPrimive<int>>;

    ActivityModel();

    Field<QuestLineMap> QuestLines{this, 0};
    /// The daily quests claimed today, and the bonus chests taken for them.
    Field<SyncArrayPrimive<int>> FinishedDailyQuest{this, 3};
    Field<SyncArrayPrimive<int>> GotLargeDailyQuestReward{this, 4};
    /// The line of the current chapter, 0 once the chapters are over.
    Field<int> CurrentChapterQuestId{this, 46};
    /// The step reached, by tutorial id.
    Field<SyncMapPrimitive<int>> ContextTutorials{this, 45};
    Field<SummonPack> SummonData{this, 28};

    Field<EventVipRewardData> EventVipData{this, 7};
    Field<EventOnlineRewardData> EventOnlineData{this, 8};
    Field<EventLoginRewardData> EventLoginData{this, 9};
    Field<velmor::EventNapCardLan1Data> EventNapCardLan1Data{this, 11};
    Field<EventAnhHaoHoiTuuData> EventAnhHungHoiTuData{this, 12};
    Field<velmor::EventHoTroTanThuData> EventHoTroTanThuData{this, 13};
    Field<velmor::EventKhoiSuThuanLoiData> EventKhoiSuThuanLoiData{this, 14};
    Field<velmor::EventTieuNgocData> EventTieuNgocData{this, 15};
    Field<velmor::EventQuaChienDauData> EventQuaChienDauData{this, 16};
    Field<velmor::EventDiemDanhTuanData> EventDiemDanhTuanData{this, 17};
    Field<velmor::EventFreeHeroWeekendData> EventFreeHeroWeekendData{this, 18};
    Field<velmor::EventQuaNapThangData> EventQuaNapThangData{this, 19};
    Field<velmor::EventQuaNapNgayData> EventQuaNapNgayData{this, 23};
    Field<velmor::EventGoldenClothesData> EventGoldenClothesData{this, 24};
    Field<velmor::EventBaoNgocHangNgayData> EventBaoNgocHangNgayData{this, 26};
    Field<velmor::EventLiXiTetData> EventLiXiTetData{this, 29};
    Field<velmor::EventKMTetData> EventKMTetData{this, 30};
    Field<velmor::EventLocXuanData> EventLocXuanData{this, 31};
    Field<velmor::Event3004Data> Event3004Data{this, 32};
    Field<EventMap> Events{this, 33};
    /// The flower event: progress by action id, and the time-line gifts already opened.
    Field<SyncArrayPrimive<int>> TetFlowerPerAction{this, 34};
    Field<SyncArrayPrimive<int>> TetFlowerGotRewards{this, 35};
    /// What `EventId::SuKienKM` gives.
    Field<RewardRows> DynamicEventRewards{this, 36};
    Field<EventPaymentMilestonesModel> PaymentMilestonesModel{this, 47};
    Field<EventEnhanceSealModel> EventEnhanceSeal{this, 50};

    Field<HourlySaleOffModel> HourlySaleOff{this, 20};
    Field<DailySaleOffModel> DailySaleOff{this, 21};
    Field<DailySaleOffModel> WeeklySaleOff{this, 22};
    Field<BundleSaleOffModel> BundleSaleOffResource1{this, 39};
    Field<BundleSaleOffModel> BundleSaleOffResource2{this, 40};
    Field<BundleSaleOffModel> BundleSaleOffUpgrade1{this, 41};
    Field<BundleSaleOffModel> BundleSaleOffUpgrade2{this, 42};
    /// When the free chest can be taken again.
    Field<int64_t> SaleOffChestRefreshAt{this, 43};
    Field<SyncMapModel<EquipmentSetSaleOffModel>> SaleOffEquipmentSets{this, 44};

    Field<JackpotModel> Jackpot{this, 25};
    Field<velmor::MiniJackpotModel> MiniJackpotModel{this, 48};
    Field<RewardRows> MiniJackpotDynamicRewards{this, 49};

    /// A record of `Events`. Null when the server has removed it, or when it is no `T`.
    template <class T>
    Ref<T> GetEvent(int eventId) const
    {
        return RefCast<T>(Events().Get(eventId));
    }

    /// Null for an unknown or removed event.
    const IEventStatus* FindEventStatus(int eventId) const;

    bool CanGetEventVipReward() const;
    bool CanGetEventLoginReward() const;
    bool CanGetEventOnlineReward() const;

    /// Whether a reward waits in the event, in the group's events, or in any group's.
    bool IsNotifyGetReward(int eventId, int64_t now) const;
    bool IsNotifyGetRewards(int groupType, int64_t now) const;
    bool IsNotifyGetRewards(int64_t now) const;

    static bool IsHotEvent(int eventId);

    bool IsNotiGetSaleOffChest(int64_t now) const { return now >= SaleOffChestRefreshAt(); }
    /// Some milestone is not claimed yet.
    bool IsPaymentMilestonesActive() const;
    bool IsNotifyPaymentMilestones() const;
};

} // namespace velmor
