/*
 * Fills the pop-up of a boss cell. Show stores the cell through Begin, then lets the cell's type
 * decide the label, which of the big and small nodes is lit and which reward rows are listed,
 * while the strength bar and the countdown come from the tile model. Afterwards OnUIRefresh moves
 * only the countdown, through RefreshTimer, until the boss's return has passed; the rest stays as
 * Show drew it.
 */
#include "features/war/map/tiles/BattleTileBossUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "data/ids/RewardKind.h"
#include "data/tables/war/LMCBossRewardInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/tables/war/TileTypeInfo.h"
#include "engine/text/Unicode.h"
#include "state/models/ClientModel.h"
#include "state/models/war/GuildWarMapTileModel.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>
#include <vector>

namespace velmor {

VELMOR_CONTROLLER(BattleTileBossUI);

namespace {

constexpr int BossBig = 4;
constexpr int BossSmall = 5;

enum RewardType { BigPersonal = 1, BigTeam, SmallPersonal, SmallTeam };

/// The items of the boss's reward rows of that type, each once, in table order.
std::vector<int> RewardItems(int type)
{
    std::vector<int> items;
    for (const LMCBossRewardInfo& row : LMCBossRewardInfo::All()) {
        // The size test stands before the reads of Reward[0] and Reward[1], so a short row is
        // skipped instead of read past its end.
        if (row.Type != type || row.Reward.size() < 2 || row.Reward[0] != RewardKind::Item)
            continue;
        // A linear search keeps the order of first sight: items 7, 3, 7 come out as 7, 3.
        if (std::find(items.begin(), items.end(), row.Reward[1]) == items.end())
            items.push_back(row.Reward[1]);
    }
    return items;
}

void ShowRewards(Template<InventoryItemCell>& cells, const std::vector<int>& items)
{
    // Emptied first, since Add would otherwise append to the cells of an earlier Show.
    cells.Resize(0);
    for (const int item : items)
        cells.Add().ShowItem(item, 0, true);
}

} // namespace

void BattleTileBossUI::OnCreate()
{
    BattleTileUI::OnCreate();
    fullStrongWidth = rectStrong.Size().x;
}

void BattleTileBossUI::Show(int roomId, const Ref<GuildWarMapTileModel>& tile, GuildWarBattleDataSource& source,
                            bool playerIsTeamA)
{
    const TileInfo* info = Begin(roomId, tile, source);
    // A cell without a table row gets type 0: neither boss node is lit, and the rewards fall to
    // the small boss's, because `big` is false.
    const int type = info ? info->Type : 0;
    if (info)
        ShowTerrain(info->Terrain);
    const TileTypeInfo* typeInfo = TileTypeInfo::Find(type);
    const std::string name =
        Format("{0} (Lv. {1})", Unicode::ToUpper(typeInfo ? typeInfo->Name : std::string()), tile->NPCLevel());
    tileName.SetText(CellLabel(name));
    ShowMission(playerIsTeamA ? tile->MissionA() : tile->MissionB());
    objBig.SetActive(type == BossBig);
    objSmall.SetActive(type == BossSmall);
    const bool big = type == BossBig;
    ShowRewards(personalReward, RewardItems(big ? BigPersonal : SmallPersonal));
    ShowRewards(teamReward, RewardItems(big ? BigTeam : SmallTeam));
    RefreshTimer(true);
    // Of the bar's full width, so that a pop-up shown again does not shrink it twice.
    const float share =
        tile->MaxNPCStrong() < 1 ? 1.f : Clamp(Ratio(tile->CurNPCStrong(), tile->MaxNPCStrong()), 0.f, 1.f);
    // With 250 of 1000 strength left and a bar 400 wide, the share is 0.25 and the width 100. A
    // maximum below 1 counts as a full bar.
    rectStrong.SetWidth(fullStrongWidth * share);
}

std::int64_t BattleTileBossUI::ServerNow()
{
    return GameFlow::Instance().Client().ServerNow();
}

void BattleTileBossUI::RefreshTimer(bool init)
{
    // The boss returns on the server's clock, so the timer turns with its second, not the frame clock's.
    preSec = ServerNow();
    const std::int64_t remaining = SaturatingSub(tileData->BossReturnAt(), preSec);
    // Zero still counts as running: for a return at second 100, second 100 shows the timer and 101
    // ends it.
    runningTimer = remaining >= 0;
    if (runningTimer) {
        bossTimer.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(remaining)));
        // Only Show passes `init`, because an earlier cell may have left the nodes in the returned
        // state; later ticks need just the new text.
        if (init) {
            timerGroup.SetActive(true);
            objHasReturned.SetActive(false);
        }
        return;
    }
    timerGroup.SetActive(false);
    objHasReturned.SetActive(true);
}

void BattleTileBossUI::OnUIRefresh()
{
    // Once the timer has ended, nothing is redrawn until the next Show starts it again.
    if (runningTimer && ServerNow() != preSec)
        RefreshTimer(false);
}

} // namespace velmor
