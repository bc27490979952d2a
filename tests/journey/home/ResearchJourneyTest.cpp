/*
 * Plays the academy's researches through the real screens against the sandbox server: starting
 * one, shortening it, finishing it for diamonds or for free, and reading the trees. A test enters
 * the home, bends the role with Edit where a new one won't do, taps its way to a dialog, then
 * checks three sides: what the screen reads, which command the server received and what the
 * client's state holds. Expected times and some prices come from the same DataHelper rules that
 * the game uses, the rest are fixed texts. Pictures are taken along the way, so the order of taps
 * also decides what they show.
 */
#include "BuildingJourney.h"
#include "data/ids/SoldierType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/world/Progress.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/rules/castles/Construction.h"
#include "state/rules/castles/Research.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// The tree's position, and the research that is its first level. The levels follow one another by
// number: 501 is level 1 and 502 level 2, which is why the tests write NavyTraining1 + 1 for the
// next.
constexpr int NavyTraining = 5;
constexpr int NavyTraining1 = 501;
// In seconds, as are the ends of researches and the jumps of ui.Skip.
constexpr int Hour = 3600;

// The helpers count on a home already entered. Edits change the sandbox's role, while the checks
// mostly read the client, so they also cover the way from one to the other.
class ResearchJourney : public BuildingJourney {
protected:
    // Stops at the open dialog with nothing sent yet, so that the caller decides how the research
    // is started.
    void OpenNavyTraining()
    {
        Visit(BuildingType::Academy);
        ui.Tap("ResearchUI/buttonArmy");
        ui.Tap("tabArmy/'Navy Training'");
        ui.WaitFor("ResearchUpgradeDetailUI/buttonResearch");
    }

    /// A new role has one research under way.
    int SetTimeLeft(int seconds)
    {
        // Takes the first research under way, so a test that adds a second one must call this
        // before it does. Only the end moves; the id is returned for the checks that follow.
        const int id = Client().ResearchingIds().at(0);
        Edit([id, end = Client().ServerNow() + seconds](sandbox::Role& role) { role.ResearchEndsAt[id] = end; });
        return id;
    }

    /// The path of the tree's cell with that name.
    std::string Cell(std::string_view name)
    {
        // Compares the cells one after another with no upper bound, so the tree must be open and
        // the name written just as the cell shows it. The path holds an index, and stays right
        // only while the same tab is showing.
        for (int i = 0;; ++i) {
            const std::string path = Format("ResearchCategoriesUI/ResearchCell[{0}]", i);
            if (ui.Read(path + "/researchName") == name)
                return path;
        }
    }

    // Waits for the screen first, so that a picture is never of the one before it. The screen may
    // also be a single node, such as a button whose appearance is the point of the picture.
    void Shot(std::string_view screen, std::string_view name)
    {
        ui.WaitFor(screen);
        ui.ShotWhenStill(Format("home/research/{0}", name));
    }
};

