/*
 * Draws a guild war on its map and turns taps into moves, tile views and item uses. Show stores
 * the battle model and the data source, which nearly all other methods read, so it must come
 * first; Init then drops the old selection and versions and draws everything. From then on
 * OnUIRefresh polls version counters and redraws what changed, while the server's second drives
 * the timers and closes the map when the war ends. Requests go out through the data source, and
 * their replies redraw directly or leave the change to the next poll.
 */
#include "features/war/map/GuildWarBattleUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/VelmorSettings.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "features/battle/attack/OpenBattleReward.h"
#include "features/battle/forces/OpenForceSetup.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/social/chat/OpenChat.h"
#include "features/war/map/GuildWarBattleHelpUI.h"
#include "features/war/map/GuildWarMapCell.h"
#include "features/war/map/GuildWarSkipMoveUI.h"
#include "features/war/map/tiles/BattleTileBossUI.h"
#include "features/war/map/tiles/BattleTileEnemyUI.h"
#include "features/war/map/tiles/BattleTilePlayerUI.h"
#include "features/war/source/GuildWarBattleDataSource.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/social/ChatRecord.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "state/models/war/LMCLog.h"
#include "state/requests/chat/ChatService.h"
#include "state/requests/war/WarResponses.h"
#include "state/rules/battle/Forces.h"
#include "state/rules/war/WarFormulas.h"
#include "state/rules/war/WarMapGeometry.h"
#include "ui_common/GameUI.h"
#include "ui_common/chat/ChatLine.h"
#include "ui_common/chat/ChatLineContent.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/RunningTimerGroup.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(GuildWarBattleUI);

namespace {

using namespace WarMap;

constexpr int BossBig = 4;
constexpr int BossSmall = 5;
constexpr int TypeBaseA = 1;
constexpr int TypeBaseB = 2;
// Tile types from this one up get a special sprite in Init; lower ones show just their terrain.
constexpr int FirstBuiltType = 4;
constexpr int StartSoonSeconds = 300;
constexpr float GlideSeconds = 0.35f;
// Where a cell's mission mark sits: the top right corner.
constexpr Vector2 MissionOffset{20, 20};
// Turns asked for skipping a lock: 30 when the last action was a move, 50 after other actions; a
// rebirth asks none.
constexpr int SkipMoveTurns = 30;
constexpr int SkipActionTurns = 50;
constexpr int ResourceTurns = 2;
constexpr int ResourceGold = 4;

// Their cell of the own camp, on which the force set-up button stands.
constexpr int SetupCellA = 79;
constexpr int SetupCellB = 11;

bool IsBossType(int type)
{
    return type == BossBig || type == BossSmall;
}

int TileType(int cellId)
{
    // A cell missing from the table reads as type 0, which is neither a boss nor a built tile.
    const TileInfo* info = TileInfo::Find(cellId);
    return info ? info->Type : 0;
}

ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

std::string Grouped(std::int64_t value)
{
    return StringHelper::FormatNumberDecimal(value);
}

} // namespace

void GuildWarBattleUI::OnCreate()
{
    const std::pair<const Button*, int> items[] = {
        {&btnNhanSam, NhanSam}, {&btnThanHanh, ThanHanh}, {&btnChatDoc, ChatDoc}, {&btnDongHo, DongHo}};
    // Each handler takes its own copy of the id, because the array ends with this method.
    for (const auto& [button, itemId] : items)
        button->OnClick().Add(Owned([this, id = itemId] { UseItem(id); }));
    mapRect.OnClick().Add(Owned(&GuildWarBattleUI::OnMapClick));
    const GuildWarCellParts parts{specialImage, occupiedCell, bossCell, orderMark, targetRing, garrisons, ringLayer};
    // A cell's id is the number of sized children before it, so the grid's order in the layout has
    // to match the tile ids.
    for (const Node& place : cellGrid.Children())
        // The grid's repeater is among its children, and has no size.
        if (place.Size().x > 0)
            cells.emplace_back(parts, place, static_cast<int>(cells.size()));
    buttonBaseA.OnClick().Add(Owned([this] { ShowBase(true); }));
    buttonBaseB.OnClick().Add(Owned([this] { ShowBase(false); }));
}

void GuildWarBattleUI::Show(Ref<GuildWarMapModel> mapData, GuildWarBattleDataSource& source, int roomId,
                            Callback<> onClose)
{
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    battleData = std::move(mapData);
    dataSource = &source;
    battleId = roomId;
    // ShowRank hands this cache to the tops, so a new battle must start with an empty one.
    topCache = {};
    // Comes after dataSource is set, since the view passes itself here and answers through methods
    // that forward to that source.
    notifyMsg->SetDataSource(*this, *this);
    Init();
}

