/*
 * Pushes shop records that no table would allow and then tours the screens that show them, tapping
 * what takes taps. A case names an area and a function that fills a `HostileShop`; the test pushes
 * the result, runs the tour of that area, and the tour calls `CheckOpened` on screens as they
 * open, before their controls are tapped. The parameterized fixture overrides that hook to compare
 * texts and refused controls, and records which checks it has met, so that none is skipped
 * unnoticed. Two further tests cover hourly prices and the home's countdowns.
 */
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "features/shop/ShopUI.h"
#include "journey/shop/HostileShop.h"
#include "sandbox/world/Treasury.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/PriceModel.h"
#include "support/ui/Journey.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <limits>
#include <set>

namespace velmor {
namespace {

constexpr int Huge = INT_MAX;
constexpr int UnknownId = 9999;
// Beyond what 32 bits hold, like `FarFuture`, so a time that is cut to an int on its way to a
// timer would show.
constexpr int64_t FarPast = -4'000'000'000LL;
constexpr int64_t FarFuture = 4'000'000'000LL;
// Anything added to this overflows, which tries the arithmetic of the countdowns and not only
// their text.
constexpr int64_t EndOfTime = std::numeric_limits<int64_t>::max();

/// A server text that is too long for any label, and one whose markup would draw it larger than its box.
const std::string LongText(400, 'W');
// With its tags taken out this reads "Grand offer now", the text that the SetTexts case expects.
const std::string BigMarkup = "<size=200>Grand</size> <color=#ff0000>offer</color> <b>now</b>";

/// Every dialog that the shop's screens open above themselves.
constexpr const char* Dialogs[] = {
    "MessageUI",          "MessageActionUI", "ConfirmCash2UI",        "ConfirmBuySaleOffUI", "BuyShopItemUI",
    "GiftCodeRewardsUI",  "EquipmentViewUI", "HeroDetailUI",          "VipAddTimeUI",        "VipAddExpUI",
    "SaleOffChestInfoUI", "MarketHelpUI",    "ConfirmSellToMarketUI", "ItemInfoUI",          "InfoUI"};

// Edges may coincide, so a text exactly as wide as its frame still counts as inside.
bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.x <= outer.origin.x + outer.size.x &&
           inner.origin.y + inner.size.y <= outer.origin.y + outer.size.y;
}

/// The shop's screens fed records that lie outside the realm's tables. None may throw, log an error, hang or draw
/// outside its frame; the driver fails the test on any of that, at every step.
class HostileShopServer : public Journey {
protected:
    // The role is edited before the home is entered, since the edit applies to roles as they are
    // made. With nothing locked, the tours can reach each of the shop's screens.
    void SetUp() override
    {
        server.EditNewRoles([](sandbox::Role& role) {
            role.LockedFeatures.clear();
            role.Level = 12;
        });
        EnterHome();
    }

    // The push comes unasked, so half a second is left for the client to take it in and redraw
    // before anything is read.
    void Push(const HostileShop& records)
    {
        records.PushTo(server);
        ui.Wait(0.5);
    }

    /// Taps each control of the screen that is shown and takes taps, and closes what it opened.
    void TapEach(std::string_view dialog, const std::vector<std::string>& controls)
    {
        // `Dialogs` tells the driver what may have come up over the screen, and `dialog` is the
        // screen that it should be back on after each tap.
        ui.TapEachAndClose(controls, Dialogs, dialog);
    }

    /// Once a tour has opened a screen, before any tap: `screen` begins the paths that it shows.
    virtual void CheckOpened(std::string_view) {}

    void OpenShop()
    {
        ui.Tap("HomeMenu/buttonShop");
        ui.WaitFor("ShopUI/tabSaleOff");
        ui.Wait(0.5);
    }

    /// The home's offers count down to the same records.
    void ExpectTidyHome(std::string_view shot)
    {
        ui.Wait(1);
        ui.Shot(Format("shop/hostile/home-{0}", shot));
        ui.ExpectTidy("the home");
        // Only the left and right edges are compared, because a timer may hang below its button.
        // Offers without a button or a timer are passed over.
        for (const char* offer :
             {"iconChestSaleOff", "objTimeLimitSaleOffGroup", "objJackpot", "objEventMiniJackpot"}) {
            const Node button = ui.Find(Format("HomeOffers/{0}", offer));
            const Node timer = ui.Find(Format("HomeOffers/{0}/timer", offer));
            if (!button || !timer)
                continue;
            const Rect box = button.ScreenRect(), shown = timer.ScreenRect();
            EXPECT_TRUE(shown.origin.x >= box.origin.x && shown.origin.x + shown.size.x <= box.origin.x + box.size.x)
                << offer << "'s timer stays under its button";
        }
        CheckOpened("HomeOffers");
    }

