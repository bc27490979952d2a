/*
 * Draws the rival list's cells, which the table reuses as it scrolls. A row hands each cell its
 * place in the whole list and a rival or null, and the cell redraws itself completely from that.
 * While a shield runs, OnUpdate keeps the count-down going until RefreshTimer finds it over.
 */
#include "features/battle/attack/FightingOpponentCell.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/lookups/Glory.h"
#include "state/models/ClientModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(FightingOpponentCell);
VELMOR_CONTROLLER(FightingOpponentRow);

void FightingOpponentCell::Show(int shownIndex, Ref<IndexModel> info)
{
    opponentInfo = std::move(info);
    index = shownIndex;
    // Stopped before the early return, so a cell that is emptied doesn't go on counting for its
    // former rival.
    runningTimer = false;
    objContent.SetActive(opponentInfo != nullptr);
    // An empty cell can't be tapped, so OnTap gets a cell with a rival.
    buttonOpponent.SetInteractable(opponentInfo != nullptr);
    GetNode().SetProperty("own", false);
    if (!opponentInfo)
        return;
    const IndexModel& opponent = *opponentInfo;
    GetNode().SetProperty("own", opponent.UserId() == GameFlow::Instance().Client().IndexModel().UserId());
    capital.SetSprite(VelmorAssets::GetCapitalIcon(opponent.KingdomId()));
    opponentName.SetText(
        Format("{0} ({1})", UIHelper::FixStringName(opponent.RoleId()), DataHelper::GloryLevel(opponent.Glory())));
    runningTimer = opponent.ShieldTimer(GameFlow::Instance().Client().ServerNow()) > 0;
    objProtect.SetActive(runningTimer);
    RefreshTimer();
    const bool guild = opponent.GuildId() > 0;
    objGuild.SetActive(guild);
    if (guild) {
        guildIcon.SetSprite(UIHelper::GetGuildIcon(opponent.GuildType()));
        guildName.SetText(Format("《{0}》", UIHelper::FixStringName(opponent.GuildName())));
    }
    // A recycled cell shows the new rival's flag in place of the old one.
    rootFlag.SetSprite(UIHelper::GetKingdomIcon(opponent.KingdomId()));
}

void FightingOpponentCell::OnUpdate()
{
    // Redraws when the server's clock has moved on, not in every frame.
    if (runningTimer && prevSec != GameFlow::Instance().Client().ServerNow())
        RefreshTimer();
}

void FightingOpponentCell::RefreshTimer()
{
    if (!opponentInfo)
        return;
    prevSec = GameFlow::Instance().Client().ServerNow();
    // A shield to 1000 at time 940 shows 60; at 1000 the rest is 0, so the shield is hidden and
    // the counting ends.
    const std::int64_t seconds = opponentInfo->ShieldTo() - prevSec;
    runningTimer = seconds > 0;
    objProtect.SetActive(runningTimer);
    if (runningTimer)
        protectTimer.SetText(UIHelper::RunningTimer(seconds));
}

void FightingOpponentRow::ShowOpponents(int row, const std::vector<Ref<IndexModel>>& opponents,
                                        const Callback<const FightingOpponentCell&>& onTap)
{
    for (int column = 0; column < cells.Count(); ++column) {
        const auto shown =
            static_cast<std::size_t>(column) < opponents.size() ? opponents[static_cast<std::size_t>(column)] : nullptr;
        // The place in the whole list, not in the row: row 2, column 1 is 2 * 4 + 1 = 9.
        // FightingUI looks the rival up by it.
        cells[column].Show(row * CELLS_PER_ROW + column, shown);
        cells[column].OnTap = onTap;
    }
}

} // namespace velmor