void GuildWarBattleUI::Init()
{
    // RefreshTile skips a cell only on an equal version other than zero, so zeros make it draw
    // each cell anew for this battle.
    versionTiles.fill(0);
    for (ChangeWatch* watch : {&tilesVersion, &logsVersion, &delayItemVersion, &inventoryVersion, &playerVersion,
                               &battleVersion, &chatVersion, &versionGame})
        watch->Reset();
    HideHighLightCells();
    isPlayerSelected = isItemSelected = false;
    selectedItemId = 0;
    objSelectedItem.SetActive(false);
    objPlayerSelected.SetActive(false);

    // Stops at the smaller of the map's cell count and the cells built in OnCreate, so a shorter
    // grid is not read past its end.
    for (int cellId = 0; cellId < CellCount && cellId < std::ssize(cells); ++cellId) {
        const TileInfo* info = TileInfo::Find(cellId);
        const int type = info ? info->Type : 0;
        const TerrainInfo* terrain = info ? TerrainInfo::Find(info->Terrain) : nullptr;
        // Open ground shows its terrain alone; strongholds and special cells are built on it.
        const Sprite special = type >= FirstBuiltType ? VelmorAssets::LMC_GetBattleSpecialTileSprite(type) : Sprite{};
        ground.SetGround(cellId, terrain ? VelmorAssets::GetTerrainTexture(terrain->Image) : Sprite{});
        cells.at(static_cast<std::size_t>(cellId)).ShowBuilt(special, IsBossType(type));
    }

    AIcon.SetSprite(dataSource->GetTeamAIcon(*battleData));
    BIcon.SetSprite(dataSource->GetTeamBIcon(*battleData));
    // Set before the colours, camps and tiles below, all of which depend on the side. A team that
    // is not side A counts as side B, a watcher's included.
    playerIsTeamA = dataSource->TeamId() == battleData->TeamA();
    AMembers.SetColor(playerIsTeamA ? TextColor::WarOwnSide : TextColor::WarOtherSide);
    BMembers.SetColor(playerIsTeamA ? TextColor::WarOtherSide : TextColor::WarOwnSide);

    RefreshUsableItems();
    RefreshPlayerInfo();
    // Works out isCountDownStart, which UpdatePlayerPos below reads for the idle animation and the
    // arrows.
    RefreshTimer(true);

    btnSetupTeam.SetPosition(CellCentre(playerIsTeamA ? SetupCellA : SetupCellB));
    // The figure faces the enemy's camp.
    playerRoot.SetScale({playerIsTeamA ? -1.f : 1.f, 1.f});
    // A watcher stands nowhere on the map.
    objCurrentPosition.SetActive(!dataSource->ViewOnly());
    // Recorded before UpdatePlayerPos, which would otherwise see a changed position and glide the
    // figure over from where the last battle left it.
    currentPlayerPos = dataSource->Position();
    gliding = false;
    objCurrentPosition.SetPosition(CellCentre(currentPlayerPos));
    UpdatePlayerPos();
    RefreshTiles();
    RefreshLog();
    UpdateLatestChat();
    RefreshGame();
}

void GuildWarBattleUI::CloseMap()
{
    // Makes OnUIRefresh return early from here on, so a closing map no longer polls its data.
    isRunningBattle = false;
    Close();
}

void GuildWarBattleUI::OnUIRefresh()
{
    // Before the first Show there is no data source, and after the war's end there is nothing left
    // to redraw.
    if (!isRunningBattle || !dataSource)
        return;
    // The times are the server's, so the timers turn with its second.
    if (ServerNow() != preSec)
        RefreshTimer(false);
    // RefreshTimer may just have ended the war and closed the map, so the flag is read a second
    // time.
    if (!isRunningBattle)
        return;
    if (tilesVersion.Changed(battleData->Tiles().Version())) {
        RefreshTiles();
        // Targets depend on who holds a cell and with how many forces, so an aimed item's
        // highlights are worked out again with the tiles.
        if (!isCountDownStart && isItemSelected)
            HighLightCells(ItemTargets());
    }
    if (logsVersion.Changed(battleData->Logs().Version()))
        RefreshLog();
    // Asked outside the condition, so that a changed inventory cannot short-circuit the call and
    // leave this watch behind. The player's version below is handled the same way.
    const bool delays = delayItemVersion.Changed(dataSource->DelayItems().Version());
    if (inventoryVersion.Changed(dataSource->Items().Version()) || delays)
        RefreshUsableItems();
    // UpdatePlayerPos compares and stores the position itself; storing it here would suppress the
    // glide.
    if (dataSource->Position() != currentPlayerPos)
        UpdatePlayerPos();
    const bool player = playerVersion.Changed(dataSource->Version());
    if (battleVersion.Changed(battleData->Version()) || player)
        RefreshPlayerInfo();
    if (chatVersion.Changed(PlayerSession::Current().Chat().ChatRevision()))
        UpdateLatestChat();
    // The time limit redraws the resources even while the model's version stands still.
    if (versionGame.Changed(Client().GameModel().Version()) || Time::Now() > nextRefreshDataTime)
        RefreshGame();
    // Kept last, so a glide begun earlier in this frame also takes its first step in it.
    if (gliding)
        Glide();
}

