/*
 * Puts the siege map's data into its widgets: a cell passes its current warrior to the figure it
 * holds, and the figure sets its name, colour and facing from that. The cell keeps a weak link to
 * its figure, so a place may stand without one. Ready cells show a count instead, and the castle's
 * loss effect is drawn apart from both.
 */
#include "features/siege/battle/CoLoaBattleCell.h"

#include "base/Format.h"
#include "engine/widgets/RichText.h"
#include "state/models/siege/ColoaCellModel.h"
#include "ui_common/text/Palette.h"

#include <cmath>

namespace velmor {

VELMOR_CONTROLLER(CoLoaBattlePlayer);
VELMOR_CONTROLLER(CoLoaBattleCell);
VELMOR_CONTROLLER(CoLoaCastleLostHpEffect);

void CoLoaBattlePlayer::ShowPlayer(std::string_view name, bool isAttacker, bool isMyPlayer, bool playerIsDef)
{
    objArrowMyPlayer.SetActive(isMyPlayer);
    // A name is another player's words: shown as typed.
    playerName.SetText(RichText::Escape(name));
    // The viewer attacks when playerIsDef is false, so an attacking figure gives true != false, an
    // ally; with a defending viewer it gives true != true, an enemy.
    const bool sameSide = isAttacker != playerIsDef;
    playerName.SetColor(isMyPlayer ? TextColor::SiegeOwnFigure
                        : sameSide ? TextColor::SiegeAllyFigure
                                   : TextColor::SiegeEnemyFigure);
    IsAttacker = isAttacker;
    transDir.SetScale({isAttacker ? 1.f : -1.f, 1.f});
}

void CoLoaBattlePlayer::PlayAnimState(std::string_view animState) const
{
    animPlayer.Play(animState);
}

void CoLoaBattleCell::Show(const ColoaCellModel& cellInfo, std::string_view myPlayerId, bool playerIsDef) const
{
    if (IsReadyCell) {
        if (numPlayers)
            numPlayers->SetText(Format("{0}", cellInfo.NumOfWarriors() > 0 ? cellInfo.NumOfWarriors() : 0));
        return;
    }
    if (CoLoaBattlePlayer* figure = Player(); figure && cellInfo.NumOfWarriors() > 0)
        figure->ShowPlayer(cellInfo.CurWarrior(), cellInfo.Owner() == CoLoaSide::Attacker,
                           cellInfo.HasFigureOf(myPlayerId), playerIsDef);
}

void CoLoaCastleLostHpEffect::ShowLost(int lostHp) const
{
    hp.SetText(Format("-{0}", lostHp));
    anim.Play("lost");
}

} // namespace velmor
