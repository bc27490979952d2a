#include "sandbox/handlers/Call.h"

namespace velmor::sandbox {

Handler FindHandler(Command command)
{
    static const HandlerTable handlers = [] {
        HandlerTable all;
        for (const auto family :
             {AccountHandlers, BuildingHandlers, GuildHandlers, HeroDetailHandlers, HeroSkillHandlers,
              InventoryHandlers, JobHandlers, QuestHandlers, RecruitHandlers, ResearchHandlers, SpeedUpHandlers})
            all.merge(family());
        return all;
    }();
    const auto found = handlers.find(command);
    return found == handlers.end() ? nullptr : found->second;
}

} // namespace velmor::sandbox
