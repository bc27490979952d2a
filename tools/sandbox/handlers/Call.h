#pragma once

#include "framework/net/codec/FBEncode.h"
#include "framework/net/codec/MsgDecode.h"
#include "sandbox/world/BattleRecords.h"
#include "sandbox/world/Refusal.h"
#include "sandbox/world/World.h"
#include "state/requests/Command.h"

#include <functional>
#include <optional>

namespace velmor {
class ClientModel;
struct ItemInfo;
} // namespace velmor

namespace velmor::sandbox {

/// One request of a player who has a role.
struct Call {
    const MsgDecode& Request;
    sandbox::World& World;
    sandbox::Account& Account;
    /// Settled up to `Now`. Timers that the handler moves to `Now` or earlier end right after it.
    sandbox::Role& Role;
    int64_t Now;
    FBEncode& Reply;
    /// Makes the client's copy of the role as it arrived; most handlers never need it.
    std::function<const ClientModel&()> ClientView;
    /// The request's command, for handlers that serve more than one.
    velmor::Command Command = {};

    /// The role as it was when the request arrived, for the client's formulas.
    const ClientModel& Client() const { return ClientView(); }
    int Int(int key) const { return Request.getInt(key); }
    std::string String(int key) const { return Request.getString(key); }
};

using Handler = void (*)(Call&);
using HandlerTable = std::map<Command, Handler>;

/// Null for a command that the sandbox does not know yet.
Handler FindHandler(Command command);

// One for each file of handlers.
HandlerTable AccountHandlers();
HandlerTable ArenaHandlers();
HandlerTable BattleHandlers();
HandlerTable BuildingHandlers();
HandlerTable EquipmentHandlers();
HandlerTable EquipmentUpgradeHandlers();
HandlerTable GuildHandlers();
HandlerTable HeroDetailHandlers();
HandlerTable WarMapHandlers();
HandlerTable HeroRosterHandlers();
HandlerTable HeroSkillHandlers();
HandlerTable InventoryHandlers();
HandlerTable JackpotHandlers();
HandlerTable JobHandlers();
HandlerTable MailHandlers();
HandlerTable MarketHandlers();
HandlerTable QuestHandlers();
HandlerTable RecruitHandlers();
HandlerTable ResearchHandlers();
HandlerTable SaleOffEventHandlers();
HandlerTable SaleOffHandlers();
HandlerTable SeasonalEventHandlers();
/// The seal week's quests come through the quest claim. False for any other line.
bool ClaimSealQuest(Call& call);
/// The events' rewards, but for the daily VIP reward, come through the event claim. False for the VIP reward.
bool ClaimSeasonalEvent(Call& call);
HandlerTable SealHandlers();
HandlerTable ShopHandlers();
HandlerTable SiegeHandlers();
HandlerTable SocialHandlers();
HandlerTable SpecialUpgradeHandlers();
HandlerTable SpeedUpHandlers();
HandlerTable WarPanelHandlers();
/// Where a war's shop takes its merit and counts its purchases, and where its items go: none, the bag.
struct WarShopPurse {
    int& Merit;
    std::map<int, int>& ResBought;
    std::map<int, int>& CashBought;
    std::map<int, int>* Items;
};
/// Buys a good of a war's shop with a resource (cash 0) or the cash given, which must be its price. The siege's shop
/// sells only its own goods, the other wars' shops only theirs.
void BuyWarGood(Call& call, const WarShopPurse& purse, bool siege);
/// The part of item use (57) for VIP time and experience, which the bag's handler passes on.
bool IsVipItem(const ItemInfo& item);
void UseVipItem(Call& call);
/// The part of item use (57) that names a hero: experience items and books. The bag's handler passes it on.
void UseHeroItem(Call& call);
/// The player's guild as the client holds it, its members with the player first.
FBEncode OwnGuildOf(const World& world, const Role& role);
std::vector<GuildPerson> MembersOf(const World& world, const Role& role);
/// Answers with the player's guild.
void ReplyGuild(Call& call);
/// Logs the change and pushes the guild with it.
void GuildChanged(Call& call, const std::string& log);
/// Refuses a player outside a guild, or below that role in it.
void RequireRole(const Call& call, int leastFunc);
HandlerTable WarRoomHandlers();
/// A war force of keys 0 to n-1: the player's own heroes, once each, with soldiers of a type he commands.
std::map<int, std::vector<int>> WarForceOf(const Call& call);
/// The day's DovavOzu matches when they are due to be pushed.
std::optional<FBEncode> TakeMatchesPush(Role& role, int64_t now);
/// The guild as it is pushed when a change that came about by itself is due: an acceptance, applicants, a request
/// of the player's that changed the guild.
std::optional<FBEncode> TakeGuildPush(const World& world, Role& role, int64_t now);
/// The arena's season as command 244 carries it.
FBEncode ArenaSeasonOf(const ArenaSeason& season);
/// The season as it is pushed when a round has been drawn or fought, or a request of the player's changed it.
std::optional<FBEncode> TakeArenaPush(Role& role, int64_t now);
/// What the siege pushes by itself at `now`: the registration after a change, and while the map is open its steps,
/// its notices and its end.
std::vector<std::pair<Command, FBEncode>> TakeSiegePushes(Role& role, int64_t now);
/// The citadel's holder, as the end of the role's loading names it.
int SiegeHolderIcon(const Role& role);
int SiegeHolderGuild(const Role& role);
/// The player's side of a fight with those troops, its soldiers' damage and hit points from the player's research.
FightSide PlayerFightSide(const Call& call, std::vector<FightTroop> troops);
/// The pushes of the wars on the tile map that are due: the others' moves, notices, a boss's reward, the end.
std::vector<std::pair<Command, FBEncode>> TakeWarMapPushes(Role& role, int64_t now);
/// The player closes (or opens) a war's screen: 1 the guild war, 2 the DovavOzu war.
void StopWatchingWar(Role& role, int screen, bool listening);
/// The parts of the profile fetch (70) and the friend request (123) for the battle ladder's rivals.
void FetchRivalInfo(Call& call);
void AskRivalFriendship(Call& call);
/// The part of gem combining (56) that names a piece: the gem in its socket is combined there.
void LevelUpSocketGem(Call& call);

} // namespace velmor::sandbox
