#pragma once

#include "features/heroes/skills/OpenHeroSkills.h"
#include "sandbox/world/HeroLearning.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/inventory/InventoryModel.h"
#include "support/ui/Journey.h"

namespace velmor {

/// A new role, with the warlord set up for the case in hand.
class HeroSkillsJourney : public Journey {
protected:
    int HeroId() { return Client().UserHeroes().WarlordId(); }
    Ref<HeroModel> Hero() { return Client().GetHero(HeroId()); }

    /// Skill id, exp, level and total level; tactics and stratagems, three each.
    void SetUp(std::vector<int> skill, std::vector<int> tactics, std::vector<int> stratagems)
    {
        Edit([id = HeroId(), skill, tactics, stratagems](sandbox::Role& role) {
            sandbox::Hero& hero = sandbox::LearningHero(role, id);
            if (!skill.empty())
                hero.KyNang = skill;
            if (!tactics.empty())
                hero.ChienPhap = tactics;
            if (!stratagems.empty())
                hero.MuuLuoc = stratagems;
        });
    }

    void SetItem(int itemId, int count)
    {
        Edit([itemId, count](sandbox::Role& role) { role.Items[itemId] = count; });
    }

    int Items(int itemId) { return Client().Inventory().GetItemCount(itemId); }

    /// The int array of the last use of an item.
    std::vector<int> LastUseTarget() { return server.Received(Command::UseItem).back().getArrayInt(1); }
};

} // namespace velmor
