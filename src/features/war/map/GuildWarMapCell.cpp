/*
 * Draws what stands on one map cell: its holder, boss, mission mark, garrison number and target
 * ring. The cell is handed plain values and passes each to the part concerned, which Show brings
 * up and Hide puts away. A boss cell, once ShowBoss has set its return time, counts down by itself
 * from OnUpdate on the server's clock.
 */
#include "features/war/map/GuildWarMapCell.h"

#include "app/GameFlow.h"
#include "base/Strings.h"
#include "state/models/ClientModel.h"
#include "ui_common/icons/VelmorAssets.h"
#include "ui_common/text/Palette.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(GuildWarOccupiedCell);
VELMOR_CONTROLLER(GuildWarBossCell);

namespace {

std::int64_t ServerNow()
{
    return GameFlow::Instance().Client().ServerNow();
}

} // namespace

void GuildWarOccupiedCell::ShowCell(bool isCampLeft, bool isEnemy, int numMembers) const
{
    // Set before the early return, because a held cell without forces still shows its side's
    // colour.
    cellColor.SetSprite(isEnemy ? VelmorAssets::LMC_EnemyTile() : VelmorAssets::LMC_PlayerTile());
    const bool manned = numMembers > 0;
    cellFlag.SetActive(manned);
    numOccupied.Parent().SetActive(manned);
    if (!manned)
        return;
    cellFlag.SetSprite(isEnemy ? VelmorAssets::LMC_EnemyFlag() : VelmorAssets::LMC_PlayerFlag());
    cellFlag.SetScale({isCampLeft ? -1.f : 1.f, 1.f});
    numOccupied.SetText(std::to_string(numMembers));
    numOccupied.SetColor(isEnemy ? TextColor::WarOtherSide : TextColor::WarOwnSide);
}

void GuildWarBossCell::ShowBoss(std::int64_t timer)
{
    reviveTime = timer;
    RefreshTimer(true);
}

void GuildWarBossCell::RefreshTimer(bool init)
{
    // The return time is the server's, so the timer turns with its second.
    prevSec = ServerNow();
    const std::int64_t left = reviveTime - prevSec;
    const bool running = left > 0;
    // The exchange stores the new state and yields the old, so Refresh runs only when the
    // countdown starts or ends. With a return time of 100, second 99 leaves 1 and keeps running;
    // second 100 leaves 0, hides the time and ungreys the icon. `init` forces the first Refresh,
    // as a boss already present changes no state.
    if (std::exchange(runningTimer, running) != running || init)
        Refresh();
    if (running)
        rebornTime.SetText(UIHelper::RunningTimer(UIHelper::HeldForClock(left)));
}

void GuildWarBossCell::Refresh() const
{
    rebornTime.Parent().SetActive(runningTimer);
    bossIcon.SetGrey(runningTimer);
}

void GuildWarBossCell::OnUpdate()
{
    if (runningTimer && ServerNow() != prevSec)
        RefreshTimer(false);
}

GuildWarMapCell::GuildWarMapCell(const GuildWarCellParts& parts, const Node& place, int cellId)
    : place(place), cellId(cellId), garrisons(parts.garrisons), specialImage(parts.special, place),
      occupiedCell(parts.occupied, place), bossCell(parts.boss, place), orderMark(parts.mark, place),
      targetRing(parts.ring, parts.rings)
{
}

void GuildWarMapCell::ShowBuilt(const Sprite& special, bool isBoss)
{
    if (!isBoss && special)
        specialImage.Show().SetSprite(special);
    else
        specialImage.Hide();
    bossCell.SetActive(isBoss);
    if (isBoss)
        Boss().ShowIcon(special);
}

void GuildWarMapCell::ShowHolder(CellHolder holder, int numOfForces)
{
    if (holder == CellHolder::Nobody)
        occupiedCell.Hide();
    else
        occupiedCell.Show().ShowCell(true, holder == CellHolder::Enemy, numOfForces);
}

void GuildWarMapCell::ShowGarrison(int count)
{
    // An empty string stands for no garrison, so 0 shows no number.
    garrisons.SetBadge(cellId, count > 0 ? std::to_string(count) : std::string());
}

void GuildWarMapCell::ShowMission(int mission)
{
    if (mission != 0)
        orderMark.Show().SetSprite(VelmorAssets::LMC_GetOrderMark(mission));
    else
        orderMark.Hide();
}

void GuildWarMapCell::ShowTarget(bool target)
{
    // The ring hangs on the shared ring layer, not on the cell, so it takes the cell's position
    // each time.
    if (target)
        targetRing.Show().SetPosition(place.Position());
    else
        targetRing.Hide();
}

} // namespace velmor
