#pragma once

#include "data/ids/BuildingType.h"
#include "data/ids/ResourceType.h"
#include "data/ids/SoldierType.h"
#include "sandbox/world/ArenaWorld.h"
#include "sandbox/world/BattleRecords.h"
#include "sandbox/world/CopyOnWrite.h"
#include "sandbox/world/GuildWorld.h"
#include "sandbox/world/SaleOffOffers.h"
#include "sandbox/world/SeasonalEvents.h"
#include "sandbox/world/SiegeWorld.h"
#include "sandbox/world/SocialWorld.h"
#include "sandbox/world/WarMapWorld.h"
#include "sandbox/world/WarPanelWorld.h"
#include "sandbox/world/WarRoomWorld.h"
#include "sandbox/world/Wheels.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace velmor::sandbox {

/// Rows of kind, id and amount, as the tables list them.
using Rewards = std::vector<std::vector<int>>;
/// Laid out as `Equipment::Index`.
using Piece = std::vector<int>;

template <class T>
using BySoldierType = std::array<T, SoldierTypeCount + 1>;

struct Building {
    int Level = 1;
    /// 0 while no upgrade runs.
    int64_t UpgradeEndsAt = 0;
    int64_t Workers = 0;
    int64_t Land = 0;
};

struct Castle {
    /// By `BuildingType`.
    std::map<int, Building> Buildings;
    int64_t Population = 0;
    int Popularity = 0;
    /// Settlers who wait to be let in.
    int64_t Support = 0;
};

struct Hero {
    struct Post {
        int Func = 0;
        int Castle = 0;
        int Proficiency = 0;
    };
    struct Job {
        int Id = 0;
        int64_t EndsAt = 0;
        int Castle = 0;
    };

    int Level = 1;
    int Exp = 0;
    int BirthYear = 0;
    /// Unset: as the hero's table row has it.
    std::optional<int> Loyal;
    int Reborn = 0;
    /// Laid out as `HeroAttributes::Index`.
    std::vector<int> Attributes;
    /// By `EquipmentType`.
    std::map<int, Piece> Worn;
    Post Holds;
    Job Does;
    /// Empty until changed: the skill of its design at level 1, and the design's one tactic (`HeroLearning.h`).
    std::vector<int> KyNang, ChienPhap, MuuLuoc;

    /// Its attributes together, held to an int: the client reads every power as one.
    int Power() const;
};

struct Recruitment {
    int Count = 0;
    /// 0 while none runs.
    int64_t EndsAt = 0;
    int HeroId = 0;
};

struct Mail {
    int64_t SentAt = 0;
    std::string Sender;
    std::string Title;
    std::string Text;
    Rewards Gifts;
    bool IsNew = true;
    /// Empty for the court's own mail.
    std::string SenderId;
    int64_t ExpireAt = 0, GotAt = 0;
    /// Kept until the client has been told.
    bool Removed = false;
};

/// One rotating group of sale-offs, rows of `SaleOffInfo`.
struct SaleOffGroup {
    int64_t RefreshAt = 0;
    int Rotation = 0;
    std::vector<int> Offers;
    /// By position, the hourly group's own prices; 0 stands for the table's.
    std::vector<int> Prices;
    std::vector<int> Bought;
};

/// A piece for sale on the equipment market.
struct Listing {
    std::string OwnerId;
    std::string OwnerName;
    int64_t CreatedAt = 0;
    int Price = 0;
    Piece Equipment;
};

/// All that the servers know of one player. It is plain data: change it, and the client is sent what differs. The
/// battle records are changed through `Battles.Edit()`.
/// The client's maps never forget a key, so set an entry to 0 or empty instead of erasing it.
struct Role {
    std::string UserId;
    std::string Name;
    int Kingdom = 0;
    int Level = 1;
    int GuildId = 0;
    GuildView Guild;
    WarRoomView WarRooms;
    int VipLevel = 0;
    int64_t VipEndsAt = 0;
    /// In total; see `VipExpOf`.
    int VipExp = 0;
    int64_t VipRewardTakenAt = 0;
    int64_t ShieldEndsAt = 0;

    int TutorialStep = 0;
    bool GotTutorialReward = false;
    /// By tutorial id, the step saved; 1000 is finished.
    std::map<int, int> ContextTutorials;
    /// The screens' own tutorials play from this version on.
    int TutorialVersion = 2001000;