    /// Each offer of the three groups, what its dialog offers, then each other tab.
    void TourSaleOffs(std::string_view shot)
    {
        // The home comes first: its timers read the same records, and it has to be checked before
        // the shop covers it.
        ExpectTidyHome(shot);
        OpenShop();
        ui.Shot(Format("shop/hostile/saleoff-{0}", shot));
        ui.ExpectTidy("the sale-offs");
        CheckOpened("ShopUI");
        for (const char* group : {"groupTimeLimit", "groupDaily", "groupWeekly"})
            for (int cell = 0; cell < 4; ++cell) {
                const std::string path = Format("ShopUI/tabSaleOff/{0}/SaleoffItemCell[{1}]", group, cell);
                // A group may show fewer than four cells, as offers that cannot be sold are left
                // out of it.
                if (!ui.Shows(path))
                    continue;
                ui.Tap(path);
                ui.Wait(0.5);
                ui.ExpectTidy(path);
                // An offer may also answer the tap with a message or with nothing, so the purchase
                // is tried only when its dialog is there.
                if (ui.Shows("ConfirmBuySaleOffUI"))
                    TapEach("ConfirmBuySaleOffUI", {"ConfirmBuySaleOffUI/buttonBuy"});
                ui.CloseWithBack(Dialogs, "ShopUI");
            }
        // The other tabs are opened while the odd records are still in place, in case one of them
        // reads what it does not show itself.
        for (const char* tab :
             {"toggleSpecial", "toggleUpgrade", "toggleResource", "toggleMarket", "toggleSellToMarket"}) {
            ui.Tap(Format("ShopUI/{0}", tab));
            ui.Wait(0.5);
            ui.ExpectTidy(tab);
        }
        ui.CloseWithBack(Dialogs, "ShopUI");
        TapToLeave("ShopUI");
    }

    /// The sets, each of their pieces and packs; the bundles of both kinds; the chest.
    void TourOffers(std::string_view shot)
    {
        ExpectTidyHome(shot);
        ui.Tap("HomeOffers/iconChestSaleOff");
        ui.WaitFor("EventsUI/textTitle");
        ui.Wait(0.5);
        ui.Shot(Format("shop/hostile/offers-{0}", shot));
        ui.ExpectTidy("the offers");
        // If this toggle is missing, the checks on tabEquipments paths are never met, and a case
        // that has any fails on its count at the end.
        if (ui.Shows("RewardTabSaleOff/toggleEquipments")) {
            ui.Tap("RewardTabSaleOff/toggleEquipments");
            ui.Wait(0.5);
            ui.ExpectTidy("the sets");
            CheckOpened("tabEquipments");
            // Each cell goes through its own call, so a piece's details are closed again before
            // the next is tapped.
            for (const char* pack : {"pack1Pieces", "pack2Pieces"})
                for (int cell = 0; cell < 6; ++cell)
                    TapEach("EventsUI", {Format("tabEquipments/{0}/InventoryCell[{1}]", pack, cell)});
            // Buying comes after `CheckOpened`, because a purchase could change the counts and
            // prices that the case compares.
            TapEach("EventsUI", {"tabEquipments/buttonBuy1", "tabEquipments/buttonBuy2"});
        }
        for (const auto& [toggle, tab] :
             {std::pair{"toggleResources", "tabResources"}, {"toggleUpgrades", "tabUpgrades"}}) {
            ui.Tap(Format("RewardTabSaleOff/{0}", toggle));
            ui.Wait(0.5);
            ui.Shot(Format("shop/hostile/offers-{0}-{1}", shot, tab));
            ui.ExpectTidy(tab);
            CheckOpened(tab);
            // A bundle whose button takes no taps is passed over here; that it must be refused is
            // stated by the case in `Declined`.
            TapEach("EventsUI", {Format("{0}/bundle1/buttonBuy", tab), Format("{0}/bundle2/buttonBuy", tab)});
        }
        TapEach("EventsUI", {"RewardTabSaleOff/btnReceive", "RewardTabSaleOff/buttonChestInfo"});
        ui.CloseWithBack(Dialogs, "EventsUI");
        TapToLeave("EventsUI");
    }

