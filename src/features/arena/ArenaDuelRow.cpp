/*
 * Draws one duel of the bracket: two sides, then either the result or the player's own morale
 * controls. ArenaDuelRow::Show hands each side its votes and bonuses, then takes one of two ways:
 * a decided duel goes to ShowWinner, an open one to ShowMyMorale if the player fights in it. Rows
 * may be filled again for another duel, so each pass sets the visibility of its parts anew. Round
 * numbers fall as the season goes on, which decides how the comparisons here read.
 */
#include "features/arena/ArenaDuelRow.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaDuel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/arena/WarriorModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

namespace {

constexpr Color VotedTint{0, 1, 0, 1};
constexpr Color NotVotedTint{1, 1, 1, 1};

// A bonus of zero or less gives a plain "+0%"; 15 gives "+15%" in the gain colour.
std::string BonusText(int bonus)
{
    return bonus < 1 ? std::string("+0%") : UIHelper::Colored(Format("+{0}%", bonus), TextColor::Gain);
}

std::string MoralePercent(int round)
{
    return Format("{0}%", ArenaModel::FindMoraleBonusPercentOfActiveRound(round));
}

bool IsPlayer(const WarriorModel& warrior)
{
    return warrior.UserId() == GameFlow::Instance().Client().IndexModel().UserId();
}

} // namespace

VELMOR_CONTROLLER(ArenaWarriorDuel);
VELMOR_CONTROLLER(ArenaDuelRow);

// The name and the id stand on separate lines; the id is escaped so that markup in it is shown as
// text.
std::string ArenaDisplayName(const WarriorModel& warrior)
{
    return Format("{0}\n({1})", UIHelper::FixStringName(warrior.UserName()), RichText::Escape(warrior.UserId()));
}

void ArenaWarriorDuel::Show(const WarriorModel* warrior, int vote, int bonusDMG, int bonusHP,
                            const ArenaRoundView& view, const ArenaModel& arenaData) const
{
    objContent.SetActive(warrior != nullptr);
    objNone.SetActive(warrior == nullptr);
    if (!warrior)
        return;
    warriorLeader.SetSprite(UIHelper::GetHeroIcon(warrior->WarlordId()));
    warriorName.SetText(ArenaDisplayName(*warrior));
    numVote.SetText(StringHelper::FormatNumberDecimal(vote));
    power.SetText(StringHelper::FormatNumberDecimal(warrior->Power()));
    hpBonus.SetText(BonusText(bonusHP));
    dmgBonus.SetText(BonusText(bonusDMG));
    ShowVote(*warrior, view, arenaData);
    ShowMorale(*warrior, view);
}

void ArenaWarriorDuel::ShowVote(const WarriorModel& warrior, const ArenaRoundView& view,
                                const ArenaModel& arenaData) const
{
    const int voted = arenaData.FindVotedRound(warrior.UserId());
    // A vote cast in a later round than the one shown does not count for it.
    const bool counts = voted >= 1 && voted >= view.Round;
    // A vote that counts keeps the button lit after the voting has ended; without one it goes
    // grey.
    const bool enabled = counts || !view.IsVoteTimeUp;
    btnVote.SetInteractable(enabled);
    btnVote.SetGrey(!enabled);
    imageVote.SetColor(counts ? VotedTint : NotVotedTint);
    // A vote carried over from an earlier round tints the picture but does not set this marker.
    objVoteInThisRound.SetActive(counts && voted == view.Round);
}

void ArenaWarriorDuel::ShowMorale(const WarriorModel& warrior, const ArenaRoundView& view) const
{
    const int activeRound = warrior.ActiveMoraleRound();
    // Stays hidden for a round not reached yet, where neither branch below applies.
    objMoraleEffect.SetActive(false);
    // The round shown is over: with round 3 running, round 4 is past. Only morale spent in that
    // very round is marked.
    if (view.LatestRoundId < view.Round) {
        const bool activated = activeRound == view.Round;
        objMoraleEffect.SetActive(activated);
        if (activated) {
            objMoraleActivated.SetActive(true);
            objMoraleReady.SetActive(false);
        }
    } else if (view.LatestRoundId == view.Round) {
        // Morale spent in another round hides the marker, as there is nothing left to activate
        // here.
        objMoraleEffect.SetActive(activeRound == 0 || activeRound == view.Round);
        // Another player's activation stays hidden until the round is fought.
        const bool mine = activeRound == view.Round && IsPlayer(warrior);
        objMoraleActivated.SetActive(mine);
        objMoraleReady.SetActive(!mine);
    }
}

