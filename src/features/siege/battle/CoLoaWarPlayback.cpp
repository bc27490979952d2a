/*
 * Takes the server's steps into the siege map and plays each in two halves: the moves that have
 * just ended and those now under way. SyncMap clones the cells, then chooses between a replay and
 * a plain redraw. In a replay, PlayLastMove brings figures to their new cells first, and
 * PlayNextMove then starts the walks and attacks that fill the time until the next step. Moves
 * leave their tables as they end, and two polling routines lower the waiting flags once the tables
 * are empty, which lets SyncMap take another step. Protect auras are matched to figures only when
 * the last moves are over.
 */
#include "app/GameFlow.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "state/PlayerSession.h"
#include "state/models/siege/CLMoveInfo.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarSessions.h"

#include <algorithm>

// The replay of the server's steps on the siege map.

namespace velmor {

namespace {

using Status = CLMoveInfo::Status;

constexpr float WinnerWalkSeconds = 0.5f;
constexpr float ScoreSeconds = 0.25f;
// Walks end this much before the next step is due, so the figure is in place when the step
// arrives.
constexpr float ArriveEarlySeconds = 0.15f;
// Taken off the walk of an attacker, to leave room for the blow before the next step.
constexpr float AttackSeconds = 0.75f;
// How long an attack's move stays open after the blow begins. It must fit into AttackSeconds, or
// the move would run on towards the next step.
constexpr float HitSeconds = 0.35f;
constexpr int HitPlays = 2;

// The upper bound is exclusive: with 57 cells the last valid id is 56.
bool OnMap(int cellId)
{
    return cellId >= 0 && cellId < ColoaCellModel::CellCount;
}

/// The moves that the map can show: a move from or to a cell that it lacks is dropped.
CoLoaWarBattleUI::MoveTable CopyMoves(const Ref<CLMoves>& moves)
{
    CoLoaWarBattleUI::MoveTable table;
    // A message may carry no table at all, which counts as no moves.
    if (!moves)
        return table;
    for (const auto& [id, move] : *moves)
        if (move && OnMap(move->AttCell()) && OnMap(move->DefCell()))
            table[id] = {move->AttCell(), move->DefCell(), move->At(2)};
    return table;
}

} // namespace

// The order matters because a move takes the figure from its source cell and puts it on its
// target. With 4 to 5 and 5 to 6 in one step, 5 to 6 must play first; otherwise the figure
// arriving on 5 would replace the one about to leave.
std::vector<int> CoLoaWarBattleUI::SortedMoveIds(const MoveTable& table)
{
    std::vector<int> ids;
    for (const auto& [id, move] : table)
        ids.push_back(id);
    // Lower-bound moves first; in each direction, the one furthest along goes first.
    const auto rank = [&table](int id) {
        // Pairs compare by direction, then by place. Moves 9 to 8, 5 to 4, 3 to 4 and 7 to 8 rank
        // as (0, 9), (0, 5), (1, -3) and (1, -7), so they play as 5 to 4, 9 to 8, 7 to 8, 3 to 4.
        const Move& move = table.at(id);
        const bool down = move.to < move.from;
        return std::pair{down ? 0 : 1, down ? move.from : -move.from};
    };
    std::ranges::stable_sort(ids, [&rank](int a, int b) { return rank(a) < rank(b); });
    return ids;
}

const ColoaCellModel* CoLoaWarBattleUI::CellData(int id) const
{
    // Null means either an id off the map or a cell that the model lacked at this step, so callers
    // must test the result. The pointer is borrowed and must not be kept past the next SyncMap,
    // which refills the array.
    return OnMap(id) ? _battleCellsData.at(static_cast<size_t>(id)).Get() : nullptr;
}

bool CoLoaWarBattleUI::IsHostileSide(int owner) const
{
    // Compares with the one opposing side rather than with "not mine", so a cell whose owner is
    // neither side is not hostile and its figure gets the blue states.
    return owner == static_cast<int>(playerIsDef ? CoLoaSide::Attacker : CoLoaSide::Defender);
}

bool CoLoaWarBattleUI::IsHostile(const ColoaCellModel& cell) const
{
    return IsHostileSide(static_cast<int>(cell.Owner()));
}

Vector2 CoLoaWarBattleUI::CellCenter(int id) const
{
    // Gives the offset from the centre of figureLayer, where figures and effects are placed. A
    // cell centred at (500, 300) on the screen under a layer centred at (400, 300) yields (100,
    // 0).
    return Cell(id).GetNode().ScreenRect().Center() - figureLayer.ScreenRect().Center();
}

CoLoaBattlePlayer& CoLoaWarBattleUI::NewFigure()
{
    CoLoaBattlePlayer& figure = battlePlayer.Get(figureLayer);
    figure.OnTap().Set(Owned([this, &figure] { CastItemOnPlayer(figure); }));
    // A figure that came back through RemoveDeadPlayer still carries its old id, which must not
    // pass to the next user.
    figure.PlayerId = 0;
    return figure;
}

void CoLoaWarBattleUI::DetachEffects(CoLoaBattlePlayer& player)
{
    if (const auto mark = activeSelectedPlayers.find(&player); mark != activeSelectedPlayers.end()) {
        selectedEffect.Store(mark->second);
        activeSelectedPlayers.erase(mark);
    }
    if (const auto aura = activeAuraEffects.find(&player); aura != activeAuraEffects.end()) {
        defendAuraEffect.Store(aura->second);
        activeAuraEffects.erase(aura);
    }
    // Needs the figure's PlayerId, so callers must clear the id only after this call, as
    // StorePlayer does.
    std::erase(activeBuffPlayers, player.PlayerId);
    if (const auto arrows = activeArrowEffects.find(&player); arrows != activeArrowEffects.end()) {
        for (const Node& arrow : arrows->second)
            arrowEffect.Store(arrow);
        activeArrowEffects.erase(arrows);
    }
}

void CoLoaWarBattleUI::StorePlayer(CoLoaBattlePlayer& player)
{
    DetachEffects(player);
    battlePlayer.Store(player.GetNode());
    player.PlayerId = 0;
}

void CoLoaWarBattleUI::RemoveDeadPlayer(CoLoaBattlePlayer& player)
{
    const int playerId = player.PlayerId;
    DetachEffects(player);
    battlePlayer.Store(player.GetNode());
    player.PlayerId = playerId;
}

CoLoaBattlePlayer* CoLoaWarBattleUI::FigureOf(int playerId) const
{
    // Searches the clones of the step on show, so the answer fits what is drawn. It can still be
    // null when the cell is listed but its figure is away, as during a replay.
    for (int id = 0; id < CELL_NUM; ++id)
        if (const ColoaCellModel* cell = CellData(id); cell && cell->OwnerId() == playerId && cell->HasFigure())
            return Cell(id).Player();
    return nullptr;
}

void CoLoaWarBattleUI::AnimOn(int cellId, bool walking, bool winCell)
{
    CoLoaBattlePlayer* figure = Cell(cellId).Player();
    if (!figure)
        return;
    const ColoaCellModel* cell = CellData(cellId);
    // winCell forces the blue states even on a hostile cell; a cell without data counts as blue as
    // well.
    const bool red = cell && IsHostile(*cell) && !winCell;
    figure->PlayAnimState(walking ? (red ? CoLoaBattlePlayer::RedWalk : CoLoaBattlePlayer::BlueWalk)
                                  : (red ? CoLoaBattlePlayer::RedStand : CoLoaBattlePlayer::BlueStand));
}

void CoLoaWarBattleUI::StandOn(int cellId, bool winCell)
{
    AnimOn(cellId, false, winCell);
    if (const ColoaCellModel* cell = CellData(cellId))
        Cell(cellId).Show(*cell, myPlayerName, playerIsDef);
}

void CoLoaWarBattleUI::UpdateTitle(int cellId)
{
    CoLoaBattleCell& cell = Cell(cellId);
    const ColoaCellModel* data = CellData(cellId);
    // Ready cells get no standing figure here; MoveLastCell makes a new one when a move sets out
    // from such a cell.
    if (!cell.IsReadyCell) {
        const bool hasWarriors = data && data->NumOfWarriors() > 0;
        CoLoaBattlePlayer* figure = cell.Player();
        if (hasWarriors && !figure) {
            figure = &NewFigure();
            cell.SetPlayer(figure);
        } else if (!hasWarriors && figure) {
            StorePlayer(*figure);
            cell.SetPlayer(nullptr);
            figure = nullptr;
        }
        // A figure kept on its cell stands for whoever holds the cell now, and stands at its centre.
        if (figure) {
            // data can't be null at this point: a figure is left only if the cell has warriors,
            // and that test needs data.
            figure->PlayerId = data->OwnerId();
            figure->GetNode().SetPosition(CellCenter(cellId));
        }
    }
    if (data)
        cell.Show(*data, myPlayerName, playerIsDef);
    if (cell.Player())
        StandOn(cellId);
}

void CoLoaWarBattleUI::UpdateReadyCells()
{
    // Reads the live model instead of the clones, so the ready cells stay current even while a
    // replay holds the rest of the map back.
    const auto& cellsNow = _battleData->Cells();
    for (int id = 0; id < CELL_NUM; ++id)
        if (Cell(id).IsReadyCell)
            if (const Ref<ColoaCellModel> now = cellsNow.Get(id))
                Cell(id).Show(*now, myPlayerName, playerIsDef);
}

void CoLoaWarBattleUI::UpdateTiles()
{
    for (int id = 0; id < CELL_NUM; ++id)
        UpdateTitle(id);
    hpOfCastle = _battleData->HealOfCastle();
    RefreshCastleHp();
}

void CoLoaWarBattleUI::SyncMap(bool playMove)
{
    const Ref<const CLGetMapResponse> message = PlayerSession::Current().Wars().CoLoaMoveInfo;
    const int step = message ? message->MoveStep : 0;
    // A different number counts as new, even a lower one. Step 0 or less, which includes having no
    // message, changes nothing but the ready cells and the player's position.
    const bool stepApplied = (step == playMoveStep && step >= 1) || step <= 0;
    if (!stepApplied) {
        if (waitingPlayMoveCells || waitingPlayMoveNextCells) {
            // Held back: the refresh tries again each frame, and then takes whichever step is the latest.
            UpdateReadyCells();
            return;
        }
        // Emptied first, so that a cell missing from the model reads as null instead of keeping
        // the previous step's data. Clones are stored because the model can change while the
        // replay is still drawing this step.
        _battleCellsData.fill(nullptr);
        for (const auto& [id, cell] : _battleData->Cells())
            if (OnMap(id) && cell)
                _battleCellsData.at(static_cast<size_t>(id)) = cell->Clone<ColoaCellModel>();
        _moveInfo = message;
        // Must be filled before PlayLastMove runs, which looks here to see whether a winner has to
        // set out again.
        _nextMove = CopyMoves(message->NextMoveInfo);
        nextStepAt = message->NextStepAt;
        bool replay = false;
        if (playMove) {
            // Queued before the check for a lost step, so that the clearing there drops the older
            // losses along with the new ones.
            _decHpOfCastle.insert(_decHpOfCastle.end(), message->DecHpOfCastle.begin(), message->DecHpOfCastle.end());
            if (playMoveStep > 0 && step != playMoveStep + 1)
                // A lost step is drawn as it stands; its scores are not shown.
                _decHpOfCastle.clear();
            else
                replay = (message->MoveInfo && message->MoveInfo->Count() > 0) || !_nextMove.empty();
        }
        // Set only after the comparison above, which needs the old number, and before the replay
        // starts, so that later calls see this step as applied.
        playMoveStep = step;
        if (replay) {
            _lastMove = CopyMoves(message->MoveInfo);
            // The last moves go first, since they put the figures on the cells from which the next
            // moves start.
            PlayLastMove();
            PlayNextMove();
            return;
        }
        UpdateTiles();
        UpdatePlayerPos();
        _lastMove.clear();
        // Comes after the tiles, because an aura hangs on a figure and UpdateTiles may have
        // created, stored or reassigned it.
        RefreshDefenseAuraEffects();
        PlayNextMove();
        return;
    }
    tilesVersion.Changed(_battleData->Cells().Version());
    UpdateReadyCells();
    UpdatePlayerPos();
}

void CoLoaWarBattleUI::PlayLastMove()
{
    std::set<int> updatedCells;
    for (const auto& [id, move] : _nextMove)
        updatedCells.insert({move.from, move.to});
    if (_lastMove.empty())
        return;
    // A plain winner walks to the cell it took only if no next move starts there. After a win from
    // 12 to 13 with a next move under key 13, the figure is put on 13 at once, so that its next
    // walk isn't delayed.
    std::set<int> walkers;
    for (const auto& [id, move] : _lastMove) {
        if ((move.status == static_cast<int>(Status::Won) && !_nextMove.contains(move.to)) ||
            move.status == static_cast<int>(Status::WonAndReachedCastle))
            walkers.insert(move.from);
        updatedCells.insert({move.from, move.to});
    }
    waitingPlayMoveCells = true;
    // Walks over a separate list of ids, because MoveLastCell may erase entries from the table
    // while this loop runs.
    for (const int id : SortedMoveIds(_lastMove))
        if (const auto move = _lastMove.find(id); move != _lastMove.end()) {
            // Copied for the same reason: the entry may be gone before MoveLastCell has finished
            // with its values.
            const Move played = move->second;
            MoveLastCell(id, played.from, played.to, played.status, walkers.contains(played.from));
        }
    StartRoutine(FinishedPlayLastMove(std::move(updatedCells)));
}

void CoLoaWarBattleUI::FinishLastMove(int moveId)
{
    _lastMove.erase(moveId);
}

void CoLoaWarBattleUI::MoveLastCell(int moveId, int from, int to, int atkStatus, bool playMoveToDst)
{
    // An unknown status is still finished, so that it can't keep the replay waiting.
    if (atkStatus < static_cast<int>(Status::Moved) || atkStatus > static_cast<int>(Status::Lost))
        return FinishLastMove(moveId);
    CoLoaBattleCell& cellFrom = Cell(from);
    CoLoaBattleCell& cellTo = Cell(to);
    const bool fromReady = cellFrom.IsReadyCell;
    CoLoaBattlePlayer* figure = fromReady ? &NewFigure() : cellFrom.Player();
    // The source lets go of the figure before the target takes it, so the two cells never hold the
    // same one.
    if (!fromReady)
        cellFrom.SetPlayer(nullptr);
    const ColoaCellModel* target = CellData(to);
    // The clones already show the result of the step, so the owner of the target is the player who
    // has just arrived there.
    const int ownerOfTarget = target ? target->OwnerId() : 0;
    // Clears the target for the arriving figure. The comparison with figure keeps the mover itself
    // from being sent to the pool.
    const auto removeDefender = [this, &cellTo, figure] {
        if (CoLoaBattlePlayer* defender = cellTo.Player(); defender && defender != figure)
            RemoveDeadPlayer(*defender);
        cellTo.SetPlayer(nullptr);
    };

    switch (Status{atkStatus}) {
    case Status::Moved:
    case Status::Won: {
        if (atkStatus == static_cast<int>(Status::Won))
            removeDefender();
        if (!figure) {
            // The server moved a figure that the map lacks: the cell shows what the step left there.
            UpdateTitle(to);
            return FinishLastMove(moveId);
        }
        figure->PlayerId = ownerOfTarget;
        cellTo.SetPlayer(figure);
        // The walk is left to MovePlayer, which also finishes the move; finishing it here as well
        // would end the wait while the figure is still on its way.
        if (atkStatus == static_cast<int>(Status::Won) && playMoveToDst) {
            if (target)
                cellTo.Show(*target, myPlayerName, playerIsDef);
            StartRoutine(
                MovePlayer(to, WinnerWalkSeconds, figure->GetNode().Position(), CellCenter(to), figure, moveId, false));
            return;
        }
        figure->GetNode().SetPosition(CellCenter(to));
        StandOn(to);
        if (fromReady) {
            UpdateTitle(from);
            StartRoutine(ShowPlayerAppearEffect(to));
            // An item is being aimed, so a figure that has just come onto the field must be marked
            // like those already there: 84 marks it as an enemy, 85 as an ally.
            if (isItemSelected && target && (selectedItemId == 84 || selectedItemId == 85))
                HightLightPlayerAtCell(to, selectedItemId == 84);
        }
        return FinishLastMove(moveId);
    }
    case Status::ReachedCastle:
        StartRoutine(ShowPlayerAppearEffect(to));
        ScoreOnCastle();
        if (!figure)
            return FinishLastMove(moveId);
        // The figure stands on no cell now and represents no one while it waits to be stored.
        figure->PlayerId = 0;
        StartRoutine(PlayerFinishedScoreAnim(moveId, figure));
        return;
    case Status::WonAndReachedCastle:
        removeDefender();
        if (!figure) {
            // Without a figure there is no walk to wait for, but the loss must still leave the
            // queue, or later scores would show the wrong amounts.
            ScoreOnCastle();
            return FinishLastMove(moveId);
        }
        StartRoutine(PlayerGoHomeWinKill(moveId, to, figure->GetNode().Position(), CellCenter(to), figure));
        return;
    case Status::Lost:
        if (figure)
            RemoveDeadPlayer(*figure);
        // Puts the defender back into its standing state after the fight and redraws its cell.
        StandOn(to);
        return FinishLastMove(moveId);
    default:
        return FinishLastMove(moveId);
    }
}

Routine CoLoaWarBattleUI::MovePlayer(int to, float time, Vector2 posFrom, Vector2 posTo,
                                     Weak<CoLoaBattlePlayer> playerFrom, int moveId, bool winCell)
{
    // The figure already belongs to the target cell, so the animation is addressed through that
    // cell although the figure is still at its starting point.
    AnimOn(to, true, winCell);
    for (float elapsed = 0; elapsed < time && playerFrom; elapsed += Time::Delta()) {
        playerFrom->GetNode().SetPosition(Lerp(posFrom, posTo, elapsed / time));
        co_await NextFrame();
    }
    if (playerFrom)
        playerFrom->GetNode().SetPosition(posTo);
    // Runs even if the figure went away during the walk: the cell must show the result, and the
    // move must leave the table.
    StandOn(to, winCell);
    FinishLastMove(moveId);
}

Routine CoLoaWarBattleUI::PlayerGoHomeWinKill(int moveId, int to, Vector2 posFrom, Vector2 posTo,
                                              Weak<CoLoaBattlePlayer> player)
{
    // Addressed directly rather than through AnimOn, because neither cell holds this figure while
    // it walks.
    if (player)
        player->PlayAnimState(CoLoaBattlePlayer::BlueWalk);
    for (float elapsed = 0; elapsed < WinnerWalkSeconds && player; elapsed += Time::Delta()) {
        player->GetNode().SetPosition(Lerp(posFrom, posTo, elapsed / WinnerWalkSeconds));
        co_await NextFrame();
    }
    if (player)
        player->GetNode().SetPosition(posTo);
    StartRoutine(ShowPlayerAppearEffect(to));
    // The loss is shown on arrival, not when the move starts, so it falls together with the appear
    // effect.
    ScoreOnCastle();
    co_await PlayerFinishedScoreAnim(moveId, player);
    Cell(to).SetPlayer(nullptr);
}

Routine CoLoaWarBattleUI::PlayerFinishedScoreAnim(int moveId, Weak<CoLoaBattlePlayer> player)
{
    co_await Seconds(ScoreSeconds);
    // Tested after the pause, in which the figure may have gone; the move is finished either way.
    if (player)
        StorePlayer(*player);
    FinishLastMove(moveId);
}

void CoLoaWarBattleUI::ScoreOnCastle()
{
    // With no loss queued the shown value stays as it is; FinishedPlayLastMove takes the model's
    // value when the replay ends.
    if (_decHpOfCastle.empty())
        return;
    const int lost = _decHpOfCastle.front();
    _decHpOfCastle.pop_front();
    StartRoutine(ShowLostHp(lost));
    hpOfCastle = SaturatingSub(hpOfCastle, lost);
    RefreshCastleHp();
}

Routine CoLoaWarBattleUI::FinishedPlayLastMove(std::set<int> updatedCells)
{
    while (!_lastMove.empty())
        co_await NextFrame();
    // Lowered before the auras are refreshed, as the routines started there wait for this flag.
    waitingPlayMoveCells = false;
    // Cells touched by either half of the step are skipped. Their figures may already be walking
    // on, and UpdateTitle would pull them back to the centre of their cell.
    for (int id = 0; id < CELL_NUM; ++id)
        if (!updatedCells.contains(id))
            UpdateTitle(id);
    RefreshDefenseAuraEffects();
    UpdatePlayerPos();
    // Replaces the value counted down during the replay, which settles any difference from the
    // queued losses.
    hpOfCastle = _battleData->HealOfCastle();
    RefreshCastleHp();
}

void CoLoaWarBattleUI::PlayNextMove()
{
    if (_nextMove.empty())
        return;
    waitingPlayMoveNextCells = true;
    // A copy, since a move with nothing to show may erase itself from _nextMove while the loop
    // still looks ids up.
    const MoveTable moves = _nextMove;
    for (const int id : SortedMoveIds(moves)) {
        const Move& move = moves.at(id);
        StartRoutine(MoveNextCell(id, move.from, move.to, move.status));
    }
    StartRoutine(FinishedPlayNextMove());
}

Routine CoLoaWarBattleUI::FinishedPlayNextMove()
{
    while (!_nextMove.empty())
        co_await NextFrame();
    waitingPlayMoveNextCells = false;
}

Routine CoLoaWarBattleUI::MoveNextCell(int moveId, int from, int to, int atkStatus)
{
    const bool walk = atkStatus == static_cast<int>(Status::Walking);
    const bool attack = atkStatus == static_cast<int>(Status::Attacking);
    // A walk out of a ready cell isn't drawn now; its figure appears when the move is played as a
    // last move. An attack needs both fighters on the map.
    const bool shown = (walk && !Cell(from).IsReadyCell && Cell(from).Player()) ||
                       (attack && Cell(from).Player() && Cell(to).Player());
    if (shown) {
        // The figure walks on once the move that brought it here has ended.
        const int cameFrom = from < to ? from - 1 : from + 1;
        // Assumes a steady course: a figure going from 12 to 13 came from 11, and one going from
        // 12 to 11 came from 13. The key of the earlier move is taken to be the cell it left.
        while (_lastMove.contains(cameFrom))
            co_await NextFrame();
        // Looked up only after the wait, as the earlier move may have changed who stands on the
        // cell.
        const Weak<CoLoaBattlePlayer> figure = Cell(from).Player();
        if (figure) {
            const Vector2 start = CellCenter(from);
            const Vector2 target = walk ? CellCenter(to) : Lerp(start, CellCenter(to), 0.5f);
            // The figure belongs to the source cell for the whole walk; MoveLastCell hands it over
            // when the move is played as a last move.
            AnimOn(from, true, false);
            // Measured after the wait, so a late start shortens the walk. With 10 seconds left, a
            // walk takes 9.85 seconds and an attacker's approach 9.1. At zero or below the loop is
            // skipped and the figure jumps to its target, which also avoids dividing by zero.
            const float time =
                static_cast<float>(nextStepAt - ServerNow()) - ArriveEarlySeconds - (attack ? AttackSeconds : 0.f);
            for (float elapsed = 0; elapsed < time && figure; elapsed += Time::Delta()) {
                figure->GetNode().SetPosition(Lerp(start, target, elapsed / time));
                co_await NextFrame();
            }
            if (figure)
                figure->GetNode().SetPosition(target);
            if (walk) {
                AnimOn(from, false, false);
            } else if (figure) {
                for (const int side : {from, to})
                    if (CoLoaBattlePlayer* fighter = Cell(side).Player()) {
                        const ColoaCellModel* cell = CellData(side);
                        const bool red = cell && IsHostile(*cell);
                        fighter->PlayAnimState(red ? CoLoaBattlePlayer::RedAttack : CoLoaBattlePlayer::BlueAttack);
                    }
                const CoLoaBattlePlayer* defender = Cell(to).Player();
                const Vector2 hitAt =
                    defender ? Lerp(figure->GetNode().Position(), defender->GetNode().Position(), 0.5f) : target;
                // Started without waiting for it: the effect ends in its own time, while the move
                // stays open for HitSeconds only.
                StartRoutine(ShowEffectHit(hitAt));
                co_await Seconds(HitSeconds);
            }
        }
    }
    // Reached whether or not the move was shown. An entry left here would keep
    // waitingPlayMoveNextCells up and stop SyncMap from taking further steps.
    _nextMove.erase(moveId);
}

Routine CoLoaWarBattleUI::ShowEffectHit(Vector2 position)
{
    Animator hit = hitEffect.Get(figureLayer);
    hit.SetPosition(position);
    hit.BringToFront();
    for (int play = 0; play < HitPlays; ++play) {
        hit.Play("hit");
        while (hit && hit.IsPlaying())
            co_await NextFrame();
    }
    hitEffect.Store(hit);
}

Routine CoLoaWarBattleUI::ShowPlayerAppearEffect(int cellTo)
{
    Animator appear = appearEffect.Get(figureLayer);
    appear.SetPosition(CellCenter(cellTo));
    appear.Play("appear");
    while (appear && appear.IsPlaying())
        co_await NextFrame();
    appearEffect.Store(appear);
}

Routine CoLoaWarBattleUI::ShowLostHp(int lostHp)
{
    const CoLoaCastleLostHpEffect& effect = lostHpEffect.Get();
    const Node node = effect.GetNode();
    node.BringToFront();
    effect.ShowLost(lostHp);
    // The node is tested first, so the effect isn't asked anything once its node is gone.
    while (node && effect.IsPlaying())
        co_await NextFrame();
    lostHpEffect.Store(node);
}

// Protect auras.

void CoLoaWarBattleUI::RefreshDefenseAuraEffects()
{
    const auto& buffs = _battleData->BuffProtect();
    versionBuffProtect.Changed(buffs.Version());
    for (auto aura = activeAuraEffects.begin(); aura != activeAuraEffects.end();) {
        // Goes by the id that the figure carries now, since a figure kept on its cell may have
        // passed to another player together with the previous one's aura.
        if (!buffs.Contains(aura->first->PlayerId)) {
            defendAuraEffect.Store(aura->second);
            aura = activeAuraEffects.erase(aura);
        } else {
            ++aura;
        }
    }
    activeBuffPlayers.clear();
    for (const auto& [playerId, end] : buffs) {
        activeBuffPlayers.push_back(playerId);
        // Runs for every listed buff at each refresh; a figure that already wears its aura is left
        // alone, so repeated calls don't stack effects.
        StartRoutine(WatchProtect(playerId, end));
    }
}

Routine CoLoaWarBattleUI::WatchProtect(int playerId, std::int64_t end)
{
    // During the last moves a figure may be off its cell, and FigureOf would miss it or find
    // another.
    while (waitingPlayMoveCells)
        co_await NextFrame();
    CoLoaBattlePlayer* figure = FigureOf(playerId);
    if (!figure)
        co_return;
    const auto aura = activeAuraEffects.find(figure);
    // The end is exclusive: with an end of 500, the aura is already taken off at 500, even if the
    // model still lists the buff.
    if (ServerNow() < end) {
        if (aura != activeAuraEffects.end())
            co_return;
        // Attached to the figure rather than to the map, so the aura moves along when the figure
        // walks.
        Animator effect = defendAuraEffect.Get(figure->Attachments());
        effect.SetPosition({0, 9});
        effect.Play("aura");
        activeAuraEffects[figure] = effect;
        co_return;
    }
    if (aura != activeAuraEffects.end()) {
        defendAuraEffect.Store(aura->second);
        activeAuraEffects.erase(aura);
    }
    std::erase(activeBuffPlayers, playerId);
}

Routine CoLoaWarBattleUI::RemoveExpiredProtect(int playerId)
{
    while (waitingPlayMoveCells)
        co_await NextFrame();
    // Only the aura is removed; unlike WatchProtect, this leaves activeBuffPlayers untouched.
    if (CoLoaBattlePlayer* figure = FigureOf(playerId))
        if (const auto aura = activeAuraEffects.find(figure); aura != activeAuraEffects.end()) {
            defendAuraEffect.Store(aura->second);
            activeAuraEffects.erase(aura);
        }
}

} // namespace velmor