// Follows one research from locked neighbour to finished level. Navy Armour is tapped at both ends
// of the test: the first tap must open nothing, the last must open its dialog, with only the
// finished Navy Training in between.
TEST_F(ResearchJourney, AFinishedResearchUnlocksTheNavyAndTheNextPosition)
{
    EnterHome();
    Visit(BuildingType::Academy);
    Shot("ResearchUI", "academy");
    ui.Tap("ResearchUI/buttonArmy");
    ui.Tap("tabArmy/'Navy Armour'");
    // Nothing can be waited for when nothing should happen, so a dialog opened by mistake gets
    // half a second to appear before the check.
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ResearchUpgradeDetailUI")) << "a locked position opens nothing";
    EXPECT_TRUE(ui.Shows(Cell("Infantry Training") + "/kingdomBenefit"));
    EXPECT_FALSE(ui.Shows(Cell("Navy Training") + "/kingdomBenefit"));

    ui.Tap("tabArmy/'Navy Training'");
    Shot("ResearchUpgradeDetailUI", "detail");
    EXPECT_TRUE(ui.Shows("leftNone"));
    EXPECT_EQ(ui.Read("nextLevel"), "Next level (Lv.1)");
    EXPECT_EQ(ui.Read("costGold/costAmount"), "700");
    EXPECT_EQ(ui.Read("costFood/costAmount"), "490");
    // 250 seconds is the time before savings. The check below keeps the rule honest: without it, a
    // saving that was lost would go unnoticed, since screen and test would both show 250.
    const int seconds = DataHelper::CostTimeResearch(250, Client());
    EXPECT_LT(seconds, 250);
    EXPECT_EQ(ui.Read("ResearchUpgradeDetailUI/timer"), UIHelper::RunningTimer(seconds));
    ui.Tap("buttonResearch");
    ui.WaitUntilGone("ResearchUpgradeDetailUI");

    const auto sent = server.Received(Command::Research);
    ASSERT_EQ(sent.size(), 1u);
    // The position, then the research, then the diamonds paid: 0 here, because gold and food cover
    // it. WithoutGoldOnlyDiamondsStartIt finds its price in the same fourth place.
    EXPECT_THAT((std::array{sent[0].getInt(0), sent[0].getInt(1), sent[0].getInt(2), sent[0].getInt(3)}),
                testing::ElementsAre(2, NavyTraining, NavyTraining1, 0));
    const std::string navy = Cell("Navy Training");
    EXPECT_EQ(ui.Read(navy + "/progress"), "0/10");
    const std::string before = ui.Read(navy + "/timer");
    // A little over a second, so that a timer counting whole seconds has moved at least once. The
    // two readings are compared as text.
    ui.Wait(1.1);
    EXPECT_LT(ui.Read(navy + "/timer"), before);
    Shot("tabArmy", "tree-army");

    // Jumps the whole duration although part of it has already passed, so the clock lands beyond
    // the end and not just short of it.
    ui.Skip(seconds);
    ui.WaitUntilGone(navy + "/timer");
    EXPECT_EQ(ui.Read(navy + "/progress"), "1/10");
    EXPECT_EQ(Client().BattleData().SoldierLevel()[SoldierType::Navy], 1);
    ui.Tap("tabArmy/'Navy Armour'");
    ui.WaitFor("ResearchUpgradeDetailUI");
}

// Two hours shrink to one by an item, and the last hour is bought off. The timers are matched by
// their beginning only, as a few seconds pass between setting the end and reading it: 2:00:00
// already reads 1:59 and something.
TEST_F(ResearchJourney, AnItemShortensItAndDiamondsFinishIt)
{
    EnterHome();
    const int id = SetTimeLeft(2 * Hour);
    Visit(BuildingType::Academy);
    ui.Tap("ResearchUI/ResearchSlot[0]/researchName");
    Shot("ResearchUpgradeProgressUI", "progress");
    EXPECT_THAT(ui.Read("ResearchUpgradeProgressUI/timer"), StartsWith("1:59:"));

    ui.Tap("ResearchUpgradeProgressUI/btnSkip");
    ui.Tap("SkipTimeItemRow[1]/objBtnUse");
    ui.WaitUntil([&] { return !server.Received(Command::BuyReduceCooldown).empty(); }, "the item is used");
    // The third number of the command names the research, so the item can't have gone to some
    // other cooldown.
    EXPECT_EQ(server.Received(Command::BuyReduceCooldown).back().getInt(2), id);
    ui.Tap("SkipTimeItemUI/buttonClose");
    ui.WaitUntilGone("SkipTimeItemUI");
    // One more step after the dialog is gone lets the timer beneath show the new end: an hour
    // less, from 1:59 to 0:59.
    ui.Step();
    EXPECT_THAT(ui.Read("ResearchUpgradeProgressUI/timer"), StartsWith("0:59:"));

    const int64_t cash = Client().GameModel().Cash();
    ui.Tap("ResearchUpgradeProgressUI/btnSkip");
    ui.Tap("SkipTimeItemUI/btnSkipNow");
    ui.WaitFor("ConfirmCashUI");
    // The price for the hour that is left. The same 12 must be missing from the cash at the end,
    // no more and no less, even though two dialogs are confirmed.
    EXPECT_EQ(ui.Read("ConfirmCashUI/textCash"), "12");
    ui.Tap("ConfirmCashUI/buttonConfirm");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitFor("ResearchUI/ResearchSlot[0]/objEmpty");
    EXPECT_TRUE(Client().IsReseached(id));
    EXPECT_EQ(Client().GameModel().Cash(), cash - 12);
}

