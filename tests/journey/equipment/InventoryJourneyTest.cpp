/*
 * Drives the inventory screen through its UI paths and compares three views of the same action:
 * what the screen reads, what the client's model holds and what request the sandbox server
 * received. The fixture's helpers turn an item or gem id into a position in the grid's present
 * list, scroll there and tap the cell, so the tests don't depend on how a bag is sorted. Each test
 * enters home first and has to open the inventory before those helpers can find a grid. Edits to
 * the sandbox role set up rare states, and a last suite walks the same screen on a range of
 * displays.
 */
#include "base/Format.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/items/GemInfo.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/inventory/InventoryGridGemUI.h"
#include "features/equipment/inventory/InventoryGridItemUI.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

#include <climits>

namespace velmor {
namespace {

using testing::ElementsAre;

constexpr int PurseOfGold = 60;
constexpr int SackOfGrain = 62;
constexpr int HeraldsDecree = 69;
constexpr int BookOfCharge = 26;
// An item that the client lists but can't name: its panel reads "Unknown Item".
constexpr int NewerItem = 95;
// Gem ids count apart from the item ids above. Combining gems of id 2 yields gems of id 3.
constexpr int PolishedGarnet = 2;
constexpr int RadiantGarnet = 3;
constexpr int ChippedGarnet = 1;
// Cash taken for one expansion. The same figure goes out in the request.
constexpr int ExpandPrice = 20;

class InventoryJourney : public Journey {
protected:
    // Has to start from home, where the button is. The wait is for the equipment tab because each
    // opening begins there.
    void OpenInventory()
    {
        ui.Tap("HomeMenu/buttonInventory");
        WaitForState(GameState::Inventory);
        ui.WaitFor("InventoryUI/contentEquipment");
    }

    InventoryModel& Bag() { return Client().Inventory(); }

    // Hands out the live grid, not a snapshot, so a test can keep the reference and see the order
    // change after a tap. Leaving the screen ends its use, since the next opening builds the tab
    // afresh.
    template <class Grid>
    const Grid& GridOf(std::string_view tab)
    {
        return ui.Find(Format("{0}/gridInventory", tab)).Get<Grid>();
    }

    /// The item grid is a table itself.
    TableView TableOf(std::string_view tab)
    {
        // "contentItem" gives "contentItem/gridInventory", while "contentGem" gives
        // "contentGem/gridInventory/table".
        return TableView(ui.Find(Format(tab == "contentItem" ? "{0}/gridInventory" : "{0}/gridInventory/table", tab)));
    }

    // Counts cells, not entries: empty slots are included, so a bag of 60 with few pieces still
    // gives 60.
    int CellsOf(std::string_view tab) { return TableOf(tab).RowCount(); }

    /// Brings the grid's entry into view, and taps its cell.
    void TapEntry(std::string_view tab, int index)
    {
        // The index is a position in the list as sorted now, so it must be worked out after any
        // toggle or deletion.
        const TableView table = TableOf(tab);
        table.ScrollToRow(index);
        ui.Wait(0.5);
        const Node cell = table.CellAt(index);
        // A fatal assertion leaves just this helper, which must return void for it. The calling
        // test goes on with the failure recorded.
        ASSERT_TRUE(cell) << "entry " << index << " is in view";
        ui.TapAt(cell.ScreenRect().Center());
        ui.Step();
    }

    /// Both questions: the bag's and the one that the first spending of diamonds asks.
    void ConfirmExpansion()
    {
        ui.Tap("ConfirmCashUI/buttonConfirm");
        ui.Step(2);
        // The second question may or may not come, so it is answered only if it shows after the
        // two steps. Tapping it unconditionally would break the later expansions in a test.
        if (ui.Shows("ConfirmCash2UI"))
            ui.Tap("ConfirmCash2UI/buttonConfirm");
        ui.WaitUntilGone("ConfirmCashUI");
    }

    // Looks the id up in the grid's own list, so the tap lands on the right cell whatever the
    // order. An item in third place gives index 2.
    void TapItem(int itemId)
    {
        const std::vector<int>& items = GridOf<InventoryGridItemUI>("contentItem").Items();
        const auto found = std::ranges::find(items, itemId);
        // Must come before the subtraction below: for an id that is not listed, that would give an
        // index one past the last entry.
        ASSERT_NE(found, items.end()) << "item " << itemId << " is listed";
        TapEntry("contentItem", static_cast<int>(found - items.begin()));
    }

