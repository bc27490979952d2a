/*
 * Answers questions about the player's synced state by combining the child models with the design
 * tables and the server clock. Syncs write into the children, and the methods here compute their
 * results on each call, so nothing has to be refreshed between syncs. The `Real...` methods share
 * `Project`, which adds production since the last settlement. The research methods build on
 * `IsReseached` and `IsResearching`, from which `StartedLevel` and `IsOpen` work out the state of
 * a position in the tree.
 */
#include "state/models/ClientModel.h"

#include "data/ids/ResourceType.h"
#include "data/ids/SoldierType.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/shop/TradeModel.h"
#include "state/models/social/CommunicationModel.h"
#include "state/models/social/InboxModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"

#include <algorithm>
#include <optional>

namespace velmor {

namespace {

// Inclusive: `IsNotifyArmy` already reports at exactly 90.
constexpr int LowMorale = 90;

/// `perHour` gives a castle's output.
template <class Rate>
int64_t Project(const ClientModel& client, int64_t amount, int64_t limit, BuildingType producer, Rate perHour)
{
    // An amount already at or over the limit is kept, not cut: 1200 stored with a limit of 1000
    // stays 1200.
    if (amount >= limit)
        return amount;
    const int64_t now = client.ServerNow();
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles()) {
        // Each castle counts from its own building's last update, and a castle without the
        // building adds nothing. With 900 stored, a limit of 1000 and two castles that made 80
        // each, the sum goes to 980, then 1060, and 1000 is returned.
        if (const Ref<BuildingModel> building = castle->GetBuilding(producer))
            amount += DataHelper::ProducedIn(now - building->LastUpdateAt(), perHour(*castle));
        if (amount >= limit)
            return limit;
    }
    return amount;
}

/// The finished levels of a position; nothing while none of its levels has been started.
std::optional<int> StartedLevel(const ClientModel& client, const ResearchPosInfo& position)
{
    // `Child[level - 1]` holds the research id of a level, and the search runs from the top down.
    // For ids {11, 12, 13} with 11 finished and 12 running, 13 matches neither test and 12 gives
    // 1. With 11 running the result is 0, which differs from nothing: the position has been
    // started.
    for (int level = static_cast<int>(position.Child.size()); level > 0; --level) {
        const int researchId = position.Child[level - 1];
        if (client.IsReseached(researchId))
            return level;
        if (client.IsResearching(researchId))
            return level - 1;
    }
    return std::nullopt;
}

// Tests whether a position with no started level may be begun. It needs at least one level, the
// prerequisite of its first research, and one of the positions in `NeedAtleastOne` when that list
// has entries.
bool IsOpen(const ClientModel& client, const ResearchPosInfo& position)
{
    if (position.Child.empty())
        return false;
    // A first id of 0 or less skips the table lookup and the prerequisite; a positive id that the
    // table lacks keeps the position closed.
    if (position.Child.front() > 0) {
        const ResearchInfo* first = ResearchInfo::Find(position.Child.front());
        if (!first || (first->RequireOtherResearch > 0 && !client.IsReseached(first->RequireOtherResearch)))
            return false;
    }
    // One needed position with a finished level is enough. A position whose first level is still
    // running counts as 0 and does not open this one.
    return position.NeedAtleastOne.empty() || std::ranges::any_of(position.NeedAtleastOne, [&](int posId) {
               const ResearchPosInfo* needed = ResearchPosInfo::Find(posId);
               return needed && StartedLevel(client, *needed).value_or(0) > 0;
           });
}

} // namespace

