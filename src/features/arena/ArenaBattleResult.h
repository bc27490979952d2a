#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

#include <map>
#include <string>

namespace velmor {

class ArenaModel;
class ArenaSessionModel;
class GiftResourceCell;
class WarriorModel;

/// One of the season's winners with the coins the award pays, or an empty panel.
class ArenaBattleWinner final : public Controller {
public:
    ArenaBattleWinner();
    void Show(const WarriorModel* warrior, int rewardCoin) const;

private:
    Node objContent{this, "objContent"};
    Node objNone{this, "objNone"};
    Image leaderImage{this, "leaderImage"};
    Label leaderName{this, "leaderName"};
    Child<GiftResourceCell> itemCell;
};

/// The bracket's warriors by user id; shared, so that a warrior the server drops stays whole until the next build.
using ArenaWarriors = std::map<std::string, Ref<WarriorModel>, std::less<>>;

/// The end of a season: champion, lucky warrior, lucky voter, and what the player earned.
class ArenaBattleResult final : public UIGroup {
public:
    ArenaBattleResult();
    void Refresh(const ArenaSessionModel& session, const ArenaWarriors& warriors, const ArenaModel& arenaData);
    void Clean() { arenaVersion = arenaSessionId = -1; }

private:
    Child<ArenaBattleWinner> champion;
    Child<ArenaBattleWinner> luckyWarrior;
    Child<ArenaBattleWinner> luckyVoter;
    Child<GiftResourceCell> rewardVote;
    Child<GiftResourceCell> rewardWarrior;
    int arenaVersion = -1;
    int arenaSessionId = -1;
};

} // namespace velmor