void GuildWarBattleUI::RefreshTiles()
{
    // The result is dropped: the call is there to record the version, so a refresh started
    // elsewhere is not repeated by the next poll. The other refresh methods begin likewise.
    tilesVersion.Changed(battleData->Tiles().Version());
    for (int cellId = 0; cellId < CellCount && cellId < std::ssize(cells); ++cellId)
        RefreshTile(cellId);
}

void GuildWarBattleUI::RefreshTile(int cellId)
{
    const GuildWarMapTileBrief& tile = battleData->Tile(cellId);
    // Version 0 never counts as drawn, so such a tile is redrawn on every call; any other tile
    // waits for its version to move.
    if (tile.Version() != 0 && tile.Version() == versionTiles[static_cast<size_t>(cellId)])
        return;
    versionTiles[static_cast<size_t>(cellId)] = tile.Version();
    GuildWarMapCell& cell = cells.at(static_cast<std::size_t>(cellId));
    // The two camps' head counts appear in the labels of the sides, not on the map.
    if (cellId == TileBaseA)
        AMembers.SetText(std::to_string(tile.NumOfForces()));
    if (cellId == TileBaseB)
        BMembers.SetText(std::to_string(tile.NumOfForces()));
    const int type = TileType(cellId);
    // A boss cell shows when its boss returns and an open cell shows its holder, while a plain
    // camp cell takes neither branch and gets just its mission mark.
    if (IsBossType(type)) {
        cell.Boss().ShowBoss(tile.BossReturnAt());
    } else if (!IsCellBase(cellId)) {
        const WarSide owner = tile.Owner();
        const bool held = owner == WarSide::A || owner == WarSide::B;
        // Means something only for a held tile. On a neutral one a side B player gets true, as
        // both comparisons are false, which is why held is tested first below.
        const bool ours = (owner == WarSide::A) == playerIsTeamA;
        const CellHolder holder = !held ? CellHolder::Nobody : ours ? CellHolder::Ally : CellHolder::Enemy;
        cell.ShowHolder(holder, tile.NumOfForces());
        // The field's looks are in the holders' order.
        ground.SetLook(cellId, static_cast<int>(holder));
        // This count is for forces on ground that neither side holds; on a held tile ShowHolder
        // has already been given the number.
        cell.ShowGarrison(held ? 0 : tile.NumOfForces());
    }
    RefreshMissionMark(cellId);
}

void GuildWarBattleUI::RefreshMissionMark(int cellId)
{
    const GuildWarMapTileBrief& tile = battleData->Tile(cellId);
    // Each side has its own mission on a tile, and only the player's own is marked.
    cells.at(static_cast<std::size_t>(cellId)).ShowMission(playerIsTeamA ? tile.MissionA() : tile.MissionB());
}

void GuildWarBattleUI::RefreshLog()
{
    logsVersion.Changed(battleData->Logs().Version());
    const auto& logs = battleData->Logs();
    // Searches for the highest id without relying on the map's order: of 7, 12 and 9 it keeps 12.
    // With no logs it stays null and the placeholder is shown.
    const LMCLog* newest = nullptr;
    for (const auto& [id, log] : logs)
        if (!newest || log->Id() > newest->Id())
            newest = &*log;
    battleLog->SetActive(newest != nullptr);
    latestLog.SetActive(newest == nullptr);
    if (newest)
        battleLog->Show(*newest, dataSource->TeamId(), AllianceWarLogWording::Instance());
}

void GuildWarBattleUI::RefreshPlayerInfo()
{
    playerVersion.Changed(dataSource->Version());
    battleVersion.Changed(battleData->Version());
    battlePoints.SetText(Format("{0}/{1}", Grouped(dataSource->CongHuan()), Grouped(dataSource->PeakCongHuan())));
    // Each side has its own limit on strength; one below zero is shown as 0.
    const int cap = playerIsTeamA ? battleData->TeamAStrongMax() : battleData->TeamBStrongMax();
    battleStrength.SetText(Format("{0}/{1}", Grouped(dataSource->Strong()), Grouped(std::max(cap, 0))));
    // Side B leads a tie.
    const bool aLeads = battleData->TeamAPoints() > battleData->TeamBPoints();
    const Sprite iconA = dataSource->GetTeamAIcon(*battleData);
    const Sprite iconB = dataSource->GetTeamBIcon(*battleData);
    winTeamIcon.SetSprite(aLeads ? iconA : iconB);
    loseTeamIcon.SetSprite(aLeads ? iconB : iconA);
    // A score below zero reads as none, as in the tops.
    const int pointsA = std::max(battleData->TeamAPoints(), 0);
    const int pointsB = std::max(battleData->TeamBPoints(), 0);
    winPoints.SetText(Grouped(aLeads ? pointsA : pointsB));
    losePoints.SetText(Grouped(aLeads ? pointsB : pointsA));
}

