/*
 * Writes the merit and purchases of both wars, the guild war's straight into the battle element
 * and the DovavOzu war's into its own.
 */
#include "sandbox/sync/Elements.h"
#include "state/models/battle/BattleModel.h"

namespace velmor::sandbox {

namespace {

// The alliance war's keys of the battle element, and the DovavOzu war's of its own element inside it.
constexpr int GuildWarResBoughtKey = 19;
constexpr int GuildWarCashBoughtKey = 22;
// Keys 1, 6, 9 and 15 are among those that AddWarMapValues leaves free in its DovavOzu element, so
// the two can fill the same one without a clash.
constexpr int DovavOzuMeritKey = 1;
constexpr int DovavOzuResBoughtKey = 6;
constexpr int DovavOzuCashBoughtKey = 9;
constexpr int DovavOzuItemsKey = 15;

} // namespace

FBEncode& AddWarPurses(FBEncode& battle, const Role& role, FBEncode& dovavOzuElement)
{
    const WarPurse& guildWar = role.WarPanels.GuildWar;
    const WarPurse& dovavOzu = role.WarPanels.DovavOzu;
    dovavOzuElement.addInt(DovavOzuMeritKey, dovavOzu.Merit)
        .addMapInt(DovavOzuResBoughtKey, EntriesOf(dovavOzu.ResBought))
        .addMapInt(DovavOzuCashBoughtKey, EntriesOf(dovavOzu.CashBought))
        .addMapInt(DovavOzuItemsKey, EntriesOf(dovavOzu.Items));
    return battle.addInt(BattleModel::LMC_CONG_HUAN, guildWar.Merit)
        .addMapInt(GuildWarResBoughtKey, EntriesOf(guildWar.ResBought))
        .addMapInt(GuildWarCashBoughtKey, EntriesOf(guildWar.CashBought));
}

} // namespace velmor::sandbox
