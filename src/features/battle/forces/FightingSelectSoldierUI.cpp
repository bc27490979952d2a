/*
 * Lists the soldier types that are both allowed and still in the pool, for the player to pick one.
 * Show filters the types, stores the pool and the callback and reloads the table; the source set
 * in OnCreate then supplies the row count and fills each row through
 * FightingSelectSoldierCell::Show. The rows read the stored list and pool, so both must be set
 * before the reload.
 */
#include "features/battle/forces/FightingSelectSoldierUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/requests/guild/GuildState.h"
#include "state/rules/battle/SoldierStats.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/Formats.h"

namespace velmor {

VELMOR_CONTROLLER(FightingSelectSoldierCell);
VELMOR_CONTROLLER(FightingSelectSoldierUI);

void FightingSelectSoldierCell::Show(int type, int soldierLevel, std::int64_t num)
{
    soldierId = type;
    const SoldierInfo& info = SoldierInfo::Get(type);
    soldierIcon.SetSprite(UIHelper::GetSoldierIcon(type));
    soldierName.SetText(Format(TextFormat::NameAndLevel, info.Name, soldierLevel));
    amount.SetText(StringHelper::FormatNumber(num));
    const bool strong = info.GiveMoreDamageTo.size() >= 2;
    effectText.SetActive(strong);
    if (strong) {
        const int against = info.GiveMoreDamageTo[0];
        effectText.SetText(TextData::getClientText(Text::StrongAgainst, info.ExtraDamageAgainst(against),
                                                   SoldierInfo::Get(against).Name));
    }
    // Damage and health depend on the player's state and guild as well as on type and level, so
    // they are worked out anew on each fill.
    const ClientModel& client = GameFlow::Instance().Client();
    const GuildModel* guild = PlayerSession::Current().Guild().GuildData.Get();
    atk.SetText(StringHelper::FormatNumberDecimal(DataHelper::SoldierDmg(type, soldierLevel, client, guild)));
    hp.SetText(StringHelper::FormatNumberDecimal(DataHelper::SoldierHP(type, soldierLevel, client, guild)));
}

void FightingSelectSoldierUI::OnCreate()
{
    table.SetSource(*this, {.rowCount = [this] { return static_cast<int>(listed.size()); },
                            .fillRow =
                                [this](int row) {
                                    FightingSelectSoldierCell& cell = table.Dequeue<FightingSelectSoldierCell>();
                                    const int type = listed.at(static_cast<std::size_t>(row));
                                    const int level = GameFlow::Instance().Client().BattleData().SoldierLevel()[type];
                                    cell.Show(type, level, DataHelper::CountOf(pool, type));
                                    // The handler is set on each fill because a dequeued cell may
                                    // have served another row. It passes the cell, whose soldierId
                                    // Show has just updated.
                                    cell.OnTap = Owned([this, &cell] { SelectSoldier(cell); });
                                }});
}

void FightingSelectSoldierUI::Show(const std::vector<int>& canDeploySoldiers, const SoldierPool& totalSoldiers,
                                   Callback<int> onSelect)
{
    onSelectSoldier = std::move(onSelect);
    pool = totalSoldiers;
    // Clearing first keeps types of an earlier call out. With types 1, 2 and 4 allowed and 500, 0
    // and 30 of them in the pool, the rows are 1 and 4, in that order.
    listed.clear();
    for (const int type : canDeploySoldiers) {
        if (DataHelper::CountOf(pool, type) > 0)
            listed.push_back(type);
    }
    table.ReloadData();
}

} // namespace velmor