void GuildWarBattleUI::RefreshTimer(bool init)
{
    // Remembered so that OnUIRefresh comes back only when the server's second has changed, and
    // used below so the time left fits that same second.
    preSec = ServerNow();
    const std::int64_t left = SaturatingSub(battleData->StopAt(), preSec);
    // The stop second itself is already over: with a stop at 500, the war runs at 499 and the map
    // closes at 500.
    isRunningBattle = left > 0;
    remainingTime.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(std::max<std::int64_t>(left, 0))));
    RefreshWaiting();
    // Once the countdown has run out it is not looked at again until the next Init.
    if (init || isCountDownStart)
        RefreshCountDownStart();
    for (int i = 0; i < itemTimers.Count(); ++i)
        if (itemTimers[i].RunningTimer())
            itemTimers[i].RefreshTimer();
    if (!isRunningBattle)
        CloseMap();
}

void GuildWarBattleUI::RefreshWaiting()
{
    const std::int64_t wait = SaturatingSub(dataSource->LockTo(), ServerNow());
    // Zero still counts as waiting, in line with TapMap, which moves at once only when the lock
    // lies before the present second.
    const bool waiting = wait >= 0;
    // The exchange stores the new state and yields the old one, so the panel is switched only on a
    // change and not every second.
    if (std::exchange(isWaitingMove, waiting) != waiting)
        waitPanel.SetActive(waiting);
    if (waiting)
        waitMoveTimer.SetText(UIHelper::RunningTimer3(UIHelper::HeldForClock(wait)));
}

void GuildWarBattleUI::RefreshCountDownStart()
{
    const std::int64_t left = SaturatingSub(battleData->StartAt(), ServerNow());
    const bool counting = left >= 0;
    // Read before the flag is overwritten, so it is true just in the call where a running
    // countdown ends.
    const bool ended = isCountDownStart && !counting;
    // Must be stored before UpdatePlayerPos runs below, which would otherwise keep the figure
    // still and the arrows hidden.
    isCountDownStart = counting;
    if (!counting) {
        countdownPanel.SetActive(false);
        if (ended)
            UpdatePlayerPos();
        return;
    }
    startingCountdown.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(left)));
    // At 300 seconds left the colour already turns; at 301 it is still the calmer one.
    startingCountdown.SetColor(left <= StartSoonSeconds ? TextColor::WarStartSoon : TextColor::WarStartLater);
}

void GuildWarBattleUI::UpdatePlayerPos()
{
    const int position = dataSource->Position();
    if (position != currentPlayerPos) {
        // Starts from where the figure is drawn now, not from its old cell, so a move made during
        // a glide goes on without a jump.
        glideFrom = objCurrentPosition.Position();
        glideTo = CellCentre(position);
        glideStart = static_cast<float>(Time::Now());
        gliding = true;
    }
    currentPlayerPos = position;
    // Watching hides the arrows but leaves the idle animation to the countdown alone.
    const bool watching = dataSource->ViewOnly();
    // The figure stands still until the war begins.
    if (isCountDownStart)
        playerAnimSelected.Stop();
    else if (!playerAnimSelected.IsPlaying())
        playerAnimSelected.Play("idle");
    const bool showArrows = !isCountDownStart && !watching;
    objAnimArrow.SetActive(showArrows);
    if (!showArrows)
        return;
    objAnimArrow.Play("pulse");
    // The diagonal steps are written for rows of 13 cells: -14 is one row up and one cell left, 12
    // one row down and one cell left. They have to change together with Columns.
    const std::pair<const Node*, int> arrows[] = {{&arrowLeft, -1},      {&arrowRight, 1},     {&arrowUp, -Columns},
                                                  {&arrowDown, Columns}, {&arrowLeftTop, -14}, {&arrowLeftBot, 12},
                                                  {&arrowRightTop, -12}, {&arrowRightBot, 14}};
    // The sum is passed on unchecked and may lie off the map, as -1 does for the left arrow on
    // cell 0; CanMoveTo decides.
    for (const auto& [arrow, step] : arrows)
        arrow->SetActive(CanMoveTo(position, position + step));
}

void GuildWarBattleUI::Glide()
{
    // Capped at 1, so a late frame cannot carry the figure beyond its cell. After 0.175 seconds t
    // is 0.5, and the eased share below is 0.75 of the way.
    const float t = std::min(static_cast<float>(Time::Now() - glideStart) / GlideSeconds, 1.f);
    // Eases out, so the figure settles on its cell.
    const float eased = 1 - (1 - t) * (1 - t);
    objCurrentPosition.SetPosition(Lerp(glideFrom, glideTo, eased));
    // Turns false only after the frame that has placed the figure exactly on its target.
    gliding = t < 1;
}

Vector2 GuildWarBattleUI::FigurePosition() const
{
    // The place where the figure is drawn, which during a glide lies between two cells.
    return objCurrentPosition.Position();
}

const GuildWarMapCell& GuildWarBattleUI::Cell(int cellId) const
{
    // An id with no cell, a negative one included, throws instead of reading outside the
    // container.
    return cells.at(static_cast<std::size_t>(cellId));
}

