#pragma once

#include "base/Ref.h"
#include "data/ids/BuildingType.h"

#include <vector>

namespace velmor {

class CastleModel;
class ClientModel;
class HeroModel;
struct FuncInfo;

/// The post of a building; null when it has none.
const FuncInfo* FindBuildingFunc(BuildingType type);

/// Who holds that post; null for nobody, and when the castle lacks the building.
Ref<HeroModel> StaffHero(const CastleModel& castle, BuildingType type, const ClientModel& client);

/// The heroes who may hold a post or clear land: none whom the tables do not know.
std::vector<Ref<HeroModel>> SelectHeroes();

} // namespace velmor