TEST_F(ResearchJourney, ABoughtSpeedUpGoesToTheResearch)
{
    EnterHome();
    const int id = SetTimeLeft(2 * Hour);
    // With none of any item left, the row offers to buy instead of to use.
    Edit([](sandbox::Role& role) {
        for (auto& [item, count] : role.Items)
            count = 0;
    });
    const int64_t cash = Client().GameModel().Cash();
    TapToOpen("HomeUI/ResearchSlot[0]/btnSkip", "SkipTimeItemUI");
    // Read off the row rather than fixed, so the test holds the command and the cash to whatever
    // price the player was shown.
    const int price = std::stoi(ui.Read("SkipTimeItemRow[1]/cost"));
    TapToOpen("SkipTimeItemRow[1]/objBtnBuy", "ConfirmCashUI");
    TapToLeave("ConfirmCashUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::BuyReduceCooldown, 7), testing::ElementsAre(testing::Gt(0), price, id, 0, 0, 0, 1));
    EXPECT_EQ(Client().GameModel().Cash(), cash - price);
    EXPECT_THAT(ui.Read("SkipTimeItemUI/timer"), StartsWith("0:59:"));
}

TEST_F(ResearchJourney, OneThatEndsWhileThePlayerDecidesCostsNothing)
{
    EnterHome();
    const int id = SetTimeLeft(Hour);
    TapToOpen("HomeUI/ResearchSlot[0]/btnSkip", "SkipTimeItemUI");
    TapToOpen("SkipTimeItemUI/btnSkipNow", "ConfirmCashUI");
    // Ends the research on the server while the confirmation is still open. Confirming must then
    // close the dialog without sending a skip, or the player would pay for something already done.
    Edit([id](sandbox::Role& role) { sandbox::FinishResearch(role, id); });
    TapToLeave("ConfirmCashUI", "buttonConfirm");
    ui.WaitFor("HomeUI/ResearchSlot[0]/objEmpty");
    EXPECT_TRUE(server.Received(Command::SkipResearch).empty());
}

TEST_F(ResearchJourney, TheLastMinutesAreFreeAndARefusalLeavesTheDialogOpen)
{
    EnterHome();
    SettleTheWars();
    const int id = SetTimeLeft(Hour);
    Visit(BuildingType::Academy);
    ui.Tap("ResearchUI/ResearchSlot[0]/researchName");
    ui.WaitFor("ResearchUpgradeProgressUI/btnSkip");
    // What is left minus the free span is the jump that lands on the first free moment. Were 3,590
    // seconds left and 300 of them free, the clock would move 3,290. The paid button must then
    // have given way to the free one.
    const int64_t left = Client().GameModel().Reseaching()[id] - Client().ServerNow();
    ui.Skip(static_cast<double>(left - DataHelper::FreeSkipSeconds(Client())));
    EXPECT_FALSE(ui.Shows("ResearchUpgradeProgressUI/btnSkip"));
    Shot("ResearchUpgradeProgressUI/btnFreeSkip", "progress-free");

    // Refuses just the next request. The second tap on the same button works only if the refusal
    // left the dialog open and usable.
    server.RefuseNext(7, "The scholars are at lunch");
    ui.Tap("ResearchUpgradeProgressUI/btnFreeSkip");
    ui.Tap("MessageUI/buttonConfirm");
    ui.Tap("ResearchUpgradeProgressUI/btnFreeSkip");
    ui.WaitFor("ResearchUI/ResearchSlot[0]/objEmpty");
    EXPECT_EQ(server.Received(Command::SkipResearch).back().getInt(1), 0);
    EXPECT_TRUE(Client().IsReseached(id));
}

TEST_F(ResearchJourney, TheHomeSlotFinishesItsOwnResearch)
{
    EnterHome();
    const int granaries = SetTimeLeft(Hour);
    // A second research with 100 seconds to go, short enough to be free, beside one with an hour,
    // which is not. The button must finish this one and leave the other running.
    Edit([end = Client().ServerNow() + 100](sandbox::Role& role) { role.ResearchEndsAt[NavyTraining1] = end; });
    Shot("HomeUI/btnFreeSkip", "home-slots");
    ui.Tap("HomeUI/btnFreeSkip");
    ui.WaitFor("HomeUI/ResearchSlot[1]/objEmpty");
    EXPECT_TRUE(Client().IsReseached(NavyTraining1));
    EXPECT_THAT(Client().ResearchingIds(), testing::ElementsAre(granaries));
}

TEST_F(ResearchJourney, TheSecondSlotServesOnlyItsOwner)
{
    EnterHome();
    SetTimeLeft(Hour);
    // One slot, and the new role's research fills it, so starting another must fail on the slots
    // alone.
    Edit([](sandbox::Role& role) { role.ResearchSlots = 1; });
    Visit(BuildingType::Academy);
    EXPECT_TRUE(ui.Shows("ResearchUI/ResearchSlot[1]/objDisabled"));
    Shot("ResearchUI", "academy-one-slot");
    ui.Tap("ResearchUI/buttonArmy");
    ui.Tap("tabArmy/'Navy Training'");
    EXPECT_FALSE(ui.WaitFor("slotRequirement").Property<bool>("met"));
    Shot("ResearchUpgradeDetailUI", "detail-slots-busy");
    ui.Tap("buttonResearch");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("All your scholars are busy."));
    ui.Tap("MessageUI/buttonConfirm");

    // The detail dialog has stayed open since the refusal, so the same button now has to notice
    // the new slot without being opened again.
    Edit([](sandbox::Role& role) { role.ResearchSlots = 2; });
    ui.Tap("buttonResearch");
    ui.WaitUntilGone("ResearchUpgradeDetailUI");
    ui.Tap("ResearchCategoriesUI/buttonClose");
    ui.WaitFor("ResearchUI/ResearchSlot[1]/objBusy");
    EXPECT_THAT(ui.Read("ResearchUI/researchSlots"),
                testing::AllOf(HasSubstr("Navy Training (1)"), HasSubstr("Granaries")));
}

