/*
 * Checks which troop the conquest field offers as the next target for a given number of beaten
 * camps, by setting that number on the role and then entering the castle from the map.
 */
#include "features/home/conquest/CastleInprogressDetail.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

using testing::SizeIs;

constexpr int Cinderkeep = 16;

class ConquestJourney : public Journey {
protected:
    // Needs the home on screen. The edit precedes the tap, so the field opens with the count
    // already set; the id also serves as the map node's name.
    CastleInprogressDetail& Visit(int castleId, int campsBeaten)
    {
        Edit([=](sandbox::Role& role) { role.Campaigns[castleId] = campsBeaten; });
        ui.Tap("HomeUI/castle" + std::to_string(castleId));
        WaitForState(GameState::Castle);
        return ui.WaitFor("CastleInprogressDetail").Get<CastleInprogressDetail>();
    }
};

TEST_F(ConquestJourney, TheCampAfterTheBeatenOnesIsTheTarget)
{
    EnterHome();
    const CastleInprogressDetail& field = Visit(Cinderkeep, 2);
    EXPECT_EQ(ui.Read("CastleInprogressDetail/castleName"), "Cinderkeep");
    EXPECT_EQ(ui.Read("enemyPower"), "59,000");
    EXPECT_EQ(ui.Read("groupBenefit"), "Gold Vein");
    EXPECT_THAT(ui.FindAll("CampaignForceTroop/occupied"), SizeIs(2));
    EXPECT_EQ(Label(field.GetActiveTroop().FindNode("troopName")).GetText(), "Cinderkeep Gate Guard");
    EXPECT_FALSE(ui.Shows("enemyTroop"));
    ui.Shot("home/conquest");
}

TEST_F(ConquestJourney, AfterTheLastCampTheCastleItselfIsTheTarget)
{
    constexpr int Elderbough = 2;
    SetLanguage(UILanguage::VN);
    EnterHome();
    CastleInprogressDetail& field = Visit(Elderbough, 4);
    EXPECT_DOUBLE_EQ(Slider(ui.Find("difficultyBar")).Value(), 0.4) << "3.4 is rounded up";
    EXPECT_FALSE(ui.Shows("groupBenefit") || ui.Shows("currentTarget"));
    // With all camps beaten, the active troop must be the castle's own node.
    EXPECT_EQ(field.GetActiveTroop(), ui.WaitFor("enemyTroop"));
    ui.Shot("home/conquest-vi");

    // Redraws the field directly, leaving the role's four beaten camps unchanged.
    field.Refresh(0);
    ui.Shot("home/conquest-start-vi");
    EXPECT_FALSE(ui.Shows("enemyTroop") || ui.Shows("occupied"));
}

} // namespace
} // namespace velmor
