/*
 * Puts arbitrary bytes through the client's receiving and syncing code, then reads the values that
 * the rules derive from what is left. The tables are filled once, before the first input, while
 * each input starts from a fresh ClientModel that LoadRole has given a castle and a hero. The
 * bytes arrive as a raw stream, then as a frame with an envelope built from their head, and last
 * as a bare message synced straight into the role and a Node. The derived values are read at the
 * end, so that they face the combined result of all three.
 */
#include "data/ids/ResourceType.h"
#include "data/ids/SoldierType.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/buildings/BowFactoryInfo.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "engine/core/Clock.h"
#include "framework/net/MessageHandler.h"
#include "framework/net/NetworkReceiver.h"
#include "framework/sync/InstanceModel.h"
#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncListInstance.h"
#include "framework/sync/SyncMapInt.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncMapSyncObject.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/battle/Forces.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/Research.h"
#include "state/rules/castles/Spying.h"
#include "support/TableRows.h"

#include <algorithm>

namespace velmor {
namespace {

// Every kind of field and container, nesting as deep as the input does.
struct Node : InstanceModel {
    // Defined after the struct, where Node is complete, because the fields from ById on are
    // containers of Node itself.
    Node();

    Field<int> Id{this, 0};
    Field<int64_t> Amount{this, 1};
    Field<bool> Flag{this, 2};
    Field<std::string> Name{this, 3};
    Field<SyncArrayPrimive<int>> Ints{this, 4};
    Field<SyncArrayPrimive<int64_t>> Longs{this, 5};
    Field<SyncArrayPrimive<std::string>> Strings{this, 6};
    Field<SyncMapInt> Pairs{this, 7};
    Field<SyncMapPrimitive<int>> Numbers{this, 8};
    // Records and ById are declared with UseSyncFlag, Turns and ByPosition without it, so
    // containers of both declarations meet the same input.
    Field<SyncMapSyncObject<SyncArrayPrimive<int>>> Records{this, 9, UseSyncFlag};
    Field<SyncMapSyncObject<SyncMapInt>> Turns{this, 10};
    Field<SyncMapModel<Node>> ById{this, 11, UseSyncFlag};
    Field<SyncArrayObject<Node>> ByPosition{this, 12};
    Field<SyncListInstance<Node>> Listed{this, 13};
};

Node::Node() = default;

// The id of the one kingdom, castle, hero and research position, and every building's level.
constexpr int Known = 1;

// Just enough rows for the formulas to get past their first lookup. Every other id is unknown, as a hostile one is.
void AddTables()
{
    // The capital is the castle that LoadRole gives to the player, so the kingdom and the castle
    // refer to each other.
    AddRow<KingdomInfo>(Known, [](auto& row) { row.Capital = Known; });
    AddRow<FarmInfo>(Known, [](auto& row) { row.BaseWorker = 2; });
    AddRow<WorkshopInfo>(Known, [](auto& row) { row.BaseWorker = 2; });
    AddRow<TrainingGroupInfo>(Known, [](auto& row) { row.MaxSoldier = 1000; });
    AddRow<WarehouseInfo>(Known, [](auto& row) { row.Capacity = 100000; });
    AddRow<BowFactoryInfo>(Known, [](auto& row) { row.BowProfit = 60; });
    AddRow<SoldierInfo>(SoldierType::Infantry, [](auto& row) { row.Unit = row.Food = 2; });
    AddRow<ResearchPosInfo>(Known, [](auto& row) { row.Child = {0, 1, 2}; });
}

// The input changes a player who already has a staffed castle; it would seldom build one by chance.
void LoadRole(ClientModel& client)
{
    // Types are counted from 1 to BuildingTypeCount inclusive, which gives the castle one building
    // of every type.
    std::vector<FBEncode> buildings;
    for (int type = 1; type <= BuildingTypeCount; ++type)
        buildings.push_back(MapElement(type).addInt(1, type).addInt(3, Known).addInt(4, Known).addLong(8, 50));
    const FBEncode castle = MapElement(Known)
                                .addInt(1, Known)
                                .addArrayObject(2, buildings)
                                .addArrayLong(3, {400, 100, 100, 100, 100})
                                .addLong(5, 100)
                                .addLong(8, 500);
    // The starting role goes in through NetSync, the same entry that Fuzz connects to the message
    // handler, so no separate way of setting up state is needed.
    client.NetSync(MsgDecode(SyncElement(ClientModel::PROP_INDEX).addInt(9, Known)));
    client.NetSync(MsgDecode(SyncElement(ClientModel::PROP_CASTLES).addArrayObject(0, {castle})));
    client.NetSync(
        MsgDecode(SyncElement(ClientModel::PROP_HEROES).addArrayObject(0, {MapElement(Known).addInt(0, Known)})));
}

// Keeps the optimiser from dropping a call.
void Use(std::initializer_list<int64_t> values)
{
    // A write to a volatile counts as an observable effect, so each value has to be computed even
    // though nobody reads the sink.
    [[maybe_unused]] static volatile int64_t sink;
    for (const int64_t value : values)
        sink = value;
}

// None of these may even throw, whatever the server has sent.
void ReadDerivedValues(ClientModel& client)
{
    using namespace DataHelper;
    client.RoleLoadDidFinish();
    const int64_t now = client.ServerNow();
    Use({client.RealGold(), client.RealFood(), client.RealPeasants(), client.RealTurns(), client.IsNotifyArmy(),
         client.GetResourceAvailable(ResourceType::GuildCoin), client.ResearchLevel(Known), client.ResearchingId(Known),
         client.AvailableResearchSlot(), client.MaxLevelOfBuilding(BuildingType::Farm), client.IsHeroInDefense(Known),
         client.Inventory().NumItemSlots(), client.Inventory().NumGemSlots(), CostTimeResearch(3600, client),
         NumRecruitSoldiersFromFood(client.RealFood(), SoldierInfo::Get(SoldierType::Infantry), client)});
    // Asks for two more ids than there are soldier types, so ids without a type are tried as well.
    for (int type = 0; type <= SoldierTypeCount + 1; ++type)
        Use({client.RealSoldierEquipments(type)});
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles()) {
        Use({castle->RealFreePop(now, client), castle->CastleLevel(), SpyPoints(*castle, client),
             MoBinhSoliders(*castle, client), CostTimeUpgradeBuilding(3600, *castle, client)});
    }
    for (const auto& [id, hero] : client.UserHeroes().Heroes())
        Use({hero->Age(now), hero->IsNoProperties(), hero->HasTactics(Known), MaxExploreLandOfHero(hero, client)});

