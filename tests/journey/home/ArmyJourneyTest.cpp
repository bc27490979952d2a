/*
 * Plays the barracks: recruiting soldiers under a leader, waiting for them or paying to skip the
 * wait, and training to raise morale. Some helpers act as the player and read numbers off the open
 * dialog, while SetStock and SetMorale change the role on the sandbox server through Edit, so a
 * limit can be placed exactly where a case needs it. Visit opens the barracks before a dialog
 * helper is called, and choosing a leader widens the range of the recruiting slider. Costs are
 * read before confirming and then compared with what the client's model lost.
 */
#include "BuildingJourney.h"
#include "data/tables/heroes/HeroInfo.h"
#include "state/rules/castles/HeroJobs.h"
#include "state/rules/castles/StaffBonuses.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class ArmyJourney : public BuildingJourney {
protected:
    /// The barracks lists the types from the infantry on.
    static std::string Cell(SoldierType type, std::string_view part)
    {
        // Infantry is row 0, and a later type sits as many rows down as its value lies above
        // Infantry's.
        return Format("BarrackUI/BarrackSoldierCell[{0}]/{1}", type - SoldierType::Infantry, part);
    }

    void OpenRecruiting(SoldierType type)
    {
        ui.Tap(Cell(type, "buttonRecruit"));
        ui.WaitFor("BarrackRecruitSoldierUI/amount");
    }

    void OpenTraining()
    {
        ui.Tap("BarrackUI/toggleLuyenbinh");
        ui.Tap("BarrackUI/buttonTrain");
        ui.WaitFor("BarrackIncreaseMoraleUI/amount");
    }

    void SetStock(ResourceType type, int64_t amount)
    {
        Edit([=](sandbox::Role& role) { role.Stock[type] = amount; });
    }

    void SetMorale(int morale)
    {
        Edit([=](sandbox::Role& role) { role.Morale = morale; });
    }

    void ChooseLeader() { ui.Tap("heroSelectList/HeroSelectCell[0]"); }
    // stoi stops at the first character that is no digit, so a text with a thousands comma, such
    // as 1,000, would give 1.
    int Chosen() { return std::stoi(ui.Read("amount/input")); }
    int Range() { return std::stoi(ui.Read("maxSoldiers")); }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("home/army/{0}", name)); }
};

TEST_F(ArmyJourney, RecruitsSoldiersAndPaysToSkipTheWait)
{
    EnterHome();
    Visit(BuildingType::Barracks);
    EXPECT_EQ(ui.Read(Cell(SoldierType::Infantry, "soldierNum")), "3,400");

    OpenRecruiting(SoldierType::Infantry);
    EXPECT_EQ(Chosen(), 0);
    const int withoutLeader = Range();
    ChooseLeader();
    EXPECT_GT(Range(), withoutLeader);
    ui.Type("amount/input", "100");
    EXPECT_EQ(ui.Read("totalSoldiers"), "3,500");
    // Costs and leader are read off before the tap, because the dialog turns to the running timer
    // once recruiting starts.
    const std::string food = ui.Read("foodCost/costAmount");
    const int turns = std::stoi(ui.Read("costTime/costAmount"));
    const std::string leader = ui.Read("BarrackRecruitSoldierUI/heroExecute/heroName");
    Shot("recruit");

    const int64_t foodBefore = Client().RealFood();
    const int turnsBefore = Client().RealTurns();
    ui.Tap("BarrackRecruitSoldierUI/buttonRecruit");
    ui.WaitFor("BarrackRecruitSoldierUI/recruitTimer");
    const auto sent = server.Received(Command::MoBinh).at(0);
    EXPECT_EQ(sent.getInt(0), 100);
    EXPECT_EQ(sent.getInt(1), SoldierType::Infantry);
    EXPECT_GT(sent.getInt(2), 0);
    EXPECT_NEAR(foodBefore - Client().RealFood(), std::stoi(food), 5) << "the farms go on producing";
    EXPECT_EQ(turnsBefore - Client().RealTurns(), turns);
    EXPECT_FALSE(ui.ShowsText(leader)) << "the leader is busy now";
    Shot("recruit-running");

    TapToLeave("BarrackRecruitSoldierUI");
    EXPECT_FALSE(ui.Shows(Cell(SoldierType::Infantry, "buttonRecruit")));
    Shot("barracks");

    // An end 500 seconds away fixes the price of the skip at 2, whatever the length of a normal
    // recruitment. The end is computed outside the lambda and held by value.
    Edit([end = Client().ServerNow() + 500](sandbox::Role& role) {
        role.Recruiting[SoldierType::Infantry].EndsAt = end;
    });
    const int64_t cash = Client().GameModel().Cash();
    ui.Tap(Cell(SoldierType::Infantry, "buttonSkipRecruit"));
    ui.Tap("ConfirmCashUI/buttonConfirm");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitFor(Cell(SoldierType::Infantry, "buttonRecruit"));
    EXPECT_EQ(Client().GameModel().Cash(), cash - 2);
    EXPECT_EQ(ui.Read(Cell(SoldierType::Infantry, "soldierNum")), "3,500");
}

