/*
 * Fills one soldier type's cell from the current session: its picture, name, stock, level,
 * strength and recruiting state. The type is read once from the node's property and never changes,
 * so Show can be repeated whenever the models move on.
 */
#include "features/home/army/BarrackSoldierCell.h"

#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/rules/battle/SoldierStats.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Formats.h"

namespace velmor {

VELMOR_CONTROLLER(BarrackSoldierCell);

void BarrackSoldierCell::Show() const
{
    const PlayerSession& player = PlayerSession::Current();
    const ClientModel& client = player.Client();
    const int level = client.BattleData().SoldierLevel()[Type];

    soldierIcon.SetSprite(UIHelper::GetSoldierIcon(Type));
    soldierName.SetText(SoldierInfo::Get(Type).Name);
    // A stock below zero is the server's muddle: there are none.
    soldierNum.SetText(StringHelper::FormatNumber(std::max<int64_t>(0, client.GameModel().SoldiersPack()[Type])));
    soldierLevel.SetText(Format(TextFormat::Level, level));
    // Tests the real level, not the one used for the strength below: at level 0 the cell is locked
    // and still shows level 1 figures.
    GetNode().SetProperty("locked", level == 0);

    // A locked type shows what research would give.
    const int shownLevel = std::max(level, 1);
    const GuildModel* guild = player.Guild().GuildData.Get();
    soldierATK.SetText(Format("{0}", DataHelper::SoldierDmg(Type, shownLevel, client, guild)));
    soldierHP.SetText(Format("{0}", DataHelper::SoldierHP(Type, shownLevel, client, guild)));

    // Points the control at this type and refreshes its countdown; between calls BarrackUI moves
    // the countdown on through RefreshTimer.
    recruiting->Show(Type);
}

} // namespace velmor
