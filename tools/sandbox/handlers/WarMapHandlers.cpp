/*
 * Runs the two war maps of a role, the guild war and DovavOzu, with one set of handlers; the
 * command says which map is meant. Moves, items and missions change the role's WarMap directly and
 * record the touched tiles and new logs in it. TakeWarMapPushes later advances each war that is
 * due, sends those changes to a player who is watching, and clears them. GetMap starts the
 * watching and delivers the full map, on which the later pushes build. Both wars keep their own
 * purse, points and end.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/war/TileInfo.h"
#include "framework/sync/SyncData.h"
#include "framework/sync/SyncMapModel.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/Treasury.h"
#include "sandbox/world/WatchedFights.h"
#include "state/models/ClientModel.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/player/PriceModel.h"
#include "state/models/war/LMCLog.h"
#include "state/rules/war/WarFormulas.h"
#include "state/rules/war/WarMapGeometry.h"

#include <algorithm>

namespace velmor::sandbox {

namespace Grid = velmor::WarMap;

namespace {

constexpr int RebornSeconds = 60;
constexpr int ItemCoolDownSeconds = 90;
constexpr int WinPoints = 40;
constexpr int LosePoints = 10;
constexpr int SkipMoveTurns = 30;
constexpr int SkipActionTurns = 50;
constexpr int NoticeEverySteps = 3;
constexpr int BossRewardItem = 65;

// The values must stay consecutive, because UseItem accepts everything from NhanSam to DongHo as a
// war item.
enum WarItem { NhanSam = 65, ThanHanh = 66, ChatDoc = 67, DongHo = 68 };

// Commands not listed count as guild war, so a new DovavOzu command must be added here or it would
// act on the wrong map.
WarMapKind KindOf(Command command)
{
    switch (command) {
    case Command::TdcMap:
    case Command::TdcTile:
    case Command::TdcMove:
    case Command::TdcUseItem:
    case Command::TdcMakeMission:
    case Command::TdcPullScript:
        return WarMapKind::DovavOzu;
    default:
        return WarMapKind::Guild;
    }
}

WarMap& MapOf(Role& role, WarMapKind kind)
{
    WarMaps& wars = role.Wars.Edit();
    return kind == WarMapKind::Guild ? wars.Guild : wars.DovavOzu;
}

// The guild war draws on the role's ordinary items, while DovavOzu has a stock of its own.
std::map<int, int>& ItemsOf(Role& role, WarMapKind kind)
{
    return kind == WarMapKind::Guild ? role.Items : role.WarPanels.DovavOzu.Items;
}

// Tells the wars apart by address, so the map must be the one inside this role's Wars. A copy of
// the guild map would get the DovavOzu purse.
WarPurse& PurseOf(Role& role, const WarMap& map)
{
    return &map == &role.Wars->Guild ? role.WarPanels.GuildWar : role.WarPanels.DovavOzu;
}

WarMap& RoomOf(Call& call, WarMapKind kind, int roomId)
{
    WarMap& map = MapOf(call.Role, kind);
    Require(roomId == map.RoomId, "You are not in this war.");
    return map;
}

void RequireFighting(const Call& call, const WarMap& map)
{
    Require(!map.Player.ViewOnly, "You only watch this war.");
    Require(call.Now >= map.StartAt, "The war has not begun.");
    // The start second belongs to the war, the stop second does not.
    Require(call.Now < map.StopAt && !map.Finished, "The war is over.");
}

// The client gets these by position, so their order is part of the message.
std::vector<int> BriefOf(int cellId, const WarMapTile& tile)
{
    return {cellId, tile.Owner, tile.MissionA, tile.Forces, static_cast<int>(tile.BossReturnAt), tile.MissionB};
}

FBEncode LogOf(const WarMapLog& log)
{
    return MapElement(log.Id)
        .addInt(0, log.Id)
        .addInt(1, log.Pos)
        .addInt(2, log.AtkGuild)
        .addInt(3, log.AtkTitle)
        .addString(4, log.AtkName)
        .addInt(5, log.DefTitle)
        .addString(6, log.DefName)
        .addInt(7, log.AtkPoint)
        .addInt(8, log.AtkScriptId)
        .addInt(9, log.ItemId)
        .addInt(10, log.AtkText)
        .addInt(11, log.DefText)
        .addInt(12, log.DefScriptId)
        .addInt(13, log.DefPoint);
}

/// The map's fields with the given cells and logs; all of them for a client that has none yet.
FBEncode MapDataOf(const WarMap& map, const std::vector<int>& cells, const std::vector<int>& logIds, bool whole)
{
    FBEncode::Entries<std::vector<int>> tiles;
    // Cell ids index the tiles directly and must be on the map.
    for (const int cellId : cells)
        tiles.emplace_back(cellId, BriefOf(cellId, map.Tiles[static_cast<size_t>(cellId)]));
    std::vector<FBEncode> logs;
    // The CLEAR element goes ahead of the logs, so that a full list replaces what the client
    // holds. Partial pushes leave it out and add to the list.
    if (whole)
        logs.push_back(MapElement(0, SyncMapHeader::CLEAR));
    // With whole set, logIds is ignored, which is why GetMap can pass an empty list.
    for (const WarMapLog& log : map.Logs)
        if (whole || std::find(logIds.begin(), logIds.end(), log.Id) != logIds.end())
            logs.push_back(LogOf(log));
    return FBEncode()
        .addInt(0, map.TeamA)
        .addInt(1, map.TeamB)
        .addLong(2, map.StartAt)
        .addLong(3, map.StopAt)
        .addMapArrayInt(5, tiles)
        .addArrayObject(7, logs)
        .addInt(10, map.DataVersion)
        .addInt(11, map.IconA)
        .addInt(12, map.IconB)
        .addInt(14, map.PointsA)
        .addInt(15, map.PointsB)
        .addInt(16, map.StrongMax)
        .addInt(17, map.StrongMax);
}

std::vector<int> AllCells()
{
    std::vector<int> cells(Grid::CellCount);
    for (int cellId = 0; cellId < Grid::CellCount; ++cellId)
        cells[static_cast<size_t>(cellId)] = cellId;
    return cells;
}

void GetMap(Call& call)
{
    const int version = call.Int(0), roomId = call.Int(1);
    WarMap& map = RoomOf(call, KindOf(call.Command), roomId);
    // From now on TakePushes sends changes instead of dropping them; StopWatchingWar can turn this
    // off again.
    map.Watching = true;
    // A client that is up to date gets the version alone.
    const bool whole = version != map.DataVersion;
    call.Reply.addObject(0, whole ? MapDataOf(map, AllCells(), {}, true) : FBEncode().addInt(10, map.DataVersion));
}

void GetTile(Call& call)
{
    const int roomId = call.Int(1), cellId = call.Int(2);
    const WarMap& map = RoomOf(call, KindOf(call.Command), roomId);
    // Must come before the tile is read, since the id comes from the client.
    Require(Grid::IsOnMap(cellId), "There is no such cell.");
    const WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
    const TileInfo* info = TileInfo::Find(cellId);
    std::vector<std::string> names;
    std::vector<int> heroes;
    // The two lists run in parallel: the hero at an index belongs to the name at the same index.
    for (const auto& [name, hero] : tile.Stationed) {
        names.push_back(name);
        heroes.push_back(hero);
    }
    call.Reply.addObject(0, FBEncode()
                                .addInt(0, cellId)
                                .addInt(1, tile.Owner)
                                .addInt(2, tile.MissionA)
                                .addLong(4, tile.BossReturnAt)
                                .addInt(6, tile.NpcStrong)
                                .addArrayString(7, names)
                                .addArrayInt(8, heroes)
                                .addInt(9, tile.Forces)
                                .addInt(10, tile.MaxNpcStrong)
                                .addInt(11, info ? info->Level : 0)
                                .addInt(12, tile.MissionB)
                                .addInt(14, cellId));
}

/// Before the lock is over, a move is paid for: turns or cash after a move or an action, gold or cash after a fall.
void PaySkip(Call& call, const WarMap& map, bool isSkip, int skipCash)
{
    const WarPlayer& player = map.Player;
    // The force is free only once LockTo has passed; at exactly LockTo it is still locked.
    if (player.LockTo < call.Now)
        return;
    // Without the skip flag a locked force is refused instead of being charged unasked.
    Require(isSkip, "Your force is not ready yet.");
    // LastAction is 0 after a lost fight and 1 after a move.
    if (player.LastAction == 0) {
        // Counted from the war's start to the defeat, not to now, so the price does not change
        // while the player waits.
        const int64_t seconds = player.DiedAt - map.StartAt;
        if (skipCash > 0) {
            // The cash price is sent by the client and must match exactly. Gold and turns are
            // worked out here, so they need no such check.
            Require(skipCash == DataHelper::LMC_CostRebornCash(seconds), "The price has changed.");
            return Pay(call.Role, ResourceType::Cash, skipCash);
        }
        return Pay(call.Role, ResourceType::Gold, DataHelper::LMC_CostRebornGold(seconds));
    }
    const bool moved = player.LastAction == 1;
    if (skipCash > 0) {
        const int price = call.Client().GetPrice(moved ? PriceId::SkipWarLockToMove : PriceId::SkipWarLock);
        Require(skipCash == price, "The price has changed.");
        return Pay(call.Role, ResourceType::Cash, skipCash);
    }
    // A move is skipped for 30 turns, any other action for 50.
    Pay(call.Role, ResourceType::Turn, moved ? SkipMoveTurns : SkipActionTurns);
}

int HomeCell(int side)
{
    return side == 1 ? Grid::TileBaseA : Grid::TileBaseB;
}

// Adds the points twice: to the player's merit, which lives in the war's purse, and to the score
// of the player's side.
void Award(Role& role, WarMap& map, int points)
{
    WarPlayer& player = map.Player;
    int& merit = PurseOf(role, map).Merit;
    merit += points;
    // Keeps the highest merit ever reached, so a later drop in merit does not lower it.
    player.PeakCongHuan = std::max(player.PeakCongHuan, merit);
    (player.Side == 1 ? map.PointsA : map.PointsB) += points;
}

// Takes one force out of the old cell and puts it into the new one, marking both cells as changed.
// It checks neither distance nor lock and charges nothing; the callers have to do that first.
void Relocate(WarMap& map, int to, const std::string& name, int hero)
{
    WarPlayer& player = map.Player;
    WarMapTile& from = map.Tiles[static_cast<size_t>(player.Position)];
    // The old cell keeps its owner even when its last force leaves.
    from.Forces = std::max(from.Forces - 1, 0);
    std::erase_if(from.Stationed, [&](const auto& force) { return force.first == name; });
    TouchTile(map, player.Position);
    WarMapTile& tile = map.Tiles[static_cast<size_t>(to)];
    // A change of owner resets the cell, dropping its garrison, boss time and NPC strength. Both
    // sides' missions are carried over, as they belong to the cell and not to its holder.
    if (tile.Owner != player.Side)
        tile = {.Owner = player.Side, .MissionA = tile.MissionA, .MissionB = tile.MissionB};
    ++tile.Forces;
    tile.Stationed.emplace_back(name, hero);
    player.Position = to;
    TouchTile(map, to);
}

// The war is fought with the troops set up for defence.
std::vector<FightTroop> WarTroops(const Role& role)
{
    std::vector<FightTroop> troops;
    for (const auto& [base, troop] : role.Defence)
        troops.push_back(troop);
    return troops;
}

/// A held or garrisoned cell is fought for: a win takes it, a loss sends the force back to camp to reform.
void FightFor(Call& call, WarMap& map, int to)
{
    const auto& rivals = call.Role.Battles->Rivals;
    Require(!rivals.empty(), "Nobody is there to fight.");
    // The same cell meets the same rival as long as the list stays the same: with 7 rivals, cell
    // 16 gives index 2.
    const Rival& holder = rivals[static_cast<size_t>(to) % rivals.size()];
    Fight fight;
    // KeepWatchedFights takes ids from this counter too, so an id never names both an own and a
    // watched fight.
    fight.Id = ++call.Role.Battles.Edit().LastId;
    fight.At = call.Now;
    const TileInfo* info = TileInfo::Find(to);
    fight.MapId = info ? info->Map : 1;
    fight.Attacker = PlayerFightSide(call, WarTroops(call.Role));
    fight.Defender = RivalSide(holder, holder.Defence);
    Resolve(fight);
    // Read before the fight is moved into the stored list.
    const bool won = fight.AttackerWon;
    const Fight& kept = call.Role.Battles.Edit().Fights[fight.Id] = std::move(fight);
    call.Reply.addObject(0, ScriptOf(kept, true));
    WarPlayer& player = map.Player;
    // Both script ids point to the one stored fight. As AtkScriptId is not 0, KeepWatchedFights
    // leaves this entry alone and does not invent a second fight for it.
    AddLog(map, {.Pos = to,
                 .AtkGuild = player.Side == 1 ? map.TeamA : map.TeamB,
                 .AtkTitle = player.Title,
                 .AtkName = call.Role.Name,
                 .DefName = holder.Public.Name,
                 .AtkPoint = won ? WinPoints : LosePoints,
                 .AtkScriptId = kept.Id,
                 .AtkText = won ? LMCLog::AttackWon : LMCLog::AttackLost,
                 .DefText = won ? LMCLog::DefenceLost : LMCLog::DefenceWon,
                 .DefScriptId = kept.Id,
                 .DefPoint = won ? LosePoints : WinPoints});
    // A loss still earns the player 10 points, a win 40.
    Award(call.Role, map, won ? WinPoints : LosePoints);
    if (won) {
        WarMapTile& tile = map.Tiles[static_cast<size_t>(to)];
        tile.Forces = 0;
        tile.Stationed.clear();
        Relocate(map, to, call.Role.Name, call.Role.Warlord);
        // The cell's own delay sets the lock; a cell without table data adds none.
        player.LockTo = call.Now + (info ? info->Delay : 0);
        player.LastAction = 1;
        return;
    }
    Relocate(map, HomeCell(player.Side), call.Role.Name, call.Role.Warlord);
    // PaySkip works out the price of an early return from this moment.
    player.DiedAt = call.Now;
    // A defeat at second 1000 sets 1060, so the force moves again for free from 1061.
    player.LockTo = call.Now + RebornSeconds;
    // Marks the lock as a defeat: PaySkip then asks for gold or cash, and UseItem refuses
    // ThanHanh.
    player.LastAction = 0;
}

void MoveTile(Call& call)
{
    const int roomId = call.Int(0), to = call.Int(1), skipCash = call.Int(3);
    const bool isSkip = call.Request.getBoolean(2);
    WarMap& map = RoomOf(call, KindOf(call.Command), roomId);
    RequireFighting(call, map);
    Require(Grid::CanMoveTo(map.Player.Position, to), "Your force can only move to a neighbouring cell.");
    // Paid only after the war, room and neighbour checks have passed. The payment covers the
    // attempt, so it is spent even if the fight is then lost.
    PaySkip(call, map, isSkip, skipCash);
    const WarMapTile& tile = map.Tiles[static_cast<size_t>(to)];
    // A foreign cell without forces is simply taken, with no fight and no points. Forces without
    // an owner do count as an enemy here.
    if (tile.Forces > 0 && tile.Owner != map.Player.Side)
        return FightFor(call, map, to);
    Relocate(map, to, call.Role.Name, call.Role.Warlord);
    const TileInfo* info = TileInfo::Find(to);
    map.Player.LockTo = call.Now + (info ? info->Delay : 0);
    map.Player.LastAction = 1;
}

bool IsEnemyNeighbour(const WarMap& map, int cellId)
{
    const WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
    // Stricter than the test in MoveTile: bases and forces without an owner are no target for
    // items.
    return Grid::IsNeighbour(map.Player.Position, cellId) && !Grid::IsCellBase(cellId) && tile.Forces > 0 &&
           tile.Owner != 0 && tile.Owner != map.Player.Side;
}

void UseItem(Call& call)
{
    const int itemId = call.Int(0);
    const std::vector<int> options = call.Request.getArrayInt(1);
    const WarMapKind kind = KindOf(call.Command);
    // This request carries no room id, so the map is taken without the check in RoomOf.
    WarMap& map = MapOf(call.Role, kind);
    RequireFighting(call, map);
    Require(itemId >= NhanSam && itemId <= DongHo, "That is no war item.");
    // A reference into the stock, lowered only at the end, so a refused use costs nothing.
    int& count = ItemsOf(call.Role, kind)[itemId];
    Require(count > 0, "You have none of this item.", Status::CannotPay);
    WarPlayer& player = map.Player;
    // Used at second 1000 the item is blocked until 1090 and works again from 1091.
    Require(player.DelayItems[itemId] < call.Now, "This item is still cooling down.");
    const int target = options.empty() ? player.Position : options.front();
    // The log names whom the item hit: the player for the items used on the own force.
    int targetTitle = player.Title;
    std::string targetName = call.Role.Name;
    switch (itemId) {
    case NhanSam:
        // Refills the strength to the map's maximum, however low it was.
        player.Strong = map.StrongMax;
        break;
    case ThanHanh:
        // The target may be far away, but it must belong to the own side and differ from the
        // present cell.
        Require(Grid::IsValidCellId(target, true) && target != player.Position &&
                    map.Tiles[static_cast<size_t>(target)].Owner == player.Side,
                "Choose a cell that your side holds.");
        // After an ordinary move the jump is allowed in spite of the lock; only a force that is
        // still locked after a defeat has to wait.
        Require(player.LockTo < call.Now || player.LastAction != 0, "Your force is reforming.");
        Relocate(map, target, call.Role.Name, call.Role.Warlord);
        break;
    default:
        Require(Grid::IsOnMap(target) && IsEnemyNeighbour(map, target), "Choose an enemy cell next to you.");
        targetTitle = GuildModel::NoTitle;
        // Read before the tile is changed below, so the log names who held it when the item hit.
        targetName = HolderName(map.Tiles[static_cast<size_t>(target)]);
        if (itemId == ChatDoc) {
            // Cannot fall below 0, because IsEnemyNeighbour has just required at least one force.
            map.Tiles[static_cast<size_t>(target)].Forces -= 1;
            TouchTile(map, target);
        }
        break;
    }
    --count;
    player.DelayItems[itemId] = static_cast<int>(call.Now + ItemCoolDownSeconds);
    AddLog(map, {.Pos = target,
                 .AtkGuild = player.Side == 1 ? map.TeamA : map.TeamB,
                 .AtkTitle = player.Title,
                 .AtkName = call.Role.Name,
                 .DefTitle = targetTitle,
                 .DefName = targetName,
                 .ItemId = itemId,
                 .AtkText = LMCLog::ItemUsed,
                 .DefText = LMCLog::ItemSuffered});
}

// Each side has its own mission on a cell, so the two never overwrite each other. RequireFighting
// is not called, so missions can already be set before the war begins.
void MakeMission(Call& call)
{
    const int roomId = call.Int(0), cellId = call.Int(1), missionId = call.Int(2);
    WarMap& map = RoomOf(call, KindOf(call.Command), roomId);
    Require(map.Player.Title == 1 || map.Player.Title == 2, "Only the war's general and deputy set missions.");
    Require(Grid::IsValidCellId(cellId, true), "There is no such cell.");
    Require(missionId >= 0 && missionId <= 3, "There is no such mission.");
    WarMapTile& tile = map.Tiles[static_cast<size_t>(cellId)];
    (map.Player.Side == 1 ? tile.MissionA : tile.MissionB) = missionId;
    TouchTile(map, cellId);
}

void PullScript(Call& call)
{
    const int scriptId = call.Int(0);
    const auto& fights = call.Role.Battles->Fights;
    // Own fights are found by id alone, without a room check. The flag tells ScriptOf whether the
    // viewer was the attacker.
    if (const auto own = fights.find(scriptId); own != fights.end()) {
        call.Reply.addObject(0, ScriptOf(own->second, own->second.Attacker.UserId == call.Role.UserId));
        return;
    }
    // Another player's fight is read from the viewer's side of the war.
    const WarMap& map = RoomOf(call, KindOf(call.Command), call.Int(1));
    const auto watched = map.Watched.find(scriptId);
    // Only fights that KeepWatchedFights stored in this map can be opened here.
    Require(watched != map.Watched.end(), "There is no such battle.");
    const int viewersTeam = map.Player.Side == 1 ? map.TeamA : map.TeamB;
    call.Reply.addObject(0, ScriptOf(watched->second, watched->second.Attacker.GuildId == viewersTeam));
}

/// The other players' fights of the step are kept as fights, so that their reports and replays open from the log.
void KeepWatchedFights(Role& role, WarMap& map, int64_t now)
{
    for (const int logId : map.NewLogs) {
        const auto log = std::ranges::find(map.Logs, logId, &WarMapLog::Id);
        // The entry may no longer be in Logs, and item uses are logged as well; both are passed
        // over.
        const bool fight =
            log != map.Logs.end() && (log->AtkText == LMCLog::AttackWon || log->AtkText == LMCLog::AttackLost);
        // An id other than 0 means that the fight is already stored.
        if (!fight || log->AtkScriptId != 0)
            continue;
        const int id = ++role.Battles.Edit().LastId;
        // The log names the attacking team only, so the defenders are the other one.
        const int defenders = log->AtkGuild == map.TeamA ? map.TeamB : map.TeamA;
        map.Watched[id] =
            WatchedFight(id, now, InventedSide(role, "0", log->AtkName, log->AtkGuild, id),
                         InventedSide(role, "0", log->DefName, defenders, id + 1), log->AtkText == LMCLog::AttackWon);
        // Both ids open the same stored fight.
        log->AtkScriptId = log->DefScriptId = id;
    }
}

// Filled by position in TakeWarMapPushes. All four have the same type, so a wrong order would
// still compile.
struct WarCommands {
    Command map, notice, bossReward, finished;
};

/// What one war pushes when its time has come.
void TakePushes(Role& role, WarMap& map, const WarCommands& commands, int64_t now,
                std::vector<std::pair<Command, FBEncode>>& pushes)
{
    if (map.Finished)
        return;
    if (now >= map.StopAt) {
        // Set before the reward is granted; the check above then stops every later call, so the
        // reward is given once.
        map.Finished = true;
        const bool sideA = map.Player.Side == 1;
        // Side A needs more points, while side B also wins a tie: at 120 to 120 a player of side A
        // gets 1 item and one of side B gets 3.
        const bool won = sideA ? map.PointsA > map.PointsB : map.PointsB >= map.PointsA;
        const Rewards reward{{RewardKind::Item, BossRewardItem, won ? 3 : 1}};
        Grant(role, reward);
        // Sent even to a player who is not watching the map.
        pushes.emplace_back(commands.finished, FBEncode().addBoolean(0, won).addObject(1, GiftPackOf(reward)));
        return;
    }
    // Looks for a boss whose time has come before StepWar can change the tiles. It returns the
    // first such cell, or -1 if there is none.
    const int returning = [&] {
        for (int cellId = 0; cellId < Grid::CellCount; ++cellId) {
            const int64_t at = map.Tiles[static_cast<size_t>(cellId)].BossReturnAt;
            if (at > 0 && at <= now)
                return cellId;
        }
        return -1;
    }();
    const bool stepped = StepWar(map, now);
    KeepWatchedFights(role, map, now);
    // Besides a step, the player's own moves and items can be a reason to push.
    if (!stepped && map.ChangedTiles.empty() && map.NewLogs.empty())
        return;
    // Away from the map the player is sent nothing: the next fetch brings the whole map.
    if (!map.Watching) {
        map.ChangedTiles.clear();
        map.NewLogs.clear();
        // Profit from steps that were not watched is dropped as well, so it never reaches the
        // merit.
        map.ProfitA = map.ProfitB = 0;
        return;
    }
    if (returning >= 0) {
        pushes.emplace_back(commands.notice,
                            FBEncode().addString(0, Format("The boss of {0} has returned.",
                                                           TileInfo::Find(returning) ? TileInfo::Get(returning).Name
                                                                                     : std::string("the map"))));
        const Rewards reward{{RewardKind::Item, BossRewardItem, 1}};
        Grant(role, reward);
        pushes.emplace_back(commands.bossReward, FBEncode().addObject(0, GiftPackOf(reward)));
    }
    // Steps 3, 6 and 9 bring a notice, steps 4 and 5 do not.
    if (map.Steps % NoticeEverySteps == 0 && !map.Logs.empty())
        pushes.emplace_back(commands.notice,
                            FBEncode().addString(0, Format("{0} leads the charge.", map.Logs.back().AtkName)));
    // The client adds its side's profit to the merit itself, as the server does here.
    int& merit = PurseOf(role, map).Merit;
    // Must be the same profit that the push below carries, or the client's merit would drift from
    // the server's.
    merit += map.Player.Side == 1 ? map.ProfitA : map.ProfitB;
    map.Player.PeakCongHuan = std::max(map.Player.PeakCongHuan, merit);
    pushes.emplace_back(commands.map, FBEncode()
                                          .addObject(0, MapDataOf(map, map.ChangedTiles, map.NewLogs, false))
                                          .addInt(1, map.ProfitA)
                                          .addInt(2, map.ProfitB));
    // Cleared once sent; otherwise the next push would repeat the changes and count the profit
    // twice.
    map.ChangedTiles.clear();
    map.NewLogs.clear();
    map.ProfitA = map.ProfitB = 0;
}

} // namespace

// Sets Watching to the given flag, so it can also resume the watching. Screens other than the two
// war maps are ignored.
void StopWatchingWar(Role& role, int screen, bool listening)
{
    constexpr int GuildWarScreen = 1;
    constexpr int DovavOzuScreen = 2;
    if (screen != GuildWarScreen && screen != DovavOzuScreen)
        return;
    WarMaps& wars = role.Wars.Edit();
    (screen == GuildWarScreen ? wars.Guild : wars.DovavOzu).Watching = listening;
}

std::vector<std::pair<Command, FBEncode>> TakeWarMapPushes(Role& role, int64_t now)
{
    std::vector<std::pair<Command, FBEncode>> pushes;
    const WarMaps& wars = *role.Wars;
    // A war is due when it has to end, when its next step has come, or when changes wait to be
    // sent. Waiting changes count even before the start. Asking first on the const view avoids
    // calling Edit() for an idle war.
    const auto due = [now](const WarMap& map) {
        return !map.Finished && (now >= map.StopAt || (now >= map.NextStepAt && now >= map.StartAt) ||
                                 !map.ChangedTiles.empty() || !map.NewLogs.empty());
    };
    if (due(wars.Guild))
        TakePushes(role, role.Wars.Edit().Guild,
                   {Command::LmcMap, Command::LmcNotice, Command::LmcBossReward, Command::LmcFinished}, now, pushes);
    if (due(wars.DovavOzu))
        TakePushes(role, role.Wars.Edit().DovavOzu,
                   {Command::TdcMap, Command::TdcNotice, Command::TdcBossReward, Command::TdcFinished}, now, pushes);
    return pushes;
}

HandlerTable WarMapHandlers()
{
    // Both wars share each function, which learns the war through KindOf. Every DovavOzu command
    // bound here must therefore be listed there.
    return {{Command::LmcMap, GetMap},
            {Command::TdcMap, GetMap},
            {Command::LmcTile, GetTile},
            {Command::TdcTile, GetTile},
            {Command::LmcMove, MoveTile},
            {Command::TdcMove, MoveTile},
            {Command::LmcUseItem, UseItem},
            {Command::TdcUseItem, UseItem},
            {Command::LmcMakeMission, MakeMission},
            {Command::TdcMakeMission, MakeMission},
            {Command::LmcPullScript, PullScript},
            {Command::TdcPullScript, PullScript}};
}

} // namespace velmor::sandbox
