/*
 * Plays purchases from the tap on a pack to the final message, with a scripted store that reports
 * only when the test tells it to. A good purchase passes through a fixed chain: the store is
 * started, it reports a receipt, the receipt is posted for verification, the store gets its
 * confirmation and the cash is credited. The failing cases break that chain at different points
 * and check that nothing after the break happens. The remaining tests cover which packs are listed
 * and where the home's resource bars lead. The store must be made available before entering home,
 * and again after a restart.
 */
#include "base/Format.h"
#include "data/VelmorSettings.h"
#include "data/ids/ResourceType.h"
#include "data/text/TextData.h"
#include "engine/device/Store.h"
#include "framework/ui/StringHelper.h"
#include "sandbox/world/PaymentWorld.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedDevice.h"
#include "support/ScriptedOutside.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/LoadingUI.h"

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Path of a pack's row, used with an index as in Row[0]. Rows count from 0 at the top, where the
// dearest pack stands.
constexpr const char* Row = "PaymentUI/PaymentPriceRow";

class PaymentJourney : public Journey {
protected:
    /// The store has set up by the time the role has loaded.
    void EnterHomeWithStore()
    {
        services.Store().Available = true;
        EnterHome();
    }

    void OpenPayment()
    {
        TapToOpen("HomeUI/cashBar", "PaymentUI");
        ui.Wait(0.3);
    }

    // Only starts a purchase. The store's answer has to be given by the test through the store's
    // listener.
    void Buy(int row) { ui.Tap(Format("{0}[{1}]/buttonBuy", Row, row)); }

    std::string Read(int row, std::string_view label) { return ui.Read(Format("{0}[{1}]/{2}", Row, row, label)); }
    /// Empty when the row shows none.
    std::string Bonus(int row)
    {
        // Asks whether the badge is shown before reading it, so a text left in a hidden label is
        // not taken for a bonus.
        return ui.Shows(Format("{0}[{1}]/objBonus", Row, row)) ? Read(row, "bonus") : std::string();
    }

    int64_t Cash() { return Client().GetResourceAvailable(ResourceType::Cash); }

    std::string LoadingText() { return ui.Read("LoadingUI/textStatus"); }
    bool IsLoading() { return !GameUI::Instance().Loading().IsHidden(); }

    /// The verifications that went out to the payment server.
    std::vector<std::string> Verifications()
    {
        // Picks the verifications by a part of their address, because the same recorder also takes
        // other requests. The list grows through the whole test, so callers compare its size
        // before and after a step.
        std::vector<std::string> posted;
        for (const HttpRequest& request : services.Http().Requests)
            if (request.Url.find("tran_apply2") != std::string::npos)
                posted.push_back(request.Body);
        return posted;
    }

    /// The one message that the purchase ends with; taps it away.
    std::pair<std::string, std::string> TakeMessage()
    {
        // Expects the loading overlay to be gone by the time the message shows. The second of
        // waiting after the tap gives a further message time to appear, which would fail the check
        // below it. Returns title and text.
        ui.WaitFor("MessageUI");
        EXPECT_FALSE(IsLoading()) << "the overlay has gone first";
        EXPECT_EQ(ui.FindAll("MessageUI").size(), 1u);
        std::pair<std::string, std::string> shown{ui.Read("MessageUI/textTitle"), ui.Read("MessageUI/textMessage")};
        TapToLeave("MessageUI", "buttonConfirm");
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows("MessageUI")) << "nothing else is announced";
        return shown;
    }

    // The receipt is made from the pack and the order number. Reporting the same pack and order
    // again yields a receipt that has already been used.
    static StoreProduct Paid(const std::string& packId, const std::string& order)
    {
        return {packId, "", sandbox::StoreReceipt(packId, order)};
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("shop/payment/{0}", name)); }
};