// Each child is given the key under which its sync elements arrive, so the pairing of field and
// key must stay as it is.
ClientModel::ClientModel(const Clock& clock)
    : ServerClock(clock), IndexModel(this, PROP_INDEX), GameModel(this, PROP_GAME), UserCastles(this, PROP_CASTLES),
      UserHeroes(this, PROP_HEROES), Inventory(this, PROP_INVENTORY), CommunicationData(this, PROP_COMMUNICATION),
      BattleData(this, PROP_BATTLE), ServerPrices(this, PROP_PRICES), MailInbox(this, PROP_INBOX),
      MailMsg(this, PROP_MSG), Activity(this, PROP_ACTIVITY), TradeData(this, PROP_TRADE)
{
    // Copies the reward on each jackpot sync, so `BigJackpotCash()` follows both this and direct
    // calls to `SyncBigJackpotCash`.
    Activity().Jackpot().SetDataSyncedEvent(
        Owned([this](const JackpotModel& jackpot) { SyncBigJackpotCash(jackpot.CurCashReward()); }));
}

// Defined here because the header only declares most child types, and destroying them needs their
// full definitions.
ClientModel::~ClientModel() = default;

// Needs the index and the castles to be synced already: the kingdom id comes from the one, and the
// capital is looked up among the occupied castles.
void ClientModel::RoleLoadDidFinish()
{
    kingdomInfo = velmor::KingdomInfo::TryShare(IndexModel().KingdomId());
    if (!kingdomInfo)
        return;
    if (const Ref<CastleModel> capital = GetCastle(kingdomInfo->Capital))
        capitalCastle = capital;
}

int ClientModel::GetPrice(PriceId id) const
{
    return ServerPrices().Prices().Get(static_cast<int>(id));
}

int ClientModel::GetReserchEffect(int effectId) const
{
    return GameModel().CommonResearchEffects().Get(effectId);
}

int ClientModel::GetVIPBonus(VipBonusId id) const
{
    return GameModel().VipBonus().Get(static_cast<int>(id));
}

bool ClientModel::IsGameFeatureLocked(GameFeature feature) const
{
    return GameModel().LockedGameFeatures().Contains(static_cast<int>(feature));
}

int ClientModel::GetContextTutorialStep(int tutorialId) const
{
    return Activity().ContextTutorials().Get(tutorialId);
}

Ref<CastleModel> ClientModel::GetCastle(int id) const
{
    return UserCastles().OccupiedCastles().Get(id);
}

Ref<HeroModel> ClientModel::GetHero(int id) const
{
    return UserHeroes().Heroes().Get(id);
}

bool ClientModel::HasHero(int id) const
{
    return UserHeroes().Heroes().Contains(id);
}

bool ClientModel::IsTutorialFinished() const
{
    return IndexModel().TutorialFinished();
}

bool ClientModel::IsHeroInDefense(int heroId) const
{
    for (const auto& [base, troop] : BattleData().DefenseInfo()) {
        // A troop that names the hero but has no `ChienPhapId` does not count as defending.
        if (troop->HeroId() == heroId && troop->ChienPhapId() > 0)
            return true;
    }
    return false;
}

int ClientModel::VipExpToNextLevel() const
{
    return GameModel().VipInfo().ExpUp() - GameModel().VipInfo().Exp();
}

int ClientModel::MaxLevelOfBuilding(BuildingType type) const
{
    int highest = 0;
    for (const auto& [id, castle] : UserCastles().OccupiedCastles())
        highest = std::max(highest, castle->LevelOf(type));
    return highest;
}

int64_t ClientModel::RealGold() const
{
    return Project(*this, GameModel().Gold(), DataHelper::WarehouseCapacity(*this), BuildingType::Workshop,
                   [this](const CastleModel& castle) { return DataHelper::GoldPerHour(castle, *this); });
}

int64_t ClientModel::RealFood() const
{
    return Project(*this, GameModel().Food(), DataHelper::WarehouseCapacity(*this), BuildingType::Farm,
                   [this](const CastleModel& castle) { return DataHelper::FoodPerHour(castle, *this); });
}

int64_t ClientModel::RealPeasants() const
{
    // Peasants are limited by the training groups, not by the warehouse as gold and food are.
    return Project(*this, GameModel().Peasants(), DataHelper::TrainingGroupPeasants(*this), BuildingType::TrainingGroup,
                   [this](const CastleModel& castle) { return DataHelper::PeasantPerHour(castle, *this); });
}