void GuildWarBattleUI::UpdateLatestChat()
{
    chatVersion.Changed(PlayerSession::Current().Chat().ChatRevision());
    const Ref<ChatRecord>& record = PlayerSession::Current().Chat().LatestChat();
    if (!record)
        return latestChat->Show({});
    const bool isPlayer = record->UserId() == Client().IndexModel().UserId();
    latestChat->Show(UIHelper::ChatLineContent(*record, false, isPlayer));
}

void GuildWarBattleUI::RefreshGame()
{
    const ClientModel& client = Client();
    // Pushed on by every call, so a redraw caused by a new version also puts off the timed one.
    nextRefreshDataTime = Time::Now() + static_cast<float>(VelmorSettings::RefreshDataRate());
    versionGame.Changed(client.GameModel().Version());
    cash.SetText(Grouped(client.GameModel().Cash()));
    gold.SetText(Grouped(client.RealGold()));
    food.SetText(Grouped(client.RealFood()));
    turn.SetText(std::to_string(client.RealTurns()));
}

void GuildWarBattleUI::RefreshUsableItems()
{
    delayItemVersion.Changed(dataSource->DelayItems().Version());
    inventoryVersion.Changed(dataSource->Items().Version());
    const std::pair<const InventoryItemCell*, const Button*> slots[] = {{itemNhanSam.Get(), &btnNhanSam},
                                                                        {itemChatDoc.Get(), &btnChatDoc},
                                                                        {itemThanHanh.Get(), &btnThanHanh},
                                                                        {itemDongHo.Get(), &btnDongHo}};
    // Must keep the order of slots above, because the loop pairs the two by index.
    const int ids[] = {NhanSam, ChatDoc, ThanHanh, DongHo};
    for (size_t i = 0; i < std::size(ids); ++i) {
        const int count = dataSource->Items().Get(ids[i]);
        slots[i].first->ShowItem(ids[i], count, false);
        // An item the player has run out of stays visible, but its button is disabled.
        slots[i].second->SetInteractable(count > 0);
    }
    for (int i = 0; i < itemTimers.Count(); ++i)
        itemTimers[i].ShowTimer(dataSource->DelayItems().Get(itemTimers[i].TimerId));
}

// Input.

void GuildWarBattleUI::OnMapClick()
{
    TapMap(mapRect.ClickPosition());
}

void GuildWarBattleUI::TapMap(Vector2 point)
{
    // Until the war starts, taps on the map do nothing at all, not even open a tile.
    if (isCountDownStart)
        return;
    const std::optional<int> tapped = CellAt(point);
    if (!tapped)
        return;
    const int cellId = *tapped;
    // An aimed item takes the tap before the own cell, the camps and moving are considered.
    if (isItemSelected)
        return UseAimedItem(cellId);
    // Tested before the camps, so that a player standing in a camp can still select the figure.
    if (cellId == dataSource->Position()) {
        if (!WarnIfWatching())
            SelectPlayer();
        return;
    }
    if (IsCellBase(cellId))
        return;
    // The same tap means two things: it opens the tile while the figure is not selected, and moves
    // there while it is.
    if (!isPlayerSelected)
        return OpenTile(cellId);
    if (!CanMoveToCell(cellId))
        return GameUI::Instance().ShowMessage(TextData::getClientText(Text::WarOutOfReach),
                                              TextData::getClientText(Text::WarMoveNeighbour));
    // With a lock up to 100, second 100 still leads to the skip dialog, and from 101 on the move
    // is sent without one.
    if (dataSource->LockTo() < ServerNow())
        return MoveToCell(cellId, false, 0, {});
    ShowSkip(cellId);
}

void GuildWarBattleUI::UseAimedItem(int cellId)
{
    // A last action of 0 is what ShowSkip treats as a rebirth. While that lock lasts ThanHanh is
    // refused, but other items go on to the target check.
    if (selectedItemId == ThanHanh && dataSource->LockTo() >= ServerNow() && dataSource->LastAction() == 0)
        return GameUI::Instance().ShowMessageTimer(TextData::getClientText(Text::WarReforming),
                                                   TextData::getClientText(Text::WarReformingWait),
                                                   dataSource->LockTo());
    // Worked out afresh from the tiles, so the tap is judged by their present holders and not by
    // the highlights last drawn.
    if (!ItemTargets().contains(cellId))
        return GameUI::Instance().ShowMessage(TextData::getClientText(Text::WarItem),
                                              TextData::getClientText(Text::WarItemTarget));
    // On failure the item stays aimed, and the player can tap another target.
    dataSource->UseItem(selectedItemId, {cellId}, Owned([this](bool success) {
                            if (success)
                                CancelUseItem();
                        }));
}

void GuildWarBattleUI::SelectPlayer()
{
    isPlayerSelected = !isPlayerSelected;
    objPlayerSelected.SetActive(isPlayerSelected);
    if (isPlayerSelected)
        selectPulse.Play("pulse");
    playerAnimSelected.SetProperty("selected", isPlayerSelected);
}

bool GuildWarBattleUI::CanMoveToCell(int cellId) const
{
    return CanMoveTo(dataSource->Position(), cellId);
}