TEST_F(ResearchJourney, WithoutGoldOnlyDiamondsStartIt)
{
    EnterHome();
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = 0; });
    OpenNavyTraining();
    ui.Tap("buttonResearch");
    ui.Tap("MessageUI/buttonConfirm");
    // Agreeing to the message about the missing gold must not start anything by itself.
    EXPECT_TRUE(server.Received(Command::Research).empty());

    // Food comes before gold here: 490 and 700 are the costs the dialog shows for this level. The
    // shortened time counts towards the price too.
    const int price = DataHelper::CashToUpgradeBuilding(490, 700, 0, DataHelper::CostTimeResearch(250, Client()));
    ui.WaitFor("costCash");
    EXPECT_EQ(ui.Read("costCash"), ToString(price));
    ui.Tap("buttonInstant");
    ui.Tap("ConfirmCash2UI/buttonConfirm");
    ui.WaitUntil([&] { return Client().IsReseached(NavyTraining1); }, "the research is done");
    EXPECT_EQ(server.Received(Command::Research).back().getInt(3), price);
}

TEST_F(ResearchJourney, TheTreeOpensAgainOnTheTabAskedForAndUpToDate)
{
    EnterHome();
    Visit(BuildingType::Academy);
    // The first pass sees the level at 0/10 and finishes it on leaving, so the second must read
    // 1/10. The second pass finishes the same research again, which adds nothing: the count below
    // reaches 2/10 only with the next one.
    for (int opening = 0; opening < 2; ++opening) {
        ui.Tap("ResearchUI/buttonArmy");
        ui.WaitFor("tabArmy");
        EXPECT_EQ(ui.FindAll("ResearchCell").size(), 16u);
        EXPECT_EQ(ui.Read(Cell("Navy Training") + "/progress"), opening == 0 ? "0/10" : "1/10");
        // Leaves the tree on another tab, so that the second pass shows that the army button
        // chooses its tab and doesn't just find it there.
        ui.Tap("toggleHero");
        EXPECT_EQ(ui.Read("ResearchCategoriesUI/textTitle"), "Heroes");
        ui.PressBack();
        ui.WaitUntilGone("ResearchCategoriesUI");
        Edit([](sandbox::Role& role) { sandbox::FinishResearch(role, NavyTraining1); });
    }

    // However often the kept tree has opened, a tap is answered once.
    ui.Tap("ResearchUI/buttonArmy");
    ui.Tap("tabArmy/'Navy Training'");
    ui.WaitFor("ResearchUpgradeDetailUI/buttonResearch");
    EXPECT_THAT(ui.FindAll("ResearchUpgradeDetailUI"), testing::SizeIs(1));
    ui.Tap("buttonResearch");
    ui.WaitUntilGone("ResearchUpgradeDetailUI");
    EXPECT_THAT(server.Received(Command::Research), testing::SizeIs(1));
    EXPECT_THAT(LastSent(Command::Research, 3), testing::ElementsAre(2, NavyTraining, NavyTraining1 + 1));
    TapToLeave("ResearchCategoriesUI");
    Edit([](sandbox::Role& role) { sandbox::FinishResearch(role, NavyTraining1 + 1); });
    ui.Tap("ResearchUI/buttonArmy");
    ui.WaitFor("ResearchCategoriesUI");
    EXPECT_TRUE(ui.Shows("tabArmy/'Navy Training'")) << "the tab left on is shown again";
    EXPECT_EQ(ui.Read(Cell("Navy Training") + "/progress"), "2/10");
    TapToLeave("ResearchCategoriesUI");

    // An empty slot opens the tree on governance, though the army tab was the last one shown.
    ui.Tap("ResearchUI/ResearchSlot[1]/objEmpty");
    ui.WaitFor("tabManage");
    ui.Wait(4); // for the notices of the finished research to leave the picture
    Shot("tabManage", "tree-governance");
    ui.Tap("tabManage/'Espionage'");
    Shot("ResearchUpgradeDetailUI", "detail-complete");
    EXPECT_TRUE(ui.Shows("rightNone"));
    EXPECT_FALSE(ui.Shows("buttonResearch"));
}

