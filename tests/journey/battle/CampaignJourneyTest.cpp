/*
 * Plays campaign attacks through the game's own screens against the sandbox server. A test sets
 * how many camps of a castle are beaten, opens the castle from the home, sends one hero or a hero
 * for each open base, and compares the result dialog with the message the server received and the
 * state the client ends up with. Visit needs the home screen, and the two fight helpers need the
 * castle's detail that Visit leaves open. Both helpers return with the result dialog still open,
 * so a test closes it before it looks at the castle again.
 */
#include "BattleJourney.h"
#include "data/tables/world/CastleInfo.h"
#include "features/battle/attack/BattleRewardUI.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/castles/UserCastles.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

// The first test attacks this castle's third camp, so it must have at least three.
constexpr int Cinderkeep = 16;

class CampaignJourney : public BattleJourney {
protected:
    // campsBeaten doubles as the zero-based index of the next target: with 2 beaten, the attack
    // sends 2, which is the third camp. The progress is set before the tap, so that the castle
    // opens in that state.
    void Visit(int castleId, int campsBeaten)
    {
        Edit([=](sandbox::Role& role) { role.Campaigns[castleId] = campsBeaten; });
        ui.Tap("HomeUI/castle" + std::to_string(castleId));
        WaitForState(GameState::Castle);
        ui.WaitFor("CastleInprogressDetail");
    }

    /// Sends the first hero with all it leads, and waits for the result.
    const BattleRewardUI& Fight(const std::string& attack)
    {
        TapToOpen(attack, "SetupAttackUI");
        TapToOpen("SetupAttackUI/base0", "SetupFightingBaseUI");
        // The first hero is in cell 1, not cell 0; the list also has a "No hero" entry.
        ui.Tap("heroSelectList/HeroSelectCell[1]");
        TapToLeave("SetupFightingBaseUI", "buttonConfirm");
        ui.Tap("SetupAttackUI/buttonConfirm");
        // The reference belongs to the open dialog, so callers copy ViewerWon into a local before
        // they close it.
        return ui.WaitFor("BattleRewardUI").Get<BattleRewardUI>();
    }

    /// Every base, each with its hero's full troop.
    const BattleRewardUI& FightWithAll(const std::string& attack)
    {
        TapToOpen(attack, "SetupAttackUI");
        // TroopSize counts the open bases, so the loop stops short of the locked ones.
        for (int base = 0; base < Client().BattleData().TroopSize(); ++base) {
            TapToOpen(Format("SetupAttackUI/base{0}", base), "SetupFightingBaseUI");
            // Base 0 takes cell 1, base 1 takes cell 2 and so on, so no two bases ask for the same
            // cell. The list must hold a hero for every open base.
            ui.Tap(Format("heroSelectList/HeroSelectCell[{0}]", base + 1));
            TapToLeave("SetupFightingBaseUI", "buttonConfirm");
        }
        ui.Tap("SetupAttackUI/buttonConfirm");
        return ui.WaitFor("BattleRewardUI").Get<BattleRewardUI>();
    }

    // Reads the client's model and not the sandbox role, so a match shows that the outcome has
    // reached the client.
    int Beaten(int castleId) { return Client().UserCastles().InProgressCastles().Get(castleId); }
};

TEST_F(CampaignJourney, AttacksTheNextCampOnAMapNamedAfterTheCastle)
{
    EnterHome();
    for (const int beaten : {0, 2}) {
        Visit(Cinderkeep, beaten);
        TapToOpen("CastleInprogressDetail/troop", "SetupAttackUI");
        EXPECT_EQ(ui.Read("SetupAttackUI/mapName"), CastleInfo::Get(Cinderkeep).Name);
        if (beaten == 0)
            ui.Shot("battle/campaign-force");
        TapToLeave("SetupAttackUI");
        TapToLeave("CastleUI");
        // The next Visit taps a castle on the home screen, so the home must be back first.
        WaitForState(GameState::Home);
    }

    Visit(Cinderkeep, 2);
    const BattleRewardUI& result = Fight("CastleInprogressDetail/troop");
    const MsgDecode sent = server.Received(Command::PvECampaign).back();
    EXPECT_EQ(sent.getInt(50), Cinderkeep);
    EXPECT_EQ(sent.getInt(51), 2) << "the third camp";
    EXPECT_FALSE(sent.getArrayInt(0).empty());
    const bool won = result.ViewerWon();
    ui.Wait(1.5);
    ui.Shot("battle/campaign-result");
    TapToLeave("BattleRewardUI", "buttonExit");
    // The fight may go either way: a win moves the count from 2 to 3, a loss leaves it at 2.
    EXPECT_EQ(Beaten(Cinderkeep), won ? 3 : 2);
    EXPECT_EQ(static_cast<int>(ui.FindAll("CampaignForceTroop/occupied").size()), Beaten(Cinderkeep));
}