void GuildWarBattleUI::MoveToCell(int cellId, bool isSkip, int costCash, Callback<> onSuccess)
{
    dataSource->MoveTile(battleId, cellId, isSkip, costCash, Owned([this, onSuccess](const LMCMoveResponse& reply) {
                             if (!reply.Success())
                                 return;
                             // Reads the lock again right away, where the timers would wait for
                             // the server's next second.
                             RefreshWaiting();
                             onSuccess();
                             // Without a script there was no fight to show. With one, the figure
                             // is left to OnUIRefresh, which notices the new position by itself.
                             if (!reply.Script)
                                 return UpdatePlayerPos();
                             const auto exit = [](BattleRewardUI& result) { ReleaseBattleReward(result); };
                             // The report refers back to the reward dialog, so that dialog is
                             // released by the callback handed to the report, and not before the
                             // report opens.
                             const auto report = [script = reply.Script](BattleRewardUI& result) {
                                 OpenBattleReport(false, script, false,
                                                  GameUI::Instance().Owned([&result] { ReleaseBattleReward(result); }));
                             };
                             OpenBattleReward(reply.Script, Owned(report), Owned(exit));
                         }));
}

void GuildWarBattleUI::ShowSkip(int cellId)
{
    const int lastAction = dataSource->LastAction();
    const bool reborn = lastAction == 0;
    const bool moved = lastAction == 1;
    const int amount = reborn ? 0 : moved ? SkipMoveTurns : SkipActionTurns;
    // The cash price follows the same split as the turns. For a rebirth it is 0 here, as confirm
    // works out the real sum.
    const int cashPrice = reborn ? 0 : Client().GetPrice(moved ? PriceId::SkipWarLockToMove : PriceId::SkipWarLock);
    const std::int64_t lockTo = dataSource->LockTo();
    const std::int64_t diedAt = dataSource->DiedAt();
    const std::int64_t startAt = battleData->StartAt();
    // Everything is captured by value, since the dialog may be filled after this method has
    // returned.
    auto fill = [this, cellId, reborn, amount, cashPrice, lockTo, diedAt, startAt](GuildWarSkipMoveUI& dialog) {
        auto confirm = dialog.Owned([this, &dialog, cellId, reborn, cashPrice](bool isCash) {
            // Paying without cash sends a price of 0. A rebirth is priced at the press, by how far
            // into the war the player died: a death at 900 in a war begun at 300 gives the formula
            // 600.
            const int price =
                !isCash  ? 0
                : reborn ? DataHelper::LMC_CostRebornCash(SaturatingSub(dataSource->DiedAt(), battleData->StartAt()))
                         : cashPrice;
            // The dialog closes only once the move has succeeded; after a refusal it stays open
            // for another try.
            MoveToCell(cellId, true, price, dialog.Owned([&dialog] { dialog.Close(); }));
        });
        dialog.Show(lockTo, diedAt, startAt, reborn ? ResourceGold : ResourceTurns, amount, cashPrice, confirm);
    };
    OpenDialog<GuildWarSkipMoveUI>("UI/GuildWarSkipMoveUI", Owned(fill));
}

void GuildWarBattleUI::OpenTile(int cellId)
{
    dataSource->GetTile(battleId, cellId, battleData->DataVersion(),
                        Owned([this, cellId](const GetTileResponse& reply) {
                            // A failed reply, or one without a tile, opens nothing.
                            if (reply.Success() && reply.Tile)
                                ShowTile(reply.Tile, cellId);
                        }));
}

void GuildWarBattleUI::ShowTile(const Ref<GuildWarMapTileModel>& tile, int cellId)
{
    const WarSide own = playerIsTeamA ? WarSide::A : WarSide::B;
    const Sprite iconA = dataSource->GetTeamAIcon(*battleData);
    const Sprite iconB = dataSource->GetTeamBIcon(*battleData);
    // Captured by reference in the lambdas below, because their default capture would copy the
    // whole source. The source therefore has to outlive the popups.
    GuildWarBattleDataSource& source = *dataSource;
    const int roomId = battleId;
    const bool teamA = playerIsTeamA;
    if (tile->Owner() == own)
        return OpenDialog<BattleTilePlayerUI>("UI/BattleTilePlayerUI", Owned([=, &source](BattleTilePlayerUI& popup) {
                                                  popup.Show(roomId, tile, source, teamA, iconA, iconB);
                                              }));
    // Past this point the tile is a neutral boss cell. Neutral open ground opens the enemy view as
    // well, and so does a boss cell held by the other side.
    if (tile->Owner() != WarSide::Neutral || !IsBossType(TileType(cellId)))
        return OpenDialog<BattleTileEnemyUI>("UI/BattleTileEnemyUI", Owned([=, &source](BattleTileEnemyUI& popup) {
                                                 // The flag is turned round here: this view is given
                                                 // the side opposite to the player's.
                                                 popup.Show(roomId, tile, source, !teamA, iconA, iconB);
                                             }));
    OpenDialog<BattleTileBossUI>("UI/BattleTileBossUI", Owned([=, &source](BattleTileBossUI& popup) {
                                     popup.Show(roomId, tile, source, teamA);
                                 }));
}