    /// The pages of the levels, the daily reward, and both item dialogs with each of their rows.
    void TourVip(std::string_view shot)
    {
        ui.Tap("HomePlayerCard/buttonVip");
        ui.WaitFor("VipUI/selectedVipLevel");
        ui.Wait(0.5);
        ui.Shot(Format("shop/hostile/vip-{0}", shot));
        ui.ExpectTidy("the VIP window");
        CheckOpened("VipUI");
        // Runs after `CheckOpened` for a reason: the arrows turn the page, and the reward can
        // change what the window reads.
        TapEach("VipUI", {"VipUI/objNext", "VipUI/objPrev", "VipUI/objGetRewards"});
        for (const char* more : {"VipUI/objBtnAddExp", "VipUI/buttonActive", "VipUI/buttonAddTime"}) {
            // Which of the three can be tapped depends on the VIP standing that the case pushed.
            if (!ui.Takes(more))
                continue;
            ui.Tap(more);
            ui.Wait(0.5);
            ui.ExpectTidy(more);
            // Either dialog may have come up, so what is open decides and not the button that was
            // tapped.
            for (const char* items : {"VipAddExpUI", "VipAddTimeUI"})
                if (ui.Shows(items)) {
                    ui.Shot(Format("shop/hostile/vip-{0}-{1}", shot, items));
                    CheckOpened(items);
                    for (int row = 0; row < 6; ++row)
                        TapEach(items, {Format("{0}/VipAddTimeCell[{1}]/objBtnUse", items, row),
                                        Format("{0}/VipAddTimeCell[{1}]/objBtnBuy", items, row)});
                }
            ui.CloseWithBack(Dialogs, "VipUI");
        }
        // With no screen named, this goes all the way back to the home.
        ui.CloseWithBack(Dialogs);
    }

    /// The home fetches the wheel as it opens, so the records come once it is open.
    void TourJackpot(const HostileShop& records, std::string_view shot)
    {
        TapToOpen("HomeOffers/objJackpot", "JackpotUI");
        // Pushed any earlier, the records would be replaced by the wheel that the home fetches.
        Push(records);
        ui.Shot(Format("shop/hostile/jackpot-{0}", shot));
        ui.ExpectTidy("the jackpot");
        CheckOpened("JackpotUI");
        TapEach("JackpotUI", {"JackpotUI/buttonHeroReward", "JackpotUI/buttonRefresh"});
        Spin("JackpotUI", "JackpotUI/buttonLuckyx1");
    }

    void TourMiniJackpot(std::string_view shot)
    {
        TapToOpen("HomeOffers/objEventMiniJackpot", "MiniJackpotUI");
        ui.Shot(Format("shop/hostile/mini-{0}", shot));
        ui.ExpectTidy("the lucky spin");
        CheckOpened("MiniJackpotUI");
        // Only the single spin is tried. The records were pushed before the tour, unlike those of
        // the other wheel.
        Spin("MiniJackpotUI", "MiniJackpotUI/buttonSpinx1");
    }

    /// A spin, played to its end, or what the wheel said instead.
    void Spin(std::string_view wheel, const std::string& button)
    {
        // A price that cannot be paid may leave the button without taps. Then no spin is played
        // and the wheel is only closed.
        if (ui.Takes(button)) {
            ui.Tap(button);
            ui.Wait(0.5);
            if (ui.Shows("ConfirmCash2UI"))
                ui.Tap("ConfirmCash2UI/buttonConfirm");
            // Eight seconds let the wheel stop and its reward open, so the tidiness check sees the
            // result and not the turning wheel.
            ui.Wait(8);
            ui.ExpectTidy(button);
            ui.CloseWithBack(Dialogs, wheel);
        }
        ui.CloseWithBack(Dialogs);
    }

