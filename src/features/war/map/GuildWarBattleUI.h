/*
 * Declares the dialog that draws the war map and takes the player's taps on it, and that also acts
 * as data source for the windows opened over it. Those windows see only the three narrow
 * interfaces it inherits, so none of them needs the full war source. What covers the whole map,
 * the ground, the holders' tints and the garrison numbers, sits in two tile fields, while the 91
 * cell objects carry the parts that differ from place to place. The versions and watches kept
 * beside them record what was last drawn, so they must move together with the drawing.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "engine/widgets/TileField.h"
#include "features/war/OpenWarPanels.h"
#include "features/war/map/GuildWarMapCell.h"
#include "framework/ui/ChangeWatch.h"
#include "ui_common/chat/ChatLine.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/war/BattleNotifyMsgDataSource.h"
#include "ui_common/war/GuildBattleNotifyMsg.h"
#include "ui_common/war/GuildWarLogsDataSource.h"
#include "ui_common/war/GuildWarShopDataSource.h"
#include "ui_common/war/LMCLogText.h"
#include "ui_common/widgets/RunningTimerGroup.h"

#include <array>
#include <cstdint>
#include <set>
#include <vector>

namespace velmor {

// Only declared here, because this header names them through references, a pointer and Ref. A
// source file that uses their members has to include their own headers.
class GuildWarBattleDataSource;
class GuildWarMapModel;
class GuildWarMapTileModel;

/// The tile map on which both wars are fought: 13 by 7 cells, the two camps, the player's figure and the war's
/// figures around it. It knows the war only through its data source, and redraws only what the versions say moved.
class GuildWarBattleUI final : public DialogController,
                               public GuildWarShopDataSource,
                               public GuildWarLogsDataSource,
                               public BattleNotifyMsgDataSource {
public:
    /// The war items, in the order of their buttons.
    enum Item { NhanSam = 65, ThanHanh = 66, ChatDoc = 67, DongHo = 68 };

    /// `mapData` and `source` must outlive the screen; `onClose` is to leave the war.
    void Show(Ref<GuildWarMapModel> mapData, GuildWarBattleDataSource& source, int roomId, Callback<> onClose);
    void OnUIRefresh() override;
    bool CoversWindow() const override { return true; }

    void UseItem(int itemId);
    void ShowShop();
    void ShowRank();
    void ShowLog();
    void ShowChat();
    void ShowHelp();
    void ShowSetupForces();
    void ShowBase(bool teamA);
    /// A tap on the map at that point of it.
    void TapMap(Vector2 point);

    // The windows that the map opens read the war through these, which forward to its data source.
    const SyncMapPrimitive<int>& ResBoughtItems() const override;
    // Returned by reference like its neighbours, so a window reads the live map and not a
    // snapshot. It must not hold the reference longer than the war's data source lives.
    const SyncMapPrimitive<int>& CashBoughtItems() const override;
    const SyncMapPrimitive<int>& DelayItems() const override;
    const SyncMapPrimitive<int>& Items() const override;
    int CongHuan() const override;
    void BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse) override;
    void PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse) override;
    int TeamId() const override;
    // The text comes back through `msg`, separate from the returned number, so the caller supplies
    // the string to be filled.
    int PopBattleNotifyMsg(std::string& msg) override;

    bool PlayerIsTeamA() const { return playerIsTeamA; }
    bool IsPlayerSelected() const { return isPlayerSelected; }
    int SelectedItemId() const { return selectedItemId; }
    // The screen's own set and not a copy: a caller that wants to compare before and after a
    // change must copy it first.
    const std::set<int>& HighlightedCells() const { return castSkillCells; }
    /// Where the figure stands on the map now, gliding or not.
    Vector2 FigurePosition() const;
    // Ids run from 0 to 90, 13 times 7 cells. The reference points into the `cells` vector, so it
    // does not survive a rebuild of that vector.
    const GuildWarMapCell& Cell(int cellId) const;
    /// Every cell's terrain and holder's tint.
    const TileField& Ground() const { return ground; }
    const TileField& Garrisons() const { return garrisons; }

private:
    void OnCreate() override;
    void Init();
    void CloseMap();
    void OnMapClick();

    void RefreshTiles();
    void RefreshTile(int cellId);
    void RefreshMissionMark(int cellId);
    void RefreshLog();
    void RefreshPlayerInfo();
    void RefreshTimer(bool init);
    void RefreshWaiting();
    void RefreshCountDownStart();
    void RefreshUsableItems();
    void UpdatePlayerPos();
    void UpdateLatestChat();
    void RefreshGame();
    void Glide();

    void SelectPlayer();
    bool CanMoveToCell(int cellId) const;
    void MoveToCell(int cellId, bool isSkip, int costCash, Callback<> onSuccess);
    void ShowSkip(int cellId);
    void OpenTile(int cellId);
    void ShowTile(const Ref<GuildWarMapTileModel>& tile, int cellId);
    void UseAimedItem(int cellId);
    void CancelUseItem();
    bool CheckCanUseItem(int itemId);
    void SelectItem(int itemId);
    // These three build a new set on each call, so the caller may change or keep the result. As a
    // set it holds a cell once, even if it was reached from two sides.
    std::set<int> GetAllyCells() const;
    std::set<int> GetNeighbourEnemyCells() const;
    std::set<int> ItemTargets() const;
    void HighLightCells(const std::set<int>& cellIds);
    // Clearing is highlighting an empty set, so both go through one method and no second path has
    // to take rings away.
    void HideHighLightCells() { HighLightCells({}); }

    bool IsAllyCell(int cellId) const;
    bool IsEnemyCell(int cellId) const;
    bool IsOwnBase(int cellId) const;
    bool WarnIfWatching() const;
    std::int64_t ServerNow() const;

    // The top bar.
    Image winTeamIcon{this, "winTeamIcon"};
    Image loseTeamIcon{this, "loseTeamIcon"};
    Label winPoints{this, "winPoints"};
    Label losePoints{this, "losePoints"};
    Label battlePoints{this, "battlePoints"};
    Label battleStrength{this, "battleStrength"};
    Label startingCountdown{this, "startingCountdown"};
    Label remainingTime{this, "remainingTime"};
    Label waitMoveTimer{this, "waitMoveTimer"};
    Node waitPanel{this, "waitPanel"};
    Node countdownPanel{this, "countdownPanel"};
    Label cash{this, "cash"};
    Label turn{this, "turn"};
    Label gold{this, "gold"};
    Label food{this, "food"};

    // The items, in the order 65, 67, 66, 68.
    Child<InventoryItemCell> itemNhanSam{this, "itemNhanSam"};
    Child<InventoryItemCell> itemChatDoc{this, "itemChatDoc"};
    Child<InventoryItemCell> itemDongHo{this, "itemDongHo"};
    Child<InventoryItemCell> itemThanHanh{this, "itemThanHanh"};
    // The item buttons name no handler here, unlike the side buttons further down: UseItem needs
    // an item id, such as 67 for ChatDoc, which a bare member pointer does not supply.
    Button btnNhanSam{this, "btnNhanSam"};
    Button btnChatDoc{this, "btnChatDoc"};
    Button btnDongHo{this, "btnDongHo"};
    Button btnThanHanh{this, "btnThanHanh"};
    List<RunningTimerGroup> itemTimers{this, "itemTimers"};
    Node objSelectedItem{this, "objSelectedItem"};

    // The map.
    Button mapRect{this, "mapRect"};
    TileField ground{this, "ground"};
    Node cellGrid{this, "cells"};
    // The five templates are shared by the cells, which make their own part from one only when it
    // first has to show. A cell without a boss therefore never costs a boss part.
    PartTemplate specialImage{this, "specialImage"};
    PartTemplate occupiedCell{this, "occupiedCell"};
    PartTemplate bossCell{this, "bossCell"};
    PartTemplate orderMark{this, "orderMark"};
    PartTemplate targetRing{this, "targetRing"};
    TileField garrisons{this, "garrisons"};
    // A layer of its own keeps the target rings above the garrison numbers. Since a ring is then
    // not a child of its cell, the cell has to position it when showing it.
    Node ringLayer{this, "rings"};
    // Declared after the templates, the garrison field and the ring layer that cells are built
    // from. Members are destroyed in reverse order, so the cells go first; keep them below those
    // members.
    std::vector<GuildWarMapCell> cells;
    Image AIcon{this, "teamAIcon"};
    Image BIcon{this, "teamBIcon"};
    Label AMembers{this, "teamAMembers"};
    Label BMembers{this, "teamBMembers"};
    Button btnSetupTeam{this, "btnSetupTeam", &GuildWarBattleUI::ShowSetupForces};
    // ShowBase has to be told which side is meant, so these two buttons carry no handler in their
    // declaration.
    Button buttonBaseA{this, "buttonBaseA"};
    Button buttonBaseB{this, "buttonBaseB"};
    Node objCurrentPosition{this, "objCurrentPosition"};
    Node playerRoot{this, "playerRoot"};
    Node objPlayerSelected{this, "objPlayerSelected"};
    Animator playerAnimSelected{this, "playerAnimSelected"};
    Animator objAnimArrow{this, "objAnimArrow"};
    // Bound to the same part name as `objPlayerSelected`: one part, reached as a node and as an
    // animator. Renaming it in the layout means changing both.
    Animator selectPulse{this, "objPlayerSelected"};
    Animator highlightPulse{this, "highlightPulse"};
    Node arrowLeft{this, "arrowLeft"};
    Node arrowRight{this, "arrowRight"};
    Node arrowUp{this, "arrowUp"};
    Node arrowDown{this, "arrowDown"};
    Node arrowLeftTop{this, "arrowLeftTop"};
    Node arrowLeftBot{this, "arrowLeftBot"};
    Node arrowRightTop{this, "arrowRightTop"};
    Node arrowRightBot{this, "arrowRightBot"};

    // The bottom bar and the side buttons.
    Label latestLog{this, "latestLog"};
    Child<LMCLogText> battleLog{this, "battleLog"};
    Child<GuildBattleNotifyMsg> notifyMsg{this, "notifyMsg"};
    Button chatPreview{this, "chatPreview", &GuildWarBattleUI::ShowChat};
    Child<ChatLine> latestChat{this, "latestChat"};
    Button buttonShop{this, "buttonShop", &GuildWarBattleUI::ShowShop};
    Button buttonRank{this, "buttonRank", &GuildWarBattleUI::ShowRank};
    Button buttonLog{this, "buttonLog", &GuildWarBattleUI::ShowLog};
    Button buttonHelp{this, "buttonHelp", &GuildWarBattleUI::ShowHelp};
    Button buttonChat{this, "buttonChat", &GuildWarBattleUI::ShowChat};

    Ref<GuildWarMapModel> battleData;
    // Borrowed, not owned, and null until the screen has been given its source. The forwarding
    // methods above depend on it, so the windows that use them can only be opened after that.
    GuildWarBattleDataSource* dataSource = nullptr;
    int battleId = 0;

    /// Cell id to the version of its summary last drawn; 0 draws it whatever its version.
    std::array<int, 91> versionTiles{};
    std::set<int> castSkillCells;
    // Separate watches let each kind of change be noticed by itself, so that a new chat line, for
    // instance, need not bring a redraw of the tiles.
    ChangeWatch tilesVersion;
    ChangeWatch logsVersion;
    ChangeWatch delayItemVersion;
    ChangeWatch inventoryVersion;
    ChangeWatch playerVersion;
    ChangeWatch battleVersion;
    ChangeWatch chatVersion;
    ChangeWatch versionGame;
    // -1 is no cell's id and stands for a position not yet known. Check for it before using the
    // value as an index, for example into `versionTiles`.
    int currentPlayerPos = -1;
    bool playerIsTeamA = true;
    /// The server's second at the last timer redraw.
    std::int64_t preSec = 0;
    bool isWaitingMove = false;
    bool isCountDownStart = false;
    bool isRunningBattle = false;
    bool isPlayerSelected = false;
    bool isItemSelected = false;
    // 0 matches no item, since the ids start at 65.
    int selectedItemId = 0;
    float nextRefreshDataTime = 0;
    WarTopCache topCache;

    // The figure glides from where it stood to its cell.
    Vector2 glideFrom;
    Vector2 glideTo;
    float glideStart = 0;
    // Tells whether the three values above mean anything; a `glideStart` of 0 is just the default
    // and does not say that the figure is at rest.
    bool gliding = false;
};

} // namespace velmor
