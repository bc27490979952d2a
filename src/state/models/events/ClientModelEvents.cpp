/*
 * Answers, for one event id, whether a reward waits, whether the event is off and when its
 * countdown ends. The answers come from the activity model and are taken at server time. Rewards
 * of the flower event are the exception: they depend on item counts in the inventory, so they are
 * worked out here.
 */
#include "data/ids/ItemId.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/events/EventRecord.h"
#include "state/models/inventory/InventoryModel.h"

namespace velmor {

namespace {

constexpr int FlowersPerBigGift = 25;

} // namespace

bool ClientModel::IsNotifyGetReward(int eventId) const
{
    return eventId == EventId::TetFlower ? IsNotifyGetTet2018FlowerRewards()
                                         : Activity().IsNotifyGetReward(eventId, ServerNow());
}

bool ClientModel::IsNotifyGetTet2018FlowerRewards() const
{
    if (Inventory().GetItemCount(ItemId::Flower) >= FlowersPerBigGift)
        return true;
    const int petals = Inventory().GetItemCount(ItemId::Petal);
    // A gift counts once its petals are reached and its id is not among those taken. With 30
    // petals, untaken gifts that need 10 and 30 both qualify, one that needs 40 does not.
    for (const TFlowerTimeLineReward& gift : TFlowerTimeLineReward::All())
        if (gift.NeedTFlower <= petals && !Activity().TetFlowerGotRewards().Contains(gift.id))
            return true;
    return false;
}

bool ClientModel::IsEventDeactived(int eventId) const
{
    if (const IEventStatus* event = Activity().FindEventStatus(eventId))
        return event->IsDeactived(ServerNow());
    // A known event without a record is one that the server has removed.
    return EventMap::IsKnown(eventId);
}

int ClientModel::EventExpiredTime(int eventId) const
{
    const IEventStatus* event = Activity().FindEventStatus(eventId);
    return event ? event->CountdownEnd(ServerNow()) : 0;
}

} // namespace velmor