TEST_F(PaymentJourney, ATopUpIsVerifiedConfirmedAndAnnouncedOnce)
{
    EnterHomeWithStore();
    OpenPayment();
    Shot("packs");
    struct Shown {
        std::string price, cash, bonus;
        float alpha;
    };
    // Dearest pack first. Cash and bonus are shown apart but credited together, so the first row's
    // 2,000 and +400 become the 2,400 checked below. The backgrounds alternate in strength, with
    // the middle row the fainter.
    const Shown expected[] = {{"19.99 USD", "2,000", "+400", 110.0f / 255},
                              {"4.99 USD", "500", "+50", 80.0f / 255},
                              {"0.99 USD", "100", "", 110.0f / 255}};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Read(row, "price"), expected[row].price);
        EXPECT_EQ(Read(row, "cash"), expected[row].cash);
        EXPECT_EQ(Bonus(row), expected[row].bonus);
        EXPECT_FLOAT_EQ(ui.Find(Format("{0}[{1}]/background", Row, row)).Opacity(), expected[row].alpha);
    }
    EXPECT_FALSE(ui.Shows("PaymentUI/objIAPNotice"));

    const int64_t cash = Cash();
    Buy(0);
    // Lets the tap take effect. The scripted store stays silent, so the overlay is still waiting
    // for it when it is read.
    ui.Step(2);
    EXPECT_THAT(services.Store().Started, ElementsAre(Pair("pack_large", Client().IndexModel().UserId())));
    EXPECT_TRUE(IsLoading());
    EXPECT_EQ(LoadingText(), TextData::getClientText(Text::OpeningStore));

    // From here the test speaks for the store. The overlay's text must change within this very
    // call, as no step lies between it and the check.
    services.Store().Listener.OnPurchased(Paid("pack_large", "order-1"));
    EXPECT_EQ(LoadingText(), TextData::getClientText(Text::VerifyingPurchase));
    Shot("verifying");
    ui.WaitFor("MessageUI");
    Shot("thanks");
    EXPECT_THAT(TakeMessage(), Pair("STORE", TextData::getClientText(Text::PurchaseComplete)));

    EXPECT_EQ(Verifications().size(), 1u);
    // The receipt is JSON carried as a string inside other JSON, hence the backslashes before the
    // quotes.
    EXPECT_THAT(Verifications().front(), HasSubstr(R"(\"productId\":\"pack_large\")"));
    EXPECT_THAT(services.Store().Confirmed, ElementsAre("pack_large"));
    EXPECT_EQ(Cash(), cash + 2400);
    // The price label "19.99 USD" is reported in two parts, a number and a currency.
    EXPECT_THAT(services.Facebook().Purchases, ElementsAre(Pair(19.99f, "USD")));
    EXPECT_TRUE(ui.Shows("PaymentUI")) << "the window stays for another pack";
    TapToLeave("PaymentUI");
    EXPECT_EQ(ui.Read("HomeUI/cashBar/amount"), StringHelper::FormatNumberDecimal(cash + 2400));
}

TEST_F(PaymentJourney, AFailedPurchaseShowsItsTextAndNothingElse)
{
    EnterHomeWithStore();
    // Bought and credited in an earlier run; the store reports it once more below.
    services.Store().Listener.OnPurchased(Paid("pack_large", "order-old"));
    // Waits until the earlier purchase is confirmed. Its receipt is then used up, and the balance
    // noted below already contains its cash, so any later change would be a wrong credit.
    ui.WaitUntil([&] { return !services.Store().Confirmed.empty(); }, "the earlier purchase");
    services.Store().Confirmed.clear();
    OpenPayment();
    const int64_t cash = Cash();

    // Two flags say how far a case gets: posted, whether the receipt goes out for verification,
    // and consumed, whether the store gets a confirmation. A used receipt has both, so it does not
    // stay pending; a cancelled purchase has neither.
    struct Case {
        const char* name;
        int row;
        std::function<void()> store;
        std::string text;
        bool posted;
        bool consumed;
    };
    // A refused receipt stays pending and is tried again after the next confirmation, so that one comes first.
    const Case cases[] = {
        {"the receipt has been used", 0,
         [&] { services.Store().Listener.OnPurchased(Paid("pack_large", "order-old")); },
         "_ProcessPurchase: This receipt has been used.", true, true},
        {"the store refuses", 2,
         [&] { services.Store().Listener.OnPurchaseFailed({"pack_small"}, PurchaseFailureReason::UserCancelled); },
         "UserCancelled", false, false},
        {"the payment server refuses", 1,
         [&] {
             // The store names pack_medium while the receipt was made for pack_x, so the server
             // turns it down and the purchase stays unconfirmed.
             services.Store().Listener.OnPurchased({"pack_medium", "", sandbox::StoreReceipt("pack_x", "order-2")});
         },
         "_ProcessPurchase: The receipt names no pack.", true, false},
        {"the payment is deferred", 2,
         [&] {
             // Marked before it is reported, so the client already sees a pending payment and must
             // not post the receipt.
             services.Store().Deferred.insert("pack_small");
             services.Store().Listener.OnPurchased(Paid("pack_small", "order-3"));
         },
         TextData::getClientText(Text::PaymentPending), false, false},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Verifications pile up over the cases, so each compares with its own starting count,
        // while the confirmations are cleared.
        const std::size_t posted = Verifications().size();
        services.Store().Confirmed.clear();
        Buy(failure.row);
        ui.Step(2);
        failure.store();
        EXPECT_THAT(TakeMessage(), Pair("Notice", failure.text));
        EXPECT_EQ(services.Store().Confirmed.size(), failure.consumed ? 1u : 0u);
        EXPECT_EQ(Verifications().size(), posted + (failure.posted ? 1 : 0));
        EXPECT_EQ(Cash(), cash) << "nothing was credited";
    }
}

TEST_F(PaymentJourney, ABarredAccountSeesTheNoticeAndBuysNothing)
{
    EnterHomeWithStore();
    // Written to the server's account, after which the client restarts and comes home with the ban
    // in place.
    server.WithWorld([](sandbox::World& world) { world.Accounts.back().IsBannedFromStore = true; });
    Restart();
    services.Store().Available = true;
    ResumeToHome();
    OpenPayment();
    EXPECT_TRUE(ui.Shows("PaymentUI/objIAPNotice"));
    EXPECT_EQ(ui.FindAll(Row).size(), 3u) << "the packs are still listed";
    Shot("barred");

    // The tap on a pack has to end in the client: the store is never started and nothing is
    // posted.
    Buy(1);
    EXPECT_THAT(TakeMessage(), Pair("Notice", TextData::getClientText(Text::PackUnavailable)));
    EXPECT_THAT(services.Store().Started, IsEmpty());
    EXPECT_THAT(Verifications(), IsEmpty());
}

