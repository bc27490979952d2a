/*
 * Drives the shop's market and sell tabs with taps against a sandbox server, and compares three
 * sides of each step: what the window shows, which requests arrived and what the client's model
 * holds afterwards. The fixture supplies the shared route from home to the shop, to one of the two
 * tabs and on to the price dialog of a piece. A test has to enter home before it uses that route,
 * and it edits new roles before entering. Paging and filters are checked through the last fetch
 * request, and request counts taken before a tap show whether it sent anything. The display suite
 * at the end walks the same route for pictures.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/TableView.h"
#include "engine/widgets/Toggle.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/shop/TradeModel.h"
#include "state/rules/shop/EquipmentMinPrice.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

namespace velmor {
namespace {

using testing::ElementsAre;

/// The sandbox's market: 23 listings, 11 of them Dragonfire (8 armours), one of them the player's own.
class MarketJourney : public Journey {
protected:
    // Kind and type as they travel in the fetch request. Kind 0 means all kinds, but type 0 is a
    // real type, the helmet, so the type only counts as a filter once a kind is chosen.
    static constexpr int Dragonfire = 6;
    static constexpr int Armour = 1;

    // Starts from the home screen. Waits for the sale tab, so that the tab toggles can be tapped
    // as soon as this returns.
    void OpenShop()
    {
        ui.Tap("HomeMenu/buttonShop");
        ui.WaitFor("ShopUI/tabSaleOff");
    }

    // Opens the shop itself, so it must be called from home and not with the shop already open. It
    // waits for a row of listings: with an empty market or a refused fetch no row comes, and such
    // tests tap the toggle themselves and wait for something else.
    void OpenMarket()
    {
        OpenShop();
        ui.Tap("ShopUI/toggleMarket");
        ui.WaitFor("tabMarket/MarketItemRow");
        ui.Wait(0.5);
    }

    /// Selling needs level 10.
    void EnterHomeAbleToSell(const TestSandbox::Change& more = {})
    {
        // The level is set before the caller's change runs, so that change may still override it.
        // The change is empty by default and is therefore tested before it is called.
        server.EditNewRoles([more](sandbox::Role& role) {
            role.Level = 12;
            if (more)
                more(role);
        });
        EnterHome();
    }

    // Reads the time from the sandbox's own world, so a request can be compared with what the
    // server holds and not with what the client shows. The listing must still be on the market,
    // since at() finds nothing once it is gone.
    int64_t ListedAt(int listingId)
    {
        int64_t at = 0;
        server.WithWorld([&](sandbox::World& all) { at = all.Accounts.back().Role->Market.at(listingId).CreatedAt; });
        return at;
    }

    // Waits for the grid's table and not for a listing, so it also gets through when the role has
    // nothing on the market.
    void OpenSellTab()
    {
        OpenShop();
        ui.Tap("ShopUI/toggleSellToMarket");
        ui.WaitFor("tabMerhant/gridInventory/table");
        ui.Wait(0.5);
    }

    // Asks the grid for the pieces it offers, which is a filtered part of the bag. Callers ask
    // again after each change instead of keeping the list.
    const EquipmentList& Sellable()
    {
        return ui.Find("tabMerhant/gridInventory").Get<InventoryGridEquipmentUI>().Equipments();
    }

    /// The price dialog of the grid's first piece.
    Ref<Equipment> OpenPriceDialog()
    {
        // Picked before the tap, on the rule that cell 0 shows the first piece of the list. The
        // reference keeps the piece usable, so a test can still ask for its id after it has left
        // the bag.
        const Ref<Equipment> piece = Sellable().front();
        TapToOpen("tabMerhant/gridInventory/InventoryCell[0]", "EquipmentViewUI");
        TapToOpen("EquipmentDetailUI/buttonSell", "ConfirmSellToMarketUI");
        return piece;
    }

    /// Kind, type, page and page size.
    std::vector<int> LastFetch()
    {
        // Needs at least one fetch on record, because it reads the last. For example {6, 1, 0, 6}
        // is Dragonfire armour, first page, six to a page.
        const MsgDecode fetch = server.Received(Command::FetchMarket).back();
        return {fetch.getInt(1), fetch.getInt(2), fetch.getInt(4), fetch.getInt(5)};
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/market/{0}", name)); }
};

// One long walk, because each step starts from the filter that the step before left behind: kind,
// type, pages, another tab, and at last a closed and reopened shop. Comparing exact request counts
// catches a superfluous fetch as well as a missing one.
TEST_F(MarketJourney, BrowsesByKindTypeAndPage)
{
    EnterHome();
    OpenMarket();
    Shot("all");
    EXPECT_THAT(LastFetch(), ElementsAre(0, 0, 0, 6));
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "All kinds (23)");
    // 23 listings at six a page make four pages: 6 + 6 + 6 + 5.
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "1/4");
    EXPECT_FALSE(ui.Shows("tabMarket/toggleGroup")) << "all kinds have no type filter";
    // A row holds a left and a right item, so the six listings of a full page take three rows.
    EXPECT_EQ(TableView(ui.Find("tabMarket/m_tableView")).RowCount(), 3);
    EXPECT_EQ(ui.Read("tabMarket/MarketItemRow[0]/itemLeft/cash"), "900");
    EXPECT_EQ(ui.Read("tabMarket/MarketItemRow[0]/itemLeft/seller").substr(0, 10), "Sable Wren");

    ui.Tap("tabMarket/dropdownKind");
    Shot("kinds");
    // Counted while the list is open, so the difference below holds only what choosing an entry
    // sends.
    const size_t fetches = server.Received(Command::FetchMarket).size();
    ui.Tap("'DRAGONFIRE(11)'");
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::FetchMarket).size(), fetches + 1) << "one fetch, once the list has closed";
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, 0, 0, 6)) << "the type chosen is kept";
    EXPECT_TRUE(ui.Shows("tabMarket/toggleGroup"));
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "DRAGONFIRE(11)");
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "1/1");
    EXPECT_FALSE(ui.Shows("tabMarket/itemRight")) << "a lone helmet";
    // Helmet, armour, weapon, mount, gloves, boots.
    for (const auto& [type, count] : {std::pair{0, "1"}, {1, "8"}, {2, "1"}, {5, "1"}})
        EXPECT_EQ(ui.Read(Format("tabMarket/tabType{0}", type)), count) << type;
    // Type 3 is the mount. The four badges above already account for all eleven Dragonfire
    // listings: 1 + 8 + 1 + 1.
    EXPECT_EQ(ui.Read("tabMarket/tabType3"), "") << "no badge without listings";

    ui.Tap("tabMarket/tabType1");
    ui.Wait(0.5);
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, Armour, 0, 6));
    // Eight armours at six a page: 6 + 2.
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "1/2");
    Shot("armour");
    EXPECT_TRUE(ui.ShowsText("Quill <b>of</b> Ashby")) << "a seller's name is shown as typed";
    ui.Tap("tabMarket/buttonNext");
    ui.Wait(0.5);
    // The request counts pages from 0 and the label from 1, so page 1 here is the one shown as
    // 2/2.
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, Armour, 1, 6));
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "2/2");
    EXPECT_EQ(TableView(ui.Find("tabMarket/m_tableView")).RowCount(), 1) << "the second page has two";
    Shot("last-page");
    const size_t before = server.Received(Command::FetchMarket).size();
    ui.Tap("tabMarket/buttonNext");
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::FetchMarket).size(), before) << "there is no third page";
    ui.Tap("tabMarket/buttonPrev");
    ui.Wait(0.5);
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, Armour, 0, 6));

    ui.Tap("ShopUI/toggleSpecial");
    ui.Tap("ShopUI/toggleMarket");
    ui.Wait(0.5);
    // Counted from before the tap on the next button: that tap sent nothing, going back one page
    // sent one fetch, and returning to the market tab sent the other. Visiting the special tab in
    // between adds none.
    EXPECT_EQ(server.Received(Command::FetchMarket).size(), before + 2) << "choosing the tab again fetches again";
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, Armour, 0, 6)) << "the filter stays while the shop does";

    TapToLeave("ShopUI");
    OpenMarket();
    EXPECT_THAT(LastFetch(), ElementsAre(0, 0, 0, 6)) << "a closed shop forgets the filter";
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "All kinds (23)");
    ui.Tap("tabMarket/dropdownKind");
    ui.Tap("'DRAGONFIRE(11)'");
    ui.Wait(0.5);
    // Armour was the type chosen before the shop closed. Picking the same kind again has to start
    // at type 0, in the toggles as well as in the request.
    EXPECT_TRUE(Toggle(ui.Find("tabMarket/tabType0")).IsOn());
    EXPECT_FALSE(Toggle(ui.Find("tabMarket/tabType1")).IsOn());
}

// Taps the toggle directly, since OpenMarket would wait for a row that never arrives.
TEST_F(MarketJourney, AFailedFetchEmptiesThePageAndSaysSo)
{
    EnterHome();
    OpenShop();
    // Set up once the shop is open, so that the refusal meets the fetch sent by the market toggle
    // and not a request made on the way there.
    server.RefuseNext(1, "The market is closed.");
    ui.Tap("ShopUI/toggleMarket");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "--/--");
    EXPECT_TRUE(ui.Shows("tabMarket/objEmpty"));
    EXPECT_FALSE(ui.Shows("tabMarket/MarketItemCell"));
    // No counts came with the refusal, so the total has to read 0 and not stay blank.
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "All kinds (0)");
}

TEST_F(MarketJourney, AnEmptyMarketSaysSoAndCountsTheKindsItLeavesOutAsNone)
{
    // Cleared before the role enters, so the very first fetch already finds no listings.
    server.EditNewRoles([](sandbox::Role& role) { role.Market.clear(); });
    EnterHome();
    OpenShop();
    ui.Tap("ShopUI/toggleMarket");
    ui.WaitFor("tabMarket/objEmpty");
    EXPECT_EQ(ui.Read("tabMarket/pageText"), "--/--");
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "All kinds (0)");
    ui.Tap("tabMarket/dropdownKind");
    // The kind's name comes from the data table, in capitals. With no listings the entry must
    // still be there, with a count of 0, or this tap would find nothing.
    ui.Tap(Format("'{0}(0)'", Unicode::ToUpper(ClothesKindInfo::Get(Dragonfire).Name)));
    ui.Wait(0.5);
    // A count of 0 does not spare the request: choosing the kind asks the server all the same.
    EXPECT_THAT(LastFetch(), ElementsAre(Dragonfire, 0, 0, 6));
    EXPECT_TRUE(ui.Shows("tabMarket/objEmpty"));
    Shot("empty");
}

// Balance, bag and fetch count are noted first, so that the end of the test can check that one
// purchase moved each of them by exactly one step.
TEST_F(MarketJourney, BuysAListingThatJoinsTheBag)
{
    EnterHome();
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    const int pieces = Client().Inventory().Equipments().Count();
    OpenMarket();
    // Has to be read before the purchase, because the bought listing leaves the market: the total
    // at the end falls from 23 to 22.
    const int64_t listedAt = ListedAt(5001);
    TapToOpen("tabMarket/MarketItemRow[0]/itemLeft", "EquipmentViewUI");
    Shot("listing");
    EXPECT_EQ(ui.Read("EquipmentDetailUI/marketPrice"), "900");
    const size_t fetches = server.Received(Command::FetchMarket).size();
    ui.Tap("EquipmentDetailUI/objButtonBuy");
    ConfirmSpending();
    ui.WaitFor("MessageUI");
    // The request carries the listing's id, its seller, the price shown in the window and the time
    // of listing. Each is compared with a known value, so swapped fields would be noticed.
    const MsgDecode bought = server.Received(Command::BuyFromMarket).back();
    EXPECT_EQ(bought.getInt(0), 5001);
    EXPECT_EQ(bought.getString(1), "seller-1");
    EXPECT_EQ(bought.getInt(2), 900);
    EXPECT_EQ(bought.getLong(3), listedAt);
    EXPECT_TRUE(ui.ShowsText("You bought"));
    Shot("bought");
    TapToLeave("MessageUI", "buttonConfirm");
    // Only the message was tapped away. The piece's window has to close by itself once the
    // purchase is done.
    ui.WaitUntilGone("EquipmentViewUI");
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::BuyFromMarket).size(), 1u);
    EXPECT_EQ(server.Received(Command::FetchMarket).size(), fetches + 1) << "the page is fetched again";
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash - 900);
    EXPECT_EQ(Client().Inventory().Equipments().Count(), pieces + 1);
    EXPECT_EQ(ui.Read("tabMarket/dropdownKind"), "All kinds (22)");
}

TEST_F(MarketJourney, ARefusedPurchaseKeepsTheWindowAndPaysNothing)
{
    EnterHome();
    const int64_t cash = Client().GetResourceAvailable(ResourceType::Cash);
    OpenMarket();
    TapToOpen("tabMarket/MarketItemRow[0]/itemLeft", "EquipmentViewUI");
    server.RefuseNext(1, "Someone was faster.");
    ui.Tap("EquipmentDetailUI/objButtonBuy");
    ConfirmSpending();
    ui.WaitFor("MessageUI");
    // The server's text is shown as it came, followed by the refusal's code in brackets.
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "Someone was faster. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("EquipmentViewUI")) << "the window stays open";
    EXPECT_EQ(Client().GetResourceAvailable(ResourceType::Cash), cash);

    // The window is still open on the listing for 900 while the balance drops to 10. The client
    // has to stop by itself, so no spending is confirmed here and the one request on record is the
    // refused one from above.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 10; });
    ui.Tap("EquipmentDetailUI/objButtonBuy");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(server.Received(Command::BuyFromMarket).size(), 1u) << "too little cash sends nothing";
}

// The price is typed and then confirmed without pressing Enter, so the dialog must take the text
// as it stands in the field and not only the number from the last finished edit.
TEST_F(MarketJourney, ListsAPieceAtAPriceTypedWithoutLeavingTheField)
{
    EnterHomeAbleToSell();
    OpenSellTab();
    Shot("sell");
    EXPECT_EQ(ui.Read("tabMerhant/currentSellingCount"), "1 of 5 listed") << "the role's own listing";
    for (const Ref<Equipment>& piece : Sellable()) {
        EXPECT_FALSE(piece->IsSeal()) << piece->Id();
        EXPECT_TRUE(piece->Geme1() <= 0 && piece->Geme2() <= 0 && piece->Geme3() <= 0) << piece->Id();
    }
    // Sorts out what the grid has to leave away. Seals are tested first, so a seal that also holds
    // gems is counted once and the sum below still adds up to the whole bag.
    int withGems = 0, seals = 0;
    for (const auto& [id, piece] : Client().Inventory().Equipments()) {
        if (piece->IsSeal())
            ++seals;
        else if (piece->Geme1() > 0 || piece->Geme2() > 0 || piece->Geme3() > 0)
            ++withGems;
    }
    // Without at least one piece of each sort, the sum below would also hold for a grid that
    // leaves nothing out.
    ASSERT_GT(withGems, 0);
    ASSERT_GT(seals, 0);
    EXPECT_EQ(std::ssize(Sellable()) + withGems + seals, Client().Inventory().Equipments().Count());

    const Ref<Equipment> piece = OpenPriceDialog();
    // The floor depends on the piece, so it is worked out by the game's own rule and not written
    // down as a number.
    const int floor = DataHelper::EquipmentMinPrice(*piece);
    EXPECT_EQ(ui.Read("ConfirmSellToMarketUI/inputPrice"), Format("{0}", floor));
    const int price = floor + 1234;
    ui.Type("ConfirmSellToMarketUI/inputPrice", Format("{0}", price));
    Shot("price");
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitUntilGone("ConfirmSellToMarketUI");
    ui.WaitUntilGone("EquipmentViewUI");
    EXPECT_THAT(LastSent(Command::AddToMarket, 2), ElementsAre(piece->Id(), price)) << "the typed price, not the floor";
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("tabMerhant/currentSellingCount"), "2 of 5 listed");
    EXPECT_EQ(ui.FindAll("tabMerhant/MerchantItemRow").size(), 2u);
    EXPECT_TRUE(ui.ShowsText(StringHelper::FormatNumberDecimal(price)));
    EXPECT_FALSE(Client().Inventory().Equipments().Contains(piece->Id())) << "the piece left the bag";
    // The model was checked above; this checks that the open grid has followed it.
    EXPECT_TRUE(std::ranges::none_of(Sellable(), [&piece](const auto& shown) { return shown->Id() == piece->Id(); }));
    Shot("listed");
}

// Meets two refusals with the same piece: the client's own check, which sends nothing, and the
// server's, which comes after a request. Neither may close the dialogs or take the piece, and a
// third attempt then succeeds.
TEST_F(MarketJourney, BelowTheFloorNothingIsSentAndTheServersRefusalKeepsBothDialogs)
{
    // Drops the role's own listing too, so the count starts at 0 and the note for an empty list
    // can be seen.
    EnterHomeAbleToSell([](sandbox::Role& role) { role.Market.clear(); });
    OpenSellTab();
    EXPECT_EQ(ui.Read("tabMerhant/currentSellingCount"), "0 of 5 listed");
    EXPECT_TRUE(ui.Shows("tabMerhant/objNoItem"));
    Shot("sell-empty");

    const Ref<Equipment> piece = OpenPriceDialog();
    const int floor = DataHelper::EquipmentMinPrice(*piece);
    // One below the floor is the highest price that must still be turned down.
    ui.Type("ConfirmSellToMarketUI/inputPrice", Format("{0}", floor - 1));
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::AddToMarket).empty());
    Shot("below-floor");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("ConfirmSellToMarketUI")) << "the dialog stays for another price";

    // An ended edit writes the number back plainly.
    ui.Type("ConfirmSellToMarketUI/inputPrice", Format("{0}", floor + 5));
    ui.PressEnter();
    EXPECT_EQ(ui.Read("ConfirmSellToMarketUI/inputPrice"), Format("{0}", floor + 5));
    // Set only after the attempt that sends nothing, directly before the one that does.
    server.RefuseNext(1, "The market is full.");
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(ui.Read("MessageUI/textMessage"), "The market is full. (1)");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("ConfirmSellToMarketUI"));
    EXPECT_TRUE(Client().Inventory().Equipments().Contains(piece->Id()));
    TapToLeave("ConfirmSellToMarketUI");
    EXPECT_TRUE(ui.Shows("EquipmentViewUI")) << "the piece's window stayed under the price";

    TapToOpen("EquipmentDetailUI/buttonSell", "ConfirmSellToMarketUI");
    EXPECT_EQ(ui.Read("ConfirmSellToMarketUI/inputPrice"), Format("{0}", floor)) << "a new dialog starts at the floor";
    ui.Type("ConfirmSellToMarketUI/inputPrice", Format("{0}", floor + 5));
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitUntilGone("ConfirmSellToMarketUI");
    ui.WaitUntilGone("EquipmentViewUI");
    ui.Wait(0.5);
    // The refused attempt carried the same id and price, so it is the count below that shows the
    // new one to have gone through.
    EXPECT_THAT(LastSent(Command::AddToMarket, 2), ElementsAre(piece->Id(), floor + 5));
    EXPECT_EQ(ui.Read("tabMerhant/currentSellingCount"), "1 of 5 listed");
    EXPECT_FALSE(ui.Shows("tabMerhant/objNoItem"));
}

TEST_F(MarketJourney, ATypedPriceLosesItsSeparatorsAndOneTooLargeIsRefused)
{
    EnterHomeAbleToSell();
    OpenSellTab();
    const Ref<Equipment> piece = OpenPriceDialog();
    const int floor = DataHelper::EquipmentMinPrice(*piece);
    // The field takes only digits and separators.
    for (const auto& [typed, price] :
         {std::pair{"12.500", "12500"}, {"12,500", "12500"}, {"1.2,5", "125"}, {"99999999999", "0"}}) {
        // Dots and commas are dropped wherever they stand and never mark a fraction, so "1.2,5"
        // becomes 125. 99999999999 does not fit into 32 bits and becomes 0, neither wrapped nor
        // cut to the largest number. Enter ends the edit, which is when the field is rewritten.
        ui.Type("ConfirmSellToMarketUI/inputPrice", typed);
        ui.PressEnter();
        EXPECT_EQ(ui.Read("ConfirmSellToMarketUI/inputPrice"), price) << typed;
    }
    // No Enter this time: the confirm button has to come to the same 0 from the raw text.
    ui.Type("ConfirmSellToMarketUI/inputPrice", "99999999999");
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_TRUE(server.Received(Command::AddToMarket).empty()) << "a number past 32 bits is 0, below the floor";
    TapToLeave("MessageUI", "buttonConfirm");

    // Confirmed while still typing, with the separators a player may add.
    ui.Type("ConfirmSellToMarketUI/inputPrice", StringHelper::FormatNumberDecimal(floor + 1000));
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitUntilGone("ConfirmSellToMarketUI");
    EXPECT_THAT(LastSent(Command::AddToMarket, 2), ElementsAre(piece->Id(), floor + 1000));
}

// The limit is enforced by the server alone. The client shows the full count but still opens the
// price dialog and sends the request.
TEST_F(MarketJourney, TheServerRefusesASixthListingThatTheClientLetsThrough)
{
    EnterHomeAbleToSell();
    Edit([](sandbox::Role& role) {
        // Copies the role's own listing under four new ids, which makes 1 + 4 = 5. The search
        // result is used unchecked, so the market must still hold that listing here. It is a copy,
        // so adding entries to the map cannot disturb it.
        const sandbox::Listing own = std::ranges::find_if(role.Market, [&role](const auto& entry) {
                                         return entry.second.OwnerId == role.UserId;
                                     })->second;
        for (int id = 9001; id <= 9004; ++id)
            role.Market[id] = own;
    });
    OpenSellTab();
    EXPECT_EQ(ui.Read("tabMerhant/currentSellingCount"), "5 of 5 listed");
    // The dialog opens with the floor as its price, which is valid, so the number of listings is
    // the only reason left for a refusal.
    OpenPriceDialog();
    ui.Tap("ConfirmSellToMarketUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    EXPECT_EQ(server.Received(Command::AddToMarket).size(), 1u) << "the client sends it";
    EXPECT_TRUE(ui.ShowsText("five pieces on the market already"));
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("ConfirmSellToMarketUI"));
}

// Enters without raising the role's level, as nothing is sold here.
TEST_F(MarketJourney, TheHelpExplainsTheMarket)
{
    EnterHome();
    OpenSellTab();
    TapToOpen("tabMerhant/buttonHelp", "MarketHelpUI");
    Shot("help");
    TapToLeave("MarketHelpUI");
}

class MarketOnADisplay : public MarketJourney, public testing::WithParamInterface<Display> {};

// Takes pictures along the route instead of checking values. The level is raised because the walk
// goes as far as the price dialog.
TEST_P(MarketOnADisplay, TheMarketAndSellingHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/market/{0}-{1}");
    server.EditNewRoles([](sandbox::Role& role) { role.Level = 12; });
    EnterHome();
    OpenMarket();
    tour.Shot("market");
    ui.Tap("tabMarket/dropdownKind");
    ui.Tap(Format("'{0}(11)'", Unicode::ToUpper(ClothesKindInfo::Get(Dragonfire).Name)));
    ui.Wait(0.5);
    tour.Shot("market-kind");
    ui.Tap("ShopUI/toggleSellToMarket");
    tour.Shot("sell");
    OpenPriceDialog();
    tour.Shot("price");
    // Closed from the top down: the price dialog lies over the piece's window, and both have to go
    // before the sell tab's help button is tapped.
    TapToLeave("ConfirmSellToMarketUI");
    TapToLeave("EquipmentViewUI");
    tour.Open("tabMerhant/buttonHelp", "MarketHelpUI", "help");
}

INSTANTIATE_TEST_SUITE_P(Shapes, MarketOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
