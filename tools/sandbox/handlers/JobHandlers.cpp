/*
 * Serves the requests that put a hero to work: changing a building's land, raising popularity,
 * recruiting soldiers and raising morale. The handlers read their numbers by position from the
 * call, check them against limits taken from the client model, pay from the role and then call
 * StartJob, which marks the hero busy and gives the end time. Land, popularity and morale change
 * at once, while recruits wait in the role's Recruiting entry until the end time stored with them.
 */
#include "base/Numbers.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/heroes/JobInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/heroes/HeroStats.h"

namespace velmor::sandbox {

namespace {

/// The rows of `JobInfo`.
enum JobId { Exploring = 1, Recruiting, Training, Relieving };

// Ceiling of both popularity and morale. The handlers accept only what is left below it, so at a
// popularity of 85 a request for 15 points passes and one for 16 is refused.
constexpr int FullPercent = 100;

/// Keeps the hero, if there is one, busy. Returns when the job ends.
int64_t StartJob(Call& call, JobId jobId, int heroId, int castleId = 0)
{
    const JobInfo& job = JobInfo::Get(jobId);
    // The end time is worked out even when no hero is sent, because Recruit stores it either way.
    const int64_t endsAt = call.Now + DataHelper::HeroWorkingTime(job.NeedSeconds, call.Client());
    if (heroId > 0) {
        Hero& hero = call.Role.GetHero(heroId);
        // A Does.Id of 0 means idle. JobId counts from 1, so a running job is never mistaken for
        // idleness.
        Require(hero.Does.Id == 0, "This hero is busy.");
        hero.Does = {jobId, endsAt, castleId};
        // Experience is credited when the job starts, not when it ends. The level only moves up,
        // and RefreshHeroes runs only when it has moved.
        hero.Exp += DataHelper::HeroJobExp(job.Exp, call.Client());
        if (const int level = DataHelper::HeroLevelFromExp(hero.Exp); level > hero.Level) {
            hero.Level = level;
            RefreshHeroes(call.Role);
        }
    }
    return endsAt;
}

/// The army's requests name no castle, so the best barracks serves.
template <class Yield>
int64_t BestBarracks(const ClientModel& client, Yield yield)
{
    // Castles are compared, not added up: the highest single yield wins. With no occupied castle
    // the result stays 0, and the range checks of Recruit and RaiseMorale then refuse any request.
    int64_t best = 0;
    for (const auto& [id, castle] : client.UserCastles().OccupiedCastles())
        best = std::max<int64_t>(best, yield(*castle));
    return best;
}

/// The request names the building's new total of land.
void ManageLand(Call& call)
{
    const int total = call.Int(0), castleId = call.Int(1), type = call.Int(2), heroId = call.Int(3);
    Building& building = call.Role.GetBuilding(castleId, type);
    // The change is signed: positive takes waste land, negative gives land back. With 40 held and
    // a total of 25 asked for, land is -15 and size is 15, and the hero's range and the turns are
    // judged by the 15.
    const int64_t land = total - building.Land;
    const int64_t size = std::abs(land);
    const int range = DataHelper::MaxExploreLandOfHero(call.Client().GetHero(heroId), call.Client());
    Require(type >= BuildingType::Farm && type <= BuildingType::TrainingGroup, "This building has no land.");
    Require(size > 0 && size <= range, "The hero cannot survey that much land.");
    // The waste land limits growth, while the test on total keeps a reduction from going below
    // zero.
    Require(land <= call.Client().GetCastle(castleId)->LandWaste() && total >= 0, "Not enough land.");
    Pay(call.Role, ResourceType::Turn, DataHelper::TurnToExploreLand(size, range));
    StartJob(call, Exploring, heroId, castleId);
    building.Land = total;
    // Land given back counts as 0 towards the deed, so shrinking a building never lowers or raises
    // the tally.
    CountDeed(call.Role, Deed::ExploreLand, static_cast<int>(std::max<int64_t>(land, 0)));
}

void GiveRelief(Call& call)
{
    const int castleId = call.Int(0), points = call.Int(1), heroId = call.Int(2);
    Castle& castle = call.Role.GetCastle(castleId);
    // The lower bound matters as much as the upper one: zero or negative points would otherwise
    // reach the cost rules and lower the popularity.
    Require(points > 0 && points <= FullPercent - castle.Popularity, "Popularity cannot rise by that much.");
    const int64_t food = DataHelper::FoodCostOfRelief(points, call.Client().GetHero(heroId),
                                                      *call.Client().GetCastle(castleId), call.Client());
    Pay(call.Role, ResourceType::Turn, DataHelper::TurnToIncreasePopularity(points));
    Pay(call.Role, ResourceType::Food, food);
    StartJob(call, Relieving, heroId, castleId);
    castle.Popularity += points;
}

void Recruit(Call& call)
{
    const int count = call.Int(0), type = call.Int(1), heroId = call.Int(2);
    // The type is used as an index into Recruiting and SoldierLevels, so this check has to stay
    // ahead of both.
    Require(type >= SoldierType::Infantry && type <= SoldierType::Navy, "There are no such soldiers.");
    Recruitment& recruitment = call.Role.Recruiting[static_cast<size_t>(type)];
    Require(call.Role.SoldierLevels[static_cast<size_t>(type)] > 0, "Research these soldiers first.");
    // An EndsAt of 0 means that no batch is waiting. Each soldier type holds one batch at a time,
    // since the entry is overwritten as a whole at the end.
    Require(recruitment.EndsAt == 0, "These soldiers are already being recruited.");

    const SoldierInfo& soldier = SoldierInfo::Get(type);
    const int64_t places = BestBarracks(call.Client(), [&](const CastleModel& castle) {
        return DataHelper::MoBinhSoliders(castle, call.Client()) +
               DataHelper::MaxRecruitSoldiersOfHero(call.Client().GetHero(heroId), castle);
    });
    // The barracks' places are shared out by Unit, the peasants that one recruit takes. With 100
    // places and a Unit of 5 the range is 20, and recruiting 8 of them costs 40 peasants and 8 of
    // the material. The lower bound of 1 prevents a division by zero.
    const int64_t range = places / std::max(soldier.Unit, 1);
    Require(count > 0 && count <= range, "The barracks cannot take that many.");
    Pay(call.Role, ResourceType::Turn, DataHelper::TurnToRecruitSoldiers(count, range));
    Pay(call.Role, ResourceType::Food, DataHelper::FoodCostRecruitSoldiers(count, soldier, call.Client()));
    Pay(call.Role, ResourceType::Peasant, count * soldier.Unit);
    Pay(call.Role, soldier.MaterialType, count);
    // StartJob runs while the entry is being built, so a busy hero is refused before the batch is
    // written.
    recruitment = {count, StartJob(call, Recruiting, heroId), heroId};
}

void RaiseMorale(Call& call)
{
    const int points = call.Int(0), heroId = call.Int(1);
    const auto range = static_cast<int>(BestBarracks(call.Client(), [&](const CastleModel& castle) {
        return DataHelper::LuyenBinhNhietHuyet(castle, call.Client()) +
               DataHelper::MaxIncreaseMoraleOfHero(call.Client().GetHero(heroId), castle);
    }));
    // Both the barracks and the ceiling limit the points: with a range of 12 and a morale of 95,
    // at most 5 are accepted.
    Require(points > 0 && points <= std::min(range, FullPercent - call.Role.Morale),
            "Morale cannot rise by that much.");
    // The turns are priced against the full range, not against the part of it that the ceiling
    // leaves.
    Pay(call.Role, ResourceType::Turn, DataHelper::TurnToIncreaseMorale(points, range));
    StartJob(call, Training, heroId);
    call.Role.Morale += points;
}

} // namespace

// The handlers sit in an unnamed namespace, so this table is the only way to reach them; a new one
// has to be listed here.
HandlerTable JobHandlers()
{
    return {
        {Command::ManageLand, ManageLand},
        {Command::PhatChan, GiveRelief},
        {Command::MoBinh, Recruit},
        {Command::LuyenBinh, RaiseMorale},
    };
}

} // namespace velmor::sandbox