    /// The player's own listings, then the market.
    void TourMarket(std::string_view shot)
    {
        OpenShop();
        ui.Tap("ShopUI/toggleSellToMarket");
        ui.Wait(0.5);
        ui.Shot(Format("shop/hostile/selling-{0}", shot));
        ui.ExpectTidy("the own listings");
        // Spelled as the screen's own node is; the paths in the cases begin with the same text and
        // would not match a corrected one.
        CheckOpened("tabMerhant");
        ui.Tap("ShopUI/toggleMarket");
        ui.Wait(0.5);
        ui.ExpectTidy("the market");
        ui.CloseWithBack(Dialogs, "ShopUI");
        TapToLeave("ShopUI");
    }
};

/// The requests that spend diamonds, and the key of the amount that each sends.
constexpr std::pair<Command, int> CashFields[] = {{Command::BuySaleOff, 2},         {Command::BuySaleOffBundle, 2},
                                                  {Command::BuySaleOffEquipSet, 2}, {Command::BuyJackpot, 1},
                                                  {Command::RefreshJackpot, 0},     {Command::BuyVipItem, 1},
                                                  {Command::BuyShopItem, 2},        {Command::BuyFromMarket, 2}};

// Chooses the tour, and with it the screens that the paths of a case can refer to.
enum class Area { SaleOffs, Offers, Vip, Jackpot, MiniJackpot, Market };

// One set of odd records and what must come of it. A path in `Reads` or `Declined` has to begin
// with a name that the chosen tour hands to `CheckOpened`, and may stand in one of the two lists
// only once.
struct ShopCase {
    const char* Name;
    Area Where;
    // Called after the home is open, so it can start from the offers that the client really holds.
    // Fields that it leaves unset are not sent.
    std::function<void(HostileShop&, const ClientModel&)> Spoil;
    /// What the opened screen must read, by path.
    std::vector<std::pair<std::string, std::string>> Reads = {};
    /// Controls that the opened screen must not offer.
    std::vector<std::string> Declined = {};
    /// A text that no opened screen may show.
    std::string Unseen = "-7,777";
};

void PrintTo(const ShopCase& value, std::ostream* out)
{
    *out << value.Name;
}

class HostileShopCase : public HostileShopServer, public testing::WithParamInterface<ShopCase> {
protected:
    void CheckOpened(std::string_view screen) override
    {
        // Looked for on each opened screen, while the texts below are tied to one path. The
        // default is how a count of -7777 would be written with its thousands grouped.
        EXPECT_FALSE(ui.ShowsText(GetParam().Unseen)) << screen;
        for (const auto& [path, text] : GetParam().Reads) {
            // The prefix is tested first, so a path is marked only on its own screen. The
            // insertion then lets it be checked once, even if the tour comes back to that screen.
            if (path.starts_with(screen) && checked.insert(path).second) {
                EXPECT_EQ(ui.Read(path), text) << path;
            }
        }
        for (const std::string& path : GetParam().Declined) {
            if (path.starts_with(screen) && checked.insert(path).second) {
                EXPECT_FALSE(ui.Takes(path)) << path;
            }
        }
    }

