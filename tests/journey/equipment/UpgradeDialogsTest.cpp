/*
 * Drives the level, star, quality, socket and set-quality dialogs through the UI and compares
 * their labels with the game's own tables. The usual path is to enter home, pick a piece from the
 * bag, write its figures into the sandbox role, open the dialog with a callback, then read and
 * tap. The callbacks just count, record or close, so a piece keeps the figures it was given until
 * SetPiece runs again. A parameterised fixture at the end opens the same five dialogs on each
 * display for screenshots.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "features/equipment/upgrade/EquipmentMakeHoleUI.h"
#include "features/equipment/upgrade/EquipmentQualityInfoUI.h"
#include "features/equipment/upgrade/EquipmentStepUI.h"
#include "features/equipment/upgrade/EquipmentUpgradeUI.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/equipment/EquipmentUpgrades.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

/// The dialogs are opened as the equipment detail will open them, on a piece in the bag.
class UpgradeDialogs : public Journey {
protected:
    // Takes the first piece that is not a seal, in the order the inventory holds them. The tests
    // do not care which one it is, because SetPiece overwrites the figures that matter. An empty
    // bag, or one with seals alone, throws and so fails the test at once.
    Ref<Equipment> Piece()
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (!piece->IsSeal())
                return piece;
        throw std::runtime_error("the bag holds no piece");
    }

    // Writes to the sandbox's role, not to the client's Equipment, so the client has to learn of
    // the change through Edit. The lambda copies its arguments. No limit is checked here, so the
    // caller must pass a level and star that make sense for the quality.
    void SetPiece(int id, int level, int quality, int star)
    {
        Edit([=](sandbox::Role& role) {
            sandbox::Piece& piece = role.Bag.at(id);
            piece[Equipment::LEVEL] = level;
            piece[Equipment::QUALITY] = quality;
            piece[Equipment::STAR] = star;
        });
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("equipment/upgrade/{0}", name)); }
};

TEST_F(UpgradeDialogs, TheLevelDialogOffersOneLevelOrTheCapAndClosesThere)
{
    EnterHome();
    const Ref<Equipment> piece = Piece();
    // Level 17 must lie below the cap of quality 2, or there would be no next level to offer.
    SetPiece(piece->Id(), 17, 2, 1);
    const int cap = QualityInfo::Get(2).MaxLevel;
    std::vector<int> chosen;
    OpenEquipmentUpgrade(piece, Owned([&](EquipmentUpgradeUI&, int level) { chosen.push_back(level); }));
    ui.WaitFor("EquipmentUpgradeUI");
    Shot("level");
    // Costs are stored on the row of the level being reached: going from 17 to 18 is priced by row
    // 18. The helper then turns the table's gold into what this client pays, so the raw NeedGold
    // is not compared directly.
    const int one = DataHelper::CostGoldUpgradeEquipment(ClothesLevelInfo::Get(18).NeedGold, Client());
    const int all = DataHelper::CostGoldUpgradeEquipment(DataHelper::GoldUpgradeLevelEquipment(17, cap), Client());
    EXPECT_EQ(ui.Read("EquipmentUpgradeUI/cost1"), StringHelper::FormatNumberDecimal(one));
    EXPECT_EQ(ui.Read("EquipmentUpgradeUI/costMax"), StringHelper::FormatNumberDecimal(all));
    ui.Tap("EquipmentUpgradeUI/buttonOne");
    ui.Tap("EquipmentUpgradeUI/buttonMax");
    // The callback receives the level to reach, not the number of levels to add. The piece is
    // still at 17 after the first tap, since the callback only records, and the dialog stays open
    // for the second.
    EXPECT_EQ(chosen, (std::vector{18, cap}));

    // With no gold, the tap must end in a message box instead of the callback, so the list keeps
    // its two entries.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Gold] = 0; });
    ui.Tap("EquipmentUpgradeUI/buttonMax");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(chosen.size(), 2u) << "too little gold hands nothing back";

    // A piece at its cap has nothing left to buy. Refresh is called by hand here, and the dialog
    // is expected to close itself in answer.
    SetPiece(piece->Id(), cap, 2, 1);
    ui.Find("EquipmentUpgradeUI").Get<EquipmentUpgradeUI>().Refresh();
    ui.WaitUntilGone("EquipmentUpgradeUI");
}

TEST_F(UpgradeDialogs, TheStarDialogCountsBlackstoneAndClosesAtFiveStars)
{
    EnterHome();
    const Ref<Equipment> piece = Piece();
    // Star 4 is one below the top, so the dialog still has a step to show: the cost is read from
    // the row of star 5.
    SetPiece(piece->Id(), 10, 3, 4);
    int confirmed = 0;
    OpenEquipmentUpgradeStar(piece, Owned([&](EquipmentStepUI&) { ++confirmed; }));
    ui.WaitFor("EquipmentUpgradeStarUI");
    Shot("star");
    const int need = DataHelper::GetEquipStarInfo(piece->EquipmentInfo(), 5).NeedHacThach;
    const int held = Client().Inventory().GetItemCount(ItemId::HacThach);
    EXPECT_EQ(ui.Read("EquipmentUpgradeStarUI/cost"), Format("{0}/{1}", held, need));
    ui.Tap("EquipmentUpgradeStarUI/buttonConfirm");
    // Unlike gold in the level dialog, the blackstone count does not hold the tap back: the
    // callback is expected to run once whatever the label says.
    EXPECT_EQ(confirmed, 1) << "a shortage is the server's to refuse";

    SetPiece(piece->Id(), 10, 3, 5);
    ui.Find("EquipmentUpgradeStarUI").Get<EquipmentStepUI>().Refresh();
    ui.WaitUntilGone("EquipmentUpgradeStarUI");
}

TEST_F(UpgradeDialogs, TheQualityDialogShowsTheNextCapAndClosesAtTheTop)
{
    EnterHome();
    const Ref<Equipment> piece = Piece();
    SetPiece(piece->Id(), 20, 2, 0);
    int confirmed = 0;
    OpenEquipmentEnhanceQuality(piece, Owned([&](EquipmentStepUI&) { ++confirmed; }));
    ui.WaitFor("EquipmentEnhanceQualityUI");
    Shot("quality");
    // The piece has quality 2, so the item and quantity needed come from the row of quality 3,
    // while the two cap labels compare rows 2 and 3.
    const QualityInfo& next = QualityInfo::Get(3);
    EXPECT_EQ(ui.Read("EquipmentEnhanceQualityUI/levelMaxFrom"), Format("{0}", QualityInfo::Get(2).MaxLevel));
    EXPECT_EQ(ui.Read("EquipmentEnhanceQualityUI/levelMaxTo"), Format("{0}", next.MaxLevel));
    EXPECT_EQ(ui.Read("EquipmentEnhanceQualityUI/cost"),
              Format("{0}/{1}", Client().Inventory().GetItemCount(next.NeedItemId), next.NeedItemQuantity));
    ui.Tap("EquipmentEnhanceQualityUI/buttonConfirm");
    EXPECT_EQ(confirmed, 1);
    // The callback did not close the dialog, so it has to be left before the opener is tried
    // again.
    TapToLeave("EquipmentEnhanceQualityUI");

    SetPiece(piece->Id(), 20, 5, 0);
    OpenEquipmentEnhanceQuality(piece, Owned([&](EquipmentStepUI&) { ++confirmed; }));
    // An absence cannot be waited for, so the test gives a dialog a second to appear before it
    // checks that none did.
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("EquipmentEnhanceQualityUI")) << "the highest quality has nothing to offer";
}

TEST_F(UpgradeDialogs, TheSocketDialogShowsShortDrillsAndStillConfirms)
{
    EnterHome();
    int confirmed = 0;
    // This callback closes the dialog itself. The confirm tap below goes through TapToLeave, which
    // needs the dialog to be gone afterwards.
    OpenEquipmentMakeHole(3, 3, Owned([&](EquipmentMakeHoleUI& dialog) {
                              ++confirmed;
                              dialog.Close();
                          }));
    ui.WaitFor("EquipmentMakeHoleUI");
    Shot("socket");
    EXPECT_EQ(ui.Read("EquipmentMakeHoleUI/cost"), "3/8") << "the third socket needs eight";
    TapToLeave("EquipmentMakeHoleUI", "buttonConfirm");
    EXPECT_EQ(confirmed, 1);
}

TEST_F(UpgradeDialogs, TheQualityTableListsTheSetAtEachQuality)
{
    EnterHome();
    const int kind = Piece()->EquipmentInfo().Kind;
    OpenEquipmentQualityInfo(kind);
    ui.WaitFor("EquipmentQualityInfoUI");
    Shot("set-qualities");
    EXPECT_EQ(ui.Read("EquipmentQualityInfoUI/setName"), ClothesKindInfo::Get(kind).Name);
    // The row just has to carry some text, so rewording an effect in the tables does not break the
    // test.
    EXPECT_FALSE(ui.Read("EquipmentQualityInfoUI/row5/effectText").empty());
}

// WithParamInterface is mixed in because UpgradeDialogs is already a gtest fixture; TestWithParam
// would bring in a second testing::Test base.
class UpgradeDialogsOnADisplay : public UpgradeDialogs, public testing::WithParamInterface<Display> {};

TEST_P(UpgradeDialogsOnADisplay, FitEachScreen)
{
    DisplayTour tour(*this, GetParam(), "equipment/upgrade/{1}-{0}");
    EnterHome();
    const Ref<Equipment> piece = Piece();
    // These figures lie below every limit tested above, so the level, star and quality dialogs all
    // have a next step and stay open for their shots. Nothing is confirmed in this test, so one
    // setup serves all of them.
    SetPiece(piece->Id(), 17, 2, 1);
    OpenEquipmentUpgrade(piece, Owned([](EquipmentUpgradeUI&, int) {}));
    tour.ShotOf("EquipmentUpgradeUI", "level");
    TapToLeave("EquipmentUpgradeUI");
    OpenEquipmentUpgradeStar(piece, Owned([](EquipmentStepUI&) {}));
    tour.ShotOf("EquipmentUpgradeStarUI", "star");
    TapToLeave("EquipmentUpgradeStarUI");
    OpenEquipmentEnhanceQuality(piece, Owned([](EquipmentStepUI&) {}));
    tour.ShotOf("EquipmentEnhanceQualityUI", "quality");
    TapToLeave("EquipmentEnhanceQualityUI");
    OpenEquipmentMakeHole(1, 4, Owned([](EquipmentMakeHoleUI&) {}));
    tour.ShotOf("EquipmentMakeHoleUI", "socket");
    TapToLeave("EquipmentMakeHoleUI");
    OpenEquipmentQualityInfo(piece->EquipmentInfo().Kind);
    tour.ShotOf("EquipmentQualityInfoUI", "set-qualities");
}

// Makes one test per display, with DisplayName supplying the suffix of each test's name.
INSTANTIATE_TEST_SUITE_P(Shapes, UpgradeDialogsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