int64_t ClientModel::RealSoldierEquipments(int soldierType) const
{
    // The warehouse capacity is converted into a count for this soldier type, since `Project`
    // compares the limit with a number of pieces.
    const int64_t limit = DataHelper::EquipCount(soldierType, DataHelper::WarehouseCapacity(*this));
    return Project(*this, GameModel().SoldierMaterials(soldierType), limit,
                   DataHelper::EquipBuildingByType(soldierType),
                   [&](const CastleModel& castle) { return DataHelper::EquipInc(soldierType, castle, *this); });
}

int ClientModel::RealTurns() const
{
    constexpr int Limit = velmor::GameModel::TURN_MAX;
    const int stored = GameModel().Turn();
    // The limit stops regained turns but does not cut a larger stored number. If the limit were
    // 20, 18 stored and 5 regained would give 20, while 25 stored would stay 25.
    return stored >= Limit ? stored : std::min(stored + GameModel().GetAddedTurns(ServerNow()), Limit);
}

// Food and gold include production up to now; cash and both coins are the values last synced.
// Other types give 0.
int64_t ClientModel::GetResourceAvailable(int resourceType) const
{
    switch (resourceType) {
    case ResourceType::Food:
        return RealFood();
    case ResourceType::Gold:
        return RealGold();
    case ResourceType::Cash:
        return GameModel().Cash();
    case ResourceType::GuildCoin:
        return CommunicationData().GuildPoints().Coins();
    case ResourceType::ArenaCoin:
        return GameModel().ArenaCoin();
    default:
        return 0;
    }
}

bool ClientModel::IsReseached(int id) const
{
    return GameModel().Researched().Contains(id);
}

bool ClientModel::IsResearching(int id) const
{
    // The finished list wins over an entry left in `Reseaching()`, and an entry of 0 is not
    // running either. `ResearchingIds` filters by this same test, so such entries take up no slot.
    return !IsReseached(id) && GameModel().Reseaching().Get(id) > 0;
}

std::vector<int> ClientModel::ResearchingIds() const
{
    std::vector<int> ids = GameModel().Reseaching().Dictionary().Keys();
    std::erase_if(ids, [this](int id) { return !IsResearching(id); });
    return ids;
}

int ClientModel::ResearchingId(int posId) const
{
    const ResearchPosInfo* position = ResearchPosInfo::Find(posId);
    if (!position)
        return 0;
    const auto running = std::ranges::find_if(position->Child, [this](int id) { return IsResearching(id); });
    return running == position->Child.end() ? 0 : *running;
}

int ClientModel::ResearchLevel(int posId) const
{
    const ResearchPosInfo* position = ResearchPosInfo::Find(posId);
    if (!position)
        return ResearchLocked;
    // A started position keeps its level without asking `IsOpen`. Otherwise 0 means that it can be
    // begun, and `ResearchLocked` that it cannot or is unknown.
    if (const std::optional<int> level = StartedLevel(*this, *position))
        return *level;
    return IsOpen(*this, *position) ? 0 : ResearchLocked;
}

int ClientModel::AvailableResearchSlot() const
{
    return GameModel().NumOfResearchSlots() - static_cast<int>(ResearchingIds().size());
}

bool ClientModel::IsNotifyRecruitSoldiers() const
{
    bool anyUnlocked = false;
    for (int type = SoldierType::Infantry; type <= SoldierType::Navy; ++type) {
        // Level 0 marks a type not yet unlocked, which is passed over. One running timer among the
        // unlocked types is enough for false, and so is having no type unlocked.
        if (BattleData().SoldierLevel()[type] == 0)
            continue;
        if (GameModel().MoBinhTimer(type, ServerNow()) > 0)
            return false;
        anyUnlocked = true;
    }
    return anyUnlocked;
}

bool ClientModel::IsNotifyArmy() const
{
    return GameModel().NhietHuyet() <= LowMorale || IsNotifyRecruitSoldiers();
}

} // namespace velmor