    // Read after the bytes were synced, so the formation may hold any ids and counts, not only
    // ones that a player could set up.
    const ArmyForceParams& defense = client.BattleData().DefenseInfo();
    Use({CheckNotofyForcesWithFullSoldier(defense, client), NumDeploySoldiers(defense),
         IsFightingForcesValid(defense, ArmyForceParams::MAX_TROOPS_SIZE)});

    const ActivityModel& activity = client.Activity();
    Use({activity.QuestLines().Line(QuestLineId::Main).CheckGotQuestDone(), activity.IsNotifyPaymentMilestones()});
    // Events 0 to 63 are asked about whether or not the activity holds them.
    for (int eventId = 0; eventId < 64; ++eventId)
        Use({activity.IsNotifyGetReward(eventId, now)});
}

// One receiver takes the whole stream, so a frame split between chunks must be put together across
// calls. Ten bytes in chunks of 4 arrive as 4, 4 and 2. A chunkSize of 0 would loop forever; Fuzz
// passes 1 to 17.
std::vector<MsgDecode> ReceiveInChunks(std::span<const uint8_t> bytes, size_t chunkSize)
{
    NetworkReceiver receiver;
    std::vector<MsgDecode> messages;
    for (size_t at = 0; at < bytes.size(); at += chunkSize)
        receiver.Receive(bytes.subspan(at, std::min(chunkSize, bytes.size() - at)), messages);
    return messages;
}

// The input's head, spent on envelope fields of every kind and width, each value as many bytes of it as it says.
Bytes WithEnvelope(std::span<const uint8_t> bytes)
{
    // The modulo below maps any byte to one of these 21 kinds: 20 picks 255, and 21 wraps round to
    // 0.
    constexpr uint8_t kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 255};
    Bytes payload;
    size_t at = 0;
    // Each field costs two bytes of input, for kind and width, before its value. When fewer are
    // left, the remaining keys are left out.
    for (int key = NetMessage::PROP_HEADER_SYNC_DATA; key <= NetMessage::PROP_HEADER_CMD && at + 2 <= bytes.size();
         ++key) {
        const uint8_t kind = kinds[bytes[at] % std::size(kinds)];
        // Widths run from 0 to 10, cut to what the input still has: a width byte of 25 asks for 3
        // bytes, but gets 2 if only 2 follow. The loop condition keeps the subtraction from
        // wrapping below zero.
        const size_t width = std::min<size_t>(bytes[at + 1] % 11, bytes.size() - at - 2);
        payload.insert(payload.end(), {static_cast<uint8_t>(key), kind});
        payload.insert(payload.end(), bytes.begin() + static_cast<ptrdiff_t>(at + 2),
                       bytes.begin() + static_cast<ptrdiff_t>(at + 2 + width));
        at += 2 + width;
    }
    // Whatever the envelope did not use follows it unchanged, as the rest of the message.
    payload.insert(payload.end(), bytes.begin() + static_cast<ptrdiff_t>(at), bytes.end());
    return payload;
}

