#pragma once

#include "engine/Widgets.h"

#include <string>

namespace velmor {

class ArenaDuel;
class ArenaModel;
class WarriorModel;

/// The round shown, the one running, and whether its voting is over, as every side of the round's rows reads them.
struct ArenaRoundView {
    int Round = 0;
    int LatestRoundId = 0;
    bool IsVoteTimeUp = false;
};

/// A warrior's name as the bracket shows it: the name in the font for names, and the user id.
std::string ArenaDisplayName(const WarriorModel& warrior);

/// One side of a duel: the warrior, the votes and bonuses, the vote button and the morale markers.
class ArenaWarriorDuel final : public Controller {
public:
    void Show(const WarriorModel* warrior, int vote, int bonusDMG, int bonusHP, const ArenaRoundView& view,
              const ArenaModel& arenaData) const;

    Button btnVote{this, "btnVote"};

private:
    void ShowVote(const WarriorModel& warrior, const ArenaRoundView& view, const ArenaModel& arenaData) const;
    void ShowMorale(const WarriorModel& warrior, const ArenaRoundView& view) const;

    Node objContent{this, "objContent"};
    Node objNone{this, "objNone"};
    Image warriorLeader{this, "warriorLeader"};
    Label warriorName{this, "warriorName"};
    Label numVote{this, "numVote"};
    Label hpBonus{this, "hpBonus"};
    Label dmgBonus{this, "dmgBonus"};
    Label power{this, "power"};
    Image imageVote{this, "imageVote"};
    Node objVoteInThisRound{this, "objVoteInThisRound"};
    Node objMoraleEffect{this, "objMoraleEffect"};
    Node objMoraleReady{this, "objMoraleReady"};
    Node objMoraleActivated{this, "objMoraleActivated"};
};

/// A duel of the bracket: both sides, the score and winner once fought, the reports, and the player's own morale.
class ArenaDuelRow final : public Controller {
public:
    ArenaDuelRow();
    void Show(int row, const ArenaDuel& duel, const WarriorModel* teamA, const WarriorModel* teamB,
              const ArenaRoundView& view, const ArenaModel& arenaData);

    int Index = 0;
    Child<ArenaWarriorDuel> warriorA;
    Child<ArenaWarriorDuel> warriorB;
    Button btnReports{this, "btnReports"};
    Button btnActivateMyMorale{this, "btnActivateMyMorale"};

private:
    void ShowMyMorale(const WarriorModel& mine, const ArenaRoundView& view) const;
    void ShowWinner(const ArenaDuel& duel, const WarriorModel* teamA, const WarriorModel* teamB, int round) const;

    Label numWinA{this, "numWinA"};
    Label numWinB{this, "numWinB"};
    Node winnerPanel{this, "winnerPanel"};
    Image winnerLeader{this, "winnerLeader"};
    Label winnerName{this, "winnerName"};
    Node resultActivatedMorale{this, "resultActivatedMorale"};
    Label resultMoraleBonusHP{this, "resultMoraleBonusHP"};
    Label resultMoraleBonusATK{this, "resultMoraleBonusATK"};
    Node groupMyMorale{this, "groupMyMorale"};
    Node objActivated{this, "objActivated"};
    Label myMoraleBonusHP{this, "myMoraleBonusHP"};
    Label myMoraleBonusATK{this, "myMoraleBonusATK"};
};

} // namespace velmor