    // Paths already compared, from both lists together.
    std::set<std::string> checked;
};

// Nothing here names a fault of its own for most cases: the tour itself fails when a screen
// throws, logs an error or is untidy, and a case adds only the texts it cares about.
TEST_P(HostileShopCase, EveryScreenOfItStaysWhole)
{
    const ShopCase& test = GetParam();
    HostileShop records;
    test.Spoil(records, Client());
    // The jackpot is left out because its tour pushes the records itself, once the wheel has been
    // opened.
    if (test.Where != Area::Jackpot)
        Push(records);
    switch (test.Where) {
    case Area::SaleOffs:
        TourSaleOffs(test.Name);
        break;
    case Area::Offers:
        TourOffers(test.Name);
        break;
    case Area::Vip:
        TourVip(test.Name);
        break;
    case Area::Jackpot:
        TourJackpot(records, test.Name);
        break;
    case Area::MiniJackpot:
        TourMiniJackpot(test.Name);
        break;
    case Area::Market:
        TourMarket(test.Name);
        break;
    }
    // BundleCounts, for example, has two texts and one refused button, so three paths must have
    // been met. A mistyped path fails here and does not pass in silence.
    EXPECT_EQ(checked.size(), test.Reads.size() + test.Declined.size()) << "every check found its screen";
    // Covers whatever the tour managed to buy. Zero is accepted as a price, and a request that was
    // never sent passes.
    for (const auto& [command, key] : CashFields)
        for (const MsgDecode& sent : server.Received(command))
            EXPECT_GE(sent.getInt(key), 0) << "a price that could be paid, in request " << static_cast<int>(command);
}

// Copies the live hourly group, so that a case spoils one thing and the rest stays sound. The
// three lists run side by side by position, and the ids set the length. `Bought` is not copied and
// goes out empty.
HostileShop::SaleOffGroup HourlyOf(const ClientModel& client)
{
    const HourlySaleOffModel& hourly = client.Activity().HourlySaleOff();
    HostileShop::SaleOffGroup group{.RefreshAt = hourly.NextRefreshAt()};
    for (int i = 0; i < hourly.SaleOffListIds().Count(); ++i) {
        group.Offers.push_back(hourly.SaleOffListIds()[i]);
        group.Discounts.push_back(hourly.SaleOffListValues()[i]);
        group.Prices.push_back(hourly.SaleOffListPrices()[i]);
    }
    return group;
}

// A sound bundle at 90 diamonds instead of 180, with a limit of three, for cases to take a copy of
// and spoil.
sandbox::SaleOffBundle Bundle()
{
    return {7,
            0,
            0,
            3,
            180,
            90,
            {{RewardKind::Resource, ResourceType::Gold, 200'000}, {RewardKind::Item, ItemId::HoaCuong, 5}}};
}

// A sound set with two packs, limited to two and one purchases. SetCounts relies on the first
// limit when it expects "0/2".
sandbox::SaleOffSet Set()
{
    sandbox::SaleOffSet set{
        .Name = "Test Set", .Description = "Pieces.", .Note = "A note.", .Priority = 20, .ExpireAt = 0};
    set.Packs[0] = {"Four pieces",
                    "Four.",
                    {{RewardKind::Equipment, 19, 4, 1, 0}, {RewardKind::Equipment, 20, 4, 1, 0}},
                    1000,
                    600,
                    0,
                    2};
    set.Packs[1] = {"Six pieces", "", {{RewardKind::Equipment, 21, 4, 1, 0}}, 1800, 1080, 0, 1};
    return set;
}

// The key under which each test here sends its one set.
constexpr int FirstSet = 2;

// Fills up to 13 rows with gold and then adds the prize, as a wheel keeps its prize last. Five
// rows given mean eight of gold and the prize, 14 in all. The prize row and `Prize` hold the same
// 12,800.
HostileShop::Wheel WheelOf(sandbox::Rewards slots)
{
    while (slots.size() < 13)
        slots.push_back({RewardKind::Resource, ResourceType::Gold, 1000});
    slots.push_back({RewardKind::Resource, ResourceType::Cash, 12'800});
    return {.Prize = 12'800, .Slots = std::move(slots)};
}

// A sound wheel with 12 tickets, none used, and 11 slots of 1,000 to 1,010 gold, so that no two
// slots look alike.
sandbox::MiniJackpotWheel MiniOf()
{
    sandbox::MiniJackpotWheel mini{
        .Tickets = 12, .UsedTickets = 0, .PurchasedCash = 1200, .EndsAt = 2'000'000'000, .Prize = 5000};
    mini.Won.assign(12, 0);
    for (int i = 0; i < 11; ++i)
        mini.Slots.push_back({RewardKind::Resource, ResourceType::Gold, 1000 + i});
    return mini;
}

using H = HostileShop;
using C = ClientModel;

// The cases run through ids, counts, texts, prices and times. Two readings recur in what they
// expect: a price below zero shows "?", and a count below zero shows 0.
const ShopCase Cases[] = {
    {"SaleOffUnknownIds", Area::SaleOffs,
     [](H& r, const C& c) {
         H::SaleOffGroup g = HourlyOf(c);
         // Needs at least three live offers, since the vector is indexed without a check. Offers
         // after these keep their own ids.
         g.Offers[0] = UnknownId;
         g.Offers[1] = -1;
         g.Offers[2] = 0;
         r.SaleOffs[0] = g;
     }},
    {"SaleOffPrices", Area::SaleOffs,
     [](H& r, const C& c) {
         H::SaleOffGroup g = HourlyOf(c);
         // Below zero, the largest, the table's own and far below zero, one for each position.
         g.Prices = {-5, Huge, 0, -Huge};
         r.SaleOffs[0] = g;
     }},
    {"SaleOffShortLists", Area::SaleOffs,
     [](H& r, const C& c) {
         H::SaleOffGroup g = HourlyOf(c);
         // The offers stay but have no price or discount at their position. The daily group goes
         // out with no offers and a time long past, the weekly one with a single offer.
         g.Prices.clear();
         g.Discounts.clear();
         r.SaleOffs[0] = g;
         r.SaleOffs[1] = {.RefreshAt = FarPast};
         r.SaleOffs[2] = {.RefreshAt = FarFuture, .Offers = {c.Activity().WeeklySaleOff().SaleOffList()[0]}};
     }},
    {"BundleCounts",
     Area::Offers,
     [](H& r, const C&) {
         sandbox::SaleOffBundle b = Bundle();
         // Three purchases below none must read "0/3" and not "-3/3".
         b.NumBought = -3;
         r.Bundles[0] = b;
         b = Bundle();
         b.OriginalCash = Huge;
         b.SaleOffCash = -90;
         r.Bundles[1] = b;
         b = Bundle();
         // More bought than the limit allows, and the limit itself is below zero.
         b.NumBought = 5;
         b.NumBuyMax = -1;
         b.OriginalCash = 0;
         b.SaleOffCash = 0;
         b.Id = 0;
         b.Goods = {
             {RewardKind::Item, UnknownId, 3}, {RewardKind::Resource, UnknownId, 5}, {RewardKind::Item, -1, Huge}};
         r.Bundles[2] = b;
         b = Bundle();
         // Already expired and without goods, yet with a limit that never runs out.
         b.ExpireAt = FarPast;
         b.NumBuyMax = Huge;
         b.Goods = {};
         r.Bundles[3] = b;
         // Added to the stored copy, because `b` has been reset several times since the first
         // bundle was saved.
         r.Bundles[0].Goods.push_back({RewardKind::Resource, ResourceType::Food, -7777});
         r.BundlesRestockAt = FarFuture;
     },
     {{"tabResources/bundle1/numBought", "0/3"}, {"tabResources/bundle2/saleoffPrice", "?"}},
     {"tabResources/bundle2/buttonBuy"}},
    {"SetTexts",
     Area::Offers,
     [](H& r, const C&) {
         sandbox::SaleOffSet s = Set();
         s.Name = BigMarkup;
         s.Description = LongText;
         s.Note = BigMarkup + LongText;
         s.Packs[0].Name = LongText;
         s.Packs[0].Description = BigMarkup;
         // The tag is written with entities. The screen must turn them into plain characters and
         // not obey the result as markup, so it reads "<size=200>Grand".
         s.Packs[1].Name = "&lt;size=200&gt;Grand";
         r.Sets[FirstSet] = s;
     },
     {{"tabEquipments/set1DescText", "Grand offer now"}, {"tabEquipments/set2NameText", "<size=200>Grand"}}},
    {"SetPieces",
     Area::Offers,
     [](H& r, const C&) {
         sandbox::SaleOffSet s = Set();
         // Each piece is off in a different number, the last three on an id that is known.
         s.Packs[0].Pieces = {{RewardKind::Equipment, UnknownId, 4, 1, 0},
                              {RewardKind::Equipment, 19, 99, 1, 0},
                              {RewardKind::Equipment, 19, 4, -5, 0},
                              {RewardKind::Equipment, 19, 4, 1, Huge}};
         // One good piece beside a bad one: a single piece that cannot be read is enough to refuse
         // the whole pack.
         s.Packs[1].Pieces = {{RewardKind::Equipment, 19, 4, 1, 0}, {RewardKind::Equipment, 0, 4, 1, 0}};
         r.Sets[FirstSet] = s;
     },
     {},
     {"tabEquipments/buttonBuy1", "tabEquipments/buttonBuy2"}},
    {"SetCounts",
     Area::Offers,
     [](H& r, const C&) {
         sandbox::SaleOffSet s = Set();
         // Two below none reads "0/2", and the price of -1 reads "?". In the second pack the limit
         // of -1 reads "0/0", so nothing is left to buy.
         s.Packs[0].NumBought = -2;
         s.Packs[0].OriginalCash = Huge;
         s.Packs[0].SaleOffCash = -1;
         s.Packs[1].NumBought = 0;
         s.Packs[1].NumCanBought = -1;
         s.Packs[1].OriginalCash = 0;
         s.Packs[1].SaleOffCash = Huge;
         s.SaleOffEndAt = FarFuture;
         s.ExpireAt = FarFuture;
         r.Sets[FirstSet] = s;
     },
     {{"tabEquipments/numBough1Text", "0/2"},
      {"tabEquipments/saleOffCash1Text", "?"},
      {"tabEquipments/numBough2Text", "0/0"}},
     {"tabEquipments/buttonBuy1", "tabEquipments/buttonBuy2"}},
    {"SaleOffsEndAtTheEndOfTime", Area::SaleOffs,
     [](H& r, const C& c) {
         // The daily and weekly groups are created by the loop's indexing, so they go out with
         // this time and no offers.
         r.SaleOffs[0] = HourlyOf(c);
         for (const int group : {0, 1, 2})
             r.SaleOffs[group].RefreshAt = EndOfTime;
     }},
    {"OffersEndAtTheEndOfTime", Area::Offers,
     [](H& r, const C&) {
         sandbox::SaleOffSet s = Set();
         s.SaleOffEndAt = EndOfTime;
         s.ExpireAt = EndOfTime;
         r.Sets[FirstSet] = s;
         r.BundlesRestockAt = EndOfTime;
         r.ChestAt = EndOfTime;
     }},
    {"ChestFarAhead", Area::Offers, [](H& r, const C&) { r.ChestAt = FarFuture; }},
    {"ChestFarBehind", Area::Offers, [](H& r, const C&) { r.ChestAt = FarPast; }},
    {"VipLevelPastTable",
     Area::Vip,
     [](H& r, const C&) {
         // Level, experience in all and the end of the VIP time. No table row exists for level 99,
         // so the window shows "VIP ?".
         r.Vip = {99, 100, 2'000'000'000};
     },
     {{"VipUI/vipLevel", "VIP ?"}}},
    {"VipLevelNegative",
     Area::Vip,
     [](H& r, const C&) {
         r.Vip = {-1, 0, 2'000'000'000};
     },
     {{"VipUI/vipLevel", "VIP ?"}}},
    {"VipExpBelowLevel",
     Area::Vip,
     [](H& r, const C&) {
         // The bar stops at its lower end: -50 reads "0/1,200".
         r.Vip = {3, -50, Huge};
     },
     {{"VipUI/vipExp", "0/1,200"}}},
    {"VipExpPastNextLevel",
     Area::Vip,
     [](H& r, const C&) {
         // The other end: experience far past the next level reads "1,200/1,200" and no more.
         r.Vip = {3, Huge, 2'000'000'000};
     },
     {{"VipUI/vipExp", "1,200/1,200"}}},
    {"VipKeysAbsent", Area::Vip, [](H& r, const C&) { r.Vip = std::vector<int>{}; }},
    {"JackpotUnknownHero", Area::Jackpot,
     [](H& r, const C&) {
         // Five odd rows, among them an empty one, then gold and the prize. The hero is unknown to
         // the realm and still has to get through the wheel's drawing.
         r.Jackpot = WheelOf({{RewardKind::Hero, UnknownId, 1},
                              {RewardKind::Item, UnknownId, 2},
                              {},
                              {RewardKind::Equipment, UnknownId, 3, 1, 0},
                              {RewardKind::Resource, ResourceType::Gold, -7777}});
         r.Jackpot->FreeTickets = -1;
         r.Jackpot->NextRefreshAt = FarFuture;
     }},
    {"JackpotPricesBelowZero",
     Area::Jackpot,
     [](H& r, const C&) {
         // The wheel is sound here, so the three "?" can come only from the prices.
         r.Jackpot = WheelOf({});
         r.Prices = {{static_cast<int>(PriceId::JackpotSpin), -20},
                     {static_cast<int>(PriceId::JackpotSpinTen), -Huge},
                     {static_cast<int>(PriceId::JackpotRefresh), -1}};
     },
     {{"JackpotUI/luckyx1Price", "?"}, {"JackpotUI/luckyx10Price", "?"}, {"JackpotUI/refreshCash", "?"}}},
    {"JackpotPricesLargeAndNone", Area::Jackpot,
     [](H& r, const C&) {
         // No wheel is set, so the one that the home fetched stays and only two of its prices
         // change. Zero is a price that can be paid.
         r.Prices = {{static_cast<int>(PriceId::JackpotSpinTen), Huge}, {static_cast<int>(PriceId::JackpotRefresh), 0}};
     }},
    {"JackpotFewSlots", Area::Jackpot,
     [](H& r, const C&) {
         // A single slot where a wheel otherwise has 14, and a refresh that was due long ago.
         r.Jackpot = H::Wheel{.NextRefreshAt = FarPast, .Slots = {{RewardKind::Item, UnknownId, 1}}};
     }},
    {"MiniJackpotCounts",
     Area::MiniJackpot,
     [](H& r, const C&) {
         sandbox::MiniJackpotWheel m = MiniOf();
         // The label counts the coming spin, 2,147,483,647 + 1, so it reads 2147483648 only if the
         // sum is made in more than 32 bits.
         m.Spins = Huge;
         // Both tickets shown must be held at zero, although far more are used than were ever
         // given.
         m.Tickets = -3;
         m.UsedTickets = Huge;
         m.PurchasedCash = -1200;
         // Two entries where a sound wheel has 12, one of them below zero.
         m.Won = {1, -1};
         m.Slots[0] = {RewardKind::Item, UnknownId, 2};
         m.Slots[1] = {};
         m.Slots[2] = {RewardKind::Resource, ResourceType::Gold, -7777};
         r.MiniJackpot = m;
     },
     {{"MiniJackpotUI/spinNumber", "Spin 2147483648"},
      {"MiniJackpotUI/currentTickets", "Tickets: 0/0"},
      {"MiniJackpotUI/totalCash", "0"}}},
    {"OwnListings",
     Area::Market,
     [](H& r, const C&) {
         // The map sends its listings by rising id, which puts them in rows 1, 2 and 3. An unknown
         // piece and an unknown quality are both named "Unknown Item"; the third has no piece at
         // all and a price of -480, which reads "?".
         r.OwnListings[70'001] = {"me", BigMarkup, FarFuture, 480, sandbox::MakePiece(70'001, UnknownId, 3, 24, 1)};
         r.OwnListings[70'002] = {"me", LongText, FarPast, Huge, sandbox::MakePiece(70'002, 19, 99, 24, 1)};
         r.OwnListings[70'003] = {"me", "", 0, -480, {}};
     },
     {{"tabMerhant/MerchantItemRow[1]/equipName", "Unknown Item"},
      {"tabMerhant/MerchantItemRow[2]/equipName", "Unknown Item"},
      {"tabMerhant/MerchantItemRow[3]/price", "?"}}},
};

// Case names become test names, so they must be unique and free of spaces and signs.
INSTANTIATE_TEST_SUITE_P(Cases, HostileShopCase, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ShopCase>& info) { return info.param.Name; });

// The hourly group's own prices: 0 stands for the table's, and one below 0 is none that could be paid.
TEST_F(HostileShopServer, AnOfferPricedBelowZeroIsNeitherShownNorSold)
{
    H::SaleOffGroup hourly = HourlyOf(Client());
    // Positions 1 and 3 survive, so the offer at the largest price moves up to cell 1 of the two
    // that are shown.
    hourly.Prices = {-5, 0, -Huge, Huge};
    HostileShop records;
    records.SaleOffs[0] = hourly;
    Push(records);
    OpenShop();
    EXPECT_EQ(ui.FindAll("ShopUI/tabSaleOff/groupTimeLimit/SaleoffItemCell").size(), 2u);
    EXPECT_FALSE(ui.ShowsText("-5"));
    const std::string largest = "ShopUI/tabSaleOff/groupTimeLimit/SaleoffItemCell[1]";
    EXPECT_EQ(ui.Read(largest + "/saleoffPrice"), "2147483647");
    EXPECT_TRUE(Inside(ui.Find(largest + "/saleoffPrice").ScreenRect(), ui.Find(largest + "/priceWell").ScreenRect()))
        << "the largest price stays in its well";
    EXPECT_FALSE(ui.Shows(largest + "/saleoffPercent")) << "a price above the original is no discount";

    // The offer at -5 has no cell to tap, so the screen is asked for it directly. The refusal must
    // lie in the purchase itself and not only in the hidden cell.
    ui.Find("ShopUI").Get<ShopUI>().BuySaleOff(0, 0, Owned([](bool) {}));
    ui.Wait(0.5);
    EXPECT_FALSE(ui.Shows("ConfirmBuySaleOffUI")) << "nothing to confirm";
    EXPECT_TRUE(server.Received(Command::BuySaleOff).empty());
}

/// Days, or the clock where there are none.
std::string DaysOf(const std::string& timer)
{
    // Without a space `find` gives npos and the whole text is returned. Cutting off the clock lets
    // two readings match that were taken some seconds apart.
    return timer.substr(0, timer.find(' '));
}

// Each countdown of the home follows the rule of the screen that it opens.
TEST_F(HostileShopServer, TheHomeCountsDownAsTheOffersOwnScreens)
{
    // 277,200 seconds. The five hours over three full days keep the day count from changing while
    // the screens are opened.
    constexpr int64_t Days = 3 * 24 * 3600 + 5 * 3600;
    HostileShop records;
    records.SaleOffs[0] = HourlyOf(Client());
    records.SaleOffs[0].RefreshAt = Client().ServerNow() + Days;
    sandbox::SaleOffSet set = Set();
    // Both ends are equal, so the countdown is the same whichever of the two a screen follows.
    set.SaleOffEndAt = set.ExpireAt = Client().ServerNow() + Days;
    records.Sets[FirstSet] = set;
    records.ChestAt = Client().ServerNow() + Days;
    Push(records);
    // Both timers are read while the home is on top, before the shop is opened over it.
    const std::string hourly = ui.Read("HomeOffers/objTimeLimitSaleOffGroup/timer");
    const std::string gear = ui.Read("HomeOffers/iconChestSaleOff/timer");

    OpenShop();
    EXPECT_EQ(DaysOf(hourly), DaysOf(ui.Read("ShopUI/tabSaleOff/groupTimeLimit/refreshTimer")));
    TapToLeave("ShopUI");

    ui.Tap("HomeOffers/iconChestSaleOff");
    ui.WaitFor("EventsUI/textTitle");
    ui.Tap("RewardTabSaleOff/toggleEquipments");
    ui.Wait(0.5);
    EXPECT_EQ(DaysOf(gear), DaysOf(ui.Read("tabEquipments/refreshTimer")));
    const std::string chest = ui.Read("RewardTabSaleOff/timerText");
    ui.Tap("RewardTabSaleOff/buttonChestInfo");
    ui.WaitFor("SaleOffChestInfoUI/timerText");
    // Compared as a whole text, unlike the two above, so both places must also write the time in
    // the same form.
    EXPECT_EQ(ui.Read("SaleOffChestInfoUI/timerText"), chest);
}

} // namespace
} // namespace velmor