    /// The kinds of account that are linked, and those whose reward is taken.
    enum class Link { Email, Facebook, Google };
    std::set<Link> Links;
    std::set<Link> RewardedLinks;
    std::set<std::string> UsedGiftCodes;

    /// By `ResourceType`, as of `SettledAt`.
    std::map<int, int64_t> Stock;
    int64_t SettledAt = 0;
    int64_t TurnsSettledAt = 0;

    std::map<int, Castle> Castles;
    /// Campaign wins by castle id, for each castle that may be attacked.
    std::map<int, int> Campaigns;

    std::map<int, Hero> Heroes;
    /// Heroes sent home, which the client is told to forget.
    std::set<int> RetiredHeroes;
    /// The heroes the player brings to each war, as they stand at home. Unset: all of them.
    std::optional<std::set<int>> WarHeroIds;
    int Warlord = 0;
    /// The holder of each general's title that is active.
    std::map<int, int> Titles;

    /// Peasants are in `Stock`.
    BySoldierType<int64_t> Soldiers{};
    BySoldierType<Recruitment> Recruiting{};
    BySoldierType<int> SoldierLevels{};
    BySoldierType<int> SoldierDamage{};
    BySoldierType<int> SoldierHitPoints{};
    int Morale = 0;
    int Bases = 1;
    /// By base, laid out as `PackTroopParams::Index`.
    std::map<int, std::vector<int>> Defence;
    /// The bulk of a role, with every rival's and fighter's name: a handler's copy of the role shares it.
    CopyOnWrite<BattleRecords> Battles;
    /// The wars on the tile map, changed through `Wars.Edit()`.
    CopyOnWrite<WarMaps> Wars;

    std::set<int> Researched;
    /// When each research ends or ended.
    std::map<int, int64_t> ResearchEndsAt;
    std::map<int, int> ResearchEffects;
    int ResearchSlots = 1;
    std::set<int> LockedFeatures;
    int FreeSkipMinutes = 0;

    std::map<int, int> Items;
    std::map<int, int> Gems;
    /// A piece that has left is an empty entry, which the client takes for its removal.
    std::map<int, Piece> Bag;
    /// Capacities, by the kind that the requests give: 11 items, 35 equipment, 37 gems.
    std::map<int, int> BagSizes;
    int LastPieceId = 0;
    /// The market as this player finds it, by listing id. The role's own listings are among them.
    std::map<int, Listing> Market;

    /// Laid out as `SummonPack::Index`.
    std::array<int, 3> Summons{};
    /// Recruiting draws so far: the next one's kind follows from it.
    int Draws = 0;
    /// Hero-bound rolls and their draws so far: the next outcome follows from it.
    int SpecialRolls = 0;

    std::map<int, Mail> Inbox;
    std::map<int, Mail> Letters;
    SocialRole Social;
    ArenaRole Arena;

    /// By line and group: the active quest, or 0 once the group is through.
    std::map<int, std::map<int, int>> Quests;
    int Chapter = 0;
    /// By `Deed`.
    std::map<int, int> Deeds;
    std::map<int, int> DeedsToday;
    std::vector<int> ClaimedToday;
    /// The day's chests taken, and until when each timed line is busy.
    std::vector<int> ChestsToday;
    std::map<int, int64_t> QuestLineBusyUntil;

    /// Hourly, daily, weekly.
    std::array<SaleOffGroup, 3> SaleOffs;
    JackpotWheel Jackpot;
    MiniJackpotWheel MiniJackpot;

    /// The bundles, the equipment sets and the free chest.
    SaleOffOffers SaleOffEvents;
    SeasonalEvents Seasonal;
    /// The war shops' purses and counters.
    sandbox::WarPanels WarPanels;

    SiegeView Siege;
    SiegePlayer CoLoa;

    int64_t Amount(int resourceType) const;
    /// What the player's heroes weigh together, as each hero's power is sent.
    int Power() const;
    /// These refuse the request when the player has no such thing.
    Castle& GetCastle(int castleId);
    Building& GetBuilding(int castleId, int type);
    Hero& GetHero(int heroId);
};

} // namespace velmor::sandbox
