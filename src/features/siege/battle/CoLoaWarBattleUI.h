/*
 * Keeps two views of the siege side by side: the live session model in _battleData, and the cells
 * in _battleCellsData, cloned when a step is taken. SyncMap takes a new step from the server's
 * message and either redraws the field or replays the moves, which leave _lastMove and _nextMove
 * one by one as they end. The two waiting flags hold the next step back until those tables have
 * drained. Figures and effects come from pools, and the maps keyed by figure record which effect
 * nodes must go back when a figure does. The data source bases let this one object also answer for
 * notices, war logs and the shop.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/siege/battle/CoLoaBattleCell.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIController.h"
#include "state/models/siege/ColoaCellModel.h"
#include "ui_common/chat/ChatLine.h"
#include "ui_common/dialogs/DialogAnim.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/war/GuildBattleNotifyMsg.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"
#include "ui_common/war/LMCLogDataSource.h"
#include "ui_common/war/LMCLogText.h"
#include "ui_common/widgets/RunningReadyItemTimer.h"
#include "ui_common/widgets/RunningTimerGroup.h"

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace velmor {

class CoLoaSessionModel;
class TDCModel;
struct CLGetMapResponse;
struct CLListDuPhongResponse;

/// The screen of a running siege: the 57 cells of the field with a figure for every player, the castle, the leading
/// guilds, the player's merit and strength, the clocks, the newest log and chat lines, and the sortie, the war items
/// and the siege's windows. It replays the server's steps as they come, and closes itself when the player's room
/// changes or the siege ends.
class CoLoaWarBattleUI final : public UIController,
                               public BattleNotifyMsgDataSource,
                               public GuildWarLogsDataSource,
                               public GuildWarShopDataSource,
                               public LMCLogDataSource {
public:
    static constexpr int CELL_NUM = ColoaCellModel::CellCount;
    // Lies outside the cell ids, so it can't be mistaken for a place on the field; CellData
    // answers null for it.
    static constexpr int POS_REVIVE = -1;

    /// A move of a step: from a cell to a cell, and what it does there.
    struct Move {
        // Both ends are cell ids. CopyMoves lets in a move only when its two ends lie on the map,
        // so the replay can call Cell on them without a check.
        int from = 0;
        int to = 0;
        // A CLMoveInfo::Status held as a plain int. MoveLastCell ends a move at once when the
        // value lies below Moved or above Lost.
        int status = 0;
    };
    using MoveTable = std::map<int, Move>;

    /// The player's own state is read from the client as it is synced.
    void Show(Ref<CoLoaSessionModel> battleData, int battleId, Callback<> onClose);
    void Close();
    void OnUIRefresh() override;
    bool CoversWindow() const override { return true; }

    void ShowHelp();
    void ShowShop();
    void ShowChat();
    void ShowRank();
    void ShowLog();
    void SetupForces();
    void Go(int id);
    void UseItem(int itemId);
    void CastItemOnPlayer(CoLoaBattlePlayer& player);

    int PopBattleNotifyMsg(std::string& msg) override;
    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override;
    int TeamId() const override;
    const SyncMapPrimitive<int>& ResBoughtItems() const override;
    const SyncMapPrimitive<int>& CashBoughtItems() const override;
    const SyncMapPrimitive<int>& DelayItems() const override;
    const SyncMapPrimitive<int>& Items() const override;
    int CongHuan() const override;
    void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) override;
    Sprite LogIcon(int myGuildId, const LMCLog& logData) const override;
    std::string LogText(int myGuildId, const LMCLog& logData) const override;

    /// For tests and the bench: what the screen stands on.
    int PlayMoveStep() const { return playMoveStep; }
    // True while either half of a step is still playing; SyncMap takes no new step until both
    // flags are down.
    bool IsReplaying() const { return waitingPlayMoveCells || waitingPlayMoveNextCells; }
    int SelectedItemId() const { return selectedItemId; }
    // The id must be a cell of the field, as at() throws for others. The slots start out null, so
    // they must be filled before the first call.
    CoLoaBattleCell& Cell(int id) const { return *cells.at(static_cast<size_t>(id)); }
    int FiguresMade() const;
    // Counts the figures that wear an aura, not the running buffs: a protected player without a
    // figure on the map adds nothing.
    int AurasShown() const { return static_cast<int>(activeAuraEffects.size()); }
    /// Arrows flying at the figure on the cell now.
    int ArrowsAt(int cellId) const;
    // The value on show, which may differ from the model's during a replay: ScoreOnCastle lowers
    // it hit by hit, and the end of the replay sets it to the model's.
    int HpOfCastle() const { return hpOfCastle; }

    /// Moves toward lower ids first, each direction from the furthest along.
    static std::vector<int> SortedMoveIds(const MoveTable& table);

private:
    void OnCreate() override;
    void OnUIRemoved() override;
    void Init();

    // The screen's parts, each redrawn when its version moves.
    bool RefreshTimer(bool init);
    void RefreshCountDownStart();
    void UpdatePlayerPos();
    void RefreshPlayerInfo();
    void RefreshTopGuilds();
    void RefreshCastleHp();
    void RefreshLogLine();
    void RefreshLatestChat();
    void RefreshResources();
    void RefreshDefenseAuraEffects();
    // Decides once, after the last moves have played, whether the player's aura goes on or comes
    // off. It doesn't stay until the end time, so a later call has to take an expired aura away.
    Routine WatchProtect(int playerId, std::int64_t end);
    // Doesn't look at the clock: it removes the aura of whichever player it is given, so the
    // caller must know that the protection is over.
    Routine RemoveExpiredProtect(int playerId);

    // Cells and figures.
    const ColoaCellModel* CellData(int id) const;
    // The answer is relative to playerIsDef, so that flag must be set before figures are coloured.
    bool IsHostile(const ColoaCellModel& cell) const;
    bool IsHostileSide(int owner) const;
    Vector2 CellCenter(int id) const;
    void UpdateTitle(int cellId);
    void UpdateReadyCells();
    void StandOn(int cellId, bool winCell = false);
    void AnimOn(int cellId, bool walking, bool winCell);
    CoLoaBattlePlayer& NewFigure();
    void StorePlayer(CoLoaBattlePlayer& player);
    // Differs from StorePlayer in that the pooled figure keeps its PlayerId, which NewFigure
    // clears when the figure is used again.
    void RemoveDeadPlayer(CoLoaBattlePlayer& player);
    void DetachEffects(CoLoaBattlePlayer& player);
    CoLoaBattlePlayer* FigureOf(int playerId) const;

    // The replay of a step.
    void SyncMap(bool playMove);
    void UpdateTiles();
    void PlayLastMove();
    void PlayNextMove();
    void MoveLastCell(int moveId, int from, int to, int atkStatus, bool playMoveToDst);
    // Every path through MoveLastCell must lead here, directly or by the routine it starts. A move
    // left in the table would keep FinishedPlayLastMove waiting and block later steps.
    void FinishLastMove(int moveId);
    Routine MoveNextCell(int moveId, int from, int to, int atkStatus);
    // The figure is passed as Weak because the routine runs over many frames, in which the figure
    // may go away; it has to be tested again after each wait.
    Routine MovePlayer(int to, float time, Vector2 posFrom, Vector2 posTo, Weak<CoLoaBattlePlayer> playerFrom,
                       int moveId, bool winCell);
    Routine PlayerGoHomeWinKill(int moveId, int to, Vector2 posFrom, Vector2 posTo, Weak<CoLoaBattlePlayer> player);
    Routine PlayerFinishedScoreAnim(int moveId, Weak<CoLoaBattlePlayer> player);
    void ScoreOnCastle();
    Routine ShowEffectHit(Vector2 position);
    Routine ShowPlayerAppearEffect(int cellTo);
    Routine ShowLostHp(int lostHp);
    // The set is taken by value, since the routine outlives the local set of PlayLastMove.
    Routine FinishedPlayLastMove(std::set<int> updatedCells);
    Routine FinishedPlayNextMove();

    // Sorties, items and rebirth.
    void OpenSortie(int cellId, const CLListDuPhongResponse& reply);
    void RefreshWaitingReborn();
    void RefreshUsableItems();
    bool CheckCanUseItem(int itemId) const;
    bool CheckCanUseReadyItem(int itemId) const;
    void SelectItem(int itemId);
    void CancelUseItem();
    void HighLightAllies();
    void HighLightEnemies();
    void HightLightPlayerAtCell(int cellId, bool enemy);
    void HideHighLightPlayers();
    void RefreshReadyTimers();
    Routine ShowArrowEffect(Weak<CoLoaBattlePlayer> player);

    const TDCModel& PlayerData() const;
    std::int64_t ServerNow() const;
    std::int64_t StartTime(int index) const;

    // Top of the screen.
    Image firstGuildIcon{this, "_1stGuildIcon"};
    Label firstGuildPoints{this, "_1stGuildPoints"};
    Image secondGuildIcon{this, "_2ndGuildIcon"};
    Label secondGuildPoints{this, "_2ndGuildPoints"};
    Label battlePoints{this, "battlePoints"};
    Label battleStrength{this, "battleStrength"};
    List<Image> defGuildIcon{this, "defGuildIcon"};
    Slider defHPBar{this, "defHPBar"};
    Label defHP{this, "defHP"};
    Label rebornTimerDef{this, "rebornTimerDef"};
    Label rebornTimerAtk{this, "rebornTimerAtk"};
    Node countdownGroup{this, "countdownGroup"};
    Label startingCountdown{this, "startingCountdown"};
    Node rebornGroupDef{this, "rebornGroupDef"};
    Node rebornGroupAtk{this, "rebornGroupAtk"};
    Label remainingTime{this, "remainingTime"};
    Label cash{this, "cash"};
    Label turn{this, "turn"};
    Label gold{this, "gold"};
    Label food{this, "food"};
    Node latestChatLine{this, "latestChatLine"};
    Child<ChatLine> latestChat{this, "latestChat"};
    Node logGroup{this, "logGroup"};
    Child<LMCLogText> battleLog{this, "battleLog"};
    Child<GuildBattleNotifyMsg> notifyMsg{this, "notifyMsg"};
    Node objBtnSetupTeamDef{this, "objBtnSetupTeamDef"};
    Node objBtnSetupTeamAtk{this, "objBtnSetupTeamAtk"};
    Node objHintMoveStartDef{this, "objHintMoveStartDef"};
    Node objHintMoveStartAtk{this, "objHintMoveStartAtk"};
    Node figureLayer{this, "figureLayer"};
    Node castleSpot{this, "castleSpot"};
    List<CoLoaBattleCell> cellList{this, "cells"};

    // Items.
    Node objSelectedItem{this, "objSelectedItem"};
    Child<InventoryItemCell> itemNhanSam{this, "itemNhanSam"};
    Child<InventoryItemCell> itemCoVu{this, "itemCoVu"};
    Image itemXaTien{this, "itemXaTien"};
    Image itemBaoHo{this, "itemBaoHo"};
    Button btnNhanSam{this, "btnNhanSam"};
    Button btnCoVu{this, "btnCoVu"};
    Button objItemXaTien{this, "objItemXaTien"};
    Button objItemBaoHo{this, "objItemBaoHo"};
    List<RunningTimerGroup> itemTimers{this, "itemTimers"};
    List<RunningReadyItemTimer> itemReadyTimers{this, "itemReadyTimers"};

    Button buttonHelp{this, "buttonHelp", &CoLoaWarBattleUI::ShowHelp};
    Button buttonShop{this, "buttonShop", &CoLoaWarBattleUI::ShowShop};
    Button buttonChat{this, "buttonChat", &CoLoaWarBattleUI::ShowChat};
    Button buttonRank{this, "buttonRank", &CoLoaWarBattleUI::ShowRank};
    Button buttonLog{this, "buttonLog", &CoLoaWarBattleUI::ShowLog};
    List<Button> buttonsSetupForces{this, "buttonsSetupForces"};
    Button buttonClose{this, "buttonClose", &CoLoaWarBattleUI::Close};

    // The pools hand the same nodes out again, so whatever hangs on a figure must be detached
    // before the figure is stored.
    ObjectPool<CoLoaBattlePlayer> battlePlayer{this, "battlePlayer"};
    ObjectPool<CoLoaCastleLostHpEffect> lostHpEffect{this, "lostHpEffect"};
    ObjectPool<Animator> appearEffect{this, "appearEffect"};
    ObjectPool<Animator> hitEffect{this, "hitEffect"};
    ObjectPool<Animator> arrowEffect{this, "arrowEffect"};
    ObjectPool<Animator> defendAuraEffect{this, "defendAuraEffect"};
    ObjectPool<Animator> selectedEffect{this, "selectedEffect"};

    Child<DialogAnim> dialogAnim{this};

    Ref<CoLoaSessionModel> _battleData;
    int _battleId = 0;
    std::array<CoLoaBattleCell*, CELL_NUM> cells{};
    /// The cells as the step on show left them; the model may already hold a newer one.
    std::array<Ref<ColoaCellModel>, CELL_NUM> _battleCellsData;
    Ref<const CLGetMapResponse> _moveInfo;
    // Doubles as the record of progress: an entry is erased when its move has ended. The replay
    // also looks keys up as the cell that a move leaves, so they must not be renumbered.
    MoveTable _lastMove;
    MoveTable _nextMove;
    // Server time by which the next moves must be drawn; MoveNextCell derives the length of its
    // walks from it.
    int nextStepAt = 0;
    // Losses waiting to be shown, one for each score on the castle, taken from the front in the
    // order in which the scores play.
    std::deque<int> _decHpOfCastle;
    int hpOfCastle = 0;

    ChangeWatch tilesVersion;
    ChangeWatch logsVersion;
    ChangeWatch chatVersion;
    ChangeWatch delayItemVersion;
    ChangeWatch inventoryVersion;
    ChangeWatch playerVersion;
    ChangeWatch topVersion;
    ChangeWatch versionGame;
    ChangeWatch versionBuffProtect;
    // The step on show, 0 before the first. With 5 on show, step 6 can be replayed, while step 8
    // is drawn as it stands; from 0, whichever step comes first can be replayed.
    int playMoveStep = 0;

    bool initialized = false;
    bool playerIsDef = false;
    bool isCountDownStart = false;
    bool isRunningBattle = false;
    bool isWaitingReborn = false;
    // Raised by PlayLastMove and lowered by FinishedPlayLastMove. The aura routines wait for it
    // too, because figures change cells in between.
    bool waitingPlayMoveCells = false;
    bool waitingPlayMoveNextCells = false;
    bool isItemSelected = false;
    int selectedItemId = 0;
    int currentPlayerPos = POS_REVIVE;
    std::string myPlayerName;
    std::int64_t preSec = -1;
    double nextRefreshDataTime = 0;

    // The keys in these maps are raw pointers to pooled figures. An entry left behind would pass
    // its effect on to the next player who gets that figure, so DetachEffects runs before a figure
    // is stored.
    std::map<CoLoaBattlePlayer*, Node> activeSelectedPlayers;
    std::map<CoLoaBattlePlayer*, Node> activeAuraEffects;
    std::map<CoLoaBattlePlayer*, std::vector<Node>> activeArrowEffects;
    // Holds player ids rather than figures, so a protected player is listed even with no figure on
    // the map.
    std::vector<int> activeBuffPlayers;
};

} // namespace velmor
