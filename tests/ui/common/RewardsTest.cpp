/*
 * Tests the dialog that lists rewards and the single cell that can show each kind of them. Rewards
 * arrive either as a GiftPack synced from an encoded message or as rows of numbers that begin with
 * a RewardKind, and both ways lead to the same dialog. Count looks for cells by name inside that
 * dialog, so a test states how many of each sort are listed. Cells are pooled, so some tests show
 * one list after another to find what an earlier one left behind.
 */
#include "data/ids/ResourceType.h"
#include "framework/net/codec/FBEncode.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "state/models/rewards/GiftPack.h"
#include "support/ui/CommonUi.h"
#include "ui_common/rewards/GiftItemCell.h"

namespace velmor {
namespace {

// A piece of equipment whose cell has an enchant level text, read at the end of the last test.
constexpr int SealId = 37;

std::vector<int> Piece(int clothesId, int quality, int level)
{
    // Sized to the whole enum, so the fields not set below are 0.
    std::vector<int> values(Equipment::COUNT);
    values[Equipment::ITEM_TYPE] = clothesId;
    values[Equipment::QUALITY] = quality;
    values[Equipment::LEVEL] = level;
    return values;
}

/// Eight cells and one hero's experience.
Ref<GiftPack> EveryKind()
{
    const auto gift = MakeRef<GiftPack>();
    // By field: 10 holds resources as type and amount, 11 items as id and count, 12 equipment, 13
    // the hero experience, 14 gems as id and count, 15 heroes. Two each of the first three, one
    // gem and one hero make 2 + 2 + 2 + 1 + 1 = 8 cells.
    gift->Sync(MsgDecode(FBEncode()
                             .addMapArrayInt(10, {{1, {ResourceType::Gold, 128000}}, {2, {ResourceType::Cash, 50}}})
                             .addMapArrayInt(11, {{1, {22, 3}}, {2, {25, 1}}})
                             .addMapArrayInt(12, {{1, Piece(9, 3, 12)}, {2, Piece(SealId, 4, 1)}})
                             .addMapArrayInt(13, {{1, {1, 400, 2, 0}}})
                             .addMapArrayInt(14, {{1, {5, 2}}})
                             .addArrayObject(15, {FBEncode().addInt(SyncMapHeader::PROP_HEADER_ID, 8).addInt(0, 8)})));
    return gift;
}

class Rewards : public CommonUi {
protected:
    std::size_t Count(const std::string& cell) { return ui.FindAll("GiftCodeRewardsUI/" + cell).size(); }
};

TEST_F(Rewards, APackShowsEveryKindAndTheBackKeySparesTheDialogBehind)
{
    gameUI.ShowMessage("Notice", "Behind");
    ui.Step();
    gameUI.ShowGiftRewards(EveryKind(), "", true);
    ui.Wait(3);
    ui.Shot("common/rewards");
    EXPECT_EQ(ui.Read("GiftCodeRewardsUI/giftTitle"), "Rewards");
    // Index 1 is the second resource of the pack, the 50 of cash.
    EXPECT_EQ(ui.Read("GiftResourceCell[1]"), "+50");
    for (const auto& [cell, count] : {std::pair{"InventoryItemCell", 2u},
                                      {"InventoryGemCell", 1u},
                                      {"InventoryCell", 2u},
                                      {"heroTile", 1u},
                                      {"BattleRewardHeroExp", 1u}})
        EXPECT_EQ(Count(cell), count) << cell;

    ui.PressBack();
    ui.WaitUntilGone("GiftCodeRewardsUI");
    EXPECT_TRUE(ui.Shows("MessageUI"));
}

TEST_F(Rewards, RowsAddUpUntilCollectedAndOnesThatComeDuringTheFadeStay)
{
    // A row of an unknown kind and an empty row go along with a real one; they must not keep it,
    // or the rows of the next call, from being listed.
    gameUI.ShowGiftRewards({{RewardKind::Resource, ResourceType::Food, 900}, {99, 1, 1}, {}}, "Quest complete");
    // Nothing was collected in between, so these rows join the open list: the food cell counted
    // below comes from the first call.
    gameUI.ShowGiftRewards({{RewardKind::Item, 22, 2}, {RewardKind::Equipment, 3}}, "Quest complete");
    ui.Step();
    EXPECT_EQ(Count("GiftResourceCell"), 1u);
    EXPECT_EQ(Count("InventoryItemCell"), 1u);
    ui.Shot("common/rewards-rows");

    ui.Tap("buttonConfirm");
    // Comes while the dialog is still fading out after the tap. The gem must survive the end of
    // that fade, while the item already collected must not return with it.
    gameUI.ShowGiftRewards({{RewardKind::Gem, 5, 1}});
    ui.Wait(1);
    EXPECT_EQ(Count("InventoryGemCell"), 1u);
    EXPECT_EQ(Count("InventoryItemCell"), 0u);
}

TEST_F(Rewards, OnlyWhatHasAnIdAndACountAboveZeroIsListed)
{
    // As in the bag; the gold and the first gem are the only real ones.
    const auto gift = MakeRef<GiftPack>();
    // Each entry that is not real fails by one number alone: an id of -1 or 0, or a count of 0 or
    // less.
    gift->Sync(MsgDecode(FBEncode()
                             .addMapArrayInt(10, {{1, {ResourceType::Gold, 40}}, {2, {ResourceType::Food, -5}}})
                             .addMapArrayInt(11, {{1, {-1, 3}}, {2, {0, 1}}, {3, {22, -5}}, {4, {25, 0}}})
                             .addMapArrayInt(14, {{1, {5, 2}}, {2, {-1, 1}}})));
    gameUI.ShowGiftRewards(gift);
    // The same faults given as rows, while the pack is on show. They must add nothing, so the
    // counts below remain one resource and one gem.
    gameUI.ShowGiftRewards({{RewardKind::Item, -1, 3},
                            {RewardKind::Item, 22, -5},
                            {RewardKind::Gem, 0, 1},
                            {RewardKind::Resource, ResourceType::Cash, 0},
                            {RewardKind::Equipment, -1}});
    ui.Wait(1);
    for (const auto& [cell, count] : {std::pair{"GiftResourceCell", 1u},
                                      {"InventoryItemCell", 0u},
                                      {"InventoryGemCell", 1u},
                                      {"InventoryCell", 0u}})
        EXPECT_EQ(Count(cell), count) << cell;
    EXPECT_FALSE(ui.ShowsText("-5"));
}

TEST_F(Rewards, ADrawIsRevealedInTurnAndOnlyItsButtonClosesIt)
{
    gameUI.ShowRewardsMulti(EveryKind());
    ui.Wait(0.9);
    ui.Shot("common/rewards-revealing");
    // After 0.9 seconds the resources are out, but the hero, further on in the order, and the
    // button are not.
    EXPECT_EQ(Count("GiftResourceCell"), 2u);
    EXPECT_EQ(Count("heroTile"), 0u);
    EXPECT_FALSE(ui.Shows("buttonConfirm"));

    ui.WaitFor("buttonConfirm");
    // Unlike the pack in the first test, a draw ignores the back key, so its hero is still there a
    // second later.
    ui.PressBack();
    ui.Wait(1);
    EXPECT_EQ(Count("heroTile"), 1u);
    // The pack does hold hero experience, but a draw leaves it out.
    EXPECT_EQ(Count("BattleRewardHeroExp"), 0u);
    ui.Tap("buttonConfirm");
    EXPECT_FALSE(ui.Shows("GiftCodeRewardsUI"));

    // The pooled cells must not stay transparent after a reveal that was cut short.
    gameUI.ShowRewardsMulti(EveryKind());
    ui.Wait(0.3);
    // An empty pack replaces the draw 0.3 seconds into its reveal, while cells may still be partly
    // transparent; it shows a note instead of cells.
    gameUI.ShowRewardsMulti(MakeRef<GiftPack>());
    ui.WaitFor("emptyNote");
    ui.Tap("buttonConfirm");
    gameUI.ShowGiftRewards(EveryKind());
    EXPECT_EQ(Count("InventoryCell"), 2u);
}

TEST_F(Rewards, ACellShowsOnlyTheKindThatItWasLastGiven)
{
    const GiftItemCell& cell = ui.Open("GiftItemCell").Get<GiftItemCell>();
    const std::pair<std::vector<int>, std::string> cases[] = {
        {{RewardKind::Resource, ResourceType::Gold, 5}, "resourceCell"},
        {{RewardKind::Item, 22, 1}, "itemCell"},
        {{RewardKind::Gem, 5, 1}, "gemCell"},
        {{RewardKind::Equipment, 9, 3, 12, 2}, "equipCell"},
        {{RewardKind::Hero, 8, 1}, "heroCell"},
        {{RewardKind::RandomSeal, 0, 1}, "randomSeal"}};
    // The same cell takes the six kinds in turn, and each time all six parts are checked, so a
    // part left on from the kind before is found.
    for (const auto& [row, shown] : cases) {
        cell.ShowGift(row);
        for (const auto& [otherRow, part] : cases)
            EXPECT_EQ(ui.Shows(part), part == shown) << part << " for " << shown;
    }

    // The cell still shows the random seal of the last case; a gift taken from a pack has to put
    // it away as well.
    cell.ShowGift(*EveryKind()->Items()[1]);
    EXPECT_FALSE(ui.Shows("randomSeal"));
    // After the id come quality 2, level 7 and a last number, 4, which is the one that a seal
    // shows as its enchant level.
    cell.ShowGift(std::vector<int>{RewardKind::Equipment, SealId, 2, 7, 4});
    EXPECT_EQ(ui.Read("sealEnchantLevel"), "+4");
}

} // namespace
} // namespace velmor