TEST_F(CampaignJourney, AfterTheCampsTheCastlesOwnTroopDecidesWhoHoldsIt)
{
    constexpr int Elderbough = 2;
    SetLanguage(UILanguage::VN);
    EnterHome();
    // With four camps beaten, index 4 lies past the last camp and stands for the castle's own
    // troop.
    Visit(Elderbough, 4);
    const BattleRewardUI& result = Fight("CastleInprogressDetail/enemyTroop");
    EXPECT_EQ(server.Received(Command::PvECampaign).back().getInt(51), 4) << "the castle's own troop";
    const bool won = result.ViewerWon();
    ui.Shot("battle/campaign-castle-vi");
    TapToLeave("BattleRewardUI", "buttonExit");
    EXPECT_EQ(Client().UserCastles().OccupiedCastles().Contains(Elderbough), won);
    if (won) {
        ui.WaitUntil([&] { return !ui.Shows("CastleInprogressDetail"); }, "the castle to show as owned");
        ui.Shot("battle/campaign-owned-vi");
    }
}

TEST_F(CampaignJourney, AWinShowsWhatItTook)
{
    EnterHome();
    // A large stock of every kind lets each hero lead a full troop, so the win that this test
    // depends on is not left to chance.
    Edit([](sandbox::Role& role) {
        for (int64_t& soldiers : role.Soldiers)
            soldiers = 200'000;
    });
    constexpr int Gullcliff = 15;
    Visit(Gullcliff, 0);
    const BattleRewardUI& result = FightWithAll("CastleInprogressDetail/troop");
    ASSERT_TRUE(result.ViewerWon()) << "five full troops against two small ones";
    EXPECT_TRUE(ui.Shows("BattleRewardUI/objWin"));
    EXPECT_FALSE(ui.Shows("BattleRewardUI/objLose"));
    EXPECT_TRUE(ui.Shows("BattleRewardUI/GiftResourceCell"));
    ui.Wait(1.5);
    ui.Shot("battle/result-win");
    TapToLeave("BattleRewardUI", "buttonExit");
    EXPECT_EQ(Beaten(Gullcliff), 1);
    EXPECT_THAT(ui.FindAll("CampaignForceTroop/occupied"), testing::SizeIs(1));
}

class CampaignOnADisplay : public CampaignJourney, public testing::WithParamInterface<Display> {};

// Five heroes and the spoils: the hero rows scroll inside the dialog; the spoils and both buttons stay in sight.
TEST_P(CampaignOnADisplay, AFullResultFitsTheScreen)
{
    DisplayTour tour(*this, GetParam(), "battle/{0}-{1}", 1.5);
    EnterHome();
    Edit([](sandbox::Role& role) {
        for (int64_t& soldiers : role.Soldiers)
            soldiers = 200'000;
    });
    Visit(15, 0);
    ASSERT_TRUE(FightWithAll("CastleInprogressDetail/troop").ViewerWon());
    tour.Shot("result");
    const Rect screen = ui.Find("BattleRewardUI").ScreenRect();
    for (const char* button :
         {"BattleRewardUI/buttonReport", "BattleRewardUI/buttonExit", "BattleRewardUI/GiftResourceCell"}) {
        // Only the vertical extent is checked. On a screen from 0 to 720, a button at 650 with
        // height 60 ends at 710 and passes; with height 80 it would end at 730 and fail.
        const Rect rect = ui.Find(button).ScreenRect();
        EXPECT_GE(rect.origin.y, screen.origin.y) << button;
        EXPECT_LE(rect.origin.y + rect.size.y, screen.origin.y + screen.size.y) << button;
    }
    TapToLeave("BattleRewardUI", "buttonExit");
}

INSTANTIATE_TEST_SUITE_P(Shapes, CampaignOnADisplay,
                         testing::Values(Display{"plain", UILanguage::EN, {}},
                                         Display{"vietnamese", UILanguage::VN, {}},
                                         Display{"notch", UILanguage::EN, {{1600, 720}, 60}},
                                         Display{"tablet", UILanguage::EN, {{1280, 960}}}),
                         [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace velmor