ArenaDuelRow::ArenaDuelRow() : warriorA(this, "warriorA"), warriorB(this, "warriorB") {}

void ArenaDuelRow::Show(int row, const ArenaDuel& duel, const WarriorModel* teamA, const WarriorModel* teamB,
                        const ArenaRoundView& view, const ArenaModel& arenaData)
{
    // Kept for the button handlers, which find the duel again by this number.
    Index = row;
    warriorA->Show(teamA, duel.TeamAVote(), duel.TeamABuffDMG(), duel.TeamABuffHP(), view, arenaData);
    warriorB->Show(teamB, duel.TeamBVote(), duel.TeamBBuffDMG(), duel.TeamBBuffHP(), view, arenaData);
    btnReports.SetActive(teamA && teamB);
    // Hidden before the early return below, so that a row drawn earlier for the player's duel does
    // not keep the group.
    groupMyMorale.SetActive(false);
    const bool decided = !duel.Winner().empty();
    winnerPanel.SetActive(decided);
    numWinA.SetActive(decided);
    numWinB.SetActive(decided);
    if (decided)
        return ShowWinner(duel, teamA, teamB, view.Round);
    // Null when the player is on neither side; an absent side is skipped before its id is read.
    const WarriorModel* mine = teamA && IsPlayer(*teamA) ? teamA : teamB && IsPlayer(*teamB) ? teamB : nullptr;
    if (mine && view.Round == view.LatestRoundId &&
        (mine->ActiveMoraleRound() == 0 || mine->ActiveMoraleRound() == view.Round))
        ShowMyMorale(*mine, view);
}

void ArenaDuelRow::ShowMyMorale(const WarriorModel& mine, const ArenaRoundView& view) const
{
    groupMyMorale.SetActive(true);
    // The caller lets through only 0, not used yet, or the round shown, so either the button or
    // the activated mark appears.
    const bool ready = mine.ActiveMoraleRound() == 0;
    btnActivateMyMorale.SetActive(ready);
    objActivated.SetActive(mine.ActiveMoraleRound() == view.Round);
    myMoraleBonusHP.SetText(MoralePercent(view.Round));
    myMoraleBonusATK.SetText(MoralePercent(view.Round));
    if (ready) {
        // Activation closes together with the voting.
        btnActivateMyMorale.SetInteractable(!view.IsVoteTimeUp);
        btnActivateMyMorale.SetGrey(view.IsVoteTimeUp);
    }
}

void ArenaDuelRow::ShowWinner(const ArenaDuel& duel, const WarriorModel* teamA, const WarriorModel* teamB,
                              int round) const
{
    numWinA.SetText(std::to_string(duel.TeamAWin()));
    numWinB.SetText(std::to_string(duel.TeamBWin()));
    // A winner other than side A is taken to be side B. If that warrior is not known, the panel is
    // hidden again and only the score stays.
    const WarriorModel* winner = duel.Winner() == duel.TeamA() ? teamA : teamB;
    winnerPanel.SetActive(winner != nullptr);
    resultActivatedMorale.SetActive(false);
    if (!winner)
        return;
    winnerLeader.SetSprite(UIHelper::GetHeroIcon(winner->WarlordId()));
    winnerName.SetText(ArenaDisplayName(*winner));
    // Morale used in a different round had no part in this result and is not shown.
    const bool morale = winner->ActiveMoraleRound() == round;
    resultActivatedMorale.SetActive(morale);
    if (morale) {
        resultMoraleBonusHP.SetText(MoralePercent(round));
        resultMoraleBonusATK.SetText(MoralePercent(round));
    }
}

} // namespace velmor
