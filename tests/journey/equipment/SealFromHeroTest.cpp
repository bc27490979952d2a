/*
 * Checks the seal screens when they are reached from a hero instead of the inventory. Levelling,
 * replacing and fusing must send the hero's id along with the seal. Replacing and fusing change
 * the id of the worn seal, so the tests note the old id first and then compare the hero's model
 * with the seal view that stays open.
 */
#include "data/ids/EquipmentType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/widgets/Label.h"
#include "features/equipment/seals/SealUpgradeLevelUI.h"
#include "features/equipment/seals/SealViewUI.h"
#include "journey/heroes/HeroDetailJourney.h"
#include "sandbox/world/Treasury.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using testing::ElementsAre;

class SealFromHero : public HeroDetailJourney {};

TEST_F(SealFromHero, TheWornSealOpensItsViewWhoseRequestsNameTheHeroAndItIsReplaced)
{
    EnterHome();
    const int warlord = Client().UserHeroes().WarlordId();
    const Ref<HeroModel> hero = Client().GetHero(warlord);
    // Kept as a number because hero->Seal() gives the new seal once it is replaced.
    const int wornId = hero->Seal().Id();
    ASSERT_GT(wornId, 0) << "the warlord wears a seal";
    OpenOwn(warlord);
    TapToOpen("HeroDetailUI/slotSeal", "SealViewUI");
    ui.ShotWhenStill("equipment/seals/from-hero");
    EXPECT_TRUE(ui.Shows("SealViewUI/objBtnReplace"));
    EXPECT_EQ(Label(ui.Find("SealViewUI/equipKingdomEffect")).GetColor(), UIHelper::ToColor(0x00FF1EFF))
        << "the seal is of its wearer's kingdom";
    // Its row reads the hero's seal attributes.
    EXPECT_EQ(ui.Read("SealViewUI/subAttribute1/effectValue"),
              Format("+{0}", hero->AttSeal().At(hero->Seal().SealExtra1Id())));

    TapToOpen("SealViewUI/objBtnUpgradeLevel", "SealUpgradeLevelUI");
    const EquipmentList candidates = ui.Find("SealUpgradeLevelUI").Get<SealUpgradeLevelUI>().Candidates();
    const TableView grid(ui.Find("SealUpgradeLevelUI/m_tableView"));
    // Needs at least one candidate. The last one is used, so the grid must scroll before the cell
    // can be tapped.
    const int last = static_cast<int>(candidates.size()) - 1;
    grid.ScrollToRow(last);
    ui.Wait(0.5);
    ui.TapAt(grid.CellAt(last).ScreenRect().Center());
    ui.Step(2);
    const int level = hero->Seal().Level();
    ui.Tap("SealUpgradeLevelUI/buttonConfirm");
    // The request is awaited first, then a few steps let the answer reach the model.
    ui.WaitUntil([&] { return !server.Received(Command::LevelUpSeal).empty(); }, "the level-up");
    ui.Step(3);
    EXPECT_THAT(LastSent(Command::LevelUpSeal, 2), ElementsAre(wornId, warlord));
    // Equality is allowed, since the seal fed in may not be enough for a full level.
    EXPECT_GE(hero->Seal().Level(), level);
    // The dialog may have closed by itself; both outcomes are accepted.
    if (ui.Shows("SealUpgradeLevelUI"))
        TapToLeave("SealUpgradeLevelUI");

    TapToOpen("SealViewUI/objBtnReplace", "InventoryGridUI");
    ui.WaitFor("InventoryGridUI/InventoryCell[0]");
    ui.Tap("InventoryGridUI/InventoryCell[0]");
    ui.WaitUntilGone("InventoryGridUI");
    // The second value is the hero. The first is left unchecked, as the test takes whichever seal
    // the grid lists first.
    EXPECT_EQ(LastSent(Command::UseEquipment, 2).at(1), warlord);
    EXPECT_NE(hero->Seal().Id(), wornId);
    EXPECT_TRUE(ui.Shows("SealViewUI")) << "the view stays, on the new seal";
    EXPECT_EQ(ui.Find("SealViewUI").Get<SealViewUI>().Seal()->Id(), hero->Seal().Id());
}

TEST_F(SealFromHero, AFusionOnTheHeroFollowsItsSealAndAViewOnlyHeroOffersNothing)
{
    EnterHome();
    const int warlord = Client().UserHeroes().WarlordId();
    const Ref<HeroModel> hero = Client().GetHero(warlord);
    const int oldId = hero->Seal().Id();
    constexpr int SageSeal = 39;
    // Sets the worn seal to level 40 and adds two more to the bag, so that a fusion has its three
    // seals.
    Edit([warlord](sandbox::Role& role) {
        sandbox::Piece& worn = role.Heroes.at(warlord).Worn.at(EquipmentType::Seal);
        worn[Equipment::LEVEL] = 40;
        for (int i = 0; i < 2; ++i) {
            // Raising the counter first yields an unused id, so no piece already in the bag is
            // overwritten.
            const int id = ++role.LastPieceId;
            role.Bag[id] = sandbox::MakePiece(id, SageSeal, 3, 40, 0);
        }
    });
    OpenOwn(warlord);
    TapToOpen("HeroDetailUI/slotSeal", "SealViewUI");
    TapToOpen("SealViewUI/objBtnFusion", "SealFusionUI");
    const TableView grid(ui.Find("SealFusionUI/m_tableView"));
    // The worn seal is already part of the fusion, so two taps complete it.
    for (int index = 0; index < 2; ++index) {
        ui.TapAt(grid.CellAt(index).ScreenRect().Center());
        ui.Step(2);
    }
    ui.Tap("SealFusionUI/buttonConfirm");
    ui.WaitFor("MessageActionUI");
    ui.Tap("MessageActionUI/btnActions");
    ui.WaitFor("SealFusionResultUI");
    // The wildcard leaves the fed seals unchecked. The 4 is the quality that the new seal is
    // expected to have below.
    EXPECT_THAT(LastSent(Command::FusionSeal, 4), ElementsAre(oldId, testing::_, 4, warlord));
    EXPECT_NE(hero->Seal().Id(), oldId);
    EXPECT_EQ(hero->Seal().Quality(), 4);
    EXPECT_EQ(ui.Read("SealFusionResultUI/maxLevel"), "50");
    TapToLeave("SealFusionResultUI");
    ui.WaitUntilGone("SealFusionUI");
    // The view under the closed fusion screens must have moved on to the new seal, as the old id
    // is no longer worn.
    EXPECT_EQ(ui.Find("SealViewUI").Get<SealViewUI>().Seal()->Id(), hero->Seal().Id());
    TapToLeave("SealViewUI");
    TapToLeave("HeroDetailUI");

    // Opens the same hero again, still wearing a seal, but for viewing. The seal can be looked at
    // while none of the six buttons may show.
    OpenDetail({.List = {hero}, .ViewOnly = true});
    TapToOpen("HeroDetailUI/slotSeal", "SealViewUI");
    for (const char* button : {"objBtnChangeKingdom", "objBtnEnhance", "objBtnUpgradeLevel", "objBtnUpgradeQuality",
                               "objBtnFusion", "objBtnReplace"})
        EXPECT_FALSE(ui.Shows(Format("SealViewUI/{0}", button))) << button;
}

} // namespace
} // namespace velmor
