#include "HostileCastlesTour.h"
#include "engine/widgets/Label.h"
#include "features/home/conquest/CastleInprogressDetail.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

constexpr int Cinderkeep = 16;
constexpr int Camps = 4;

/// The camps that the server counts as beaten on the road to a castle, whatever it counts.
struct ConquestCase {
    const char* Name;
    int Wins;
    /// The number of the camp that is then the target, or 0 for the castle's own troop.
    int Target;
};

void PrintTo(const ConquestCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileConquest : public HostileCastlesTour, public testing::WithParamInterface<ConquestCase> {};

/// Always exactly one target can be attacked, and the panel and what it opens stay whole. A campaign against a
/// castle that the tables lack is listed nowhere.
TEST_P(HostileConquest, OneTargetStandsWhateverTheWins)
{
    EnterHome();
    Push({.Campaigns = std::map<int, int>{{Cinderkeep, GetParam().Wins}, {StrangerId, 2}}});
    ui.Tap(Format("HomeUI/castle{0}", Cinderkeep));
    WaitForState(GameState::Castle);
    const CastleInprogressDetail& panel = ui.WaitFor("CastleInprogressDetail").Get<CastleInprogressDetail>();
    ui.Wait(0.5);
    ui.ExpectTidy("the conquest");
    ui.Shot(Format("home/hostile/conquest-{0}", GetParam().Name));
    const Node target = panel.GetActiveTroop();
    ASSERT_TRUE(target && target.IsActiveInHierarchy()) << "nothing to attack";
    if (GetParam().Target > 0) {
        EXPECT_EQ(Label(target.FindNode("troopNum")).GetText(), ToString(GetParam().Target));
        EXPECT_FALSE(ui.Shows("CastleInprogressDetail/enemyTroop"));
    }
    EXPECT_EQ(ui.FindAll("CampaignForceTroop/currentTarget").size(), GetParam().Target > 0 ? 1U : 0U);
    for (int row = 0; ui.Shows(Format("CastleSelectCell[{0}]", row)); ++row)
        EXPECT_NE(ui.Read(Format("CastleSelectCell[{0}]/castleName", row)), UIHelper::UnknownMark);
    TapAll("CastleUI", 1);
    ui.CloseWithBack(CastleDialogs);
    for (const MsgDecode& attack : server.Received(Command::PvECampaign)) {
        EXPECT_GE(attack.getInt(51), 0);
        EXPECT_LE(attack.getInt(51), Camps);
    }
}

const ConquestCase ConquestCases[] = {
    {"WinsNegative", -4, 1},    {"WinsFarBelowZero", -Huge, 1}, {"WinsOfEveryCamp", Camps, 0},
    {"WinsPastTheCamps", 9, 0}, {"WinsHuge", Huge, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileConquest, testing::ValuesIn(ConquestCases),
                         [](const testing::TestParamInfo<ConquestCase>& info) { return info.param.Name; });

} // namespace
} // namespace velmor
