/*
 * Plays through the equipment detail panel and the bag against a sandbox server, checking the
 * requests sent, the models shown afterwards and the goods used up. Edit changes the role to set
 * up a case, taps open the dialogs, and LastSent reads back the leading numbers of the last
 * request of one command. The steps of a test build on each other, so the level, sockets and
 * counts left by one step are what the next expects. BagLinks adds the way into the same window
 * from the inventory's buttons.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/items/GemInfo.h"
#include "engine/widgets/TableView.h"
#include "features/equipment/inventory/EquipmentAttachGemUI.h"
#include "features/equipment/inventory/InventoryGridGemUI.h"
#include "features/equipment/seals/SealViewUI.h"
#include "features/equipment/window/EquipmentViewUI.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/Command.h"
#include "support/ui/Journey.h"
#include "ui_common/inventory/InventoryGemCell.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

#include <algorithm>

namespace velmor {
namespace {

/// The detail panel's upgrade buttons lead to their dialogs.
class EquipmentLinks : public Journey {
protected:
    // Gives the first entry that is filled and not a seal. It throws because a GoogleTest ASSERT
    // needs a function that returns void; the exception ends the test before a missing piece can
    // be used.
    Ref<Equipment> Piece()
    {
        for (const auto& [id, piece] : Client().Inventory().Equipments())
            if (piece && !piece->IsEmpty() && !piece->IsSeal())
                return piece;
        throw std::runtime_error("the bag holds no piece");
    }

    // Writes straight into the sandbox role's bag, so no upgrade rule or cost applies. `at` throws
    // for an id the bag does not hold. A `socket2` of -1 is a socket still shut, which makes a tap
    // on it lead to the dialog for opening it.
    void SetPiece(int id, int level, int quality, int star, int socket2)
    {
        Edit([=](sandbox::Role& role) {
            sandbox::Piece& piece = role.Bag.at(id);
            piece[Equipment::LEVEL] = level;
            piece[Equipment::QUALITY] = quality;
            piece[Equipment::STAR] = star;
            piece[Equipment::GEM_2] = socket2;
        });
    }

    // Passes an empty dismantle handler, as the tests that use this helper stay on the detail tab,
    // and the last `false` brings that tab up first. The title shows that the window is there; the
    // half second lets it settle before the first tap.
    void Open(const Ref<Equipment>& piece)
    {
        OpenEquipmentView(Owned([this, piece](EquipmentViewUI& window) {
            window.ShowEquipment(piece, Client().Inventory().GetEquipAttributes(piece->Id()), {}, 0, false, {}, {},
                                 false);
        }));
        ui.WaitFor("EquipmentViewUI/textTitle");
        ui.Wait(0.5);
    }

    EquipmentViewUI& Window() { return ui.Find("EquipmentViewUI").Get<EquipmentViewUI>(); }

    // Kept apart from Open so that a test can first see how a locked button behaves. Other locked
    // features of the role stay locked.
    void Unlock()
    {
        Edit([](sandbox::Role& role) {
            for (GameFeature feature : {GameFeature::EquipmentLevel, GameFeature::EquipmentStar,
                                        GameFeature::EquipmentQuality, GameFeature::EquipmentGems})
                role.LockedFeatures.erase(static_cast<int>(feature));
        });
    }
};

TEST_F(EquipmentLinks, TheDetailButtonsUpgradeThroughTheirDialogs)
{
    EnterHome();
    const Ref<Equipment> piece = Piece();
    const int id = piece->Id();
    // Taken from the table row of quality 2, the quality set on the next line, so the message
    // check further down follows the data.
    const int cap = QualityInfo::Get(2).MaxLevel;
    SetPiece(id, 17, 2, 1, -1);
    Edit([](sandbox::Role& role) { role.Items[ItemId::HacThach] = 0; });
    Open(piece);
    EquipmentDetailUI& detail = Window().Detail();
    const auto shown = [&detail] { return detail.Shown(); };

    // Nothing is unlocked yet, so the tap gives the prompt with an action, MessageActionUI, and
    // not the plain MessageUI that the refusals below use.
    ui.Tap("equipDetail/objButtonEnhance");
    ui.WaitFor("MessageActionUI");
    EXPECT_FALSE(ui.Shows("MessageUI")) << "a locked feature leads to research first";
    TapToLeave("MessageActionUI", "buttonClose");

    Unlock();
    TapToOpen("equipDetail/objButtonUpgradeLevel", "EquipmentUpgradeUI");
    ui.Tap("EquipmentUpgradeUI/buttonOne");
    ui.Wait(0.5);
    // The piece was set to level 17, so the request names 17 + 1 = 18, the level to reach. The
    // star and quality requests below name their target in the same way: star 1 asks for 2,
    // quality 2 asks for 3.
    EXPECT_EQ(LastSent(Command::LevelUpEquipment, 3), (std::vector{id, 18, 0}));
    EXPECT_EQ(shown()->Level(), 18);
    EXPECT_TRUE(ui.Shows("EquipmentUpgradeUI")) << "the level dialog stays for more";
    TapToLeave("EquipmentUpgradeUI");

    // The role holds 0 HacThach, so the first confirm is refused and the star stays at 1. The
    // dialog remains open, so once the stock is 999 the same button is tapped again without
    // reopening it.
    TapToOpen("equipDetail/objButtonUpgradeStar", "EquipmentUpgradeStarUI");
    ui.Tap("EquipmentUpgradeStarUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(shown()->Star(), 1) << "too few stones are refused";
    EXPECT_TRUE(ui.Shows("EquipmentUpgradeStarUI"));
    Edit([](sandbox::Role& role) { role.Items[ItemId::HacThach] = 999; });
    ui.Tap("EquipmentUpgradeStarUI/buttonConfirm");
    ui.Wait(0.5);
    EXPECT_EQ(LastSent(Command::PromoteEquipment, 3), (std::vector{id, 2, 0}));
    EXPECT_EQ(shown()->Star(), 2);
    TapToLeave("EquipmentUpgradeStarUI");

    // The piece is at level 18, still short of the cap for its quality, so the button answers with
    // the level to reach and the quality dialog does not open.
    ui.Tap("equipDetail/objButtonEnhance");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText(Format("Raise it to level {0} first.", cap)));
    EXPECT_FALSE(ui.Shows("EquipmentEnhanceQualityUI"));
    TapToLeave("MessageUI", "buttonConfirm");

    // Jumps to the cap without tapping up level by level. Star 2 keeps what the earlier step
    // gained, and -1 keeps the second socket shut for the step that opens it.
    SetPiece(id, cap, 2, 2, -1);
    const QualityInfo& next = QualityInfo::Get(3);
    Edit([&next](sandbox::Role& role) { role.Items[next.NeedItemId] = next.NeedItemQuantity; });
    // The role was edited while the panel was open, so the panel is told to redraw before its
    // button is tried again.
    detail.Refresh();
    TapToOpen("equipDetail/objButtonEnhance", "EquipmentEnhanceQualityUI");
    ui.Tap("EquipmentEnhanceQualityUI/buttonConfirm");
    ui.WaitUntilGone("EquipmentEnhanceQualityUI");
    EXPECT_EQ(LastSent(Command::EnhanceEquipmentQuality, 3), (std::vector{id, 3, 0}));
    EXPECT_EQ(shown()->Quality(), 3);

    TapToOpen("equipDetail/buttonQualityInfo", "EquipmentQualityInfoUI");
    TapToLeave("EquipmentQualityInfoUI");

    Edit([](sandbox::Role& role) { role.Items[ItemId::Drill] = 20; });
    TapToOpen("equipDetail/socket2", "EquipmentMakeHoleUI");
    // The number before the slash is what the role holds, here the 20 drills just given; the
    // amount needed is left out of the check.
    EXPECT_TRUE(ui.Read("EquipmentMakeHoleUI/cost").starts_with("20/"));
    ui.Tap("EquipmentMakeHoleUI/buttonConfirm");
    ui.WaitUntilGone("EquipmentMakeHoleUI");
    EXPECT_EQ(LastSent(Command::UnlockSocket, 3), (std::vector{id, 2, 0}));
    EXPECT_EQ(shown()->Geme2(), Equipment::OpenSocket);

    // The same socket node now leads to the gem picker, because its value went from -1 to
    // OpenSocket.
    TapToOpen("equipDetail/socket2", "EquipmentAttachGemUI");
    const std::vector<int>& gems = ui.Find("EquipmentAttachGemUI").Get<EquipmentAttachGemUI>().Grid().Gems();
    ASSERT_FALSE(gems.empty());
    // Copied out, since `gems` refers to a list of the dialog that the tap closes. The socket is
    // empty, so no take-out entry leads the list and cell 0 is this gem.
    const int gem = gems.front();
    const int owned = Client().Inventory().GetGemCount(gem);
    ui.Wait(0.5);
    ui.TapAt(TableView(ui.Find("EquipmentAttachGemUI/grid/table")).CellAt(0).ScreenRect().Center());
    ui.WaitUntilGone("EquipmentAttachGemUI");
    // The last number is the socket, 2 for socket2; the test below sees 1 there for socket1.
    EXPECT_EQ(LastSent(Command::PlaceGem, 4), (std::vector{gem, id, 0, 2}));
    EXPECT_EQ(shown()->Geme2(), gem);
    EXPECT_EQ(Client().Inventory().GetGemCount(gem), owned - 1);
}

TEST_F(EquipmentLinks, ASocketsGemCombinesWithTwoFromTheBagSwapsAndComesOut)
{
    EnterHome();
    Unlock();
    Ref<Equipment> piece;
    // The loop does not stop at a match, so the last piece with a gem in its first socket is used.
    for (const auto& [id, entry] : Client().Inventory().Equipments())
        if (entry && !entry->IsEmpty() && entry->Geme1() > 0)
            piece = entry;
    ASSERT_TRUE(piece);
    const int id = piece->Id(), gem = piece->Geme1(), next = GemInfo::Get(gem).UpgradeTo;
    const int held = Client().Inventory().GetGemCount(gem);
    // Combining in a socket takes at least two more of the same gem from the bag, and the gem
    // needs a next level to turn into. The test stops here if the role offers less.
    ASSERT_GE(held, 2);
    ASSERT_GT(next, 0);
    Open(piece);
    const auto shown = [this] { return Window().Detail().Shown(); };

    // Read before the change, so that the later comparison proves the text was redrawn and not
    // just the model changed.
    const std::string effect = ui.Read("equipDetail/socket1.effectValue");
    TapToOpen("equipDetail/socket1", "EquipmentAttachGemUI");
    EXPECT_TRUE(ui.Shows("EquipmentAttachGemUI/grid/objUpgrade"));
    ui.Tap("EquipmentAttachGemUI/grid/objUpgrade");
    ui.WaitUntilGone("EquipmentAttachGemUI");
    EXPECT_EQ(LastSent(Command::LevelUpGem, 4), (std::vector{gem, 1, 0, id}));
    EXPECT_EQ(shown()->Geme1(), next) << "the socket holds the next level";
    // The gem in the socket counts as one of the materials, so the bag pays NeedMaterial - 1. With
    // a NeedMaterial of 3 and 5 held, 3 are left.
    EXPECT_EQ(Client().Inventory().GetGemCount(gem), held - (GemInfo::Get(next).NeedMaterial - 1));
    EXPECT_NE(ui.Read("equipDetail/socket1.effectValue"), effect) << "the panel is redrawn";

    // One more of the new level is too few: the client says so and sends nothing.
    Edit([next](sandbox::Role& role) { role.Gems[next] = 1; });
    // Baseline for the two refusals below: the client's own check must leave this count alone,
    // while the server's refusal raises it by one.
    const size_t sent = server.Received(Command::LevelUpGem).size();
    TapToOpen("equipDetail/socket1", "EquipmentAttachGemUI");
    ui.Tap("EquipmentAttachGemUI/grid/objUpgrade");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(ui.ShowsText("Combining the gem in a socket takes at least two more of the same gem from your bag."));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::LevelUpGem).size(), sent);

    // Short of gold, the server refuses and the picker stays.
    Edit([next](sandbox::Role& role) {
        role.Gems[next] = 5;
        role.Stock[ResourceType::Gold] = 0;
    });
    // The picker is still open, as just the message was closed. Five gems pass the client's check,
    // so the request goes out and the missing gold is what stops it.
    ui.Tap("EquipmentAttachGemUI/grid/objUpgrade");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::LevelUpGem).size(), sent + 1);
    EXPECT_TRUE(ui.Shows("EquipmentAttachGemUI"));
    TapToLeave("EquipmentAttachGemUI");
    EXPECT_EQ(shown()->Geme1(), next);
    EXPECT_EQ(Client().Inventory().GetGemCount(next), 5);

    // Swapped for another gem, whatever the filter; then taken out. Each gem in the way goes back to the bag.
    const auto tapCell = [this](int index) {
        ui.Wait(0.5);
        ui.TapAt(TableView(ui.Find("EquipmentAttachGemUI/grid/table")).CellAt(index).ScreenRect().Center());
        ui.WaitUntilGone("EquipmentAttachGemUI");
    };
    TapToOpen("equipDetail/socket1", "EquipmentAttachGemUI");
    InventoryGridGemUI& grid = ui.Find("EquipmentAttachGemUI").Get<EquipmentAttachGemUI>().Grid();
    // Picks a type other than that of the gem first found in the socket. The filter value is the
    // gem type itself, as the check on `other` shows.
    grid.SelectFilter(GemInfo::Get(gem).Type + 1);
    ASSERT_GE(grid.Gems().size(), 2u);
    EXPECT_EQ(grid.Gems()[0], InventoryGemCell::Retrieve) << "the take-out entry stays first";
    const int other = grid.Gems()[1];
    EXPECT_EQ(GemInfo::Get(other).Type, GemInfo::Get(gem).Type + 1);
    const int others = Client().Inventory().GetGemCount(other);
    tapCell(1);
    EXPECT_EQ(LastSent(Command::PlaceGem, 4), (std::vector{other, id, 0, 1}));
    EXPECT_EQ(shown()->Geme1(), other);
    // Five were left after the refusal, and the one pushed out of the socket makes six.
    EXPECT_EQ(Client().Inventory().GetGemCount(next), 6);
    EXPECT_EQ(Client().Inventory().GetGemCount(other), others - 1);

    TapToOpen("equipDetail/socket1", "EquipmentAttachGemUI");
    tapCell(0);
    EXPECT_EQ(LastSent(Command::PlaceGem, 1), (std::vector{0})) << "the take-out entry goes as gem 0";
    // The socket goes back to open, not shut, so it could take another gem at once.
    EXPECT_EQ(shown()->Geme1(), Equipment::OpenSocket);
    EXPECT_EQ(Client().Inventory().GetGemCount(other), others);
}

/// The bag's Details and Dismantle buttons.
class BagLinks : public EquipmentLinks {
protected:
    void OpenInventory()
    {
        ui.Tap("HomeMenu/buttonInventory");
        WaitForState(GameState::Inventory);
        ui.WaitFor("InventoryUI/contentEquipment");
    }

    // The grid's own list, in the order of the table's rows, which lets Select turn a position in
    // it into the row to tap.
    const EquipmentList& Entries()
    {
        return ui.Find("contentEquipment/gridInventory").Get<InventoryGridEquipmentUI>().Equipments();
    }

    /// Selects the first entry that passes `test`, and gives it.
    Ref<Equipment> Select(const std::function<bool(const Equipment&)>& test)
    {
        const EquipmentList& entries = Entries();
        // Null and empty entries are passed over first, so `test` can read the piece without
        // checking it.
        const auto found = std::ranges::find_if(
            entries, [&](const Ref<Equipment>& piece) { return piece && !piece->IsEmpty() && test(*piece); });
        if (found == entries.end())
            throw std::runtime_error("no such entry in the bag");
        const int index = static_cast<int>(found - entries.begin());
        const TableView table(ui.Find("contentEquipment/gridInventory/table"));
        // Scrolls first, so that the cell is on the screen when its centre is tapped.
        table.ScrollToRow(index);
        ui.Wait(0.5);
        ui.TapAt(table.CellAt(index).ScreenRect().Center());
        ui.Step();
        return *found;
    }
};

TEST_F(BagLinks, DetailsAndDismantleOpenTheWindowOnTheirTabsAndASealOpensItsView)
{
    EnterHome();
    OpenInventory();
    const Ref<Equipment> seal = Select([](const Equipment& piece) { return piece.IsSeal(); });
    EXPECT_FALSE(ui.Shows("contentEquipment/btnBreakEquip")) << "a seal is not dismantled";
    TapToOpen("contentEquipment/btnDetail", "SealViewUI");
    EXPECT_EQ(ui.Find("SealViewUI").Get<SealViewUI>().Seal()->Id(), seal->Id());
    TapToLeave("SealViewUI");

    // A socket value above 0 is a gem; 0 and below means none. Pieces with a gem are left out
    // because the window does not place them for dismantling.
    const auto plain = [](const Equipment& piece) {
        return !piece.IsSeal() && std::ranges::all_of(piece.Sockets(), [](int gem) { return gem <= 0; });
    };
    const Ref<Equipment> piece = Select(plain);
    // Read while the bag is in front, to be compared with the window's titles later, ignoring
    // case.
    const std::string details = ui.Read("contentEquipment/btnDetail"),
                      dismantle = ui.Read("contentEquipment/btnBreakEquip");
    TapToOpen("contentEquipment/btnDetail", "EquipmentViewUI");
    EXPECT_STRCASEEQ(ui.Read("EquipmentViewUI/textTitle").c_str(), details.c_str()) << "named as its button";
    EXPECT_EQ(Window().Detail().Shown()->Id(), piece->Id());
    EXPECT_TRUE(ui.Shows("EquipmentViewUI/equipDetail"));
    EXPECT_FALSE(ui.Shows("equipBreak/giftGold")) << "details open on the detail tab";
    TapToLeave("EquipmentViewUI");

    TapToOpen("contentEquipment/btnBreakEquip", "EquipmentViewUI");
    EXPECT_TRUE(ui.Shows("equipBreak/giftGold")) << "dismantle opens on its own tab";
    EXPECT_STRCASEEQ(ui.Read("EquipmentViewUI/textTitle").c_str(), dismantle.c_str());
    // Stops here if the first slot is empty, since the next check reads through it.
    ASSERT_TRUE(Window().Break().Chosen()[0]);
    EXPECT_EQ(Window().Break().Chosen()[0]->Id(), piece->Id());
    // Counted before the dismantling: with 12 pieces, the tab must read 11/60 afterwards.
    const int pieces = Client().Inventory().Equipments().Count();
    ui.Tap("equipBreak/buttonBreak");
    ui.WaitUntilGone("EquipmentViewUI");
    EXPECT_EQ(LastSent(Command::BreakdownEquipment, 1).size(), 1u);
    EXPECT_FALSE(Client().Inventory().Equipments().Contains(piece->Id()));
    EXPECT_EQ(ui.Read("contentEquipment/numSlots"), Format("{0}/60", pieces - 1)) << "the tab is redrawn";
    EXPECT_TRUE(ui.Shows("contentEquipment/objNone")) << "the selection is dropped";
}

} // namespace
} // namespace velmor