// The camps have their own buttons because TapMap passes over camp cells.
void GuildWarBattleUI::ShowBase(bool teamA)
{
    const int cellId = teamA ? TileBaseA : TileBaseB;
    dataSource->GetTile(battleId, cellId, battleData->DataVersion(),
                        Owned([this, cellId](const GetTileResponse& reply) {
                            if (reply.Success() && reply.Tile)
                                ShowTile(reply.Tile, cellId);
                        }));
}

void GuildWarBattleUI::UseItem(int itemId)
{
    if (WarnIfWatching())
        return;
    // An aimed item whose count has dropped to zero is put down without a message; the message is
    // for a press with nothing aimed.
    if (dataSource->Items().Get(itemId) <= 0) {
        if (isItemSelected)
            return CancelUseItem();
        return GameUI::Instance().ShowMessage(TextData::getClientText(Text::WarItem),
                                              TextData::getClientText(Text::WarItemNone));
    }
    if (isCountDownStart)
        return;
    // NhanSam needs no target, so it is sent at once with an empty set and is never aimed. While
    // another item is aimed, pressing it only puts that one down.
    if (itemId == NhanSam) {
        if (isItemSelected)
            return CancelUseItem();
        if (CheckCanUseItem(itemId))
            dataSource->UseItem(itemId, {}, Owned([this](bool success) {
                                    if (!success)
                                        return;
                                    RefreshUsableItems();
                                    RefreshPlayerInfo();
                                }));
        return CancelUseItem();
    }
    // An item already aimed may be switched or put down without the cool-down check.
    if (!isItemSelected && !CheckCanUseItem(itemId))
        return;
    // This may just as well put the item down, so the flag is read again before any cell is
    // highlighted.
    SelectItem(itemId);
    if (!isItemSelected)
        return HideHighLightCells();
    HighLightCells(ItemTargets());
}

bool GuildWarBattleUI::CheckCanUseItem(int itemId)
{
    const std::int64_t delay = dataSource->DelayItems().Get(itemId);
    // The last second of the delay still counts: with a delay up to 100, the item is refused at
    // 100 and allowed at 101.
    if (delay < ServerNow())
        return true;
    GameUI::Instance().ShowMessageTimer(TextData::getClientText(Text::WarItem),
                                        TextData::getClientText(Text::WarItemCooling), delay);
    return false;
}

void GuildWarBattleUI::SelectItem(int itemId)
{
    // Pressing the aimed item again gives 0 and puts it down; pressing another one switches
    // straight to it.
    selectedItemId = isItemSelected && selectedItemId == itemId ? 0 : itemId;
    isItemSelected = selectedItemId != 0;
    objSelectedItem.SetActive(isItemSelected);
    if (!isItemSelected)
        return;
    // ThanHanh is the remaining case, as UseItem does not let NhanSam come this far.
    const Node target = selectedItemId == DongHo    ? itemDongHo->GetNode()
                        : selectedItemId == ChatDoc ? itemChatDoc->GetNode()
                                                    : itemThanHanh->GetNode();
    objSelectedItem.SetParent(target);
    // Follows the change of parent, so that the frame takes the size of its new slot.
    objSelectedItem.FillParent();
}

void GuildWarBattleUI::CancelUseItem()
{
    selectedItemId = 0;
    isItemSelected = false;
    objSelectedItem.SetActive(false);
    HideHighLightCells();
}

std::set<int> GuildWarBattleUI::ItemTargets() const
{
    // ThanHanh is aimed at the player's own side; any other selection is aimed at enemies within
    // one move.
    return selectedItemId == ThanHanh ? GetAllyCells() : GetNeighbourEnemyCells();
}

std::set<int> GuildWarBattleUI::GetAllyCells() const
{
    std::set<int> targets;
    // The camps and the cell the player already stands on are left out, so the set is empty while
    // the side holds nothing else.
    for (int cellId = 0; cellId < CellCount; ++cellId)
        if (!IsCellBase(cellId) && cellId != dataSource->Position() && IsAllyCell(cellId))
            targets.insert(cellId);
    return targets;
}

std::set<int> GuildWarBattleUI::GetNeighbourEnemyCells() const
{
    std::set<int> targets;
    const int position = dataSource->Position();
    // Limited to cells the player could move to, and an enemy cell without forces is no target.
    for (const int cellId : MoveTargets(position))
        if (IsEnemyCell(cellId) && battleData->Tile(cellId).NumOfForces() > 0)
            targets.insert(cellId);
    return targets;
}

