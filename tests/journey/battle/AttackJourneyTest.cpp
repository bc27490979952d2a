/*
 * Plays an attack on a rival from the search to the result and back, checking the command sent and
 * the screens that follow. OpenAttack finds a rival and leaves the attack form open; FillBase puts
 * a hero on one of its bases, and confirming the form sends the battle. The outcome is not fixed,
 * so the checks on the result follow what ViewerWon says.
 */
#include "BattleJourney.h"
#include "data/text/TextData.h"
#include "engine/Widgets.h"
#include "features/battle/attack/BattleRewardUI.h"
#include "features/battle/forces/FightingBasePageUI.h"
#include "features/battle/forces/SetupAttackUI.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"

namespace velmor {
namespace {

using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class AttackJourney : public BattleJourney {
protected:
    // Needs the battle screen or its search to be within reach, and returns the rival so that the
    // command sent can be compared with him.
    sandbox::Rival OpenAttack()
    {
        const sandbox::Rival rival =
            FindRival([this](const sandbox::Rival& candidate) { return Attackable(candidate); });
        OpenProfile(rival.Public.UserId);
        TapToOpen("OpponentInfoUI/objBtnAtk", "SetupAttackUI");
        return rival;
    }

    /// A hero on a base, with as many soldiers as it leads.
    int FillBase(int base, int cell)
    {
        TapToOpen(Format("SetupAttackUI/base{0}", base), "SetupFightingBaseUI");
        ui.Tap(Format("heroSelectList/HeroSelectCell[{0}]", cell));
        // Read before the dialog is confirmed, because the page that holds the hero closes with
        // it.
        const int heroId = ui.Find("fightingPage").Get<FightingBasePageUI>().Hero()->Id();
        TapToLeave("SetupFightingBaseUI", "buttonConfirm");
        return heroId;
    }
};

TEST_F(AttackJourney, AttacksARivalShowsTheResultAndRecentresOnIt)
{
    EnterHome();
    EnterBattle();
    const sandbox::Rival rival = OpenAttack();
    const int bases = Client().BattleData().TroopSize();

    // Nothing deployed, and then a troop behind an empty first base: refused, and nothing sent.
    for (const bool gap : {false, true}) {
        if (gap)
            FillBase(1, 2);
        // A refused form stays open with its troops, so the second round of the loop goes on from
        // the first.
        TapToOpen("SetupAttackUI/buttonConfirm", "MessageUI");
        EXPECT_TRUE(ui.ShowsText(TextData::getClientText(Text::InvalidForce)));
        EXPECT_THAT(server.Received(Command::PvP), IsEmpty());
        TapToLeave("MessageUI", "buttonConfirm");
    }

    const int heroId = FillBase(0, 1);
    // The count is 2 because the hero put on base 1 for the gap is still there; filling base 0
    // closes the gap.
    EXPECT_EQ(Label(ui.Find("SetupAttackUI/numHeroes")).GetText(), Format("<color=red>2/{0}</color>", bases));
    ui.Shot("battle/attack-force");
    ui.Tap("SetupAttackUI/buttonConfirm");
    // Refers to the widget itself, so use it only while the result is open; the code below stops
    // reading it before the report closes.
    const BattleRewardUI& result = ui.WaitFor("BattleRewardUI").Get<BattleRewardUI>();
    EXPECT_FALSE(ui.Shows("SetupAttackUI") || ui.Shows("OpponentInfoUI")) << "both gave way to the result";

    const MsgDecode sent = server.Received(Command::PvP).back();
    EXPECT_EQ(sent.getString(50), rival.Public.UserId);
    EXPECT_EQ(sent.getInt(51), 0) << "not a revenge";
    // Field n of the command carries the troop of base n: the two filled bases name their heroes,
    // and the rest send hero id 0.
    EXPECT_EQ(sent.getArrayInt(0).at(PackTroopParams::HERO_ID), heroId);
    EXPECT_GT(sent.getArrayInt(1).at(PackTroopParams::HERO_ID), 0);
    for (int slot = 2; slot < bases; ++slot)
        EXPECT_EQ(sent.getArrayInt(slot).at(PackTroopParams::HERO_ID), 0) << slot;

    EXPECT_EQ(ui.Shows("objWin"), result.ViewerWon());
    EXPECT_EQ(ui.Shows("objLose"), !result.ViewerWon());
    EXPECT_THAT(ui.FindAll("BattleRewardUI/BattleRewardHeroExp"), Not(IsEmpty()));
    EXPECT_EQ(ui.Shows("BattleRewardUI/GiftResourceCell"), result.ViewerWon()) << "a win's spoils only";
    ui.Wait(1.5);
    ui.Shot(result.ViewerWon() ? "battle/result-win" : "battle/result-lose");

    // The report opens over the result; closing it closes both.
    TapToOpen("BattleRewardUI/buttonReport", "BattleReportUI");
    ui.Shot("battle/attack-report");
    TapToLeave("BattleReportUI");
    ui.WaitUntilGone("BattleRewardUI");
    const MsgDecode recentred = server.Received(Command::FetchOpponents).back();
    EXPECT_EQ(recentred.getString(0), rival.Public.UserId);
    EXPECT_TRUE(recentred.getBoolean(3));

    // The search stayed under the result; the next attack starts from the force that attacked.
    TapToLeave("FindOpponentUI");
    OpenAttack();
    // No base was filled in this second form, so the hero on base 0 can only come from the force
    // sent before.
    EXPECT_EQ(ui.Find("SetupAttackUI").Get<SetupAttackUI>().Force()->GetTroop(0)->HeroId(), heroId);
}

TEST_F(AttackJourney, ALostBattleShowsNoSpoils)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    EnterBattle();
    // One peasant against a full castle.
    OpenAttack();
    // Done without FillBase, because the number of soldiers has to be typed between picking the
    // hero and confirming.
    TapToOpen("SetupAttackUI/base0", "SetupFightingBaseUI");
    ui.Tap("heroSelectList/HeroSelectCell[1]");
    ui.Type("inputSoldiers/input", "1");
    ui.PressEnter();
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    ui.Tap("SetupAttackUI/buttonConfirm");
    const BattleRewardUI& result = ui.WaitFor("BattleRewardUI").Get<BattleRewardUI>();
    ui.Wait(1.5);
    ui.Shot("battle/result-vi");
    // These checks apply to a lost battle, which one soldier makes likely but the test does not
    // force.
    if (!result.ViewerWon()) {
        EXPECT_TRUE(ui.Shows("objLose"));
        EXPECT_FALSE(ui.Shows("BattleRewardUI/objSpoils"));
    }
}

} // namespace
} // namespace velmor
