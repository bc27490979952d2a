/*
 * Builds the activity element: quest lines, chests, offers and events, all written into one
 * FBEncode that the helpers fill in turn. Quests go out line by line, each with its groups, and
 * gift packs for some lines. Times such as the end of the day are reckoned from the role's
 * SettledAt, not from a clock, so an unchanged role gives the same times again. Events that are
 * not running are still sent, with a record that marks them as over.
 */
#include "data/ids/ItemId.h"
#include "data/ids/RewardKind.h"
#include "data/tables/quests/QuestInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/JackpotWorld.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/SaleOffEventWorld.h"
#include "sandbox/world/SaleOffWorld.h"
#include "sandbox/world/SeasonalEvents.h"
#include "sandbox/world/ShopWorld.h"
#include "state/models/ClientModel.h"
#include "state/models/events/EventId.h"
#include "state/models/quests/QuestLineModel.h"

namespace velmor::sandbox {

namespace {

// Progress is capped at the need: 12 done of 10 is sent as 10 of 10.
std::vector<int> QuestOf(const Role& role, const QuestInfo& quest)
{
    return {quest.id, std::min(QuestProgress(role, quest.id), quest.Need), quest.Need, DelayTypeOf(quest),
            DelaySecondsOf(quest)};
}

FBEncode LineOf(const Role& role, int lineId, const std::map<int, int>& groups)
{
    // Only these three lines send their rewards as packs under key 4; for other lines that array
    // is empty.
    const bool hasPacks =
        lineId == QuestLineId::Daily || lineId == QuestLineId::TimeLimited || lineId == QuestLineId::GuildTimeLimited;
    FBEncode::Entries<std::vector<int>> active;
    std::vector<FBEncode> packs;
    for (const auto& [group, questId] : groups) {
        const QuestInfo* quest = QuestInfo::Find(questId);
        // A quest id that the table lacks still sends its group, with an empty array and no pack,
        // so one unknown id does not stop the element.
        active.emplace_back(group, quest ? QuestOf(role, *quest) : std::vector<int>());
        if (quest && hasPacks)
            packs.push_back(GiftPackOf(quest->Reward, MapElement(questId).addInt(3, questId)));
    }
    const auto busy = role.QuestLineBusyUntil.find(lineId);
    return MapElement(lineId)
        .addInt(1, lineId)
        .addMapArrayInt(2, active)
        .addArrayObject(4, packs)
        .addLong(5, busy == role.QuestLineBusyUntil.end() ? 0 : busy->second)
        .addLong(6, Calendar::EndOf(Calendar::Day, role.SettledAt));
}

void AddQuests(FBEncode& activity, const Role& role)
{
    std::vector<FBEncode> lines;
    for (const auto& [id, groups] : role.Quests)
        lines.push_back(LineOf(role, id, groups));
    activity.addArrayObject(0, lines)
        .addArrayInt(3, role.ClaimedToday)
        .addArrayInt(4, role.ChestsToday)
        .addInt(46, role.Chapter);
}

void AddOffers(FBEncode& activity, const Role& role)
{
    const SeasonalEvents& events = role.Seasonal;
    // The last flag is 1 only between buying and taking. Bought but not taken gives 0, 1, the
    // week's end, 1; once taken it gives 1, 1, the week's end, 0.
    const std::vector firstTopUp{events.FirstTopUpTaken ? 1 : 0, 1,
                                 static_cast<int>(Calendar::EndOf(Calendar::Week, role.SettledAt)),
                                 events.FirstTopUpBought && !events.FirstTopUpTaken ? 1 : 0};
    activity.addArrayInt(11, firstTopUp);
}

/// The client lists a seasonal event until it is told otherwise. With every flag set, one is claimed and hidden.
void EndSeasonalEvents(FBEncode& activity, const Role& role)
{
    const std::vector<int> over(13, 1);
    // A key with a daily record is skipped, so that this function does not write it as over.
    for (const int key : {18, 19, 23, 24, 26, 29, 30})
        if (!role.Seasonal.DailyRecords.contains(key))
            activity.addArrayInt(key, over);
    const std::vector<int>* banner = RunningEventRecord(role, EventId::Event3004);
    activity.addArrayInt(32, banner ? *banner : over);
    // This one would offer its reward although hidden.
    activity.addArrayInt(31, {0, 0, 0, 0, 1});
    FBEncode::Entries<std::vector<int>> events;
    // Both ends are included and each id gets exactly one entry: the flower event its own record,
    // a running event its record, and the rest the ended one. The flower is tested first, so
    // RunningEventRecord is not asked about it.
    for (int id = EventId::HotSummer; id <= EventId::SuKienKM; ++id)
        if (id == EventId::TetFlower)
            events.emplace_back(id, FlowerRecord(role));
        else if (const std::vector<int>* running = RunningEventRecord(role, id))
            events.emplace_back(id, *running);
        else
            events.emplace_back(id, over);
    activity.addMapArrayInt(33, events);
}

} // namespace

FBEncode ActivityElement(const Role& role)
{
    FBEncode activity = SyncElement(ClientModel::PROP_ACTIVITY);
    activity.addMapInt(45, EntriesOf(role.ContextTutorials));
    activity.addArrayInt(28, ListOf(role.Summons));
    AddQuests(activity, role);
    AddOffers(activity, role);
    EndSeasonalEvents(activity, role);
    AddVipReward(activity, role);
    AddSaleOffs(activity, role);
    AddJackpots(activity, role);
    AddSaleOffEvents(activity, role);
    AddSeasonalEvents(activity, role);
    return activity;
}

} // namespace velmor::sandbox