void GuildWarBattleUI::HighLightCells(const std::set<int>& cellIds)
{
    // Only the difference is touched: going from cells 3 and 4 to 4 and 5 clears 3, lights 5 and
    // leaves 4 alone. Both loops need the old set, so it is replaced after them.
    for (const int cellId : castSkillCells)
        if (!cellIds.contains(cellId))
            cells.at(static_cast<std::size_t>(cellId)).ShowTarget(false);
    for (const int cellId : cellIds)
        if (!castSkillCells.contains(cellId))
            cells.at(static_cast<std::size_t>(cellId)).ShowTarget(true);
    castSkillCells = cellIds;
    if (castSkillCells.empty())
        highlightPulse.Stop();
    else if (!highlightPulse.IsPlaying())
        highlightPulse.Play("pulse");
}

// Buttons.

void GuildWarBattleUI::ShowShop()
{
    if (WarnIfWatching())
        return;
    OpenWarShop(*this, *this, Owned([this] { RefreshUsableItems(); }));
}

void GuildWarBattleUI::ShowRank()
{
    OpenWarTops(*this, playerIsTeamA, battleId, battleData, *dataSource, topCache);
}

void GuildWarBattleUI::ShowLog()
{
    OpenWarLogs(*this, battleId, *this, AllianceWarLogWording::Instance(), battleData->Logs(), false);
}

void GuildWarBattleUI::ShowChat()
{
    velmor::ShowChat();
}

void GuildWarBattleUI::ShowHelp()
{
    OpenDialog<GuildWarBattleHelpUI>("UI/GuildWarBattleHelpUI");
}

void GuildWarBattleUI::ShowSetupForces()
{
    if (WarnIfWatching())
        return;
    // Forces can be set up only while the player stands in the own side's camp.
    if (!IsOwnBase(dataSource->Position()))
        return GameUI::Instance().ShowMessage(TextData::getClientText(Text::WarForce),
                                              TextData::getClientText(Text::WarSetupInCamp));
    OpenWarCampSetup(dataSource->WarForce(), dataSource->WarHeroes(),
                     Owned([this](const ArmyForceParams& edited, const Callback<>& close) {
                         // Only the copy is sent: a refused set-up leaves the player's force as it was.
                         dataSource->SetupBattleForce(battleId,
                                                      *DataHelper::WithEditedTroops(dataSource->WarForce(), edited),
                                                      Owned([close](bool success) {
                                                          // The set-up closes only when it was accepted, so a
                                                          // refusal keeps the player's edits on screen.
                                                          if (success)
                                                              close();
                                                      }));
                     }));
}

// Helpers.

bool GuildWarBattleUI::IsAllyCell(int cellId) const
{
    const WarSide owner = battleData->Tile(cellId).Owner();
    return owner == (playerIsTeamA ? WarSide::A : WarSide::B);
}

bool GuildWarBattleUI::IsEnemyCell(int cellId) const
{
    const WarSide owner = battleData->Tile(cellId).Owner();
    return owner == (playerIsTeamA ? WarSide::B : WarSide::A);
}

bool GuildWarBattleUI::IsOwnBase(int cellId) const
{
    return playerIsTeamA ? IsCellBaseA(cellId) : IsCellBaseB(cellId);
}

bool GuildWarBattleUI::WarnIfWatching() const
{
    // Returns true when the action must stop, and has then already shown the message, so callers
    // should ask only in answer to a press.
    if (!dataSource->ViewOnly())
        return false;
    GameUI::Instance().ShowMessage(TextData::getClientText(Text::GuildWarTitle),
                                   TextData::getClientText(Text::WarWatcherCannotAct));
    return true;
}

const SyncMapPrimitive<int>& GuildWarBattleUI::ResBoughtItems() const
{
    // This method and the forwarding ones below read the data source without testing it, so they
    // may be called only after Show.
    return dataSource->ResBoughtItems();
}

const SyncMapPrimitive<int>& GuildWarBattleUI::CashBoughtItems() const
{
    return dataSource->CashBoughtItems();
}

const SyncMapPrimitive<int>& GuildWarBattleUI::DelayItems() const
{
    return dataSource->DelayItems();
}

const SyncMapPrimitive<int>& GuildWarBattleUI::Items() const
{
    return dataSource->Items();
}

int GuildWarBattleUI::CongHuan() const
{
    return dataSource->CongHuan();
}

void GuildWarBattleUI::BuyItem(int shopId, int quantity, int cash, Callback<const BuyLMCItemResponse&> onResponse)
{
    dataSource->BuyItem(shopId, quantity, cash, std::move(onResponse));
}

void GuildWarBattleUI::PullScript(int scriptId, int roomId, Callback<Ref<FightingScript>> onResponse)
{
    dataSource->PullScript(scriptId, roomId, std::move(onResponse));
}

int GuildWarBattleUI::TeamId() const
{
    return dataSource->TeamId();
}

int GuildWarBattleUI::PopBattleNotifyMsg(std::string& msg)
{
    // This one may be asked before Show has set a source; it then answers 0 and leaves msg as it
    // was.
    return dataSource ? dataSource->PopBattleNotifyMsg(msg) : 0;
}

std::int64_t GuildWarBattleUI::ServerNow() const
{
    return Client().ServerNow();
}

} // namespace velmor