TEST_F(ArmyJourney, RecruitsJoinWhenTheWaitEnds)
{
    EnterHome();
    // With 90 seconds to go, about 30 remain after the first skip, so the timer starts with 0:00:,
    // and the second skip passes the end by about 30.
    Edit([end = Client().ServerNow() + 90](sandbox::Role& role) {
        role.Recruiting[SoldierType::Archer] = {.Count = 50, .EndsAt = end};
    });
    Visit(BuildingType::Barracks);
    ui.Skip(60);
    EXPECT_THAT(ui.Read(Cell(SoldierType::Archer, "recruitTimer")), testing::StartsWith("0:00:"));
    ui.Skip(60);
    ui.WaitFor(Cell(SoldierType::Archer, "buttonRecruit"));
    ui.WaitUntil([&] { return ui.Read(Cell(SoldierType::Archer, "soldierNum")) == "2,200"; }, "the new archers");
}

TEST_F(ArmyJourney, TheCountStaysWithinWhatThePlayerHas)
{
    EnterHome();
    Visit(BuildingType::Barracks);

    // 39 peasants at four each make 9 elephants, using 36 and leaving 3.
    SetStock(ResourceType::Peasant, 39);
    OpenRecruiting(SoldierType::Elephant);
    ChooseLeader();
    EXPECT_EQ(Chosen(), 9) << "four peasants to an elephant";
    EXPECT_EQ(ui.Read("BarrackRecruitSoldierUI/peasants"), "3");
    ui.Type("amount/input", "5000");
    EXPECT_EQ(Chosen(), 9);
    // The minus sign is dropped and not taken as a value below zero, so -5 becomes 5.
    ui.Type("amount/input", "-5");
    EXPECT_EQ(Chosen(), 5);

    SetStock(ResourceType::Peasant, 5000);
    SetStock(ResourceType::Shield, 5000);
    // Peasants and shields are plentiful now, so turns are the limit. The whole range costs 10
    // turns and 3 are in stock: a range of 200 gives 3 * 200 / 10 = 60.
    SetStock(ResourceType::Turn, 3);
    ui.Tap("toggles/'Infantry'");
    EXPECT_EQ(Chosen(), 0) << "a new type starts without a leader";
    ChooseLeader();
    EXPECT_EQ(Chosen(), 3 * Range() / 10);
    // The maximum goes past what the turns pay for, so the recruit button answers with a message
    // and sends nothing.
    ui.Tap("amount/buttonMax");
    ui.Tap("BarrackRecruitSoldierUI/buttonRecruit");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntilGone("MessageUI");

    SetStock(ResourceType::Turn, 100);
    SetStock(ResourceType::Food, 100);
    // Choosing the leader again brings the count back from the maximum to one that 100 food can
    // pay.
    ChooseLeader();
    EXPECT_GT(Chosen(), 0);
    EXPECT_LE(std::stoi(ui.Read("foodCost/costAmount")), Client().RealFood());
    ui.Tap("amount/buttonMax");
    ui.Tap("BarrackRecruitSoldierUI/buttonRecruit");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::MoBinh).empty());
}

TEST_F(ArmyJourney, ACastleWithoutPopularityRecruitsNobody)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.GetCastle(1).Popularity = 0; });
    Visit(BuildingType::Barracks);
    OpenRecruiting(SoldierType::Infantry);
    ChooseLeader();
    EXPECT_EQ(Range(), 0);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(ui.Read("costTime/costAmount"), "0");
}

TEST_F(ArmyJourney, ALockedTypeLeadsToItsResearch)
{
    EnterHome();
    Visit(BuildingType::Barracks);
    EXPECT_TRUE(ui.Shows(Cell(SoldierType::Navy, "objLocked")));
    EXPECT_NE(ui.Read(Cell(SoldierType::Navy, "soldierATK")), "0");
    ui.Tap(Cell(SoldierType::Navy, "buttonRecruit"));
    ui.Tap("MessageActionUI/'Go to Research'");
    ui.WaitFor("ResearchCategoriesUI/tabArmy");
    TapToLeave("ResearchCategoriesUI");
    ui.WaitFor("BarrackUI/objTabMobinh");
    EXPECT_FALSE(ui.Shows("MessageActionUI"));
}

