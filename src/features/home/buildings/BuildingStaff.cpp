#include "features/home/buildings/BuildingStaff.h"

#include "data/tables/heroes/FuncInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/UserHeroes.h"

namespace velmor {
namespace {

constexpr int RarityWithoutPosts = 2;

} // namespace

const FuncInfo* FindBuildingFunc(BuildingType type)
{
    for (const FuncInfo& func : FuncInfo::All())
        if (func.Building == type)
            return &func;
    return nullptr;
}

Ref<HeroModel> StaffHero(const CastleModel& castle, BuildingType type, const ClientModel& client)
{
    const Ref<BuildingModel> building = castle.GetBuilding(type);
    return building && building->Staff() > 0 ? client.GetHero(building->Staff()) : nullptr;
}

std::vector<Ref<HeroModel>> SelectHeroes(const ClientModel& client)
{
    std::vector<Ref<HeroModel>> heroes;
    for (const auto& [id, hero] : client.UserHeroes().Heroes())
        if (hero->HeroInfo().Rare != RarityWithoutPosts)
            heroes.push_back(hero);
    return heroes;
}

} // namespace velmor
