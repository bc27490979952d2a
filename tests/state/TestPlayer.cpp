/*
 * Builds up a test player by sending the client the same kind of sync elements that carry real
 * state, so the models parse them and nothing is set behind their back. The numbers passed to the
 * add calls are field keys and must match what the models read.
 */
#include "state/TestPlayer.h"

#include "data/tables/DesignTables.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor {

TestPlayer::TestPlayer() = default;

TestPlayer::~TestPlayer()
{
    // Tables are shared by the whole process, so rows left here would reach the next test.
    for (Table* table : DesignTables())
        table->Clear();
}

void TestPlayer::SetResearchEffect(int effect, int percent)
{
    Sync(Game().addMapInt(31, {{effect, percent}}));
}

void TestPlayer::SetVipBonus(VipBonusId bonus, int percent)
{
    Sync(Game().addMapInt(38, {{static_cast<int>(bonus), percent}}));
}

void TestPlayer::JoinKingdom(int id)
{
    Sync(SyncElement(ClientModel::PROP_INDEX).addInt(9, id));
    // Comes after the sync, so that the kingdom is already known when the client finishes loading.
    client.RoleLoadDidFinish();
}

Ref<HeroModel> TestPlayer::AddHero(int id, const Hero& hero)
{
    // Agility comes before intelligence here, unlike in the Hero struct.
    std::vector<int> attributes{0, hero.Strength, hero.Agility, hero.Intelligence};
    // Pads the list to 14 entries, so that the soldiers land at index 14.
    attributes.resize(14);
    attributes.push_back(hero.Soldiers);
    SyncHero(MapElement(id)
                 .addInt(0, id)
                 .addArrayInt(6, {hero.Skill, 0, 1, hero.SkillLevel})
                 .addArrayInt(21, attributes)
                 .addArrayInt(25, {1, 1, 0, hero.Proficiency}));
    return client.GetHero(id);
}

CastleModel& TestPlayer::AddCastle(int id, int popularity, int64_t land)
{
    // The first number is the total of the four that follow: a land of 100 is sent as 400, 100,
    // 100, 100, 100.
    SyncCastle(MapElement(id).addInt(1, id).addArrayLong(3, {4 * land, land, land, land, land}).addLong(5, popularity));
    return *client.GetCastle(id);
}

void TestPlayer::Build(int castleId, BuildingType type, int staff, int64_t workers)
{
    const FBEncode building = MapElement(type)
                                  .addInt(1, type)
                                  .addInt(3, staff)
                                  .addInt(4, 1)
                                  .addLong(6, client.ServerNow())
                                  .addLong(8, workers);
    SyncCastle(MapElement(castleId).addArrayObject(2, {building}));
}

void TestPlayer::SyncCastle(const FBEncode& castle)
{
    Sync(SyncElement(ClientModel::PROP_CASTLES).addArrayObject(0, {castle}));
}

void TestPlayer::SyncHero(const FBEncode& hero)
{
    Sync(SyncElement(ClientModel::PROP_HEROES).addArrayObject(0, {hero}));
}

} // namespace velmor