TEST_F(ResearchJourney, TheBreakdownAddsUpToTheAcademysSaving)
{
    EnterHome();
    Visit(BuildingType::Academy);
    ui.Tap("ResearchUI/buttonTimeDetail");
    Shot("ResearchInfoDetailUI", "time-saved");
    EXPECT_EQ(ui.Read("researchLine"), "Research Scholarship (Lv.1) -2%");
    // The total is held against the rule for the capital's academy, so a saving that counts but is
    // missing from the sum would show.
    EXPECT_EQ(ui.Read("ResearchInfoDetailUI/total"),
              Format("-{0}%", DataHelper::ResearchTimeEffect(*Client().CapitalCastle(), Client())));
}

TEST_F(ResearchJourney, ANewScholarOrSpymasterPreviewsHalfOfTheFullBonusRoundedDown)
{
    constexpr int IdleHero = 7;
    EnterHome();
    // Opens the features still locked for a new role, so that both buildings can be visited.
    Edit([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    // At full proficiency the hero saves 0.5% of research time and adds 5% of spy points.
    const std::pair<BuildingType, const char*> posts[] = {{BuildingType::Academy, "Research time -0.2% -0.5%"},
                                                          {BuildingType::SpyCenter, "Spy points +2% +5%"}};
    // Each post shows half first, then the full bonus. Half of 0.5 is 0.25, cut to 0.2; half of 5
    // is 2.5, cut to 2. Nobody is assigned, so the same hero is still idle for the second
    // building.
    for (const auto& [building, preview] : posts) {
        Visit(building);
        TapToOpen("buttonChangeHero", "BuildingAssingHeroUI");
        ui.Tap(Format("heroSelectList/'{0}'", HeroInfo::Get(IdleHero).Name));
        EXPECT_EQ(ui.Read("effect"), preview);
        TapToLeave("BuildingAssingHeroUI");
        TapToLeave("BuildingUI");
    }
}

// Cells and slots are picked by index here, since their names are no longer the English ones the
// other tests look for.
TEST_F(ResearchJourney, EveryTreeFitsInVietnamese)
{
    SetLanguage(UILanguage::VN);
    EnterHome();
    SetTimeLeft(Hour);
    Visit(BuildingType::Academy);
    Shot("ResearchUI", "vi-academy");
    ui.Tap("ResearchUI/buttonTimeDetail");
    Shot("ResearchInfoDetailUI", "vi-time-saved");
    TapToLeave("ResearchInfoDetailUI");
    ui.Tap("ResearchUI/ResearchSlot[0]/researchName");
    Shot("ResearchUpgradeProgressUI", "vi-progress");
    TapToLeave("ResearchUpgradeProgressUI");
    ui.Tap("ResearchUI/buttonManagement");
    // The army comes last because the tap after the loop needs its tab open.
    for (const char* tab : {"Manage", "Equip", "Hero", "Factory", "Army"}) {
        ui.Tap(Format("toggle{0}", tab));
        Shot(Format("tab{0}", tab), Format("vi-tree-{0}", tab));
    }
    ui.Tap("tabArmy/ResearchCell[0]/researchName");
    Shot("ResearchUpgradeDetailUI", "vi-detail");
}

} // namespace
} // namespace velmor
