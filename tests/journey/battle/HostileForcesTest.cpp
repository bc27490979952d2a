#include "BattleJourney.h"
#include "journey/heroes/HostileHeroRecords.h"

#include <algorithm>
#include <climits>

namespace velmor {
namespace {

constexpr int Cinderkeep = 16;
constexpr int StrangerId = 99'999;

struct ForceCase {
    const char* Name;
    HostileHero Hero;
};

void PrintTo(const ForceCase& value, std::ostream* out)
{
    *out << value.Name;
}

/// The force screens with a hero in the roster whom the tables cannot describe: the picker never offers the hero,
/// nor sends the hero into a battle, and nothing throws or draws outside its frame.
class HostileForces : public BattleJourney, public testing::WithParamInterface<ForceCase> {
protected:
};

TEST_P(HostileForces, TheAttackSetupNeverSendsAHeroItCannotDescribe)
{
    EnterHome();
    HostileHeroRecords records;
    records.Heroes.push_back(GetParam().Hero);
    records.PushTo(server);
    ui.Wait(0.5);
    ASSERT_TRUE(Client().GetHero(GetParam().Hero.Id)) << "the push arrived";

    OpenCampaignForce(Cinderkeep);
    ui.ExpectTidy("the picker");
    ui.Shot(Format("battle/hostile/force-{0}", GetParam().Name));
    // The first cell is the empty choice; the next few are in view.
    const size_t cells = std::min<size_t>(ui.FindAll("heroSelectList/HeroSelectCell").size(), 4);
    for (size_t cell = 1; cell < cells; ++cell) {
        ui.Tap(Format("heroSelectList/HeroSelectCell[{0}]", cell));
        ui.Wait(0.3);
        ui.ExpectTidy(Format("cell {0}", cell));
    }
    if (ui.Shows("SetupFightingBaseUI/buttonConfirm")) {
        ui.Tap("SetupFightingBaseUI/buttonConfirm");
        ui.Wait(0.5);
    }
    ui.ExpectTidy("the force");
    if (ui.Shows("SetupAttackUI/buttonConfirm")) {
        ui.Tap("SetupAttackUI/buttonConfirm");
        ui.Wait(2);
    }
    for (const MsgDecode& sent : server.Received(Command::PvECampaign)) {
        const std::vector<int> troop = sent.getArrayInt(0);
        EXPECT_TRUE(troop.empty() || troop[0] != GetParam().Hero.Id) << "the troop's hero";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileForces,
                         testing::Values(ForceCase{"Stranger",
                                                   {.Id = StrangerId, .New = true, .Ints = {{1, 80}, {4, 10}}}},
                                         ForceCase{"StrangerLeadingMany",
                                                   {.Id = StrangerId,
                                                    .New = true,
                                                    .Ints = {{1, 80}, {4, 10}, {20, INT_MAX}},
                                                    .Arrays = {{21, {INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX}}}}}),
                         [](const testing::TestParamInfo<ForceCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace velmor