// One frame whose length takes from one to four bytes, as the input's last byte picks.
Bytes Framed(const Bytes& payload, uint8_t pick)
{
    // A pick of 6 gives 3 length bytes.
    const size_t lengthBytes = 1 + pick % 4;
    Bytes frame{static_cast<uint8_t>(lengthBytes)};
    // The length goes out with its highest byte first: 300 in two bytes makes the frame start with
    // 2, 1, 44. Only the low bytes that fit are written, so in a single byte 300 is announced as
    // 44.
    for (size_t shift = 8 * lengthBytes; shift > 0; shift -= 8)
        frame.push_back(static_cast<uint8_t>(payload.size() >> (shift - 8)));
    frame.insert(frame.end(), payload.begin(), payload.end());
    return frame;
}

void Fuzz(std::span<const uint8_t> bytes)
{
    // Declared before the model that is built on it, and therefore destroyed after it.
    const ManualClock clock;
    ClientModel root(clock);
    LoadRole(root);

    Owner owner;
    MessageHandler<MsgReceiveResponse> handler;
    handler.onSyncModel = owner.Owned([&](const MsgDecode& element) { root.NetSync(element); });
    // The chunk size comes from the input's length, so the same input is always cut the same way:
    // 40 bytes give chunks of 7. The framed delivery uses this size too, not one of its own.
    const auto deliver = [&](std::span<const uint8_t> stream) {
        for (const MsgDecode& message : ReceiveInChunks(stream, 1 + bytes.size() % 17)) {
            handler.HandleMsgReceive(NetMessage(message));
            root.SetSyncFlag(SyncObject::FLAG_SYNC_RESET);
        }
    };
    // Here the bytes have to bring their own frame. The second delivery supplies one, and is
    // skipped for empty input, which has no last byte to pick the length with.
    deliver(bytes);
    if (!bytes.empty())
        deliver(Framed(WithEnvelope(bytes), bytes.back()));

    // The same bytes without frame and envelope, which most mutations would break.
    MsgDecode bare;
    // The result is ignored on purpose of coverage: a message that breaks off is synced with
    // whatever was decoded up to then.
    bare.decode(bytes);
    root.Sync(bare);
    // The clones below are taken after this sync, so they copy filled containers. Syncing them
    // again changes records that already exist in a copy, while the original is still alive.
    Node node;
    node.Sync(bare);
    node.Clone<Node>()->Sync(bare);
    node.ById().Clone()->Sync(bare);
    node.Records().Clone()->Sync(bare);

    ReadDerivedValues(root);
}

} // namespace
} // namespace velmor

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    velmor::AddTables();
    return 0;
}

// Nothing is caught on the way out, so an exception that leaves Fuzz ends the run as a failure,
// just as a crash does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    velmor::Fuzz({data, size});
    return 0;
}
