/*
 * Fills the panel shown when a season is over, from the session, the warriors by user id and the
 * player's own earnings. Refresh may be called on every tick: it redraws only when the session's
 * id or version differs from the pair drawn last, and Clean sets both to -1 to forget that pair.
 */
#include "features/arena/ArenaBattleResult.h"

#include "data/ids/ResourceType.h"
#include "features/arena/ArenaDuelRow.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/arena/ArenaSessionModel.h"
#include "state/models/arena/WarriorModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {

namespace {

constexpr int ArenaCoin = static_cast<int>(ResourceType::ArenaCoin);

// An empty id means that nobody holds the title; it gives null without a search, as an unknown id
// does.
const WarriorModel* Find(const ArenaWarriors& warriors, const std::string& userId)
{
    const auto found = userId.empty() ? warriors.end() : warriors.find(userId);
    return found == warriors.end() ? nullptr : found->second.Get();
}

} // namespace

VELMOR_CONTROLLER(ArenaBattleWinner);
VELMOR_CONTROLLER(ArenaBattleResult);

ArenaBattleWinner::ArenaBattleWinner() : itemCell(this, "itemCell") {}

void ArenaBattleWinner::Show(const WarriorModel* warrior, int rewardCoin) const
{
    objContent.SetActive(warrior != nullptr);
    objNone.SetActive(warrior == nullptr);
    // The hidden content keeps its former picture and name, so a null warrior is never read.
    if (!warrior)
        return;
    leaderImage.SetSprite(UIHelper::GetHeroIcon(warrior->WarlordId()));
    leaderName.SetText(ArenaDisplayName(*warrior));
    itemCell->Show(ArenaCoin, rewardCoin, false);
}

ArenaBattleResult::ArenaBattleResult()
    : champion(this, "champion"), luckyWarrior(this, "luckyWarrior"), luckyVoter(this, "luckyVoter"),
      rewardVote(this, "rewardVote"), rewardWarrior(this, "rewardWarrior")
{
}

void ArenaBattleResult::Refresh(const ArenaSessionModel& session, const ArenaWarriors& warriors,
                                const ArenaModel& arenaData)
{
    if (session.Version() == arenaVersion && session.Id() == arenaSessionId)
        return;
    arenaVersion = session.Version();
    arenaSessionId = session.Id();
    champion->Show(Find(warriors, session.Champion()), session.CoinOfChampion());
    luckyWarrior->Show(Find(warriors, session.LuckyWarrior()), session.CoinOfLuckyWarrior());
    // The voter is taken from the session rather than from the warriors; an empty id stands for
    // none.
    luckyVoter->Show(session.LuckyVoter().empty() ? nullptr : &session.LuckyVoterInfo(), session.CointOfLuckyVoter());
    rewardVote->Show(ArenaCoin, arenaData.CointFromVote(), false);
    rewardWarrior->Show(ArenaCoin, arenaData.CointFromFighting(), false);
}

} // namespace velmor