TEST_F(ArmyJourney, TrainingRaisesMoraleToItsPeak)
{
    EnterHome();
    SetMorale(50);
    Visit(BuildingType::Barracks);
    EXPECT_TRUE(ui.Shows("BarrackUI/objNotiNhietHuyet"));
    ui.Tap("BarrackUI/toggleLuyenbinh");
    Shot("barracks-morale");
    // From 95 the peak of 100 is 5 away, so choosing a leader fills in 5 even if that hero could
    // add more.
    SetMorale(95);
    ui.WaitUntilGone("BarrackUI/objNotiNhietHuyet");

    OpenTraining();
    ChooseLeader();
    EXPECT_EQ(Chosen(), 5);
    EXPECT_EQ(ui.Read("moraleAfter/morale"), "100");
    const int turns = std::stoi(ui.Read("costTime/costAmount"));
    EXPECT_LT(turns, 10) << "only the share of a full training that is used";
    Shot("train");

    server.RefuseNext(7, "The drill ground is flooded");
    ui.Tap("BarrackIncreaseMoraleUI/buttonConfirm");
    ui.Tap("serverErrorUI/buttonConfirm");
    ui.WaitUntilGone("serverErrorUI");
    EXPECT_EQ(Chosen(), 5);

    const int turnsBefore = Client().RealTurns();
    ui.Tap("BarrackIncreaseMoraleUI/buttonConfirm");
    ui.WaitUntilGone("BarrackIncreaseMoraleUI");
    EXPECT_EQ(server.Received(Command::LuyenBinh).back().getInt(0), 5);
    EXPECT_EQ(turnsBefore - Client().RealTurns(), turns);
    EXPECT_EQ(ui.Read("BarrackUI/morale"), "100");

    ui.Tap("BarrackUI/buttonTrain");
    ui.WaitFor("MessageUI");
    EXPECT_THAT(ui.Read("MessageUI"), HasSubstr("already at its peak"));
}

TEST_F(ArmyJourney, TheTutorialLeavesTheMoraleSliderToThePlayer)
{
    EnterHome();
    Visit(BuildingType::Barracks);
    // During the tutorial choosing a leader opens the range but leaves the slider at 0, unlike the
    // training case above, where it jumps to 5.
    Edit([](sandbox::Role& role) { role.TutorialStep = 1; });
    OpenTraining();
    ChooseLeader();
    EXPECT_GT(Range(), 0);
    EXPECT_EQ(Chosen(), 0);
}

TEST_F(ArmyJourney, TheBarracksDialogsTellOfMoraleBesideRecruits)
{
    constexpr int IdleHero = 7;
    EnterHome();
    Visit(BuildingType::Barracks);
    ui.Tap("BarrackUI/toggleLuyenbinh");
    const std::string oneTraining = ui.Read("BarrackUI/luyenbinh");

    TapToOpen("buttonDetails", "BuildingInfoDetailUI");
    // Panel 1 is the one for morale; its level 6 base of 20 is the same 20 that the upgrade dialog
    // sets against 22 for level 7.
    EXPECT_EQ(ui.Read("BreakdownPanel[1]/baseLine"), "Building (Lv.6) 20");
    EXPECT_EQ("+" + ui.Read("BreakdownPanel[1]/valTotal"), oneTraining);
    TapToLeave("BuildingInfoDetailUI");

    TapToOpen("BuildingUI/buttonUpgrade", "BuildingUpradeUI");
    EXPECT_EQ(ui.Read("secondEffect"), "Morale from one training +20 +22");
    TapToLeave("BuildingUpradeUI");

    TapToOpen("buttonChangeHero", "BuildingAssingHeroUI");
    ui.Tap(Format("heroSelectList/'{0}'", HeroInfo::Get(IdleHero).Name));
    // The preview pairs what the hero gives at first, half the bonus, with the bonus at 100: a
    // full value of 15 reads +7% +15%, as the half is rounded down.
    const int full = DataHelper::LuyenBinhDoUyBonus(Client().GetHero(IdleHero), 100);
    EXPECT_GT(full, 0);
    EXPECT_EQ(ui.Read("secondEffect"), Format("Morale from one training +{0}% +{1}%", full / 2, full));
}

TEST_F(ArmyJourney, FitsInVietnamese)
{
    // The language is set before the home screen is entered. The archers' timer of a little over
    // an hour puts a running row into the picture.
    SetLanguage(UILanguage::VN);
    EnterHome();
    Edit([end = Client().ServerNow() + 4000](sandbox::Role& role) {
        role.Recruiting[SoldierType::Archer].EndsAt = end;
    });
    Visit(BuildingType::Barracks);
    Shot("barracks-vi");
    OpenRecruiting(SoldierType::Elephant);
    ChooseLeader();
    Shot("recruit-vi");
    TapToLeave("BarrackRecruitSoldierUI");
    OpenTraining();
    Shot("train-vi");
}

} // namespace
} // namespace velmor
