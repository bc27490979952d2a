/*
 * Finds the handler of a command in one table, which the first lookup merges from the tables of
 * all the listed families and later lookups reuse.
 */
#include "sandbox/handlers/Call.h"

namespace velmor::sandbox {

Handler FindHandler(Command command)
{
    static constexpr HandlerTable (*families[])() = {
        AccountHandlers,        BattleHandlers,  BuildingHandlers,   EquipmentHandlers,    EquipmentUpgradeHandlers,
        ArenaHandlers,          GuildHandlers,   HeroDetailHandlers, HeroRosterHandlers,   HeroSkillHandlers,
        InventoryHandlers,      JackpotHandlers, JobHandlers,        MailHandlers,         MarketHandlers,
        QuestHandlers,          RecruitHandlers, ResearchHandlers,   SaleOffEventHandlers, SaleOffHandlers,
        SeasonalEventHandlers,  SealHandlers,    ShopHandlers,       SiegeHandlers,        SocialHandlers,
        SpecialUpgradeHandlers, SpeedUpHandlers, WarRoomHandlers,    WarMapHandlers,       WarPanelHandlers,
    };
    static const HandlerTable handlers = [] {
        HandlerTable all;
        // merge keeps the entry that is already there, so if two families named the same command,
        // the one listed earlier would serve it.
        for (const auto family : families)
            all.merge(family());
        return all;
    }();
    const auto found = handlers.find(command);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace velmor::sandbox