TEST_F(PaymentJourney, PacksWithoutWholeFiguresAreLeftOutAndLogged)
{
    // Four of the seven must be dropped: "1,100" has a separator, "500.5" a fraction, 550 is a
    // number where a string is expected, and pack_odd is no record at all. The other three are
    // given out of order and must appear dearest first.
    services.Http().Replies[server.WebUrl() + "/packs"] = {200, R"({"native":{"payment_data":{
        "pack_tiny":{"amount":"100","cash":"100","name":"0.99 USD"},
        "pack_comma":{"amount":"1,100","cash":"1000","name":"9.99 USD"},
        "pack_big":{"amount":"1200","cash":"1000","name":"11.99 USD"},
        "pack_float":{"amount":"550","cash":"500.5","name":"4.99 USD"},
        "pack_number":{"amount":550,"cash":"500","name":"4.99 USD"},
        "pack_mid":{"amount":"550","cash":"550","name":"4.99 USD"},
        "pack_odd":"550"}}})"};
    VelmorSettings::Instance().EnableCheat = true; // switches the log on
    // Captures both the way home and the opening of the window, so the messages are caught
    // whichever of the two reads the list.
    testing::internal::CaptureStderr();
    EnterHome();
    OpenPayment();
    const std::string written = testing::internal::GetCapturedStderr();

    // Stops the test on a wrong count, since the lines below read the rows by index.
    ASSERT_EQ(ui.FindAll(Row).size(), 3u);
    EXPECT_EQ(Read(0, "price"), "11.99 USD");
    // The bonus is amount minus cash: 1200 - 1000 gives +200. The next pack has 550 for both, so
    // it shows none.
    EXPECT_EQ(Bonus(0), "+200");
    EXPECT_EQ(Read(1, "price"), "4.99 USD");
    EXPECT_EQ(Bonus(1), "");
    EXPECT_EQ(Read(2, "price"), "0.99 USD");
    for (const char* left : {"pack_comma", "pack_float", "pack_number", "pack_odd"})
        EXPECT_THAT(written, HasSubstr(left));
    TapToLeave("PaymentUI");

    // Without a list there is nothing to buy, and the window says so.
    Restart();
    // Replaced before the client comes home again, so it never gets the earlier list in this run.
    services.Http().Replies[server.WebUrl() + "/packs"] = {.Error = "Connection refused"};
    ResumeToHome();
    OpenPayment();
    EXPECT_TRUE(ui.FindAll(Row).empty());
    EXPECT_TRUE(ui.ShowsText("No packs are on sale right now. Please try again later."));
    Shot("empty");
}

TEST_F(PaymentJourney, TheHomeLeadsToTheRightScreenAndTab)
{
    EnterHome();
    OpenPayment();
    TapToLeave("PaymentUI");

    struct Case {
        const char* bar;
        const char* tab;
        const char* shopTitle;
    };
    // The soldier bar comes twice because its window has two tabs, and their shop buttons lead to
    // different parts of the shop.
    for (const Case& way :
         {Case{"goldBar", "tabGold", "Resources"}, Case{"foodBar", "tabFood", "Resources"},
          Case{"soldierBar", "tabSoldierEquip", "Resources"}, Case{"soldierBar", "tabSoldier", "Special Goods"}}) {
        SCOPED_TRACE(way.tab);
        TapToOpen(Format("HomeUI/{0}", way.bar), "ResourcesDetailUI");
        // The window opens on the soldiers, so only the equipment needs a tap on its toggle. The
        // string_view compares the text; comparing the two pointers would not.
        if (std::string_view(way.tab) == "tabSoldierEquip")
            ui.Tap("ResourcesDetailUI/toggleSoldierEquip");
        ui.Wait(0.5);
        TapToOpen(Format("ResourcesDetailUI/{0}/buttonShop", way.tab), "ShopUI");
        EXPECT_EQ(ui.Read("ShopUI/textTitle"), way.shopTitle);
        TapToLeave("ShopUI");
        TapToLeave("ResourcesDetailUI");
    }
}

class PaymentOnADisplay : public PaymentJourney, public testing::WithParamInterface<Display> {};

TEST_P(PaymentOnADisplay, ThePacksAndTheNoticeHaveRoom)
{
    DisplayTour tour(*this, GetParam(), "shop/payment/{0}-{1}");
    EnterHomeWithStore();
    // Written straight into the session, so no restart is needed, but it has to happen before the
    // window opens.
    PlayerSession::Current().IsBanIAP = true; // only to show the notice beside the packs
    OpenPayment();
    tour.Shot("packs");
}

INSTANTIATE_TEST_SUITE_P(Shapes, PaymentOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
