/*
 * Looks up a building's post, the hero who holds it, and the heroes who could.
 */
#include "features/home/buildings/BuildingStaff.h"

#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {
namespace {

// Heroes of exactly this rarity are left out; higher and lower ones stay.
constexpr int RarityWithoutPosts = 2;

} // namespace

const FuncInfo* FindBuildingFunc(BuildingType type)
{
    // The first row for the type wins.
    for (const FuncInfo& func : FuncInfo::All())
        if (func.Building == type)
            return &func;
    return nullptr;
}

Ref<HeroModel> StaffHero(const CastleModel& castle, BuildingType type, const ClientModel& client)
{
    const Ref<BuildingModel> building = castle.GetBuilding(type);
    // A staff number of 0 or less counts as a vacant post and never reaches the hero lookup.
    return building && building->Staff() > 0 ? client.GetHero(building->Staff()) : nullptr;
}

std::vector<Ref<HeroModel>> SelectHeroes()
{
    std::vector<Ref<HeroModel>> heroes = HeroSelectList::PlayerHeroes();
    std::erase_if(heroes, [](const Ref<HeroModel>& hero) { return hero->HeroInfo().Rare == RarityWithoutPosts; });
    return heroes;
}

} // namespace velmor
