/*
 * Plays a guild siege for one role: registration, the player's force and items, the map, rankings
 * and battle scripts. The siege itself is in role.Siege and the player's part in role.CoLoa, and
 * the handlers and TakeSiegePushes both work on these. Fetching the map sets Watching, and only
 * from then on does TakeSiegePushes play the steps that fall due and send the new map. At the end
 * time it closes the siege and sends the final messages instead.
 */
#include "data/ids/ResourceType.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/war/LMCShopInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/Treasury.h"
#include "sandbox/world/WatchedFights.h"
#include "state/rules/siege/CoLoaRules.h"

#include <algorithm>

namespace velmor::sandbox {

namespace {

constexpr int ProtectSeconds = 30;
// Seconds before another use of an item other than 84 and 85.
constexpr int InstantItemDelay = 60;
constexpr int ItemArrow = 84;
constexpr int ItemProtect = 85;
// The three ranking ids follow one another, and PullTop's range check counts on that.
constexpr int TopGuilds = 10;
constexpr int TopAttackers = 11;
constexpr int TopDefenders = 12;
/// Every ranking of the sandbox's siege stands at this version.
constexpr int TopVersion = 3;

// The numbers are field keys, not positions, so the gaps between them are part of the format.
FBEncode GuildOf(const SiegeGuild& guild)
{
    return FBEncode()
        .addInt(0, guild.Id)
        .addString(1, guild.Name)
        .addInt(4, guild.Icon)
        .addInt(14, guild.Power)
        .addInt(23, guild.AtkStrong)
        .addInt(24, guild.DefStrong);
}

// Reads the guild's icon, name and power at the time of the call; the last two figures are fixed.
// Once stored in the list of registered guilds, the entry keeps those values.
SiegeGuild OwnGuild(const Role& role)
{
    return {role.GuildId, role.Guild.Own.Icon, role.Guild.Own.Name, role.Guild.Own.Power, 600, 0};
}

FBEncode RegistrationOf(const Role& role)
{
    const SiegeView& siege = role.Siege;
    std::vector<FBEncode> registered;
    for (const SiegeGuild& guild : siege.Registered)
        registered.push_back(GuildOf(guild));
    FBEncode fields = FBEncode()
                          .addInt(0, siege.SessionId)
                          .addArrayLong(1, {siege.StartAt, siege.EndAt})
                          .addArrayLong(2, {siege.RegisterFrom, siege.RegisterTo})
                          .addArrayObject(4, registered)
                          .addArrayInt(6, siege.Hours);
    // Fields 3 and 5 are left out, not sent empty, when the citadel has no owner or the role has
    // no guild.
    if (siege.Owner)
        fields.addObject(3, GuildOf(*siege.Owner));
    if (role.GuildId > 0)
        fields.addObject(5, GuildOf(OwnGuild(role)));
    return fields;
}

// Turns each move into the triple from, to, status under its own key. The map message uses it for
// both the current and the coming moves.
FBEncode::Entries<std::vector<int>> MovesOf(const std::map<int, SiegeMove>& moves)
{
    FBEncode::Entries<std::vector<int>> entries;
    for (const auto& [key, move] : moves)
        entries.emplace_back(key, std::vector<int>{move.From, move.To, move.Status});
    return entries;
}

/// The whole session, as the client's session model reads it.
FBEncode SessionOf(const SiegeView& siege)
{
    std::vector<FBEncode> cells;
    // All cells are sent, in the order of their ids and empty ones too, so Cells must hold at
    // least CellCount entries.
    for (int id = 0; id < SiegeView::CellCount; ++id) {
        const SiegeCell& cell = siege.Cells.at(static_cast<size_t>(id));
        cells.push_back(MapElement(id)
                            .addInt(0, id)
                            .addString(1, cell.Name)
                            .addInt(2, cell.Owner)
                            .addInt(4, cell.Warriors)
                            .addInt(5, cell.OwnerId));
    }
    std::vector<FBEncode> logs;
    for (const auto& [id, log] : siege.Logs)
        logs.push_back(MapElement(id)
                           .addInt(0, id)
                           .addInt(2, log.AtkGuild)
                           .addString(4, log.AtkName)
                           .addString(6, log.DefName)
                           .addInt(8, log.ScriptId)
                           .addInt(10, log.AtkText)
                           .addInt(11, log.DefText)
                           .addInt(12, log.ScriptId));
    std::vector<FBEncode> tops;
    for (const auto& [icon, points] : siege.Top2)
        tops.push_back(FBEncode().addInt(3, icon).addInt(5, points));
    // The owner goes out as two separate fields, id under 16 and icon under 19, both 0 when nobody
    // holds the citadel.
    return FBEncode()
        .addInt(0, siege.SessionId)
        .addInt(1, siege.DataVersion)
        .addArrayLong(6, {siege.StartAt, siege.EndAt})
        .addArrayLong(7, {siege.RegisterFrom, siege.RegisterTo})
        .addInt(9, siege.Hp)
        .addArrayObject(10, logs)
        .addArrayObject(13, cells)
        .addInt(14, siege.Step)
        .addInt(16, siege.Owner ? siege.Owner->Id : 0)
        .addArrayObject(17, tops)
        .addMapInt(18, EntriesOf(siege.BuffProtect))
        .addInt(19, siege.Owner ? siege.Owner->Icon : 0)
        .addInt(20, siege.MaxHp);
}

void FetchRegistration(Call& call)
{
    call.Reply = RegistrationOf(call.Role);
}

void Register(Call& call)
{
    const int roomId = call.Int(0);
    SiegeView& siege = call.Role.Siege;
    Require(roomId == siege.SessionId, "There is no such siege.");
    Require(call.Role.GuildId > 0, "Join a guild first.");
    // The guild that holds the citadel defends it and so cannot register against it.
    Require(!(siege.Owner && siege.Owner->Id == call.Role.GuildId), "Your guild holds the citadel.");
    Require(std::ranges::none_of(siege.Registered, [&call](const SiegeGuild& g) { return g.Id == call.Role.GuildId; }),
            "Your guild is registered already.");
    siege.Registered.push_back(OwnGuild(call.Role));
    // No reply is filled in here. The time set makes the next TakeSiegePushes send the
    // registration with the new guild in it.
    siege.RegistrationPushAt = call.Now;
}

void TakeForce(Call& call, std::map<int, std::vector<int>>& force)
{
    // The old force is dropped first, so bases missing from the request do not keep their former
    // troops.
    force.clear();
    // Reading stops at the first empty base: if bases 0 and 2 are filled and 1 is empty, only base
    // 0 is stored. At least one base is read even when the role has none.
    for (int base = 0; base < std::max(call.Role.Bases, 1); ++base) {
        std::vector<int> troop = call.Request.getArrayInt(base);
        if (troop.empty())
            break;
        force[base] = troop;
    }
}

void SetupForce(Call& call)
{
    TakeForce(call, call.Role.CoLoa.Force);
}

void SetupCombatForce(Call& call)
{
    // A position of -1 means the player is off the field, and only then may the combat force
    // change.
    Require(call.Role.CoLoa.Position == -1, "Your force is on the field.");
    TakeForce(call, call.Role.CoLoa.Force);
}

void FetchMap(Call& call)
{
    SiegeView& siege = call.Role.Siege;
    Require(call.Int(1) == siege.SessionId, "There is no such siege.");
    // Without this flag TakeSiegePushes returns before it plays a step, so the siege stands still
    // until its map is first fetched.
    siege.Watching = true;
    // Fields 0 to 5 are the same as in the map push of TakeSiegePushes; a change to one has to be
    // made in the other.
    call.Reply.addObject(0, SessionOf(siege))
        .addMapArrayInt(1, MovesOf(siege.Moves))
        .addArrayInt(2, siege.DecHp)
        .addInt(3, siege.Step)
        .addMapArrayInt(4, MovesOf(siege.NextMoves))
        .addInt(5, static_cast<int>(siege.NextStepAt));
}

void Sortie(Call& call)
{
    const int cellId = call.Int(0);
    const bool isSkip = call.Request.getBoolean(1);
    const int cash = call.Int(2);
    SiegeView& siege = call.Role.Siege;
    SiegePlayer& player = call.Role.CoLoa;
    Require(call.Now > siege.StartAt && call.Now < siege.EndAt, "The siege is not under way.");
    // The remainder is 0 only for the first cell of a lane: with lanes of 10 cells, 20 would pass
    // and 21 would not.
    Require(cellId % SiegeView::LaneLength == 0 && SiegeView::IsReadyCell(cellId),
            "Attackers enter at a lane's start.");
    Require(player.Position == -1, "You are on the field already.");
    // The wait includes its last second: with LockTo at 500, the player still waits at 500 and is
    // free at 501.
    const bool waiting = player.LockTo >= call.Now;
    // The client's skip flag must agree with the wait, so nobody pays for a rebirth that is not
    // needed or enters unpaid during a wait.
    Require(isSkip == waiting, waiting ? "You wait to be reborn." : "You need no rebirth.");
    if (waiting) {
        // The price follows from how far into the siege the player died, not from how much of the
        // wait is left.
        const int64_t sinceStart = static_cast<int>(player.DiedAt) - static_cast<int>(siege.StartAt);
        // A cash amount above 0 chooses to pay in cash and must match the price. Otherwise gold is
        // taken at the computed cost, with no figure from the client to compare.
        if (cash > 0) {
            Require(cash == DataHelper::CoLoa_CostRebornCash(sinceStart), "The price has changed.");
            Pay(call.Role, ResourceType::Cash, cash);
        } else {
            Pay(call.Role, ResourceType::Gold, DataHelper::CoLoa_CostRebornGold(sinceStart));
        }
        player.LockTo = 0;
    }
    // The entry is kept for the siege, while the position moves one past the ready cell at once.
    // As it is no longer -1, a second sortie is refused.
    siege.PendingEntry = cellId;
    player.Position = cellId + 1;
}

void ListWaiting(Call& call)
{
    const int cellId = call.Int(0);
    Require(SiegeView::IsReadyCell(cellId), "That is no ready cell.");
    // A negative count would become a huge number when cast to size_t, so it is raised to 0.
    const int count = std::max(call.Role.Siege.Cells.at(static_cast<size_t>(cellId)).Warriors, 0);
    call.Reply.addArrayObject(0, static_cast<size_t>(count), [cellId](size_t i) {
        // Ids are built from cell and place: the second warrior of cell 3 gets 2000 + 30 + 1 =
        // 2031. They stay distinct between cells for up to 10 warriors each.
        const int id = 2000 + cellId * 10 + static_cast<int>(i);
        return FBEncode()
            .addInt(0, id)
            .addString(1, std::to_string(id))
            .addString(2, i == 0 ? "Wenna" : "Garrick")
            .addInt(3, 150'000 - static_cast<int>(i) * 1'000)
            .addInt(8, 3 + static_cast<int>(i));
    });
}

void BuyItem(Call& call)
{
    SiegePlayer& player = call.Role.CoLoa;
    BuyWarGood(call, {player.Merit, player.ResBought, player.CashBought, &player.Items}, true);
}

void UseItem(Call& call)
{
    const int itemId = call.Int(0);
    const std::vector<int> targets = call.Request.getArrayInt(1);
    SiegeView& siege = call.Role.Siege;
    SiegePlayer& player = call.Role.CoLoa;
    Require(player.Items[itemId] > 0, "You have none of this item.");
    if (itemId == ItemArrow || itemId == ItemProtect) {
        Require(targets.size() == 1, "Name the figure to use it on.");
        const ItemInfo* info = ItemInfo::Find(itemId);
        // The item's first two parameters shape its window of use; a missing item or parameter
        // counts as 0. NextStart gives a value while the item must still wait.
        const DataHelper::CoLoaReadyWindow window{player.DelayItems[itemId],
                                                  info && !info->Params.empty() ? info->Params[0] : 0,
                                                  info && info->Params.size() > 1 ? info->Params[1] : 0};
        Require(!window.NextStart(call.Now), "The item is not ready.");
        // The target's protection is stored as an end time, so using the item again on the same
        // figure replaces the old end instead of adding to it.
        if (itemId == ItemProtect)
            siege.BuffProtect[targets.front()] = static_cast<int>(call.Now) + ProtectSeconds;
    } else {
        // The comparison is strict: an item used at 1000 is held until 1060 and can be used again
        // from 1061. Strength goes back to its maximum.
        Require(player.DelayItems[itemId] < call.Now, "The item is not ready.");
        player.DelayItems[itemId] = static_cast<int>(call.Now) + InstantItemDelay;
        player.Strong = player.MaxStrong;
    }
    // The item is taken last, so a use refused by one of the checks above costs nothing.
    --player.Items[itemId];
}

void PullTop(Call& call)
{
    const int topId = call.Int(1);
    const int version = call.Int(2);
    Require(topId >= TopGuilds && topId <= TopDefenders, "There is no such ranking.");
    // The version is sent in every case. A client that already has it gets no rows, which tells it
    // that its list still holds.
    call.Reply.addInt(1, TopVersion);
    if (version == TopVersion)
        return;
    const Role& role = call.Role;
    std::vector<FBEncode> rows;
    // Rows go out in the order they are added below, without sorting by their figures.
    const auto row = [&rows](int id, std::string userId, std::string name, int warlord, int kingdom, int power) {
        rows.push_back(FBEncode()
                           .addInt(0, id)
                           .addString(1, userId)
                           .addString(2, name)
                           .addInt(3, warlord)
                           .addInt(4, kingdom)
                           .addInt(5, power));
    };
    if (topId == TopGuilds) {
        row(62, "62", "Ember Crown", 3, 1, 1'200);
        row(63, "63", "Ashen Vale", 8, 2, 450);
        row(role.GuildId, std::to_string(role.GuildId), role.Guild.Own.Name, role.Guild.Own.Icon, role.Kingdom, 300);
    } else if (topId == TopAttackers) {
        row(5001, "5001", "Corvin", 4, 1, 900);
        // The row id is the user id read as a number, so UserId must be numeric or std::stoi
        // throws.
        row(std::stoi(role.UserId), role.UserId, role.Name, role.Warlord, role.Kingdom, role.CoLoa.Merit);
        row(5002, "5002", "Maelis", 6, 2, 80);
    } else {
        row(5006, "5006", "Odrin", 5, 3, 640);
        row(5007, "5007", "Seffa", 7, 1, 220);
    }
    call.Reply.addArrayObject(0, rows);
}

void PullScript(Call& call)
{
    const auto& fights = call.Role.Siege.Fights;
    const auto found = fights.find(call.Int(0));
    Require(found != fights.end(), "There is no such battle.");
    // The script is built for the side the role was on, which ViewedByAttacker decides from the
    // fight.
    call.Reply.addObject(0, ScriptOf(found->second, ViewedByAttacker(found->second, call.Role)));
}

} // namespace

std::vector<std::pair<Command, FBEncode>> TakeSiegePushes(Role& role, int64_t now)
{
    std::vector<std::pair<Command, FBEncode>> pushes;
    SiegeView& siege = role.Siege;
    // This comes before the check for watching, so a registration is answered even if the map was
    // not opened. Clearing the time first makes the push go out once.
    if (siege.RegistrationPushAt > 0 && siege.RegistrationPushAt <= now) {
        siege.RegistrationPushAt = 0;
        pushes.emplace_back(Command::CoLoaRegistration, RegistrationOf(role));
    }
    if (!siege.Watching || siege.Ended)
        return pushes;
    // The end is tested before the next step, so no step is played at or after EndAt. Ended then
    // keeps later calls from sending the closing messages again, and the player is taken off the
    // field.
    if (now >= siege.EndAt) {
        siege.Ended = true;
        role.CoLoa.Position = -1;
        pushes.emplace_back(Command::CoLoaFinished,
                            FBEncode().addBoolean(0, true).addObject(1, GiftPackOf({{2, 86, 2}})));
        pushes.emplace_back(Command::CoLoaOwner, FBEncode().addInt(0, siege.Owner ? siege.Owner->Icon : 0));
        return pushes;
    }
    if (now < siege.NextStepAt)
        return pushes;
    // The step changes the siege in place and must run before the message is built, since
    // SessionOf and MovesOf read the result. One call plays at most one step.
    PlaySiegeStep(siege, role.CoLoa, role, now);
    FBEncode step;
    step.addObject(0, SessionOf(siege))
        .addMapArrayInt(1, MovesOf(siege.Moves))
        .addArrayInt(2, siege.DecHp)
        .addInt(3, siege.Step)
        .addMapArrayInt(4, MovesOf(siege.NextMoves))
        .addInt(5, static_cast<int>(siege.NextStepAt));
    pushes.emplace_back(Command::CoLoaMap, step);
    // The notice goes with every third step, after the map that belongs to it.
    if (siege.Step % 3 == 0)
        pushes.emplace_back(Command::CoLoaNotice,
                            FBEncode().addString(0, "The gate of the citadel shakes under the attackers' rams!"));
    return pushes;
}

// An icon of 0 stands for a citadel without a holder, as in the session and owner messages.
int SiegeHolderIcon(const Role& role)
{
    return role.Siege.Owner ? role.Siege.Owner->Icon : 0;
}

int SiegeHolderGuild(const Role& role)
{
    return role.Siege.Owner ? role.Siege.Owner->Id : 0;
}

HandlerTable SiegeHandlers()
{
    return {{Command::CoLoaRegistration, FetchRegistration},
            {Command::CoLoaRegister, Register},
            {Command::CoLoaSetupForce, SetupForce},
            {Command::CoLoaMap, FetchMap},
            {Command::CoLoaSetupCombatForce, SetupCombatForce},
            {Command::CoLoaXuatChien, Sortie},
            {Command::CoLoaListDuPhong, ListWaiting},
            {Command::CoLoaBuyItem, BuyItem},
            {Command::CoLoaUseItem, UseItem},
            {Command::CoLoaPullTop, PullTop},
            {Command::CoLoaPullScript, PullScript}};
}

} // namespace velmor::sandbox