    // Does for gem ids what TapItem does for item ids. A gem whose count has dropped to zero is no
    // longer listed and fails here.
    void TapGem(int gemId)
    {
        const std::vector<int>& gems = GridOf<InventoryGridGemUI>("contentGem").Gems();
        const auto found = std::ranges::find(gems, gemId);
        ASSERT_NE(found, gems.end()) << "gem " << gemId << " is listed";
        TapEntry("contentGem", static_cast<int>(found - gems.begin()));
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("equipment/inventory/{0}", name)); }
};

TEST_F(InventoryJourney, EachTabCountsItsBagAndTheTogglesOnlyReorder)
{
    EnterHome();
    OpenInventory();
    EXPECT_EQ(ui.Read("InventoryUI/textTitle"), "Equipment");
    // Read from the model, so the slot label is checked against what the bag holds and not against
    // a fixed number.
    const int pieces = Bag().Equipments().Count();
    EXPECT_EQ(ui.Read("contentEquipment/numSlots"), Format("{0}/60", pieces));
    EXPECT_TRUE(ui.Shows("contentEquipment/objNone"));
    EXPECT_EQ(CellsOf("contentEquipment"), 60);
    Shot("equipment");

    const auto& grid = GridOf<InventoryGridEquipmentUI>("contentEquipment");
    // A toggle moves its type to the front and leaves the length alone. Tapping the lit toggle a
    // second time turns it off, which brings the helmets back to the front.
    ui.Tap("contentEquipment/tabGloves");
    EXPECT_EQ(grid.Equipments().front()->EquipmentType(), EquipmentType::Gloves);
    EXPECT_EQ(std::ssize(grid.Equipments()), pieces) << "a toggle hides nothing";
    ui.Tap("contentEquipment/tabWeapon");
    EXPECT_EQ(grid.Equipments().front()->EquipmentType(), EquipmentType::Weapon);
    ui.Tap("contentEquipment/tabWeapon");
    EXPECT_EQ(grid.Equipments().front()->EquipmentType(), EquipmentType::Helmet) << "by type weight again";

    TapEntry("contentEquipment", 0);
    EXPECT_FALSE(ui.Shows("contentEquipment/objNone"));
    EXPECT_TRUE(ui.Shows("contentEquipment/equipmentCell"));
    Shot("equipment-selected");

    ui.Tap("InventoryUI/tabGem");
    EXPECT_EQ(ui.Read("InventoryUI/textTitle"), "Gems");
    EXPECT_EQ(ui.Read("contentGem/numSlots"), Format("{0}/60", Bag().NumGemSlots()));
    // Bound by reference because the check after the toggle reads the same list again; a copy
    // would still show the old order.
    const std::vector<int>& gems = GridOf<InventoryGridGemUI>("contentGem").Gems();
    EXPECT_EQ(GemInfo::Get(gems.front()).Lv, 2) << "the highest level first";
    ui.Tap("contentGem/gemType4");
    EXPECT_EQ(GemInfo::Get(gems.front()).Type, 4);
    TapGem(PolishedGarnet);
    EXPECT_EQ(ui.Read("contentGem/gemCell/quanlity"), "7");
    Shot("gems");

    ui.Tap("InventoryUI/tabItem");
    EXPECT_EQ(ui.Read("InventoryUI/textTitle"), "Items");
    EXPECT_EQ(ui.Read("contentItem/numSlots"), Format("{0}/60", Bag().NumItemSlots()));
    const std::vector<int>& items = GridOf<InventoryGridItemUI>("contentItem").Items();
    EXPECT_EQ(std::ranges::count(items, SackOfGrain), 0) << "a used-up item is not listed";
    EXPECT_EQ(std::ranges::count(items, ItemId::FreeNormalTicket), 0);
    Shot("items");

    TapToLeave("InventoryUI");
    WaitForState(GameState::Home);
    OpenInventory();
    EXPECT_EQ(ui.Read("InventoryUI/textTitle"), "Equipment") << "each opening starts on the equipment tab";
    EXPECT_TRUE(ui.Shows("contentEquipment/objNone")) << "and builds it afresh";
}

TEST_F(InventoryJourney, APieceGemsAndItemsAreThrownAway)
{
    EnterHome();
    OpenInventory();
    const auto& grid = GridOf<InventoryGridEquipmentUI>("contentEquipment");
    // Taken before the deletion, while the piece is still at the front; it is the one that index 0
    // picks below.
    const int pieceId = grid.Equipments().front()->Id();
    const int pieces = Bag().Equipments().Count();
    TapEntry("contentEquipment", 0);
    TapToOpen("contentEquipment/btnDelete", "MessageActionUI");
    Shot("delete-piece");
    TapToLeave("MessageActionUI", "btnActions");
    // The first value names the bag: 35 for equipment, 37 for gems, 11 for items. Then come the id
    // and the count, which is 1 for a single piece.
    EXPECT_THAT(LastSent(Command::DeleteInventory, 3), ElementsAre(35, pieceId, 1));
    EXPECT_FALSE(Bag().Equipments().Contains(pieceId));
    EXPECT_EQ(ui.Read("contentEquipment/numSlots"), Format("{0}/60", pieces - 1));
    EXPECT_TRUE(ui.Shows("contentEquipment/objNone"));

    ui.Tap("InventoryUI/tabGem");
    TapGem(PolishedGarnet);
    TapToOpen("contentGem/btnDelete", "InventoryDeleteMultiUI");
    EXPECT_EQ(ui.Read("InventoryDeleteMultiUI/count/input"), "0");
    ui.Type("InventoryDeleteMultiUI/count/input", "12.5k");
    EXPECT_EQ(ui.Read("InventoryDeleteMultiUI/count/input"), "7") << "held to what is there";
    // The minus sign is dropped, not refused, so the field holds 5. Of the 7 gems, 2 are left
    // after the deletion.
    ui.Type("InventoryDeleteMultiUI/count/input", "-5");
    EXPECT_EQ(ui.Read("InventoryDeleteMultiUI/count/input"), "5");
    Shot("delete-gems");
    TapToLeave("InventoryDeleteMultiUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::DeleteInventory, 3), ElementsAre(37, PolishedGarnet, 5));
    EXPECT_EQ(Bag().GetGemCount(PolishedGarnet), 2);
    EXPECT_TRUE(ui.Shows("contentGem/objNone")) << "the choice is cleared";

    TapGem(PolishedGarnet);
    TapToOpen("contentGem/btnDelete", "InventoryDeleteMultiUI");
    // Now held to 2, the rest of the stack. Throwing both away takes the gem off the list.
    ui.Type("InventoryDeleteMultiUI/count/input", "1,234");
    TapToLeave("InventoryDeleteMultiUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::DeleteInventory, 3), ElementsAre(37, PolishedGarnet, 2));
    EXPECT_EQ(std::ranges::count(GridOf<InventoryGridGemUI>("contentGem").Gems(), PolishedGarnet), 0);

    ui.Tap("InventoryUI/tabItem");
    // An item the client can't name must still be selectable and removable, though it offers no
    // group use.
    TapItem(NewerItem);
    EXPECT_EQ(ui.Read("contentItem/itemCell/itemName"), "Unknown Item");
    EXPECT_FALSE(ui.Shows("contentItem/objGroupUse"));
    TapToOpen("contentItem/btnDelete", "InventoryDeleteMultiUI");
    EXPECT_EQ(ui.Read("InventoryDeleteMultiUI/message"), "How many Unknown Item do you want to throw away?");
    // Fills in the whole stack, which is 3 here, as the request shows.
    ui.Tap("InventoryDeleteMultiUI/count/buttonMax");
    TapToLeave("InventoryDeleteMultiUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::DeleteInventory, 3), ElementsAre(11, NewerItem, 3));
    EXPECT_EQ(Bag().GetItemCount(NewerItem), 0);
}

TEST_F(InventoryJourney, EachBagGrowsAndItsNewSlotsAppear)
{
    EnterHome();
    OpenInventory();
    // Pairs each tab's content with the bag number its request must carry. The toggles below run
    // in the same order, as one index serves both lists.
    const std::vector<std::pair<std::string, int>> tabs = {
        {"contentEquipment", 35}, {"contentGem", 37}, {"contentItem", 11}};
    const std::vector<std::string> toggles = {"tabEquipment", "tabGem", "tabItem"};
    for (size_t i = 0; i < tabs.size(); ++i) {
        const auto& [tab, kind] = tabs[i];
        SCOPED_TRACE(tab);
        ui.Tap("InventoryUI/" + toggles[i]);
        // Read anew for each bag, since the previous round has already spent 20.
        const int64_t cash = Client().GameModel().Cash();
        TapToOpen(tab + "/objBtnExpand", "ConfirmCashUI");
        if (i == 0)
            Shot("expand");
        ConfirmExpansion();
        EXPECT_THAT(LastSent(Command::ExtendInventory, 2), ElementsAre(kind, ExpandPrice));
        EXPECT_EQ(Client().GameModel().Cash(), cash - ExpandPrice);
        // One expansion adds 10 slots, from 60 to 70. The label and the number of cells are
        // checked apart, as one could change without the other.
        EXPECT_THAT(ui.Read(tab + "/numSlots"), testing::EndsWith("/70"));
        EXPECT_EQ(CellsOf(tab), 70) << "the bought slots are there";
    }

    // Key 11 is the item bag. From 195 a full step would reach 205, but the size stops at 200.
    Edit([](sandbox::Role& role) { role.BagSizes[11] = 195; });
    // The item tab is already open, so going to another tab and back has it drawn again with the
    // edited size.
    ui.Tap("InventoryUI/tabGem");
    ui.Tap("InventoryUI/tabItem");
    TapToOpen("contentItem/objBtnExpand", "ConfirmCashUI");
    ConfirmExpansion();
    EXPECT_THAT(ui.Read("contentItem/numSlots"), testing::EndsWith("/200"));
    EXPECT_FALSE(ui.Shows("contentItem/objBtnExpand")) << "a full-grown bag offers no more";
}

TEST_F(InventoryJourney, EntriesPastTheCapacityCanStillBeReached)
{
    EnterHome();
    // Shrinks the item bag below what it holds, before the screen is opened.
    Edit([](sandbox::Role& role) { role.BagSizes[11] = 10; });
    OpenInventory();
    ui.Tap("InventoryUI/tabItem");
    const std::vector<int>& items = GridOf<InventoryGridItemUI>("contentItem").Items();
    // With 10 items or fewer nothing would lie past the capacity, and the checks below would prove
    // nothing.
    ASSERT_GT(std::ssize(items), 10);
    // The cells follow the entries here, rounded up to full rows of five: 13 items give (13 + 4) /
    // 5 * 5 = 15 cells.
    EXPECT_EQ(CellsOf("contentItem"), (std::ssize(items) + 4) / 5 * 5);
    TapItem(items.back());
    EXPECT_TRUE(ui.Shows("contentItem/itemCell"));
}

TEST_F(InventoryJourney, TooLittleCashSendsNothing)
{
    EnterHome();
    // 5 is below the price of 20, so confirming has to fail on the client's side.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 5; });
    OpenInventory();
    TapToOpen("contentEquipment/objBtnExpand", "ConfirmCashUI");
    ui.Tap("ConfirmCashUI/buttonConfirm");
    // Gives a wrongly sent request time to arrive; checking at once could pass too early.
    ui.Wait(1);
    Shot("expand-short");
    EXPECT_TRUE(server.Received(Command::ExtendInventory).empty());
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("ConfirmCashUI")) << "the question stays";
}

// A server may answer a use with a reward of anything: unknown kinds, counts no bag holds, markup in its title.
TEST_F(InventoryJourney, AMadeUpRewardIsShownWithoutHarm)
{
    EnterHome();
    OpenInventory();
    ui.Tap("InventoryUI/tabItem");
    TapItem(PurseOfGold);
    // Each list mixes ids the client has no entry for with counts at the edges: INT_MAX, negative
    // and zero. INT_MAX added to a positive count no longer fits an int. The title tests both a
    // size tag and a text of 400 letters.
    const FBEncode reward = FBEncode()
                                .addString(5, "<size=200>" + std::string(400, 'W') + "</size>")
                                .addMapArrayInt(10, {{0, {999, INT_MAX}}, {1, {ResourceType::Gold, -5}}})
                                .addMapArrayInt(11, {{0, {9999, INT_MAX}}, {1, {-1, 3}}, {2, {PurseOfGold, 0}}})
                                .addMapArrayInt(12, {{0, sandbox::MakePiece(0, 9999, 99, -1, 42)}})
                                .addMapArrayInt(13, {{0, {99'999, INT_MAX, -3, -1}}})
                                .addMapArrayInt(14, {{0, {99'999, 3}}, {1, {ChippedGarnet, INT_MAX}}});
    // Has to be set before the tap, as it replaces the answer to the next use.
    server.ReplyNextWith(Command::UseItem, FBEncode().addObject(0, reward));
    ui.Tap("contentItem/btnUse");
    ui.WaitFor("GiftCodeRewardsUI");
    ui.Wait(1);
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    Shot("reward-made-up");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // One of the 25 purses is gone: the made-up part is the reward, not the spending.
    EXPECT_EQ(ui.Read("contentItem/itemCell/quanlity"), "24") << "the use itself took effect";
}

TEST_F(InventoryJourney, ItemsAreUsedOnceTenAtATimeOrOnTheirOwnScreen)
{
    EnterHome();
    OpenInventory();
    ui.Tap("InventoryUI/tabItem");
    const int64_t gold = Client().RealGold();
    TapItem(PurseOfGold);
    EXPECT_EQ(ui.Read("contentItem/itemCell/quanlity"), "25");
    ui.Tap("contentItem/btnUse");
    ui.WaitFor("GiftCodeRewardsUI");
    Shot("reward");
    EXPECT_THAT(LastSent(Command::UseItem, 1), ElementsAre(PurseOfGold));
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 1);
    // The gain is checked as a range, at least 10,000 and under 11,000, not as an exact sum.
    EXPECT_GE(Client().RealGold(), gold + 10000);
    EXPECT_LT(Client().RealGold(), gold + 11000);
    EXPECT_EQ(ui.Read("contentItem/itemCell/quanlity"), "24") << "redrawn at once";
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");

    ui.Tap("contentItem/objUse10");
    ui.WaitFor("GiftCodeRewardsUI");
    // The request states the count in field 2. Ten of the 24 purses leave 14.
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 10);
    EXPECT_EQ(ui.Read("contentItem/itemCell/quanlity"), "14");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");

    Edit([](sandbox::Role& role) { role.Items[PurseOfGold] = 4; });
    ui.Tap("InventoryUI/tabGem");
    ui.Tap("InventoryUI/tabItem");
    // The purse chosen earlier is still chosen after the change of tabs, so it is not tapped
    // again. With 4 held, a use of ten sends 4.
    ui.Tap("contentItem/objUse10");
    ui.WaitFor("GiftCodeRewardsUI");
    EXPECT_EQ(server.Received(Command::UseItem).back().getInt(2), 4) << "no more than are held";
    EXPECT_TRUE(ui.Shows("contentItem/objNone")) << "a used-up item leaves the panel";
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");

    const int held = Bag().GetItemCount(HeraldsDecree);
    TapItem(HeraldsDecree);
    // This item opens a screen of its own. The rename request spends it, so one fewer is held
    // afterwards.
    TapToOpen("contentItem/btnUse", "ChangeNameUI");
    ui.Type("ChangeNameUI/inputName", "Grey Crane");
    TapToLeave("ChangeNameUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::Rename).back().getString(0), "Grey Crane");
    EXPECT_EQ(Bag().GetItemCount(HeraldsDecree), held - 1);

    TapItem(ItemId::NormalTicket);
    TapToOpen("contentItem/btnUse", "RecruitHeroUI");
    TapToLeave("RecruitHeroUI");
    ui.WaitFor("contentItem/itemCell");

    TapItem(BookOfCharge);
    TapToOpen("contentItem/btnUse", "HeroDetailUI");
    Shot("book-hero-detail");
    TapToLeave("HeroDetailUI");
    ui.WaitFor("contentItem/itemCell");
    // Just the three purse uses count. The decree, the ticket and the book open their screens
    // without sending a use.
    EXPECT_EQ(server.Received(Command::UseItem).size(), 3u);
}

TEST_F(InventoryJourney, GemsCombineIntoTheNextLevel)
{
    EnterHome();
    OpenInventory();
    ui.Tap("InventoryUI/tabGem");
    TapGem(PolishedGarnet);
    TapToOpen("contentGem/objUpgrade", "LevelUpGemUI");
    // Three gems make one of the next level: 7 / 3 = 2, which takes 6 and leaves the 1 shown in
    // the left cell. The price is 18,000 for each gem made.
    EXPECT_EQ(ui.Read("LevelUpGemUI/count/input"), "2") << "the most that 7 make";
    EXPECT_EQ(ui.Read("LevelUpGemUI/cellFrom/quanlity"), "1");
    EXPECT_EQ(ui.Read("LevelUpGemUI/cellTo/quanlity"), "2");
    EXPECT_EQ(ui.Read("LevelUpGemUI/costGold"), "36,000");
    Shot("combine");
    TapToLeave("LevelUpGemUI", "buttonConfirm");
    EXPECT_THAT(LastSent(Command::LevelUpGem, 4), ElementsAre(PolishedGarnet, 2, 0, 0));
    EXPECT_EQ(Bag().GetGemCount(RadiantGarnet), 2);
    EXPECT_EQ(ui.Read("contentGem/gemCell/quanlity"), "1");

    // 120,000 / 3 = 40,000 gems at 54,000 gold each come to 2,160,000,000, above the int limit of
    // 2,147,483,647. A wrapped price would turn negative and pass for affordable.
    Edit([](sandbox::Role& role) { role.Gems[RadiantGarnet] = 120'000; });
    TapGem(RadiantGarnet);
    TapToOpen("contentGem/objUpgrade", "LevelUpGemUI");
    EXPECT_EQ(ui.Read("LevelUpGemUI/count/input"), "40000");
    EXPECT_EQ(ui.Read("LevelUpGemUI/costGold"), "2,160,000,000") << "a price past what an int holds";
    ui.Tap("LevelUpGemUI/buttonConfirm");
    TapToLeave("MessageUI", "buttonConfirm");
    // The one request is from the first combination, as the server's record covers the whole test.
    EXPECT_EQ(server.Received(Command::LevelUpGem).size(), 1u) << "too little gold sends nothing";
    TapToLeave("LevelUpGemUI");

    Edit([](sandbox::Role& role) {
        // Two gems are one short of a combination, so the count is 0. The request still goes out
        // with no gold in stock.
        role.Gems[ChippedGarnet] = 2;
        role.Stock[ResourceType::Gold] = 0;
    });
    TapGem(ChippedGarnet);
    TapToOpen("contentGem/objUpgrade", "LevelUpGemUI");
    EXPECT_EQ(ui.Read("LevelUpGemUI/count/input"), "0");
    ui.Tap("LevelUpGemUI/buttonConfirm");
    ui.WaitUntil([&] { return server.Received(Command::LevelUpGem).size() == 2; }, "a count of 0 to be sent");
    EXPECT_THAT(LastSent(Command::LevelUpGem, 4), ElementsAre(ChippedGarnet, 0, 0, 0));
    // Leaves time for the dialog to close by mistake before it is checked.
    ui.Wait(1);
    EXPECT_TRUE(ui.Shows("LevelUpGemUI")) << "the refusal leaves it open";
}

} // namespace
} // namespace velmor

namespace velmor {
namespace {

// Takes the parameter through WithParamInterface, because the journey already brings the test base
// class with it.
class InventoryOnADisplay : public InventoryJourney, public testing::WithParamInterface<Display> {};

TEST_P(InventoryOnADisplay, ShowsEachTabAndItsDialogs)
{
    DisplayTour tour(*this, GetParam(), "equipment/inventory/{1}-{0}");
    EnterHome();
    OpenInventory();
    TapEntry("contentEquipment", 0);
    tour.Shot("equipment");

    ui.Tap("InventoryUI/tabGem");
    TapGem(PolishedGarnet);
    tour.Shot("gems");
    tour.Open("contentGem/objUpgrade", "LevelUpGemUI", "combine");
    TapToLeave("LevelUpGemUI");
    // Closing the dialog before this one without confirming keeps the gem chosen, which its delete
    // button needs.
    tour.Open("contentGem/btnDelete", "InventoryDeleteMultiUI", "delete-gems");
    TapToLeave("InventoryDeleteMultiUI");

    ui.Tap("InventoryUI/tabItem");
    TapItem(PurseOfGold);
    tour.Shot("items");
    // The question is opened but not answered, so the walk ends without buying anything.
    tour.Open("contentItem/objBtnExpand", "ConfirmCashUI", "expand");
}

// The walk above runs once for each display supplied here, and DisplayName labels the runs.
INSTANTIATE_TEST_SUITE_P(Shapes, InventoryOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
