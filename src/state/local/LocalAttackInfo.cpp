/*
 * Stores the last attack force as a JSON document in the preferences and rebuilds a force from it.
 * Saving claims the per-player preferences for the user first; loading gives up early when they
 * belong to someone else. `Parse` turns the document into troops by base, or into nothing at all,
 * and `GetLocalAttackInfo` then checks each troop against the player's present heroes and the
 * map's terrain.
 */
#include "state/local/LocalAttackInfo.h"

#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "engine/storage/Preferences.h"
#include "state/local/LocalUser.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/battle/Forces.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace velmor {

namespace {

using Json = nlohmann::ordered_json;

struct AttackForceInfo {
    int HeroId = 0;
    int TaticsId = 0;
    int SoldierId = 0;
};

using TroopsByBase = OrderedMap<int, AttackForceInfo>;

// Rejects values such as 3.5 or true, which `get<int>` alone would convert silently. The exception
// ends in the catch of `Parse`, which discards the whole document.
int IntOf(const Json& value)
{
    if (!value.is_number_integer())
        throw std::invalid_argument("Not an integer");
    return value.get<int>();
}

/// Nothing when the document is damaged or another player's.
TroopsByBase Parse(const std::string& document, const std::string& userId)
{
    try {
        const Json root = Json::parse(document);
        const Json& bases = root.at("ForcesId");
        const Json& troops = root.at("ForcesInfo");
        if (root.at("UserId") != userId || bases.size() != troops.size())
            return {};
        TroopsByBase byBase;
        // The two arrays are parallel: entry i of `ForcesId` is the base of entry i of
        // `ForcesInfo`. That is why unequal sizes are refused above.
        for (size_t i = 0; i < bases.size(); ++i) {
            const Json& troop = troops.at(i);
            byBase.Set(IntOf(bases.at(i)),
                       {IntOf(troop.at("HeroId")), IntOf(troop.at("TaticsId")), IntOf(troop.at("SoldierId"))});
        }
        return byBase;
    } catch (const std::exception&) {
        return {};
    }
}

// With deployable types {1, 3} and 2 wanted, a bonus type of 3 gives 3, and no bonus (0) gives 1,
// the first in the list. Without a bonus the list must not be empty, or `at(0)` throws.
int SoldierTypeOn(const TerrainInfo& terrain, int wanted)
{
    if (std::ranges::count(terrain.CanDeploySoldiers, wanted) > 0)
        return wanted;
    return terrain.BonusSoldier != 0 ? terrain.BonusSoldier : terrain.CanDeploySoldiers.at(0);
}

} // namespace

void SaveLocalAttackInfo(const ArmyForceParams& force, const ClientModel& client, Preferences& preferences)
{
    const std::string& userId = client.IndexModel().UserId();
    Json troops = Json::array();
    for (const auto& [base, troop] : force) {
        troops.push_back({{"HeroId", troop->HeroId()},
                          {"TaticsId", troop->ChienPhapId()},
                          {"SoldierId", troop->SoldierId()},
                          {"DeployNum", troop->DeployedNumber()}});
    }
    const Json root{{"UserId", userId}, {"ForcesId", force.Dictionary().Keys()}, {"ForcesInfo", troops}};

    // Must come before the write: when the owner changes, claiming deletes this very key.
    ClaimLocalUser(preferences, userId);
    // With `replace`, bytes that are not valid UTF-8 become a substitute character; the default
    // handler would throw.
    preferences.SetString(LocalUserKey::LocalAttackInfo, root.dump(-1, ' ', false, Json::error_handler_t::replace));
    preferences.Save();
}

Ref<ArmyForceParams> GetLocalAttackInfo(int mapId, int numBases, const ClientModel& client,
                                        const Preferences& preferences)
{
    const auto force = MakeRef<ArmyForceParams>(numBases);
    const std::string& userId = client.IndexModel().UserId();
    if (!client.IsTutorialFinished() || !IsLocalUser(preferences, userId))
        return force;

    const TroopsByBase remembered = Parse(preferences.GetString(LocalUserKey::LocalAttackInfo), userId);
    for (const auto& [base, troop] : *force) {
        const AttackForceInfo info = remembered.ValueOr(base);
        const Ref<HeroModel> hero = client.GetHero(info.HeroId);
        // A base without a usable memory keeps its troop as newly made. The tactic must still be
        // one that this hero has.
        if (!hero || info.TaticsId <= 0 || !hero->HasTactics(info.TaticsId))
            continue;
        troop->SetHeroId(info.HeroId);
        troop->SetChienPhapId(info.TaticsId);
        troop->SetSoldierId(SoldierTypeOn(TerrainInfo::Get(MapInfo::Get(mapId).Terrains.at(base)), info.SoldierId));
    }
    // Soldier numbers are not taken from the document, so they are filled in here, after heroes
    // and types are set.
    DataHelper::FillFullPossibleSoldiers(*force, client);
    return force;
}

} // namespace velmor
