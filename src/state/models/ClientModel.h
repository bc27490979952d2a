#pragma once

#include "base/Callback.h"
#include "data/ids/BuildingType.h"
#include "state/models/ServerClock.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/player/PriceModel.h"

#include <vector>

namespace velmor {

class ActivityModel;
class BattleModel;
class CastleModel;
class CommunicationModel;
class FightingScript;
class HeroModel;
class InboxModel;
class InventoryModel;
class QuestAction;
class TradeModel;
class UserCastles;
class UserHeroes;
struct KingdomInfo;

/// The root of the player's server state, with the server's clock and the values that screens derive from both.
/// Most children are only declared here: include the header of the one you read.
class ClientModel : public SyncModel, public ServerClock, private Owner {
public:
    /// The routing key of a sync element.
    enum Child {
        PROP_INDEX,
        PROP_GAME,
        PROP_CASTLES,
        PROP_HEROES,
        PROP_INVENTORY,
        PROP_COMMUNICATION,
        PROP_BATTLE,
        PROP_PRICES,
        PROP_INBOX,
        PROP_MSG,
        PROP_ACTIVITY,
        PROP_TRADE,
    };

    static constexpr int ResearchLocked = -1;

    explicit ClientModel(const Clock& clock);
    ~ClientModel() override;

    Field<velmor::IndexModel> IndexModel;
    Field<velmor::GameModel> GameModel;
    Field<velmor::UserCastles> UserCastles;
    Field<velmor::UserHeroes> UserHeroes;
    Field<InventoryModel> Inventory;
    Field<CommunicationModel> CommunicationData;
    Field<BattleModel> BattleData;
    Field<PriceModel> ServerPrices;
    Field<InboxModel> MailInbox;
    Field<InboxModel> MailMsg;
    Field<ActivityModel> Activity;
    Field<TradeModel> TradeData;

    /// Fight scripts fetched so far, by script id: one cache for each kind of battle.
    using ScriptCache = OrderedMap<int, Ref<FightingScript>>;
    ScriptCache FightingScripts;
    ScriptCache LMC_FightingScripts;
    ScriptCache TDC_FightingScripts;
    ScriptCache COLOA_FightingScripts;

    /// Looks up the kingdom and its capital, once the whole role has arrived.
    void RoleLoadDidFinish();
    /// Null until the role has loaded, and for a kingdom that the tables lack.
    const Ref<const velmor::KingdomInfo>& KingdomInfo() const { return kingdomInfo; }
    /// Null while the player does not hold it.
    const Ref<CastleModel>& CapitalCastle() const { return capitalCastle; }

    int BigJackpotCash() const { return bigJackpotCash; }
    void SyncBigJackpotCash(int cash) { bigJackpotCash = cash; }

    // An absent id reads as 0, false or null.
    int GetPrice(PriceId id) const;
    int GetReserchEffect(int effectId) const;
    int GetVIPBonus(VipBonusId id) const;
    bool IsGameFeatureLocked(GameFeature feature) const;
    int GetContextTutorialStep(int tutorialId) const;
    Ref<CastleModel> GetCastle(int id) const;
    Ref<HeroModel> GetHero(int id) const;
    bool HasHero(int id) const;

    bool IsTutorialFinished() const;
    bool IsHeroInDefense(int heroId) const;
    int VipExpToNextLevel() const;
    int MaxLevelOfBuilding(BuildingType type) const;

    // What the server last settled, plus what has been produced since, up to the limit.
    int64_t RealGold() const;
    int64_t RealFood() const;
    int64_t RealPeasants() const;
    int64_t RealSoldierEquipments(int soldierType) const;
    int RealTurns() const;
    /// What the player can spend of a `ResourceType`.
    int64_t GetResourceAvailable(int resourceType) const;

    bool IsReseached(int id) const;
    bool IsResearching(int id) const;
    std::vector<int> ResearchingIds() const;
    /// The research under way at a position of the tree, or 0.
    int ResearchingId(int posId) const;
    /// The finished levels of a position, or `ResearchLocked`.
    int ResearchLevel(int posId) const;
    int AvailableResearchSlot() const;

    /// Soldiers can be recruited and none are being recruited.
    bool IsNotifyRecruitSoldiers() const;
    bool IsNotifyArmy() const;

    /// The quest badge: some quest, daily chest or chapter can be claimed.
    bool IsQuestDone() const;
    /// A bonus chest of the day's quests can be opened.
    bool IsDailyChestWaiting() const;
    // The time-limited lines: open to the player, a quest can be started now, nothing is left to do.
    bool IsDelayQuestsUnlocked(int questLine) const;
    bool IsDelayQuestAvailable(int questLine) const;
    bool IsFinishedDelayQuests(int questLine) const;
    bool IsFinshedNewBieQuests() const;
    /// The chapter's first finished quest, else its first active one, else null.
    Ref<QuestAction> GetCurrentNewbieQuest() const;
    bool IsCurrentNewBiewQuestFinished() const;
    bool IsPatrolAvailable() const;
    bool IsPatrolDailyFinished() const;

    bool IsNotifyGetReward(int eventId) const;
    bool IsNotifyGetTet2018FlowerRewards() const;
    bool IsEventDeactived(int eventId) const;
    /// The end of the event's countdown, or 0 when it shows none.
    int EventExpiredTime(int eventId) const;

private:
    Ref<const velmor::KingdomInfo> kingdomInfo;
    Ref<CastleModel> capitalCastle;
    int bigJackpotCash = 0;
};

} // namespace velmor
