/*
 * Drives the market, the pack list, both wheels and the shop's purchases against replies whose
 * values lie outside the tables, and checks that the screens stay tidy and show no count below
 * zero. Each test first puts the odd reply in place, then taps its way to the request that
 * receives it, and last compares the screen and, where something is sent, the requests that the
 * server recorded. Market pages, spin results and rewards are parameterized, so a further case is
 * a row of data, while the pack list tries six packs in a single test.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "engine/widgets/TableView.h"
#include "journey/shop/HostileShop.h"
#include "sandbox/world/Treasury.h"
#include "support/ScriptedDevice.h"
#include "support/ui/Journey.h"

#include <climits>
#include <functional>
#include <optional>
#include <tuple>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
// This id has to stay absent from the tables and the helm's present, or the cases would no longer
// tell a piece that can be described from one that cannot.
constexpr int UnknownClothes = 9999;
constexpr int MilitiaHelm = 1;

/// A page of the market as a server may answer it: listings of anything, and counts of nothing.
struct MarketReply {
    // Ends the test's name and the picture's, so it must be unique and hold letters and digits
    // only, as GoogleTest demands.
    const char* Name;
    std::vector<sandbox::Listing> Listings;
    // Counts sent under key 1, with `Summary2` under key 3. CountsBelowZero puts -3 and -1 here
    // and -2 there, after which no option of the kind dropdown may hold a minus sign.
    std::vector<int> Summary;
    // The page count follows from this and not from the listings sent: 1 reads "1/1", while 0 and
    // -20 read "--/--".
    int BoardSize = 0;
    std::vector<int> Summary2 = {};
    /// What the page count and the first listing's price read.
    const char* PageText = "";
    // A first listing priced below zero reads "?" and an empty page has no price to read, so those
    // two cases replace the default.
    const char* FirstPrice = "900";
    /// The listings that may be bought.
    std::size_t Bought = 1;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failure would print the parameter as raw bytes.
void PrintTo(const MarketReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

// A listing that is sound unless an argument spoils it: the piece through `clothesId` or
// `quality`, the payment through `price`. The `id` belongs to the piece; the listing's own id is
// given by `Encoded`.
sandbox::Listing Listed(int id, int clothesId, int price, int quality = 3)
{
    return {"seller-9", "Fenn", 1'700'000'000, price, sandbox::MakePiece(id, clothesId, quality, 24, 1)};
}

class HostileMarketReply : public Journey, public testing::WithParamInterface<MarketReply> {
protected:
    // Listing ids count up from here in the order of `Listings`, which lets the test trace a
    // purchase back to its row.
    static constexpr int FirstId = 80'001;

    // Writes the reply by hand, so that values go out as the case has them. The listings carry no
    // attributes, and their number need not agree with `BoardSize`.
    FBEncode Encoded() const
    {
        const MarketReply& reply = GetParam();
        std::vector<FBEncode> records;
        int id = FirstId;
        for (const sandbox::Listing& listing : reply.Listings)
            records.push_back(sandbox::ListingFields(FBEncode(), id++, listing, {}));
        return FBEncode()
            .addArrayObject(0, records)
            .addArrayInt(1, reply.Summary)
            .addInt(2, reply.BoardSize)
            .addArrayInt(3, reply.Summary2);
    }
};

// No count on the page reads below 0, and a listing is bought only when the tables describe its piece and its price
// could be paid.
TEST_P(HostileMarketReply, ThePageReadsNoNonsenseAndBuysOnlyWhatItCanShow)
{
    EnterHome();
    ui.Tap("HomeMenu/buttonShop");
    ui.WaitFor("ShopUI/tabSaleOff");
    // The reply has to be queued before the tap, because opening the tab is what asks for the
    // page.
    server.ReplyNextWith(Command::FetchMarket, Encoded());
    ui.Tap("ShopUI/toggleMarket");
    ui.Wait(1);
    ui.Shot(Format("shop/hostile/market-{0}", GetParam().Name));
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    EXPECT_EQ(ui.Read("tabMarket/pageText"), GetParam().PageText);
    if (!GetParam().Listings.empty()) {
        EXPECT_EQ(ui.Read("tabMarket/MarketItemRow[0]/itemLeft/cash"), GetParam().FirstPrice);
    }
    // The options are searched for any minus sign, so a count below zero is caught wherever it
    // stands in the text.
    for (const std::string& option : ui.Find("tabMarket/dropdownKind").Property<std::vector<std::string>>("options"))
        EXPECT_THAT(option, testing::Not(testing::HasSubstr("-"))) << "no kind counts below 0";

    const int listings = static_cast<int>(GetParam().Listings.size());
    for (int index = 0; index < listings; ++index) {
        // Two listings share a row: index 2 is MarketItemRow[1]/itemLeft and index 3 is
        // MarketItemRow[1]/itemRight.
        const std::string cell =
            Format("tabMarket/MarketItemRow[{0}]/{1}", index / 2, index % 2 == 0 ? "itemLeft" : "itemRight");
        // A listing without a cell cannot be tapped, so it adds nothing to the purchases counted
        // below.
        if (!ui.Shows(cell))
            continue;
        ui.Tap(cell);
        ui.Wait(0.5);
        // The absence of a buy button is a valid outcome here; whether the right number of
        // listings offered one is settled by the count at the end.
        if (ui.Shows("EquipmentDetailUI/objButtonBuy")) {
            ui.Tap("EquipmentDetailUI/objButtonBuy");
            ui.Wait(0.5);
            if (ui.Shows("ConfirmCash2UI"))
                ui.Tap("ConfirmCash2UI/buttonConfirm");
            ui.Wait(0.5);
        }
        // Whatever the tap opened must be gone before the next cell is tried. Four tries bound the
        // loop, so a dialog that ignores the back button ends in a failed check and not in a hang.
        for (int tries = 0; tries < 4 && (ui.Shows("EquipmentViewUI") || ui.Shows("MessageUI")); ++tries) {
            ui.PressBack();
            ui.Wait(0.5);
        }
    }
    EXPECT_EQ(server.Received(Command::BuyFromMarket).size(), GetParam().Bought);
    for (const MsgDecode& sent : server.Received(Command::BuyFromMarket)) {
        // Request key 0 is the listing's id, so 80,003 - 80,001 = 2 leads to the third listing.
        // `at` throws on an id that the reply never held.
        const sandbox::Listing& listing = GetParam().Listings.at(static_cast<size_t>(sent.getInt(0) - FirstId));
        EXPECT_GE(sent.getInt(2), 0) << "a price that could be paid";
        EXPECT_NE(listing.Equipment.at(1), UnknownClothes) << "a piece that the tables describe";
    }
}

// The largest board gives 2,147,483,647 / 6 = 357,913,941.2, which rounds up to 357,913,942 pages
// of six. In "Prices" a single purchase is expected: -900 cannot be paid and the largest int
// exceeds the player's diamonds, which leaves the listing at 0. "UnknownPieces" also expects one
// out of four, and "SellerTexts" expects both, since a strange seller name does not spoil the
// piece.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileMarketReply,
    testing::Values(
        MarketReply{"BoardPastTheLargestInt", {Listed(1, MilitiaHelm, 900)}, {1}, Huge, {}, "1/357913942"},
        MarketReply{"BoardBelowZero", {Listed(1, MilitiaHelm, 900)}, {1}, -20, {}, "--/--"},
        MarketReply{"CountsBelowZero", {Listed(1, MilitiaHelm, 900)}, {-3, -1, 5}, 1, {-2, 0, 0, 0, 0, 0}, "1/1"},
        MarketReply{"UnknownPieces",
                    {Listed(1, UnknownClothes, 900),
                     Listed(2, MilitiaHelm, 900, 99),
                     Listed(3, MilitiaHelm, 700),
                     {"seller-9", "Fenn", 0, 800, {}}},
                    {4},
                    4,
                    {},
                    "1/1"},
        // The largest price is more than the player holds.
        MarketReply{"Prices",
                    {Listed(1, MilitiaHelm, -900), Listed(2, MilitiaHelm, 0), Listed(3, MilitiaHelm, Huge)},
                    {3},
                    3,
                    {},
                    "1/1",
                    "?"},
        MarketReply{
            "SellerTexts",
            {{"seller-9", std::string(400, 'W'), 0, 900, sandbox::MakePiece(1, MilitiaHelm, 3, 24, 1)},
             {"seller-9", "<size=200>Big</size>", 4'000'000'000, 900, sandbox::MakePiece(2, MilitiaHelm, 3, 24, 1)}},
            {2},
            2,
            {},
            "1/1",
            "900",
            2},
        MarketReply{"NoListings", {}, {}, 0, {}, "--/--", "", 0}),
    [](const testing::TestParamInfo<MarketReply>& info) { return std::string(info.param.Name); });

// The list of packs comes from the web: names of any length or markup, and figures of any size or sign. Each row
// stays in its frame, and none shows a bonus below zero.
bool Inside(const Rect& inner, const Rect& outer)
{
    // Touching edges count as inside, so a box that fills its frame exactly passes. Both
    // rectangles must be in the same coordinates, here the screen's.
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.x <= outer.origin.x + outer.size.x &&
           inner.origin.y + inner.size.y <= outer.origin.y + outer.size.y;
}

class HostilePackList : public Journey {};

TEST_F(HostilePackList, KeepsEveryRowWhole)
{
    const std::string longName(400, 'W');
    // The bonus is the amount less the cash. Three packs have equal figures, so a bonus of 0, and
    // stay: long, markup and huge. pack_less comes to 300 - 500 = -200. pack_wrapping would need
    // twice the largest 64-bit number, which wraps to -2. pack_negative gives +50, but from
    // figures that are themselves below zero. The literal is closed and reopened once to splice in
    // the long name.
    services.Http().Replies[server.WebUrl() + "/packs"] = {200, R"({"native":{"payment_data":{
        "pack_long":{"amount":"100","cash":"100","name":")" + longName +
                                                                    R"("},
        "pack_markup":{"amount":"200","cash":"200","name":"<size=200>9.99</size> <color=#ff0000>USD</color>"},
        "pack_less":{"amount":"300","cash":"500","name":"4.99 USD"},
        "pack_huge":{"amount":"9223372036854775807","cash":"9223372036854775807","name":"99.99 USD"},
        "pack_wrapping":{"amount":"9223372036854775807","cash":"-9223372036854775807","name":"99.99 USD"},
        "pack_negative":{"amount":"-50","cash":"-100","name":"0.99 USD"}}}})"};
    EnterHome();
    TapToOpen("HomeUI/cashBar", "PaymentUI");
    ui.Wait(0.3);
    ui.Shot("shop/hostile/packs");
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // A bonus is written after a plus sign, so one below zero would show as these two characters
    // side by side.
    EXPECT_FALSE(ui.ShowsText("+-")) << "no bonus below zero";
    // A bonus below zero would be a guess: such packs are left out, as those without whole figures are.
    ASSERT_EQ(TableView(ui.Find("PaymentUI/m_tableView")).RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const std::string path = Format("PaymentUI/PaymentPriceRow[{0}]", row);
        EXPECT_TRUE(Inside(ui.Find(path + "/buttonBuy").ScreenRect(), ui.Find(path).ScreenRect())) << row;
        EXPECT_TRUE(Inside(ui.Find(path + "/price").ScreenRect(), ui.Find(path + "/buttonBuy").ScreenRect())) << row;
        EXPECT_TRUE(Inside(ui.Find(path + "/cash").ScreenRect(), ui.Find(path).ScreenRect())) << row;
    }
    EXPECT_EQ(ui.Read("PaymentUI/PaymentPriceRow[1]/price"), "9.99 USD") << "the name's words, at the button's size";
}

class HostileSpinIndex : public Journey, public testing::WithParamInterface<std::tuple<Command, int>> {};

// A spin's reply names where the wheel stops; a slot that the wheel lacks plays nothing and shows the reward.
TEST_P(HostileSpinIndex, TheWheelStopsOnlyOnASlotItHas)
{
    // One body serves both wheels; `mini` picks the dialog, the home button that opens it and the
    // spin button.
    const auto& [command, index] = GetParam();
    const bool mini = command == Command::SpinMiniJackpot;
    EnterHome();
    const std::string wheel = mini ? "MiniJackpotUI" : "JackpotUI";
    ui.Tap(mini ? "HomeOffers/objEventMiniJackpot" : "HomeOffers/objJackpot");
    ui.WaitFor(wheel + (mini ? "/buttonSpinx1" : "/buttonLuckyx1"));
    // Key 0 is the slot to stop on and key 1 the reward. The reward's item is unknown too, so the
    // dialog that shows it is tried along with the wheel.
    server.ReplyNextWith(command,
                         FBEncode().addInt(0, index).addObject(1, sandbox::GiftPackOf({{RewardKind::Item, 9999, 2}})));
    ui.Tap(wheel + (mini ? "/buttonSpinx1" : "/buttonLuckyx1"));
    // Long enough for a spin to play out; the overlay check below would otherwise meet a wheel
    // that is still turning.
    ui.Wait(8);
    EXPECT_EQ(server.Received(command).size(), 1u);
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // The dialog has to be left first if it came up. Its absence is no failure, because the point
    // is that the wheel is free again.
    if (ui.Shows("GiftCodeRewardsUI"))
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    EXPECT_FALSE(ui.Shows(wheel + "/objLockOverlay")) << "the wheel takes taps again";
}

std::string SpinName(const testing::TestParamInfo<std::tuple<Command, int>>& info)
{
    // A minus sign is not allowed in a test name, so -1 becomes "BelowZero": the names run from
    // "JackpotBelowZero" to "Mini2147483647".
    const auto& [command, index] = info.param;
    return Format("{0}{1}", command == Command::BuyJackpot ? "Jackpot" : "Mini",
                  index < 0 ? std::string("BelowZero") : std::to_string(index));
}

// Two wheels times five indices make ten tests.
INSTANTIATE_TEST_SUITE_P(Indices, HostileSpinIndex,
                         testing::Combine(testing::Values(Command::BuyJackpot, Command::SpinMiniJackpot),
                                          testing::Values(-1, 13, 14, 1000, Huge)),
                         SpinName);

/// A purchase or claim of the shop, from its screen up to the request.
struct ShopRequest {
    const char* Name;
    // The reply is queued for this command, and exactly one such request must arrive, so `Make`
    // has to end in sending it once.
    Command Sent;
    /// The key of the reward in the reply.
    int RewardKey;
    // Starts from the open home and taps up to the request, including the question about diamonds
    // where one may come up.
    std::function<void(UiDriver&)> Make;
};

/// What a reply's reward may hold.
struct RewardReply {
    const char* Name;
    // Without a value the reward's key is left out of the reply altogether, which differs from
    // sending an empty pack.
    std::optional<FBEncode> Reward;
};

void PrintTo(const ShopRequest& request, std::ostream* out)
{
    *out << request.Name;
}

void PrintTo(const RewardReply& reply, std::ostream* out)
{
    *out << reply.Name;
}

class HostileRewardReply : public Journey, public testing::WithParamInterface<std::tuple<ShopRequest, RewardReply>> {};

// The rewards dialog shows whatever a reply hands out, or nothing, without a fault and without a count below 0.
TEST_P(HostileRewardReply, TheRewardShowsWhatItCan)
{
    const auto& [request, reward] = GetParam();
    // This edits roles as they are made, so it must come before the home is entered; a locked
    // feature could keep a request's path closed.
    server.EditNewRoles([](sandbox::Role& role) { role.LockedFeatures.clear(); });
    EnterHome();
    FBEncode fields;
    // A jackpot reply also needs a slot to stop on. Its reward therefore sits at key 1, while the
    // other requests have theirs at 0.
    if (request.Sent == Command::BuyJackpot)
        fields.addInt(0, 0);
    if (reward.Reward)
        fields.addObject(request.RewardKey, *reward.Reward);
    server.ReplyNextWith(request.Sent, fields);
    request.Make(ui);
    ui.Wait(8);
    EXPECT_EQ(server.Received(request.Sent).size(), 1u);
    ui.Shot(Format("shop/hostile/reward-{0}-{1}", request.Name, reward.Name));
    const std::vector<std::string> faults = ui.Audit();
    EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
    // The short text matches both "-7777" and "-7,777", however the count is grouped.
    EXPECT_FALSE(ui.ShowsText("-7")) << "no count below 0";
}

/// The question about spending diamonds, which only the first spending asks.
void ConfirmSpending(UiDriver& ui)
{
    // The question needs a moment to open before it can be looked for. When it is not asked,
    // nothing is tapped and the purchase goes on.
    ui.Step(2);
    if (ui.Shows("ConfirmCash2UI"))
        ui.Tap("ConfirmCash2UI/buttonConfirm");
}

void OpenShop(UiDriver& ui)
{
    ui.Tap("HomeMenu/buttonShop");
    ui.WaitFor("ShopUI/tabSaleOff");
    ui.Wait(0.5);
}

// A null `toggle` stays on the page that the dialog opens with, which is where the chest is.
void OpenOffers(UiDriver& ui, const char* toggle)
{
    ui.Tap("HomeOffers/iconChestSaleOff");
    ui.WaitFor("EventsUI/textTitle");
    ui.Wait(0.5);
    if (toggle) {
        ui.Tap(Format("RewardTabSaleOff/{0}", toggle));
        ui.Wait(0.5);
    }
}

// Each entry is one way to be handed a reward. Entries that may spend diamonds end in
// `ConfirmSpending`; the chest, the jackpot spin and the VIP reward go straight from the tap to
// the request.
const ShopRequest Requests[] = {
    {"SaleOff", Command::BuySaleOff, 0,
     [](UiDriver& ui) {
         OpenShop(ui);
         ui.Tap("ShopUI/tabSaleOff/groupTimeLimit/SaleoffItemCell[0]");
         ui.WaitFor("ConfirmBuySaleOffUI/buttonBuy");
         ui.Tap("ConfirmBuySaleOffUI/buttonBuy");
         ConfirmSpending(ui);
     }},
    {"ShopItem", Command::BuyShopItem, 0,
     [](UiDriver& ui) {
         OpenShop(ui);
         ui.Tap("ShopUI/toggleSpecial");
         ui.Wait(0.5);
         ui.Tap("tabSpecial/ShopItemRow[0]/buttonBuy");
         ui.WaitFor("BuyShopItemUI/buttonBuy");
         ui.Tap("BuyShopItemUI/buttonBuy");
         ConfirmSpending(ui);
     }},
    {"Bundle", Command::BuySaleOffBundle, 0,
     [](UiDriver& ui) {
         OpenOffers(ui, "toggleResources");
         ui.Tap("tabResources/bundle1/buttonBuy");
         ConfirmSpending(ui);
     }},
    {"GearSet", Command::BuySaleOffEquipSet, 0,
     [](UiDriver& ui) {
         OpenOffers(ui, "toggleEquipments");
         ui.Tap("tabEquipments/buttonBuy1");
         ConfirmSpending(ui);
     }},
    {"Chest", Command::SaleOffChest, 0,
     [](UiDriver& ui) {
         OpenOffers(ui, nullptr);
         ui.Tap("RewardTabSaleOff/btnReceive");
     }},
    {"Jackpot", Command::BuyJackpot, 1,
     [](UiDriver& ui) {
         ui.Tap("HomeOffers/objJackpot");
         ui.WaitFor("JackpotUI/buttonLuckyx1");
         ui.Tap("JackpotUI/buttonLuckyx1");
     }},
    {"VipReward", Command::EventReward, 0,
     [](UiDriver& ui) {
         ui.Tap("HomePlayerCard/buttonVip");
         ui.WaitFor("VipUI/objGetRewards");
         ui.Tap("VipUI/objGetRewards");
     }},
};

// One unknown id for each kind of reward. The hero is added by hand under key 15, in the form that
// `HostileShop::WheelPack` uses for heroes.
FBEncode UnknownGoods()
{
    return sandbox::GiftPackOf({{RewardKind::Item, 9999, 3},
                                {RewardKind::Resource, 9999, 5},
                                {RewardKind::Gem, 9999, 1},
                                {RewardKind::Equipment, UnknownClothes, 3, 1, 0}})
        .addArrayObject(15, {MapElement(99'999).addInt(0, 99'999).addInt(4, 1)});
}

// Seven requests times three rewards make 21 tests, named like "SaleOffAbsent" or
// "JackpotUnknown".
INSTANTIATE_TEST_SUITE_P(
    Cases, HostileRewardReply,
    testing::Combine(testing::ValuesIn(Requests),
                     testing::Values(RewardReply{"Absent", std::nullopt}, RewardReply{"Unknown", UnknownGoods()},
                                     RewardReply{
                                         "CountsBelowZero",
                                         sandbox::GiftPackOf({{RewardKind::Item, ItemId::HoaCuong, -7777},
                                                              {RewardKind::Resource, ResourceType::Gold, -7777}})})),
    [](const testing::TestParamInfo<std::tuple<ShopRequest, RewardReply>>& info) {
        return Format("{0}{1}", std::get<0>(info.param).Name, std::get<1>(info.param).Name);
    });

} // namespace
} // namespace velmor
