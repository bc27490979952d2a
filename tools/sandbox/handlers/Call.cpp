#include "sandbox/handlers/Call.h"

namespace velmor::sandbox {

Handler FindHandler(Command command)
{
    static constexpr HandlerTable (*families[])() = {
        AccountHandlers,    BattleHandlers,    BuildingHandlers,  GuildHandlers, HeroDetailHandlers,
        HeroRosterHandlers, HeroSkillHandlers, InventoryHandlers, JobHandlers,   QuestHandlers,
        RecruitHandlers,    ResearchHandlers,  SpeedUpHandlers,
    };
    static const HandlerTable handlers = [] {
        HandlerTable all;
        for (const auto family : families)
            for (const auto family :
                 {AccountHandlers, BuildingHandlers, GuildHandlers, HeroDetailHandlers, HeroRosterHandlers,
                  HeroSkillHandlers, JobHandlers, QuestHandlers, ResearchHandlers, SpeedUpHandlers})
                all.merge(family());
        for (const auto family :
             {AccountHandlers, BuildingHandlers, GuildHandlers, HeroDetailHandlers, HeroSkillHandlers, JobHandlers,
              QuestHandlers, RecruitHandlers, ResearchHandlers, SpeedUpHandlers})
            for (const auto family :
                 {AccountHandlers, BattleHandlers, BuildingHandlers, GuildHandlers, HeroDetailHandlers,
                  HeroSkillHandlers, JobHandlers, QuestHandlers, ResearchHandlers, SpeedUpHandlers})
                all.merge(family());
             {AccountHandlers, BuildingHandlers, GuildHandlers, HeroDetailHandlers, HeroSkillHandlers,
              InventoryHandlers, JobHandlers, QuestHandlers, ResearchHandlers, SpeedUpHandlers})
            all.merge(family());
             return all;
    }();
    const auto found = handlers.find(command);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace velmor::sandbox
